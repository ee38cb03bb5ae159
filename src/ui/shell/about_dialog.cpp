#include "ui/shell/about_dialog.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/qt_dialog_units.h"
#include "ui/qt_pictures.h"

namespace glossik {

AboutDialog::AboutDialog(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("About Glossik"));

    auto* layout = new QVBoxLayout(this);
    auto* icon = new QLabel(this);
    icon->setPixmap(programIcon().pixmap(QSize(48, 48), devicePixelRatioF()));
    icon->setAlignment(Qt::AlignCenter);
    layout->addWidget(icon);
    const QString texts[] = {
        tr("Glossik Version 1.1, Windows"),
        QStringLiteral(GLOSSIK_CREDITS),
        QStringLiteral(GLOSSIK_CONTACT "   " GLOSSIK_HOMEPAGE),
        tr("There is also a Macintosh version of this program. It is possible to exchange "
           "wordlists between the two versions. You can find additional information at our "
           "Homepage."),
        tr("The English version of Glossik can contain some German words and language mistakes "
           "(our mother tonuge is German). Please mail us every mistake you find - we will "
           "correct it immediately. Thank you!"),
    };
    for (const QString& t : texts) {
        auto* label = new QLabel(t, this);
        label->setAlignment(Qt::AlignCenter);
        label->setWordWrap(true);
        layout->addWidget(label);
    }
    auto* ok = new QPushButton(tr("&OK"), this);
    nameControl(*ok, aboutDialog::ok);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(ok, 0, Qt::AlignCenter);
    fixSizeInDialogUnits(*this, 221, 141);
}

void runAboutDialog(UiContext& ui) {
    AboutDialog about(ui.mainWindow);
    ui.modal.run(about);
}

}  // namespace glossik
