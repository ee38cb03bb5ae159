// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "base/ports.h"
#include "store/card.h"
#include "store/card_list.h"
#include "store/card_store.h"

namespace glossik {

// The order of a sort; each key falls back on the next one of its chain when
// two cards are equal under it: question -> answer -> id, level -> question,
// lesson -> question.
enum class SortKey { question = 0, answer = 1, level = 2, lesson = 3, id = 4 };

// Negative when a (the card being placed) stands before b. The chain ends in the
// card numbers; when those are equal too, a takes the number nextCardId, the
// counter moves on and a stands before b, so no two cards ever compare equal.
int compareCards(Card& a, const Card& b, SortKey key, std::int32_t& nextCardId);

// Puts the cards of the list into the order of the key, in consecutive slots from
// the first on, and gives duplicate card numbers new numbers from
// store.nextCardId, exactly as inserting the cards one by one in list order into
// an unbalanced binary tree ordered by compareCards and reading it back in order
// would. An empty list shows text 1, a card too long to sort text 37; in both
// cases nothing changes and false is returned. A sorted list counts as modified.
bool sortCards(CardStore& store, CardList& list, SortKey key, Messages& messages);
// The list in the opposite order, its holes closed; counts as modified.
void reverseCards(CardStore& store, CardList& list);

}  // namespace glossik
