// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt_modeless.h"

namespace glossik {

// Ends modeless windows: done() runs closing() once, reports the result, then hides the window and
// schedules its deletion.
void endModeless(QDialog& window) {
    window.hide();
    window.deleteLater();
}

void ModelessDialog::done(int result) {
    if (!closing_) {
        // Set before the call, so a done() from inside closing() does not run it again.
        closing_ = true;
        closing();
    }
    QDialog::done(result);
    endModeless(*this);
}

}  // namespace glossik
