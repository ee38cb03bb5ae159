// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/exam/known_word_dialog.h"

#include <QLabel>
#include <QPushButton>

#include "ui/qt_dialog_units.h"

namespace glossik {

// Asks whether a card answered often enough stays in the list, and returns the user's choice as
// the dialog's result code: done(1) for keeping it, done(2) for the known cards. The override of
// reject() ends in done(2) as well, so a caller need only test for 1.
KnownWordDialog::KnownWordDialog(QWidget* parent) : QDialog(parent) {
    nameControl(*this, knownWordDialog::dialog);
    setWindowTitle(tr("Do you really know that word?"));
    setFixedSize(dialogUnitsToPixels(*this, 186, 95));

    auto* text = new QLabel(
        tr("You knew that word as often as you entered in the Preferences Dialog. Do you want "
           "to keep it or do you want to put it into the list of known cards?"),
        this);
    text->setWordWrap(true);
    placeInDialogUnits(*text, 7, 7, 172, 50);

    auto* keep = new QPushButton(tr("&Keep It"), this);
    nameControl(*keep, knownWordDialog::keepIt);
    keep->setDefault(true);
    placeInDialogUnits(*keep, 20, 70, 65, 14);
    connect(keep, &QPushButton::clicked, this, [this] { done(1); });
    auto* known = new QPushButton(tr("Known &Cards"), this);
    nameControl(*known, knownWordDialog::knownCards);
    // Without auto-default, focus on this button does not make it the default one, so Keep It
    // stays the default.
    known->setAutoDefault(false);
    placeInDialogUnits(*known, 101, 70, 65, 14);
    connect(known, &QPushButton::clicked, this, [this] { done(2); });
    keep->setFocus();
}

}  // namespace glossik
