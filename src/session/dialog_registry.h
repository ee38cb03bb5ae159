// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

#include "base/ports.h"

namespace glossik {

struct Card;

// Something the registry can close: an open examination.
class RegisteredDialog {
public:
    virtual ~RegisteredDialog() = default;
    // Closes the examination as its Close button does; it unregisters itself on the way.
    virtual void destroyWindow() = 0;
    // Texts of cards changed under the examination (of this card only, unless nullptr):
    // it shows its card as it is now.
    virtual void cardsChanged(const Card* changed) = 0;
};

// The open examinations, oldest first, through which Close List closes them all.
class DialogRegistry {
public:
    void registerDialog(RegisteredDialog* dialog) { dialogs_.push_back(dialog); }
    // A dialog the registry does not hold is an internal failure: text 161, exit 8.
    void unregisterDialog(RegisteredDialog* dialog, Messages& messages);
    void destroyAllDialogs();
    const std::vector<RegisteredDialog*>& dialogs() const { return dialogs_; }

private:
    std::vector<RegisteredDialog*> dialogs_;
    bool closingDialogs_ = false;
};

}  // namespace glossik
