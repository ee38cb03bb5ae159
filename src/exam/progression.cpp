#include "exam/progression.h"

namespace glossik {

void Progression::answeredRight(Card& card, std::int32_t questionNumber) {
    ++card.level;
    state.store.listModified = true;
    if (card.level >= state.settings.MAXLEVEL) reachedMaxLevel(card);
    card.lastAskedAt = questionNumber;
    ++card.answerCount;
}

void Progression::reachedMaxLevel(Card& card) {
    const std::int32_t keptLevel = state.settings.MAXLEVEL - 2;
    if (state.knownWordsJudging) {
        card.level = keptLevel;
        return;
    }
    if (prompts.askKnownWord(card) == 1) {
        card.level = keptLevel;
        return;
    }
    CardStore& store = state.store;
    if (!store.knownCards.containsId(card.id)) store.knownCards.addCard(&card);
    enableKnownWordsExam(state.commands);
    store.allCards.removeById(card.id);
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
    if (!store.wrongCards.containsId(card.id)) {
        store.wrongCards.addCard(&card);
        enableWrongWordsExam(state.commands);
    }
    if (state.knownWordsJudging) {
        store.knownCards.removeById(card.id);
        if (!store.allCards.containsId(card.id)) store.allCards.addCard(&card);
        shell.refreshMainWindow();
    }
}

}  // namespace glossik
