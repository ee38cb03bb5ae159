// SPDX-License-Identifier: GPL-3.0-or-later
#include "exam/check_answer.h"

#include <algorithm>
#include <array>

#include "base/texts.h"

namespace glossik {

bool checkAnswer(const Card& card, std::string_view typedAnswer, const Settings& settings,
                 Messages& messages) {
    const std::string_view stored = card.answer.view();
    if (typedAnswer == stored) return true;
    if (settings.exactOrder) return false;

    // Empty meanings, stored or typed, say nothing about the word and are left out.
    std::array<std::string_view, maxMeanings> meanings;
    std::size_t count = 0;
    MeaningWalk storedWalk(stored);
    std::string_view meaning;
    for (int taken = 0; storedWalk.next(meaning);) {
        if (!meaning.empty()) meanings[count++] = meaning;
        if (++taken == maxMeanings && storedWalk.more()) {
            errorBox(messages, tooManyMeaningsText);
            return false;
        }
    }

    // Every typed meaning must be stored; all meanings also wants every stored one typed.
    std::array<bool, maxMeanings> typed{};
    bool typedAny = false;
    MeaningWalk typedWalk(typedAnswer);
    while (typedWalk.next(meaning)) {
        if (meaning.empty()) continue;
        bool isStored = false;
        for (std::size_t m = 0; m < count; ++m) {
            if (meanings[m] != meaning) continue;
            typed[m] = true;  // both copies of a meaning stored twice
            isStored = true;
        }
        if (!isStored) return false;
        typedAny = true;
    }
    if (!settings.allMeanings) return typedAny;
    return std::all_of(typed.begin(), typed.begin() + count, [](bool t) { return t; });
}

}  // namespace glossik
