// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/card_store.h"

namespace glossik {

// Holds the cards in chunks and hands out plain pointers, while the lists only refer to them.
// Adding a chunk moves no card, so a pointer stays good until closeCardStore. The count owned_ is
// also the index of the next free card, and each card made gets a fresh id and marks the list as
// modified.
Card* CardStore::nextCard() {
    if (owned_ == chunks_.size() * chunkCards) chunks_.push_back(std::make_unique<Card[]>(chunkCards));
    Card* card = &chunks_[owned_ / chunkCards][owned_ % chunkCards];
    ++owned_;
    card->id = nextCardId;
    // Wraps like a 32-bit register rather than overflowing.
    nextCardId = static_cast<std::int32_t>(static_cast<std::uint32_t>(nextCardId) + 1u);
    setListModified(true);
    return card;
}

Card* CardStore::createCard() {
    Card* card = nextCard();
    card->lesson.assign("-");
    card->info.assign("-");
    return card;
}

Card* CardStore::createBlankCard() {
    return nextCard();
}

Card* CardStore::addNewCard(CardList& list, std::string_view question, std::string_view answer,
                            std::string_view lesson, std::string_view info) {
    Card* card = nextCard();
    card->question.assign(question);
    card->answer.assign(answer);
    card->lesson.assign(lesson);
    card->info.assign(info);
    list.addCard(card);
    return card;
}

// The caller must first take these cards out of its lists, since their memory is handed out again.
// Their ids are not taken back.
void CardStore::dropNewestCards(std::size_t count) {
    // A card taken back is blank again for the next one made.
    for (; count > 0 && owned_ > 0; --count) {
        --owned_;
        chunks_[owned_ / chunkCards][owned_ % chunkCards] = Card();
    }
}

void CardStore::freeCards(CardList& list) {
    list.emptySlots();
}

void CardStore::setListModified(bool modified) {
    // Runs even when the flag is already false, so the history learns of every save.
    if (!modified) history.markSaved();
    setModifiedFlag(modified);
}

void CardStore::setModifiedFlag(bool modified) {
    if (modified == listModified_) return;
    listModified_ = modified;
    notify();
}

void CardStore::listRenamed() {
    notify();
}

void CardStore::notify() {
    if (observer_ != nullptr) observer_->listChanged();
}

void CardStore::closeCardStore() {
    // The lists let go of their pointers before the chunks holding the cards are freed.
    for (CardList* list : {&allCards, &knownCards, &wrongCards, &lessonSelection, &levelSelection})
        list->clearList();
    chunks_.clear();
    chunks_.shrink_to_fit();
    owned_ = 0;
    nextCardId = 0;
    ++generation_;
    history.clear();
}

}  // namespace glossik
