// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "store/card.h"
#include "store/card_list.h"

namespace glossik {

class CardStore;

// What a step of the history did, for the menu's "Undo ..." and "Redo ...".
enum class ChangeKind { newCard, changeCard, deleteCard, sortCards, exchange, examination };

// The changes to the open list, step by step, to be undone and redone. A step keeps
// only what changed: the slots of allCards, knownCards and wrongCards that hold
// another card, the numbers (level, counters, id) of the cards whose numbers
// changed, the whole cards whose texts were touched, and nextCardId. To find them a
// step copies, when it begins, those three lists' slots and every card's numbers.
//
// Steps do not nest. While examinations are open their answers gather in one
// examination step; any other change first closes that step, so that what the
// examination did before it and after it are steps of their own. Undo and Redo
// wait until no examination is open.
class UndoHistory {
public:
    // At most this many steps and about this many bytes are kept; the oldest go first.
    static constexpr std::size_t maxSteps = 100;
    static constexpr std::size_t maxBytes = std::size_t{64} << 20;

    explicit UndoHistory(CardStore& store) : store_(store) {}
    UndoHistory(const UndoHistory&) = delete;
    UndoHistory& operator=(const UndoHistory&) = delete;

    void begin(ChangeKind kind);
    void end();
    // The card's texts are about to change within the open step.
    void touch(Card& card);
    void examOpened();
    void examClosed();

    bool canUndo() const { return examsOpen_ == 0 && !done_.empty(); }
    bool canRedo() const { return examsOpen_ == 0 && !undone_.empty(); }
    std::optional<ChangeKind> undoKind() const;
    std::optional<ChangeKind> redoKind() const;
    // Both false when there was nothing to do. Undoing or redoing back to the state
    // last saved clears the list's change mark; any other sets it.
    bool undo();
    bool redo();

    // The list matches its file now (read, saved or closed).
    void markSaved();
    // No steps, as after closing or opening a list; the state now is the saved one
    // unless the list is marked changed.
    void clear();
    // What the kept steps take, roughly.
    std::size_t bytes() const { return bytes_; }

private:
    struct Numbers {
        std::int32_t lastAskedAt, id, level, wrongCount, answerCount, lastWrongAt;
        bool operator==(const Numbers&) const = default;
    };
    struct SlotChange {
        std::size_t position;
        Card* before;
        Card* after;
    };
    struct ListChange {
        CardList* list;
        std::size_t sizeBefore, sizeAfter;
        std::vector<SlotChange> slots;
    };
    struct NumberChange {
        Card* card;
        Numbers before, after;
    };
    struct TextChange {
        Card* card;
        Card before, after;
    };
    struct Step {
        ChangeKind kind;
        std::vector<ListChange> lists;
        std::vector<NumberChange> numbers;
        std::vector<TextChange> texts;
        std::int32_t nextIdBefore = 0, nextIdAfter = 0;
        bool exchanged = false;
        std::size_t bytes = 0;
        bool empty() const;
    };
    // What a step sees when it begins.
    struct Open {
        ChangeKind kind;
        std::vector<std::vector<Card*>> slots;
        std::vector<std::pair<Card*, Numbers>> numbers;
        std::vector<TextChange> touched;
        std::int32_t nextId = 0;
    };

    static Numbers numbersOf(const Card& card);
    static void setNumbers(Card& card, const Numbers& n);
    std::array<CardList*, 3> lists() const;
    void open(ChangeKind kind);
    void commit();
    void apply(const Step& step, bool forward);
    void push(Step step);
    void afterMove();

    CardStore& store_;
    std::optional<Open> open_;
    std::vector<Step> done_;
    std::vector<Step> undone_;
    // The number of steps done when the list matched its file; none when no step
    // sequence leads back there.
    std::optional<std::size_t> savedAt_ = 0;
    std::size_t bytes_ = 0;
    int examsOpen_ = 0;
};

// One step for the changes made while it lives.
class UndoStep {
public:
    UndoStep(UndoHistory& history, ChangeKind kind) : history_(history) { history_.begin(kind); }
    ~UndoStep() { history_.end(); }
    UndoStep(const UndoStep&) = delete;
    UndoStep& operator=(const UndoStep&) = delete;

private:
    UndoHistory& history_;
};

}  // namespace glossik
