// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/shell/about_dialog.h"

#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QSysInfo>
#include <QVBoxLayout>

#include "ui/qt_dialog_units.h"
#include "ui/qt_pictures.h"

namespace glossik {
namespace {

// The credit line of the build; the default one has its translation.
[[maybe_unused]] constexpr const char* defaultCredits =
    QT_TRANSLATE_NOOP("glossik::AboutDialog", "Written by the Glossik team");
// Looked up by tr() at run time: a credit line of the build that matches no translated text is
// shown as it stands.
constexpr const char* credits = GLOSSIK_CREDITS;

}  // namespace

// The lines are gathered in a list first and then made into labels in that order, so a line left
// out leaves no gap.
AboutDialog::AboutDialog(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("About Glossik"));

    auto* layout = new QVBoxLayout(this);
    auto* icon = new QLabel(this);
    // The size is in logical pixels; with a device pixel ratio of 2 the icon is asked for 96 x 96
    // real ones and stays sharp.
    icon->setPixmap(programIcon().pixmap(QSize(48, 48), devicePixelRatioF()));
    icon->setAlignment(Qt::AlignCenter);
    layout->addWidget(icon);
    QStringList texts = {
        tr("Glossik Version %1, %2")
            .arg(QStringLiteral(GLOSSIK_VERSION), QSysInfo::prettyProductName()),
        tr(credits),
    };
    // Addresses under the reserved example domains are placeholders of the build,
    // never a way to reach anybody.
    QStringList addresses;
    for (const QString& address : {QStringLiteral(GLOSSIK_CONTACT), QStringLiteral(GLOSSIK_HOMEPAGE)})
        if (!address.isEmpty() && !address.contains(QStringLiteral("example.")))
            addresses << address;
    // With both addresses left out there is no contact line, rather than an empty label.
    if (!addresses.isEmpty()) texts << addresses.join(QStringLiteral("   "));
    // This English text is the key its translations are found under, so a change here needs the
    // same change in the .ts files.
    texts << tr("The English version of Glossik can contain some German words and language "
                "mistakes (our mother tonuge is German). Please mail us every mistake you find - "
                "we will correct it immediately. Thank you!");
    for (const QString& t : texts) {
        auto* label = new QLabel(t, this);
        label->setAlignment(Qt::AlignCenter);
        // Without wrapping, the long note would ask for its whole width in one line.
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
    // On the stack, so the box is destroyed on return and does not pile up under the main window.
    AboutDialog about(ui.mainWindow);
    ui.modal.run(about);
}

}  // namespace glossik
