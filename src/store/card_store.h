#pragma once

#include <cstdint>
#include <deque>
#include <string_view>

#include "store/card.h"
#include "store/card_list.h"

namespace glossik {

// The open list in memory: owns every card, holds the five lists, the card
// numbering and the modified flag.
class CardStore {
public:
    CardList allCards;
    CardList knownCards;
    CardList wrongCards;
    CardList lessonSelection;
    CardList levelSelection;
    std::int32_t nextCardId = 0;
    bool listModified = false;

    // A new card with lesson and info "-", numbered from nextCardId; sets listModified.
    Card* createCard();
    Card* addNewCard(CardList& list, std::string_view question, std::string_view answer,
                     std::string_view lesson, std::string_view info);
    // Drops the list's references; card memory goes with the store or closeCardStore.
    void freeCards(CardList& list);
    // Frees every card, empties all five lists, nextCardId back to 0.
    void closeCardStore();
    std::size_t ownedCards() const { return cards_.size(); }
    // Changes whenever closeCardStore frees the cards, so a dialog that keeps a card
    // can tell that its card is gone.
    std::uint64_t generation() const { return generation_; }

private:
    std::uint64_t generation_ = 0;
    std::deque<Card> cards_;  // stable addresses, one allocation per chunk of cards
};

}  // namespace glossik
