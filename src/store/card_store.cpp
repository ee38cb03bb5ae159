#include "store/card_store.h"

#include <algorithm>
#include <utility>

namespace glossik {

Card* CardStore::createCard() {
    if (usedInLastChunk_ == lastChunkSize_) {
        const std::size_t size =
            lastChunkSize_ == 0 ? firstChunkSize : std::min(lastChunkSize_ * 2, largestChunkSize);
        chunks_.push_back(std::make_unique<Card[]>(size));
        lastChunkSize_ = size;
        usedInLastChunk_ = 0;
    }
    Card& card = chunks_.back()[usedInLastChunk_++];
    ++ownedCards_;
    card.lesson.assign("-");
    card.info.assign("-");
    card.id = nextCardId;
    // Wraps like a 32-bit register rather than overflowing.
    nextCardId = static_cast<std::int32_t>(static_cast<std::uint32_t>(nextCardId) + 1u);
    listModified = true;
    return &card;
}

Card* CardStore::addNewCard(CardList& list, std::string_view question, std::string_view answer,
                            std::string_view lesson, std::string_view info) {
    Card* card = createCard();
    card->question.assign(question);
    card->answer.assign(answer);
    card->lesson.assign(lesson);
    card->info.assign(info);
    list.addCard(card);
    return card;
}

void CardStore::freeCards(CardList& list) {
    list.emptySlots();
}

void CardStore::keepBytes(std::string bytes) {
    keptBytes_.push_back(std::move(bytes));
}

void CardStore::closeCardStore() {
    for (CardList* list : {&allCards, &knownCards, &wrongCards, &lessonSelection, &levelSelection})
        list->clearList();
    chunks_.clear();
    chunks_.shrink_to_fit();
    keptBytes_.clear();
    keptBytes_.shrink_to_fit();
    lastChunkSize_ = usedInLastChunk_ = ownedCards_ = 0;
    nextCardId = 0;
    ++generation_;
}

}  // namespace glossik
