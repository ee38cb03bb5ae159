// SPDX-License-Identifier: GPL-3.0-or-later
#include "exam/progression.h"

#include <algorithm>
#include <limits>

namespace glossik {
namespace {

// Levels and counters come from list files and MAXLEVEL from the preferences
// file, so any 32-bit value can stand there: sums stop at the ends of the range.
std::int32_t saturated(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        value, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

std::int32_t plusOne(std::int32_t n) { return saturated(std::int64_t{n} + 1); }

}  // namespace

void Progression::answeredRight(Card& card, std::int32_t questionNumber) {
    // A level below 0, as a file may hold one, rises from 0.
    card.level = plusOne(std::max(card.level, 0));
    state.store.setListModified(true);
    if (card.level >= state.settings.MAXLEVEL) reachedMaxLevel(card);
    card.lastAskedAt = questionNumber;
    card.answerCount = plusOne(card.answerCount);
}

// Cards are moved by identity, not by number: numbers may repeat in lists read
// from files, and a move must never take out another card.
void Progression::reachedMaxLevel(Card& card) {
    // Two levels back, but never below 0 (MAXLEVEL may be 1).
    const std::int32_t keptLevel =
        saturated(std::max<std::int64_t>(std::int64_t{state.settings.MAXLEVEL} - 2, 0));
    if (knownWordsJudging) {
        card.level = keptLevel;
        return;
    }
    if (prompts.askKnownWord(card) == KnownWordChoice::keepIt) {
        card.level = keptLevel;
        return;
    }
    CardStore& store = state.store;
    if (!store.knownCards.containsCard(&card)) store.knownCards.addCard(&card);
    enableKnownWordsExam(state.commands);
    store.allCards.removeCard(&card);
    shell.refreshMainWindow();
}

void Progression::answeredWrong(Card& card, std::int16_t questionNumber) {
    CardStore& store = state.store;
    card.level = 0;
    store.setListModified(true);
    card.wrongCount = plusOne(card.wrongCount);
    card.lastWrongAt = questionNumber;
    card.lastAskedAt = questionNumber;
    card.answerCount = plusOne(card.answerCount);
    if (!store.wrongCards.containsCard(&card)) {
        store.wrongCards.addCard(&card);
        enableWrongWordsExam(state.commands);
    }
    if (knownWordsJudging) {
        store.knownCards.removeCard(&card);
        if (!store.allCards.containsCard(&card)) store.allCards.addCard(&card);
        shell.refreshMainWindow();
    }
}

}  // namespace glossik
