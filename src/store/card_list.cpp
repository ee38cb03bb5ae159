// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/card_list.h"

#include <algorithm>
#include <functional>
#include <utility>

namespace glossik {

// Keeps card pointers in a vector whose null entries are holes, with slots_, holes_ and count_
// always changed together. Removing a card nulls its slot and pushes the position onto a min-heap;
// adding pops the lowest position, so the first hole in list order is filled before the vector
// grows. The lookups scan the slots in order and return the first match. Nothing here deletes a
// card, so the caller must keep the cards alive while a list refers to them.
void CardList::addCard(Card* card) {
    if (!holes_.empty()) {
        std::pop_heap(holes_.begin(), holes_.end(), std::greater<>());
        slots_[static_cast<std::size_t>(holes_.back())] = card;
        holes_.pop_back();
    } else {
        slots_.push_back(card);
    }
    ++count_;
}

Card* CardList::cardAt(int position) const {
    if (position < 0) return nullptr;
    for (auto p = static_cast<std::size_t>(position); p < slots_.size(); ++p)
        if (slots_[p] != nullptr) return slots_[p];
    return nullptr;
}

bool CardList::containsId(std::int32_t id) const {
    return findById(id) != nullptr;
}

void CardList::removeById(std::int32_t id) {
    for (std::size_t p = 0; p < slots_.size(); ++p) {
        if (slots_[p] != nullptr && slots_[p]->id == id) {
            emptySlot(p);
            return;
        }
    }
}

bool CardList::containsCard(const Card* card) const {
    return card != nullptr && std::find(slots_.begin(), slots_.end(), card) != slots_.end();
}

void CardList::removeCard(const Card* card) {
    if (card == nullptr) return;
    const auto it = std::find(slots_.begin(), slots_.end(), card);
    if (it != slots_.end()) emptySlot(static_cast<std::size_t>(it - slots_.begin()));
}

// The slot must hold a card: emptying a hole again would record its position twice and count one
// card too few. Both callers find the card first.
void CardList::emptySlot(std::size_t position) {
    slots_[position] = nullptr;
    --count_;
    holes_.push_back(static_cast<int>(position));
    std::push_heap(holes_.begin(), holes_.end(), std::greater<>());
}

Card* CardList::findById(std::int32_t id) const {
    for (Card* c : slots_)
        if (c != nullptr && c->id == id) return c;
    return nullptr;
}

// The first match in list order wins, not the one with the smallest id: with ids 5 and 3 in that
// order, afterId 0 gives 5. The bound is exclusive, so 0 passes over a card with id 0.
Card* CardList::findByQuestion(std::string_view text, std::int32_t afterId) const {
    for (Card* c : slots_)
        if (c != nullptr && c->question.view() == text && c->id > afterId) return c;
    return nullptr;
}

Card* CardList::findByAnswer(std::string_view text, std::int32_t afterId) const {
    for (Card* c : slots_)
        if (c != nullptr && c->answer.view() == text && c->id > afterId) return c;
    return nullptr;
}

void CardList::clearList() {
    slots_.clear();
    // Clearing alone would keep the vector's capacity.
    slots_.shrink_to_fit();
    holes_.clear();
    count_ = 0;
}

void CardList::emptySlots() {
    std::fill(slots_.begin(), slots_.end(), nullptr);
    holes_.resize(slots_.size());
    // Ascending positions already form a min-heap.
    for (std::size_t p = 0; p < holes_.size(); ++p) holes_[p] = static_cast<int>(p);
    count_ = 0;
}

// The vector must hold no nullptr, since its whole size becomes the count and no hole is recorded;
// restoreSlots takes vectors with holes.
void CardList::assign(std::vector<Card*> cards) {
    slots_ = std::move(cards);
    holes_.clear();
    count_ = static_cast<int>(slots_.size());
}

void CardList::restoreSlots(std::vector<Card*> slots) {
    slots_ = std::move(slots);
    holes_.clear();
    count_ = 0;
    // Holes are gathered in ascending order, which is already a min-heap, so addCard can pop from
    // it at once.
    for (std::size_t p = 0; p < slots_.size(); ++p) {
        if (slots_[p] != nullptr)
            ++count_;
        else
            holes_.push_back(static_cast<int>(p));
    }
}

void CardList::reserve(int slots) {
    if (slots > 0) slots_.reserve(static_cast<std::size_t>(slots));
}

std::vector<Card*> CardList::cards() const {
    std::vector<Card*> out;
    out.reserve(static_cast<std::size_t>(count_));
    for (Card* c : slots_)
        if (c != nullptr) out.push_back(c);
    return out;
}

int CardList::slotCount() const {
    const int used = static_cast<int>(slots_.size());
    // Rounds up to whole blocks: 0 slots give one block, 10 give (10 + 9) / 10 = 1, and 11 give 2,
    // so 20 positions.
    const int blocks = std::max(1, (used + blockSize - 1) / blockSize);
    return blocks * blockSize;
}

Card* CardList::slot(int position) const {
    if (position < 0 || static_cast<std::size_t>(position) >= slots_.size()) return nullptr;
    return slots_[static_cast<std::size_t>(position)];
}

// Adds to whatever the target already holds. The target must be another list than the source, as
// adding may regrow the vector being walked.
void selectByLesson(const CardList& source, CardList& target, std::string_view lesson) {
    source.forEach([&](Card& c) {
        if (c.lesson.view() == lesson) target.addCard(&c);
    });
}

void selectByLevel(const CardList& source, CardList& target, std::int32_t level) {
    source.forEach([&](Card& c) {
        if (c.level == level) target.addCard(&c);
    });
}

// The texts are swapped in the cards themselves, so every list that refers to the same cards sees
// the exchange; a second call undoes it.
void exchangeQuestionAnswer(CardList& list) {
    list.forEach([](Card& c) { std::swap(c.question, c.answer); });
}

}  // namespace glossik
