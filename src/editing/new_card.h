// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

#include "session/app_state.h"
#include "base/ports.h"

namespace glossik {

// Field limits of the new-card dialog, in bytes of the list's encoding.
namespace newCardLimit {
constexpr int question = 59;
constexpr int answer = 59;
constexpr int info = 100;
constexpr int lesson = 9;
}  // namespace newCardLimit

struct NewCardTexts {
    std::string_view question;
    std::string_view answer;
    std::string_view lesson;
    std::string_view info;
};

// "Enter this word": adds the card to allCards exactly as typed and updates the
// commands and the main window. An empty question or answer shows text 127 and
// adds nothing; false then.
bool enterNewCard(AppState& state, Messages& messages, ShellView& shell, const NewCardTexts& texts);

// Closing the window while a question or an answer stands typed but not entered:
// text 253 asks first, so that a reflex Escape drops no card. Yes enters the card
// (a refused card keeps the window open), No drops it, Cancel keeps the window.
// True when the window may close.
bool mayCloseNewCardWindow(AppState& state, Messages& messages, ShellView& shell,
                           const NewCardTexts& typed);

}  // namespace glossik
