// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/dialog_registry.h"

#include <algorithm>

#include "base/texts.h"

namespace glossik {

void DialogRegistry::unregisterDialog(RegisteredDialog* dialog, Messages& messages) {
    if (closingDialogs_) return;
    auto it = std::find(dialogs_.begin(), dialogs_.end(), dialog);
    if (it == dialogs_.end()) fatalError(messages, unknownDialogText);
    dialogs_.erase(it);
}

void DialogRegistry::destroyAllDialogs() {
    closingDialogs_ = true;
    // A copy, since closing a dialog may reach back into the registry.
    const auto open = dialogs_;
    for (RegisteredDialog* d : open) d->destroyWindow();
    closingDialogs_ = false;
    dialogs_.clear();
}

}  // namespace glossik
