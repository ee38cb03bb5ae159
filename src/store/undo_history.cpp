// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/undo_history.h"

#include <algorithm>
#include <array>
#include <utility>

#include "store/card_store.h"

namespace glossik {

// Records changes to the store as steps and moves back and forth along them. A step begins with a
// snapshot of three lists, the numbers of every owned card and the card counter; a card must go
// through touch before its texts change, and commit keeps only what differs from the snapshot.
// Undo and redo carry steps between two stacks, and savedAt_ holds the count of done steps that
// matches the saved state. While examinations run, a step of their own fills the time between the
// other steps.
bool UndoHistory::Step::empty() const {
    return lists.empty() && numbers.empty() && texts.empty() && nextIdBefore == nextIdAfter &&
           !exchanged;
}

UndoHistory::Numbers UndoHistory::numbersOf(const Card& card) {
    return {card.lastAskedAt, card.id, card.level, card.wrongCount, card.answerCount,
            card.lastWrongAt};
}

void UndoHistory::setNumbers(Card& card, const Numbers& n) {
    card.lastAskedAt = n.lastAskedAt;
    card.id = n.id;
    card.level = n.level;
    card.wrongCount = n.wrongCount;
    card.answerCount = n.answerCount;
    card.lastWrongAt = n.lastWrongAt;
}

// The lists a change can touch; the lesson and level selections are chosen anew by
// their dialogs and undo nothing.
std::array<CardList*, 3> UndoHistory::lists() const {
    return {&store_.allCards, &store_.knownCards, &store_.wrongCards};
}

void UndoHistory::open(ChangeKind kind) {
    Open o{kind, {}, {}, {}, store_.nextCardId};
    for (CardList* list : lists()) o.slots.push_back(list->slotVector());
    o.numbers.reserve(store_.ownedCards());
    store_.forEachOwnedCard([&o](Card& c) { o.numbers.emplace_back(&c, numbersOf(c)); });
    open_ = std::move(o);
}

void UndoHistory::begin(ChangeKind kind) {
    // An examination's answers so far are a step of their own.
    if (open_) commit();
    open(kind);
}

// Does nothing when only an examination's step is open, so an end without its begin cannot cut
// that step short.
void UndoHistory::end() {
    if (!open_ || open_->kind == ChangeKind::examination) return;
    commit();
    if (examsOpen_ > 0) open(ChangeKind::examination);
}

// Has to run before the card changes, as it copies the card as it stands; later calls within the
// same step keep that first copy.
void UndoHistory::touch(Card& card) {
    if (!open_) return;
    for (const TextChange& t : open_->touched)
        if (t.card == &card) return;
    open_->touched.push_back({&card, card, {}});
}

// Examinations that overlap share one step. If another step is open now, end starts the
// examination's step afterwards.
void UndoHistory::examOpened() {
    if (examsOpen_++ == 0 && !open_) open(ChangeKind::examination);
    store_.notify();
}

void UndoHistory::examClosed() {
    if (examsOpen_ == 0) return;
    if (open_ && open_->kind == ChangeKind::examination) commit();
    if (--examsOpen_ > 0) open(ChangeKind::examination);
    store_.notify();
}

void UndoHistory::commit() {
    // Taken out before push notifies, so that the observer finds no step open.
    Open o = std::move(*open_);
    open_.reset();
    Step step{o.kind, {}, {}, {}, o.nextId, store_.nextCardId, o.kind == ChangeKind::exchange, 0};
    const std::array<CardList*, 3> tracked = lists();
    for (std::size_t i = 0; i < tracked.size(); ++i) {
        const std::vector<Card*>& before = o.slots[i];
        const std::vector<Card*>& after = tracked[i]->slotVector();
        if (before == after) continue;
        // Both sizes are kept because empty slots at the end leave no slot change: going from one
        // card to that card and an empty slot differs only in size, 1 against 2.
        ListChange change{tracked[i], before.size(), after.size(), {}};
        const std::size_t n = std::max(before.size(), after.size());
        for (std::size_t p = 0; p < n; ++p) {
            // A position past the end counts as empty, so growing from two slots to three records
            // position 2 as going from null to the new card.
            Card* b = p < before.size() ? before[p] : nullptr;
            Card* a = p < after.size() ? after[p] : nullptr;
            if (a != b) change.slots.push_back({p, b, a});
        }
        step.bytes += change.slots.size() * sizeof(SlotChange);
        step.lists.push_back(std::move(change));
    }
    for (TextChange& t : o.touched) {
        t.after = *t.card;
        step.bytes += sizeof(TextChange) + t.before.question.size() + t.before.answer.size() +
                      t.before.info.size() + t.after.question.size() + t.after.answer.size() +
                      t.after.info.size();
        step.texts.push_back(std::move(t));
    }
    // A card whose texts were kept whole goes back to the numbers it had when the
    // step began, though they may have changed before its texts did.
    const auto touched = [&step](const Card* c) -> TextChange* {
        for (TextChange& t : step.texts)
            if (t.card == c) return &t;
        return nullptr;
    };
    for (const auto& [card, before] : o.numbers) {
        if (TextChange* t = step.texts.empty() ? nullptr : touched(card)) {
            setNumbers(t->before, before);
            continue;
        }
        const Numbers after = numbersOf(*card);
        if (after != before) step.numbers.push_back({card, before, after});
    }
    step.bytes += step.numbers.size() * sizeof(NumberChange) + sizeof(Step);
    // A step that changed nothing is dropped here, before push would discard the undone steps.
    if (step.empty()) return;
    push(std::move(step));
}

void UndoHistory::push(Step step) {
    // A change after undoing leaves the undone steps, and with them perhaps the
    // state last saved, out of reach.
    if (savedAt_ && *savedAt_ > done_.size()) savedAt_.reset();
    for (const Step& s : undone_) bytes_ -= s.bytes;
    undone_.clear();
    bytes_ += step.bytes;
    done_.push_back(std::move(step));
    // The newest step stays even if it alone exceeds maxBytes.
    while (done_.size() > 1 && (done_.size() > maxSteps || bytes_ > maxBytes)) {
        bytes_ -= done_.front().bytes;
        done_.erase(done_.begin());
        // Dropping the oldest step shifts the count: a save at 3 is now at 2. A save at 0 lay
        // before the dropped step, and undoing can no longer reach it.
        if (savedAt_) savedAt_ = *savedAt_ == 0 ? std::nullopt : std::optional(*savedAt_ - 1);
    }
    store_.notify();
}

void UndoHistory::apply(const Step& step, bool forward) {
    for (const ListChange& change : step.lists) {
        std::vector<Card*> slots = change.list->slotVector();
        // Widened to the largest size so that every recorded position exists, then cut to the
        // target size. Undoing a change from three slots to one grows the list to three and
        // refills positions 1 and 2.
        slots.resize(std::max({slots.size(), change.sizeBefore, change.sizeAfter}), nullptr);
        for (const SlotChange& s : change.slots) slots[s.position] = forward ? s.after : s.before;
        slots.resize(forward ? change.sizeAfter : change.sizeBefore);
        change.list->restoreSlots(std::move(slots));
    }
    for (const NumberChange& n : step.numbers) setNumbers(*n.card, forward ? n.after : n.before);
    for (const TextChange& t : step.texts) *t.card = forward ? t.after : t.before;
    // The same exchange serves both directions, since a second one reverses the first.
    if (step.exchanged) {
        exchangeQuestionAnswer(store_.allCards);
        exchangeQuestionAnswer(store_.knownCards);
    }
    store_.nextCardId = forward ? step.nextIdAfter : step.nextIdBefore;
}

std::optional<ChangeKind> UndoHistory::undoKind() const {
    if (!canUndo()) return std::nullopt;
    return done_.back().kind;
}

std::optional<ChangeKind> UndoHistory::redoKind() const {
    if (!canRedo()) return std::nullopt;
    return undone_.back().kind;
}

bool UndoHistory::undo() {
    if (!canUndo()) return false;
    // Applied before the move below empties the step. bytes_ counts both stacks and so stays as it
    // is.
    apply(done_.back(), false);
    undone_.push_back(std::move(done_.back()));
    done_.pop_back();
    afterMove();
    return true;
}

bool UndoHistory::redo() {
    if (!canRedo()) return false;
    apply(undone_.back(), true);
    done_.push_back(std::move(undone_.back()));
    undone_.pop_back();
    afterMove();
    return true;
}

void UndoHistory::afterMove() {
    // With no reachable saved state savedAt_ is empty, which equals no count, so the list stays
    // modified. Saved at 3, an undo to 2 sets the flag and a redo clears it.
    store_.setModifiedFlag(savedAt_ != done_.size());
    store_.notify();
}

void UndoHistory::markSaved() {
    // What an examination did so far is saved with the rest: it ends a step here.
    if (open_ && open_->kind == ChangeKind::examination) {
        commit();
        open(ChangeKind::examination);
    }
    // Read after the commit above, which may add a step or drop old ones.
    savedAt_ = done_.size();
}

void UndoHistory::clear() {
    open_.reset();
    done_.clear();
    undone_.clear();
    bytes_ = 0;
    // An unmodified list counts as saved with no steps done; a modified one has no saved state to
    // return to.
    savedAt_ = store_.listModified() ? std::nullopt : std::optional<std::size_t>(0);
    if (examsOpen_ > 0) open(ChangeKind::examination);
    store_.notify();
}

}  // namespace glossik
