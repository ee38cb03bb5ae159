#include "exam/progression.h"

namespace glossik {

void Progression::answeredRight(Card& card, std::int32_t questionNumber) {
    ++card.level;
    state.store.listModified = true;
    if (card.level >= state.settings.MAXLEVEL) reachedMaxLevel(card);
    card.lastAskedAt = questionNumber;
    ++card.answerCount;
}

// Cards are moved by identity, not by number: numbers may repeat in lists read
// from files, and a move must never take out another card.
void Progression::reachedMaxLevel(Card& card) {
    const std::int32_t keptLevel = state.settings.MAXLEVEL - 2;
    if (state.knownWordsJudging) {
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
    store.listModified = true;
    ++card.wrongCount;
    card.lastWrongAt = questionNumber;
    card.lastAskedAt = questionNumber;
    ++card.answerCount;
    if (!store.wrongCards.containsCard(&card)) {
        store.wrongCards.addCard(&card);
        enableWrongWordsExam(state.commands);
    }
    if (state.knownWordsJudging) {
        store.knownCards.removeCard(&card);
        if (!store.allCards.containsCard(&card)) store.allCards.addCard(&card);
        shell.refreshMainWindow();
    }
}

}  // namespace glossik
