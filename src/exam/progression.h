// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "exam/exam_prompts.h"
#include "session/app_state.h"
#include "base/ports.h"

namespace glossik {

// What the progression of a judged card reaches: the lists, MAXLEVEL and the
// command state of the state, the known-word prompt and the main window's counters.
struct Progression {
    AppState& state;
    ExamPrompts& prompts;
    ShellView& shell;
    // The card is judged as a known word: right keeps it known without asking, wrong
    // sends it back to allCards.
    bool knownWordsJudging = false;

    // A right answer, or a wrong one the user overruled.
    void answeredRight(Card& card, std::int32_t questionNumber);
    // The question number arrives as the 16-bit number it always was.
    void answeredWrong(Card& card, std::int16_t questionNumber);
    // Level reached MAXLEVEL: keep the card (two levels back) or move it to the known cards.
    void reachedMaxLevel(Card& card);
};

}  // namespace glossik
