// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "store/card.h"
#include "store/card_list.h"
#include "store/undo_history.h"

namespace glossik {

// Told when the open list's modified flag, its name or its undo history changes, so
// that what shows them follows at once.
class ListObserver {
public:
    virtual ~ListObserver() = default;
    virtual void listChanged() = 0;
};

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
    UndoHistory history{*this};

    bool listModified() const { return listModified_; }
    // The one way the flag changes; tells the observer when it does.
    void setListModified(bool modified);
    // The list's name, which the application keeps beside the store, changed.
    void listRenamed();
    void observe(ListObserver* observer) { observer_ = observer; }
    // Only the observer that is watching now goes.
    void unobserve(const ListObserver* observer) {
        if (observer_ == observer) observer_ = nullptr;
    }

    // A new card with lesson and info "-", numbered from nextCardId; sets listModified.
    Card* createCard();
    // The same with all four texts empty, for a reader that sets every one of them.
    Card* createBlankCard();
    Card* addNewCard(CardList& list, std::string_view question, std::string_view answer,
                     std::string_view lesson, std::string_view info);
    // Takes back the cards created last, which no list holds: an import that ran out
    // of memory leaves the store as it was.
    void dropNewestCards(std::size_t count);
    // Drops the list's references; card memory goes with the store or closeCardStore.
    void freeCards(CardList& list);
    // Frees every card, empties all five lists, nextCardId back to 0.
    void closeCardStore();
    std::size_t ownedCards() const { return owned_; }
    template <class F>
    void forEachOwnedCard(F&& f) {
        for (std::size_t i = 0; i < owned_; ++i) f(chunks_[i / chunkCards][i % chunkCards]);
    }
    // Changes whenever closeCardStore frees the cards, so a dialog that keeps a card
    // can tell that its card is gone.
    std::uint64_t generation() const { return generation_; }

private:
    friend class UndoHistory;
    Card* nextCard();
    // The flag as the history finds it, without marking a saved state.
    void setModifiedFlag(bool modified);
    void notify();

    std::uint64_t generation_ = 0;
    bool listModified_ = false;
    ListObserver* observer_ = nullptr;
    // Cards sit in chunks that never move, so the lists' references stay valid. A
    // chunk of 1,024 cards, not a deque's five, took 1 ms of 14 off opening 200,000.
    static constexpr std::size_t chunkCards = 1024;
    std::vector<std::unique_ptr<Card[]>> chunks_;
    std::size_t owned_ = 0;
};

}  // namespace glossik
