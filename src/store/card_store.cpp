#include "store/card_store.h"

#include <algorithm>
#include <new>
#include <utility>

#include "base/huge_pages.h"

namespace glossik {

namespace {

// A chunk on large pages begins at one, so that it holds as many as its size allows.
std::align_val_t alignmentFor(std::size_t bytes, bool largePages) {
    return std::align_val_t{largePages && bytes >= hugePageSize ? hugePageSize : alignof(Card)};
}

}  // namespace

CardChunk::CardChunk(std::size_t capacity, bool largePages)
    : cards_(static_cast<Card*>(::operator new(capacity * sizeof(Card),
                                               alignmentFor(capacity * sizeof(Card), largePages)))),
      capacity_(capacity),
      largePages_(largePages) {
    if (largePages) adviseHugePages(cards_, capacity * sizeof(Card));
}

CardChunk::CardChunk(CardChunk&& other) noexcept
    : cards_(std::exchange(other.cards_, nullptr)),
      capacity_(std::exchange(other.capacity_, 0)),
      used_(std::exchange(other.used_, 0)),
      largePages_(other.largePages_) {}

CardChunk::~CardChunk() {
    if (cards_ == nullptr) return;
    std::destroy_n(cards_, used_);
    ::operator delete(cards_, alignmentFor(capacity_ * sizeof(Card), largePages_));
}

Card* CardChunk::construct() {
    return ::new (static_cast<void*>(cards_ + used_++)) Card;
}

void CardChunk::truncate(std::size_t size) {
    if (size >= used_) return;
    std::destroy(cards_ + size, cards_ + used_);
    used_ = size;
}

Card* CardStore::nextCard() {
    if (chunks_.empty() || chunks_.back().room() == 0) {
        const std::size_t size = chunks_.empty()
                                     ? firstChunkSize
                                     : std::min(chunks_.back().capacity() * 2, largestChunkSize);
        chunks_.emplace_back(size, false);
    }
    Card* card = chunks_.back().construct();
    ++ownedCards_;
    card->id = nextCardId;
    // Wraps like a 32-bit register rather than overflowing.
    nextCardId = static_cast<std::int32_t>(static_cast<std::uint32_t>(nextCardId) + 1u);
    setListModified(true);
    return card;
}

void CardStore::adoptCards(CardChunk&& chunk) {
    const std::size_t count = chunk.size();
    chunks_.push_back(std::move(chunk));
    ownedCards_ += count;
    nextCardId = static_cast<std::int32_t>(static_cast<std::uint32_t>(nextCardId) +
                                           static_cast<std::uint32_t>(count));
    setListModified(true);
}

void CardStore::reserveCards(std::size_t count) {
    if (!chunks_.empty() && chunks_.back().room() >= count) return;
    if (count < largestChunkSize) return;
    chunks_.emplace_back(count, true);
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

void CardStore::freeCards(CardList& list) {
    list.emptySlots();
}

const std::string& CardStore::keepBytes(std::string bytes) {
    return keptBytes_.emplace_back(std::move(bytes));
}

void CardStore::setListModified(bool modified) {
    if (modified == listModified_) return;
    listModified_ = modified;
    if (observer_ != nullptr) observer_->listChanged();
}

void CardStore::listRenamed() {
    if (observer_ != nullptr) observer_->listChanged();
}

void CardStore::closeCardStore() {
    for (CardList* list : {&allCards, &knownCards, &wrongCards, &lessonSelection, &levelSelection})
        list->clearList();
    chunks_.clear();
    chunks_.shrink_to_fit();
    keptBytes_.clear();
    keptBytes_.shrink_to_fit();
    ownedCards_ = 0;
    nextCardId = 0;
    ++generation_;
}

}  // namespace glossik
