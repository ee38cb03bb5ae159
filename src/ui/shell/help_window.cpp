#include "ui/shell/help_window.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "ui/qt_dialog_units.h"

namespace glossik {

HelpWindow::HelpWindow(QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Glossik Help"));

    auto* text = new QTextBrowser(this);
    text->setObjectName(QString::number(textNumber));
    text->setAccessibleName(tr("Help"));
    text->setOpenExternalLinks(true);
    QFile file(QStringLiteral(":/help/using_it.md"));
    if (file.open(QIODevice::ReadOnly)) text->setMarkdown(QString::fromUtf8(file.readAll()));

    auto* buttons = new QDialogButtonBox(this);
    auto* close = buttons->addButton(tr("&Close"), QDialogButtonBox::RejectRole);
    close->setObjectName(QStringLiteral("2"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text, 1);
    layout->addWidget(buttons);
    resize(dialogUnitsToPixels(*this, 320, 240));
    text->setFocus();
}

void openHelpWindow(QWidget* mainWindow) {
    if (auto* open = mainWindow->findChild<HelpWindow*>(QString(), Qt::FindDirectChildrenOnly)) {
        open->raise();
        open->activateWindow();
        return;
    }
    auto* help = new HelpWindow(mainWindow);  // owned by the main window, deletes itself on closing
    help->show();
}

}  // namespace glossik
