// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/imported_cards.h"

#include <algorithm>
#include <new>

#include "base/text_encoding.h"

namespace glossik {

void ImportedCards::beginRow(std::int32_t level) {
    rows_.emplace_back().level = level;
}

void ImportedCards::clear() {
    rows_.clear();
    textsCut_ = 0;
    utf8_ = true;
}

std::string_view ImportedCards::fit(std::string_view text, std::size_t max, char* kept) {
    // A list file cannot hold these in a text: CR LF is one blank, any other TAB,
    // CR or LF one blank each. One byte past the field is enough to tell a cut.
    std::size_t n = 0;
    for (std::size_t i = 0; i < text.size() && n <= max; ++i) {
        const char c = text[i];
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
        kept[n++] = (c == '\t' || c == '\n' || c == '\r') ? ' ' : c;
    }
    const std::string_view whole(kept, n);
    const std::string_view fitted = cutAtCharacter(whole, max, utf8_);
    if (fitted.size() != whole.size()) ++textsCut_;
    return fitted;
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
        for (std::size_t i = 0; i < cards.size(); ++i) made.push_back(store.createBlankCard());
    } catch (const std::bad_alloc&) {
        store.dropNewestCards(store.ownedCards() - owned);
        store.nextCardId = nextCardId;
        store.setListModified(wasModified);
        return false;
    }
    // The room is made: moving the rows in and listing them takes no memory.
    for (std::size_t i = 0; i < made.size(); ++i) {
        Card* card = made[i];
        const std::int32_t id = card->id;
        *card = std::move(cards.rows()[i]);
        card->id = id;
        store.allCards.addCard(card);
    }
    store.setListModified(true);
    cards.clear();
    return true;
}

}  // namespace glossik
