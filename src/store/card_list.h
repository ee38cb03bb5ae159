// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "store/card.h"

namespace glossik {

// An ordered collection of card references in slots. Slots are grouped in blocks
// of ten; removing a card leaves a hole that the next added card fills. The list
// never owns its cards.
class CardList {
public:
    static constexpr int blockSize = 10;

    // Puts the card into the first empty slot in list order, opening a new block
    // when every slot is taken. Constant time apart from the hole bookkeeping.
    void addCard(Card* card);
    // Number of occupied slots, kept as a count.
    int countCards() const { return count_; }
    // The card at the slot position, or the next occupied slot after it; nullptr
    // when there is none before the end of the chain.
    Card* cardAt(int position) const;
    bool containsId(std::int32_t id) const;
    // Empties the slot of the first card in list order with that id.
    void removeById(std::int32_t id);
    // The same by the card itself: numbers may repeat in lists read from files, and
    // moving a card must never take out another card that shares its number.
    bool containsCard(const Card* card) const;
    void removeCard(const Card* card);
    Card* findById(std::int32_t id) const;
    Card* findByQuestion(std::string_view text, std::int32_t afterId) const;
    Card* findByAnswer(std::string_view text, std::int32_t afterId) const;
    // Back to one empty block; the cards are untouched.
    void clearList();
    // Empties every slot but keeps the blocks, so later cards refill from slot 0.
    void emptySlots();
    // The cards in slots from 0 on, in this order and without holes, in place of
    // every slot; the cards are untouched.
    void assign(std::vector<Card*> cards);
    // Every slot as it stands, holes included, and the same put back: what the undo
    // history keeps of a list.
    const std::vector<Card*>& slotVector() const { return slots_; }
    void restoreSlots(std::vector<Card*> slots);
    // Room for that many slots without regrowing.
    void reserve(int slots);

    // The cards in list order, holes skipped.
    std::vector<Card*> cards() const;
    template <class F>
    void forEach(F&& f) const {
        for (Card* c : slots_)
            if (c != nullptr) f(*c);
    }
    // Number of slot positions in use by the chain (a multiple of ten, at least ten).
    int slotCount() const;
    // The slot itself, nullptr for an empty one or one beyond the chain.
    Card* slot(int position) const;

private:
    void emptySlot(std::size_t position);

    std::vector<Card*> slots_;  // up to the last slot ever filled at the end
    std::vector<int> holes_;    // min-heap of empty positions below slots_.size()
    int count_ = 0;
};

void selectByLesson(const CardList& source, CardList& target, std::string_view lesson);
void selectByLevel(const CardList& source, CardList& target, std::int32_t level);
void exchangeQuestionAnswer(CardList& list);
// Short enough to be sorted: question and answer at most 60 bytes, lesson at most 10.
// Inline: the sort asks it of every card in its first pass.
inline bool isValidCard(const Card* card) {
    return card != nullptr && card->question.size() <= 60 && card->answer.size() <= 60 &&
           card->lesson.size() <= 10;
}

}  // namespace glossik
