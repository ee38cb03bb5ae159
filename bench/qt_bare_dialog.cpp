// SPDX-License-Identifier: GPL-3.0-or-later
// The floor of the start: a bare QDialog with a menu bar, started and drawn once
// the way the program's main window is.
#include <QApplication>
#include <QDialog>
#include <QMenuBar>
#include <QVBoxLayout>

#include "ui/qt_application.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QDialog dialog;
    auto* layout = new QVBoxLayout(&dialog);
    auto* menus = new QMenuBar(&dialog);
    for (const char* menu : {"&File", "&Edit", "E&xamination", "&Cards", "&Special", "&Help"})
        menus->addMenu(QString::fromLatin1(menu))->addAction(QStringLiteral("Item"));
    layout->setMenuBar(menus);
    dialog.resize(400, 300);
    glossik::quitWhenShownIfAsked(dialog);
    return dialog.exec();
}
