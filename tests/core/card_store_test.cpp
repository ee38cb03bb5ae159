// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/card_store.h"

#include <gtest/gtest.h>

#include <malloc.h>

#include <climits>
#include <string>
#include <utility>
#include <vector>

#include "support/fakes.h"

namespace glossik {
namespace {

TEST(CardStore, CreateCardTakesTheNextNumberAndMarksTheList) {
    CardStore store;
    // A start value other than 0 shows that the id comes from the counter: the card gets 41 and
    // the counter moves on to 42.
    store.nextCardId = 41;
    Card* c = store.createCard();
    EXPECT_EQ(c->id, 41);
    EXPECT_EQ(store.nextCardId, 42);
    EXPECT_TRUE(store.listModified());
    EXPECT_EQ(c->lesson, "-");
    EXPECT_EQ(c->info, "-");
    EXPECT_EQ(c->level, 0);
    // One sum stands for four fields; it is 0 when all of them are 0, provided none is negative.
    EXPECT_EQ(c->lastAskedAt + c->wrongCount + c->answerCount + c->lastWrongAt, 0);
}

// Counts the store's calls; the window's title follows them.
struct CountingObserver final : ListObserver {
    int calls = 0;
    void listChanged() override { ++calls; }
};

TEST(CardStore, TellsItsObserverWhenTheFlagOrTheNameChanges) {
    CardStore store;
    CountingObserver watching, other;
    store.observe(&watching);
    store.createCard();
    store.createCard();  // already modified: nothing new to tell
    EXPECT_EQ(watching.calls, 1);
    // Of the two calls just the first changes the flag, which adds one call to the observer's
    // count and makes it 2.
    store.setListModified(false);
    store.setListModified(false);
    EXPECT_EQ(watching.calls, 2);
    // A new name is reported even though the modified flag stays false, so the count rises without
    // a change of the flag.
    store.listRenamed();
    EXPECT_EQ(watching.calls, 3);
    // Another observer that goes leaves the watching one in place.
    store.unobserve(&other);
    store.setListModified(true);
    EXPECT_EQ(watching.calls, 4);
    store.unobserve(&watching);
    store.setListModified(false);
    EXPECT_EQ(watching.calls, 4);
    EXPECT_EQ(other.calls, 0);
}

TEST(CardStore, BlankCardHasNoTextsButTheNextNumber) {
    CardStore store;
    store.nextCardId = 7;
    // Unlike createCard, which puts "-" into lesson and info, this leaves all four texts empty,
    // while numbering and the modified flag work the same way.
    Card* c = store.createBlankCard();
    EXPECT_EQ(c->id, 7);
    EXPECT_EQ(store.nextCardId, 8);
    EXPECT_TRUE(store.listModified());
    EXPECT_TRUE(c->question.empty() && c->answer.empty() && c->lesson.empty() && c->info.empty());
}

TEST(CardStore, CardsStayInPlaceAsTheStoreGrows) {
    // However many cards follow, no card moves, and each keeps its texts.
    CardStore store;
    std::vector<Card*> cards;
    // The number in the text comes from cards.size(), so it runs on across calls: the first card
    // of the second batch is "card number 40". That lets the check below derive each card's text
    // from its index.
    const auto add = [&](int n) {
        for (int i = 0; i < n; ++i) {
            const std::string text = "card number " + std::to_string(cards.size());
            cards.push_back(store.addNewCard(store.allCards, text, text, "L", "-"));
        }
    };
    add(40);
    add(70000);
    add(3000);
    // 40 + 70000 + 3000 makes 73040 cards. The checks here and in the loop are ASSERTs, so the
    // first mismatch ends the test instead of printing thousands of failures.
    ASSERT_EQ(store.ownedCards(), cards.size());
    for (std::size_t i = 0; i < cards.size(); ++i) {
        ASSERT_EQ(cards[i]->question, "card number " + std::to_string(i)) << i;
        ASSERT_EQ(store.allCards.slot(static_cast<int>(i)), cards[i]) << i;
    }
    // The pointers in cards must not be followed after this, as the store no longer owns any card.
    // The store itself stays usable, which the last line shows by creating another one.
    store.closeCardStore();
    EXPECT_EQ(store.ownedCards(), 0u);
    EXPECT_EQ(store.createCard()->lesson, "-");
}

TEST(CardStore, CounterWrapsInsteadOfOverflowing) {
    CardStore store;
    store.nextCardId = INT_MAX;
    EXPECT_EQ(store.createCard()->id, INT_MAX);
    // Overflow of a signed int is undefined in C++, so the store cannot get this result from a
    // plain increment at INT_MAX.
    EXPECT_EQ(store.nextCardId, INT_MIN);
}

TEST(CardStore, AddNewCardReplacesTheDefaultTexts) {
    CardStore store;
    Card* c = store.addNewCard(store.allCards, "Haus", "house", "", "note");
    EXPECT_EQ(c->question, "Haus");
    EXPECT_EQ(c->answer, "house");
    // An empty lesson is stored as empty; it does not leave the default "-" in place.
    EXPECT_EQ(c->lesson, "");
    EXPECT_EQ(c->info, "note");
    EXPECT_EQ(store.allCards.cardAt(0), c);
}

TEST(CardStore, FreeCardsEmptiesSlotsButKeepsBlocks) {
    CardStore store;
    // Fifteen cards need two blocks of ten, hence the 20 slots that must remain after freeing.
    for (int i = 0; i < 15; ++i) store.addNewCard(store.allCards, "q", "a", "-", "-");
    store.freeCards(store.allCards);
    EXPECT_EQ(store.allCards.countCards(), 0);
    EXPECT_EQ(store.allCards.slotCount(), 20);
    EXPECT_EQ(store.allCards.cardAt(0), nullptr);
    Card* c = store.addNewCard(store.allCards, "again", "a", "-", "-");
    // The next card goes into the first free slot, so the emptied blocks are used again before the
    // list grows.
    EXPECT_EQ(store.allCards.slot(0), c);
}

TEST(CardStore, CloseEmptiesAllFiveListsAndRestartsNumbering) {
    CardStore store;
    auto cards = testing::listOf(store, store.allCards, {{"a", "1"}, {"b", "2"}, {"c", "3"}});
    // Twelve cards push this list to a second block, so the check for 10 slots after closing also
    // proves that a grown list shrinks back.
    for (int i = 0; i < 12; ++i) store.addNewCard(store.knownCards, "k", "k", "-", "-");
    // The cards a, b and c now stand in two lists each, so closing must not release a card once
    // per list.
    store.wrongCards.addCard(cards[0]);
    store.lessonSelection.addCard(cards[1]);
    store.levelSelection.addCard(cards[2]);
    // The value itself does not matter; closing just has to change it.
    const auto before = store.generation();

    store.closeCardStore();
    for (CardList* list : {&store.allCards, &store.knownCards, &store.wrongCards,
                           &store.lessonSelection, &store.levelSelection}) {
        EXPECT_EQ(list->countCards(), 0);
        EXPECT_EQ(list->slotCount(), 10);
        EXPECT_EQ(list->cardAt(0), nullptr);
    }
    EXPECT_EQ(store.nextCardId, 0);
    EXPECT_EQ(store.ownedCards(), 0u);
    EXPECT_NE(store.generation(), before);
    EXPECT_EQ(store.createCard()->id, 0);
}

}  // namespace
}  // namespace glossik

