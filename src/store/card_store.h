#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "store/card.h"
#include "store/card_list.h"

namespace glossik {

// Room for cards that never moves, so references stay valid. A card is built only
// when it is created: the room beyond is never written, so a large list touches
// each page once, and a chunk's unused end costs no memory. A reader may fill one
// on a thread of its own and hand it to the store.
class CardChunk {
public:
    // On large pages, where the system has them, for a chunk that will be filled.
    CardChunk(std::size_t capacity, bool largePages);
    CardChunk(CardChunk&& other) noexcept;
    CardChunk& operator=(CardChunk&&) = delete;
    ~CardChunk();
    std::size_t size() const { return used_; }
    std::size_t capacity() const { return capacity_; }
    std::size_t room() const { return capacity_ - used_; }
    // One of the cards built so far, by the order they were built in.
    Card* at(std::size_t index) const { return cards_ + index; }
    // A new card with empty texts and all numbers 0.
    Card* construct();
    // Drops the cards from that index on.
    void truncate(std::size_t size);

private:
    Card* cards_;
    std::size_t capacity_;
    std::size_t used_ = 0;
    bool largePages_;
};

// Told when the open list's modified flag or its name changes, so that what shows
// them follows at once.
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
    // Room for at least that many more cards, so that a reader that knows how many
    // may come can have them on large pages, each page filled to the end.
    void reserveCards(std::size_t count);
    // Takes over the cards of a chunk filled elsewhere, as if created here in its
    // order: the numbering moves on by their count. They are in no list yet.
    void adoptCards(CardChunk&& chunk);
    Card* addNewCard(CardList& list, std::string_view question, std::string_view answer,
                     std::string_view lesson, std::string_view info);
    // Drops the list's references; card memory goes with the store or closeCardStore.
    void freeCards(CardList& list);
    // Keeps the bytes of a file whose long texts the cards refer to, until the cards go;
    // the bytes kept, which stay where they are.
    const std::string& keepBytes(std::string bytes);
    // Frees every card, empties all five lists, nextCardId back to 0.
    void closeCardStore();
    std::size_t ownedCards() const { return ownedCards_; }
    // Changes whenever closeCardStore frees the cards, so a dialog that keeps a card
    // can tell that its card is gone.
    std::uint64_t generation() const { return generation_; }

private:
    Card* nextCard();

    std::uint64_t generation_ = 0;
    bool listModified_ = false;
    ListObserver* observer_ = nullptr;
    // The first chunks are small, so a short list costs little; they double up to
    // the size where each is its own mapping of fresh pages.
    static constexpr std::size_t firstChunkSize = 16;
    static constexpr std::size_t largestChunkSize = 65536;
    std::vector<CardChunk> chunks_;
    std::size_t ownedCards_ = 0;
    // A string's bytes stay put when the string moves, for any string longer than
    // a card's texts kept inside it.
    std::vector<std::string> keptBytes_;
};

}  // namespace glossik
