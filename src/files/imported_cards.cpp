// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/imported_cards.h"

#include <algorithm>
#include <new>

#include "base/text_encoding.h"

namespace glossik {

void ImportedCards::beginRow(std::int32_t level) {
    Row row;
    row.level = level;
    rows_.push_back(row);
}

void ImportedCards::clear() {
    rows_.clear();
    text_.clear();
    textsCut_ = 0;
    utf8_ = true;
}

ImportedCards::Span ImportedCards::put(std::string_view text, std::size_t max) {
    // Spans count in 32 bits; a file beyond that is more than a list can hold.
    if (text_.size() + text.size() > UINT32_MAX) throw std::bad_alloc();
    const std::size_t start = text_.size();
    text_.append(text);
    char* const p = text_.data() + start;
    char* const end = text_.data() + text_.size();
    // A list file cannot hold these in a text: CR LF is one blank, any other TAB,
    // CR or LF one blank each.
    if (std::find_if(p, end, [](char c) { return c == '\t' || c == '\n' || c == '\r'; }) != end) {
        char* to = p;
        for (char* from = p; from != end; ++from) {
            if (*from == '\r' && from + 1 != end && from[1] == '\n') continue;
            *to++ = (*from == '\t' || *from == '\n' || *from == '\r') ? ' ' : *from;
        }
        text_.resize(static_cast<std::size_t>(to - text_.data()));
    }
    const std::string_view whole(text_.data() + start, text_.size() - start);
    const std::size_t kept = cutAtCharacter(whole, max, utf8_).size();
    if (kept != whole.size()) {
        ++textsCut_;
        text_.resize(start + kept);
    }
    return {static_cast<std::uint32_t>(start), static_cast<std::uint32_t>(kept)};
}

bool addImportedCards(CardStore& store, ImportedCards&& cards) {
    // All or nothing: out of memory, the cards made so far are taken back.
    const std::size_t owned = store.ownedCards();
    const std::int32_t nextCardId = store.nextCardId;
    const bool wasModified = store.listModified();
    std::vector<Card*> made;
    try {
        made.reserve(cards.size());
        store.allCards.reserve(store.allCards.slotCount() + static_cast<int>(cards.size()));
        for (const ImportedCards::Row& row : cards.rows()) {
            Card* card = store.createBlankCard();
            made.push_back(card);
            card->question.assign(cards.text(row.question));
            card->answer.assign(cards.text(row.answer));
            card->lesson.assign(cards.text(row.lesson));
            card->info.assign(cards.text(row.info));
            card->level = row.level;
        }
    } catch (const std::bad_alloc&) {
        store.dropNewestCards(store.ownedCards() - owned);
        store.nextCardId = nextCardId;
        store.setListModified(wasModified);
        return false;
    }
    // The room is reserved: listing them takes no memory.
    for (Card* card : made) store.allCards.addCard(card);
    store.setListModified(true);
    cards.clear();
    return true;
}

}  // namespace glossik