namespace glossik {
namespace {

TEST(CardText, KeepsItsBytesThroughCopiesMovesAndSelfAssignment) {
    // Up to 15 bytes stay in the card, longer texts in a block of their own.
    for (const std::size_t length : {0u, 1u, 15u, 16u, 60u, 100u, 140u}) {
        std::string text;
        for (std::size_t i = 0; i < length; ++i) text += static_cast<char>('a' + i % 26);
        // The capacity is 100 bytes, so of the 140-byte text the first 100 remain, while the
        // shorter ones are kept whole.
        const std::string kept = text.substr(0, 100);
        CardText<100> a(text);
        EXPECT_EQ(a.view(), kept) << length;
        CardText<100> copy = a;
        CardText<100> moved = std::move(copy);
        EXPECT_EQ(moved.view(), kept) << length;
        CardText<100> b("other text, longer than fifteen");
        // The other text is longer than 15 bytes, so for the short lengths the swap exchanges a
        // text held in the card with one in a block.
        std::swap(a, b);
        EXPECT_EQ(b.view(), kept) << length;
        const CardText<100>& same = b;
        b = same;
        // The view points into b's own storage, so assign must not free or overwrite those bytes
        // before it has read them. Dropping the first byte also takes the 16-byte text down to 15,
        // across the limit between block and card. The empty text is passed whole, because
        // substr(1) on it would throw.
        b.assign(b.view().substr(length > 0 ? 1 : 0));  // from its own bytes
        EXPECT_EQ(b.view(), kept.substr(length > 0 ? 1 : 0)) << length;
    }
}

TEST(CardText, RepeatedEditsDoNotGrowMemory) {
    Card card;
    const std::string longer(90, 'x');
    const std::string shorter(20, 'y');
    // Both lengths, 90 and 20, are above the 15 bytes a card holds itself, so each round works on
    // texts with their own block: an assignment, a copy and a swap.
    auto edit = [&](int times) {
        for (int i = 0; i < times; ++i) {
            card.answer.assign(i % 2 == 0 ? longer : shorter);
            card.question = card.answer;
            std::swap(card.question, card.info);
        }
    };
    // The first rounds let the texts reach their steady state before memory is measured, so their
    // first allocations do not count as growth.
    edit(1000);
    // In glibc, uordblks is the number of bytes in allocated blocks. Even one lost 20-byte text
    // per round would add about 2 MB over 100000 rounds, far above the 4096 bytes of tolerance.
    const std::size_t before = mallinfo2().uordblks;
    edit(100000);
    EXPECT_LT(mallinfo2().uordblks, before + 4096);
}

}  // namespace
}  // namespace glossik
