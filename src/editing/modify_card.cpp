// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/modify_card.h"

#include <algorithm>
#include <limits>

#include "base/texts.h"

namespace glossik {
namespace {

// Carries one chosen card through searching, editing, deleting and closing in the modify-card
// dialog. A search copies the found card's texts, id and level into the object, and the card
// itself changes only when ok writes the texts back. The chosen pointer is paired with the store's
// generation, and chosenCard hands it out only while the two still agree. The dialog's fields have
// to be read in with readFields before ok or close, since both work on the stored texts. Changes
// and deletions each run inside an undo step, after which followUndo brings the fields back in
// line with the card.
bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

}  // namespace

// Counts bytes, not letters: 59 pass, 60 bring the warning. An empty text passes.
bool acceptSearchText(std::string_view text, Messages& messages) {
    if (text.size() <= static_cast<std::size_t>(searchTextLimit)) return true;
    messages.fieldWarning(lengthWarning(searchTextLimit));
    return false;
}

// Reads as far as the digits go: " -12abc" gives -12, while "abc" and "--5" give 0.
std::int32_t leadingInteger(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && isSpace(text[i])) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    std::int64_t value = 0;
    // One more than the largest 32-bit value, so that -2147483648 can still be reached. Capping at
    // every digit keeps the 64-bit value from overflowing however long the number is.
    constexpr std::int64_t bound = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        value = std::min(bound, value * 10 + (text[i] - '0'));
    if (negative) value = -value;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        value, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

void ModifyCard::opened(CommandState& commands) {
    commands.setCommand(cmd::modifyCards, false);
}

void ModifyCard::closed(CommandState& commands) {
    commands.setCommand(cmd::modifyCards, true);
}

// After the generation has changed the pointer may lead nowhere, so it must not be followed before
// this comparison.
Card* ModifyCard::chosenCard() const {
    return chosen_ != nullptr && chosenGeneration_ == store_.generation() ? chosen_ : nullptr;
}

// Does not look into the card, which may be gone already. Without a chosen card the fields stay as
// they are.
bool ModifyCard::followStore() {
    if (chosen_ == nullptr || chosenGeneration_ == store_.generation()) return false;
    chosen_ = nullptr;
    texts_ = {};
    id_ = 0;
    level_ = 0;
    return true;
}

// choose copies the card again, so texts typed but not yet taken over are replaced by the card's
// own.
bool ModifyCard::followUndo() {
    Card* card = chosenCard();
    if (card == nullptr) return false;
    if (store_.allCards.containsCard(card)) {
        choose(card);
    } else {
        chosen_ = nullptr;
        texts_ = {};
        id_ = 0;
        level_ = 0;
    }
    return true;
}

void ModifyCard::searchQuestion(std::string_view text, Messages& messages) {
    search(text, true, messages);
}

void ModifyCard::searchAnswer(std::string_view text, Messages& messages) {
    search(text, false, messages);
}

void ModifyCard::search(std::string_view text, bool byQuestion, Messages& messages) {
    const CardList& all = store_.allCards;
    auto find = [&](std::int32_t afterId) {
        return byQuestion ? all.findByQuestion(text, afterId) : all.findByAnswer(text, afterId);
    };
    // With id 7 shown and matches at 3 and 9, the first search finds 9 and the next, starting over
    // from -1, finds 3. A sole match is found again each time.
    Card* card = find(id_);
    if (card == nullptr) card = find(-1);
    if (card == nullptr) return notFound(messages);
    choose(card);
}

// A text without leading digits looks for id 0.
void ModifyCard::searchId(std::string_view text, Messages& messages) {
    Card* card = store_.allCards.findById(leadingInteger(text));
    if (card == nullptr) return notFound(messages);
    choose(card);
}

// Pointer, generation and fields are set together; a pointer stored without its generation would
// count as stale or, worse, as current.
void ModifyCard::choose(Card* card) {
    chosen_ = card;
    chosenGeneration_ = store_.generation();
    texts_ = {std::string(card->question.view()), std::string(card->answer.view()),
              std::string(card->lesson.view()), std::string(card->info.view())};
    id_ = card->id;
    level_ = card->level;
}

// Only the choice is dropped. The fields and the id stay, so the next search goes on from the same
// place.
void ModifyCard::notFound(Messages& messages) {
    errorBox(messages, cardNotFoundText);
    chosen_ = nullptr;
}

// Relies on the caller for edited; the texts are not compared with the card here.
ModifyCard::Closing ModifyCard::close(bool edited, Messages& messages, Tone& tone,
                                      NoteView& view) {
    // Without a card there is nothing the changes could go into.
    if (!edited || chosenCard() == nullptr) return {true, Field::none};
    switch (askYesNoCancel(messages, cautionText, changesNotTakenText)) {
        case Reply::yes: {
            // The card is there, so Field::none means OK took the changes over.
            const Field refused = ok(messages, tone, view);
            return {refused == Field::none, refused};
        }
        case Reply::no:
            return {true, Field::none};
        case Reply::cancel:
            break;
    }
    return {false, Field::none};
}

// All checks come before the first write, so a refused change leaves the card untouched.
ModifyCard::Field ModifyCard::ok(Messages& messages, Tone& tone, NoteView& view) {
    struct Limit {
        const std::string& text;
        std::size_t capacity;
        Field field;
    };
    // The order matters twice: the first text too long gets the focus, and the check for empty
    // texts takes the first two entries as question and answer.
    const Limit limits[] = {
        {texts_.question, decltype(Card::question)::capacity, Field::question},
        {texts_.answer, decltype(Card::answer)::capacity, Field::answer},
        {texts_.lesson, decltype(Card::lesson)::capacity, Field::lesson},
        {texts_.info, decltype(Card::info)::capacity, Field::info},
    };
    // Refused rather than cut: the card keeps every byte the user sees.
    for (const auto& l : limits) {
        if (l.text.size() > l.capacity) {
            messages.fieldWarning(lengthWarning(static_cast<long>(l.capacity)));
            return l.field;
        }
    }
    Card* card = chosenCard();
    if (card == nullptr) {
        errorBox(messages, noCardToModifyText);
        return Field::none;
    }
    // As a new card: a card without a question or an answer asks nothing, or takes an
    // empty answer as right.
    for (const auto& l : {limits[0], limits[1]}) {
        if (l.text.empty()) {
            errorBox(messages, emptyCardText);
            return l.field;
        }
    }
    {
        UndoStep step(store_.history, ChangeKind::changeCard);
        // Comes before the assignments so that the history meets the card with its old texts.
        store_.history.touch(*card);
        card->question.assign(texts_.question);
        card->answer.assign(texts_.answer);
        card->lesson.assign(texts_.lesson);
        card->info.assign(texts_.info);
        store_.setListModified(true);
    }
    // The examinations are told only after the card holds its new texts. Without a registry this
    // is skipped.
    if (exams_ != nullptr)
        for (RegisteredDialog* exam : exams_->dialogs()) exam->cardsChanged(card);
    toneWithNote(tone, view, 440, 50, cardChangedText);
    return Field::none;
}

void ModifyCard::deleteCard(Messages& messages, ShellView& shell) {
    Card* card = chosenCard();
    if (card == nullptr) {
        errorBox(messages, noCardToDeleteText);
        return;
    }
    if (askYesNo(messages, cautionText, deleteCardText) != Reply::yes) return;
    // The other lists keep their entries; the store still owns the card.
    // Exactly the chosen card goes, even when another card carries its number.
    {
        UndoStep step(store_.history, ChangeKind::deleteCard);
        store_.allCards.removeCard(card);
        store_.setListModified(true);
    }
    // Forgetting the card keeps a later OK from writing into one that has left the list; with the
    // id at 0 the next search starts afresh.
    chosen_ = nullptr;
    texts_ = {};
    id_ = 0;
    level_ = 0;
    shell.refreshMainWindow();
}

}  // namespace glossik
