#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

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
    // Keeps the bytes of a file whose long texts the cards refer to, until the cards go.
    void keepBytes(std::string bytes);
    // Frees every card, empties all five lists, nextCardId back to 0.
    void closeCardStore();
    std::size_t ownedCards() const { return ownedCards_; }
    // Changes whenever closeCardStore frees the cards, so a dialog that keeps a card
    // can tell that its card is gone.
    std::uint64_t generation() const { return generation_; }

private:
    std::uint64_t generation_ = 0;
    // Cards live in chunks that never move, so references stay valid. The first
    // chunks are small, so a short list costs little; they double up to a thousand
    // cards, which keeps reading a large list fast.
    static constexpr std::size_t firstChunkSize = 16;
    static constexpr std::size_t largestChunkSize = 1024;
    std::vector<std::unique_ptr<Card[]>> chunks_;
    std::size_t lastChunkSize_ = 0;
    std::size_t usedInLastChunk_ = 0;
    std::size_t ownedCards_ = 0;
    // A string's bytes stay put when the string moves, for any string longer than
    // a card's texts kept inside it.
    std::vector<std::string> keptBytes_;
};

}  // namespace glossik
