// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/shell/help_window.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "ui/qt_dialog_units.h"
#include "ui/qt_texts.h"

namespace glossik {

// Shows the help, Markdown from the program's resources, in a window with a Close button. The
// language is read once, during construction, so Translations must be in place before then.
HelpWindow::HelpWindow(QWidget* parent)
    : ModelessDialog(parent, Qt::Window | Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint) {
    setWindowTitle(tr("Glossik Help"));

    auto* text = new QTextBrowser(this);
    nameControl(*text, helpText);
    text->setAccessibleName(tr("Help"));
    text->setOpenExternalLinks(true);
    // The help in the language of the menus where there is one, else in English.
    QFile file(QStringLiteral(":/help/using_it_%1.md").arg(Translations::language()));
    // For English the language is empty and the name above would end in "using_it_.md"; a language
    // without a help file also lands here.
    if (Translations::language().isEmpty() || !file.exists())
        file.setFileName(QStringLiteral(":/help/using_it.md"));
    // If the file cannot be opened, the window still appears, with no text.
    if (file.open(QIODevice::ReadOnly)) text->setMarkdown(QString::fromUtf8(file.readAll()));

    auto* buttons = new QDialogButtonBox(this);
    // The reject role makes the box emit rejected(), so Close ends in reject(), as Escape does in
    // a QDialog.
    auto* close = buttons->addButton(tr("&Close"), QDialogButtonBox::RejectRole);
    nameControl(*close, closeButton);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text, 1);
    layout->addWidget(buttons);
    resize(dialogUnitsToPixels(*this, 320, 240));
    // The arrow and page keys scroll the text straight away.
    text->setFocus();
}

void openHelpWindow(QWidget* mainWindow) {
    openOrRaise<HelpWindow>(mainWindow, [mainWindow] { return new HelpWindow(mainWindow); });
}

}  // namespace glossik
