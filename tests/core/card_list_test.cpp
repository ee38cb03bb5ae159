// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/card_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "store/card_store.h"
#include "support/fakes.h"

namespace glossik {
namespace {

using testing::listOf;

// A store with n cards "q0".."q(n-1)" in allCards, numbered 0..n-1.
class CardListTest : public ::testing::Test {
protected:
    // Can be called again: numbers run on from the store, but the question texts restart at "q0",
    // so fill(10) then fill(1) gives card 10 the question "q0".
    void fill(int n) {
        for (int i = 0; i < n; ++i)
            made.push_back(store.addNewCard(list(), "q" + std::to_string(i), "a", "-", "-"));
    }
    CardList& list() { return store.allCards; }
    std::vector<int> ids() const {
        std::vector<int> out;
        for (const Card* c : store.allCards.cards()) out.push_back(c->id);
        return out;
    }

    CardStore store;
    // Entries stay usable after a card is taken off the list, because removal there does not
    // destroy it; some tests add such a card again.
    std::vector<Card*> made;
};

TEST_F(CardListTest, EmptyListHasNothingToFind) {
    EXPECT_EQ(list().countCards(), 0);
    EXPECT_EQ(list().cardAt(0), nullptr);
    EXPECT_EQ(list().slotCount(), 10);
    EXPECT_FALSE(list().containsId(0));
    EXPECT_EQ(list().findById(0), nullptr);
    EXPECT_EQ(list().findByQuestion("", -1), nullptr);
    EXPECT_EQ(list().findByAnswer("", -1), nullptr);
    list().removeById(0);  // nothing to remove
    EXPECT_EQ(list().countCards(), 0);
}

TEST_F(CardListTest, EleventhCardOpensSecondBlock) {
    fill(10);
    EXPECT_EQ(list().slotCount(), 10);
    EXPECT_EQ(list().cardAt(9), made[9]);
    EXPECT_EQ(list().cardAt(10), nullptr);
    fill(1);
    EXPECT_EQ(list().slotCount(), 20);
    EXPECT_EQ(list().slot(10), made[10]);
    EXPECT_EQ(list().countCards(), 11);
}

TEST_F(CardListTest, RemovedSlotIsSkippedThenRefilledFirst) {
    fill(12);
    list().removeById(3);
    list().removeById(7);
    EXPECT_EQ(list().countCards(), 10);
    EXPECT_EQ(list().slot(3), nullptr);
    // cardAt takes a slot position and moves forward to the next card, so 3 and 4 both give
    // made[4]. It is not the n-th card: counting up to countCards() with it would repeat a card
    // after a hole.
    EXPECT_EQ(list().cardAt(3), made[4]);
    EXPECT_EQ(list().cardAt(4), made[4]);
    EXPECT_EQ(list().slotCount(), 20);

    Card* first = store.addNewCard(list(), "new", "a", "-", "-");
    Card* second = store.addNewCard(list(), "new2", "a", "-", "-");
    Card* third = store.addNewCard(list(), "new3", "a", "-", "-");
    EXPECT_EQ(list().slot(3), first);
    EXPECT_EQ(list().slot(7), second);
    EXPECT_EQ(list().slot(12), third);  // no holes left: after the last card
    EXPECT_EQ(list().countCards(), 13);
}

TEST_F(CardListTest, HolesInLaterBlocksAreFilledInListOrder) {
    fill(25);
    // Removed from the highest down, yet the lowest hole fills first: numbers 25, 26 and 27 land
    // in slots 5, 14 and 22. Together with the test above, which removes upwards, this rules out
    // refilling by order of removal, either oldest or newest first.
    for (int id : {22, 14, 5}) list().removeById(id);
    for (int i = 0; i < 3; ++i) store.addNewCard(list(), "x", "y", "-", "-");
    EXPECT_EQ(ids(), (std::vector<int>{0,  1,  2,  3,  4,  25, 6,  7,  8,  9,  10, 11, 12,
                                       13, 26, 15, 16, 17, 18, 19, 20, 21, 27, 23, 24}));
}

TEST_F(CardListTest, CardAtPastTheChainIsNoneEvenWithEarlierHoles) {
    fill(13);
    for (int id : {10, 11, 12}) list().removeById(id);
    // 13 cards need two blocks, slots 0 to 19. From 10 on there are only empty slots, while 20 and
    // 1000 lie beyond the second block; both cases must end in none.
    EXPECT_EQ(list().cardAt(10), nullptr);
    EXPECT_EQ(list().cardAt(19), nullptr);
    EXPECT_EQ(list().cardAt(20), nullptr);
    EXPECT_EQ(list().cardAt(1000), nullptr);
    EXPECT_EQ(list().cardAt(-1), nullptr);
    EXPECT_EQ(list().cardAt(9), made[9]);
}

TEST_F(CardListTest, FindsSkipLeadingHoles) {
    fill(15);
    for (int id = 0; id < 12; ++id) list().removeById(id);
    EXPECT_EQ(list().findById(13), made[13]);
    EXPECT_EQ(list().cardAt(0), made[12]);
    EXPECT_TRUE(list().containsId(14));
    EXPECT_FALSE(list().containsId(3));
    EXPECT_EQ(list().findByQuestion("q12", -1), made[12]);
}

TEST_F(CardListTest, FindByTextStartsAfterTheGivenNumber) {
    // List order is not number order: numbers 0, 5, 2, 7 with the same question.
    auto cards =
        listOf(store, list(), {{"dog", "Hund"}, {"dog", "Rüde"}, {"cat", "Hund"}, {"dog", "x"}});
    cards[1]->id = 5;
    cards[2]->id = 2;
    cards[3]->id = 7;
    EXPECT_EQ(list().findByQuestion("dog", -1), cards[0]);
    // Passing the number of the last hit gives the next one: -1, 0, 5 and 7 lead to 0, 5, 7 and
    // none. The given number itself is excluded, or such a loop would never advance.
    EXPECT_EQ(list().findByQuestion("dog", 0), cards[1]);
    EXPECT_EQ(list().findByQuestion("dog", 5), cards[3]);
    EXPECT_EQ(list().findByQuestion("dog", 7), nullptr);
    EXPECT_EQ(list().findByQuestion("Dog", -1), nullptr);   // case counts
    EXPECT_EQ(list().findByQuestion("dog ", -1), nullptr);  // nothing trimmed
    EXPECT_EQ(list().findByAnswer("Hund", 0), cards[2]);
    EXPECT_EQ(list().findByAnswer("Hund", 2), nullptr);
    // Signed comparison: a negative number is found after -1 only when greater.
    cards[0]->id = -5;
    // -5 is not above -1, so cards[0] is passed over for number 2; a search meant to include
    // negative numbers needs a lower start.
    EXPECT_EQ(list().findByAnswer("Hund", -1), cards[2]);
    EXPECT_EQ(list().findByAnswer("Hund", -6), cards[0]);
}

TEST_F(CardListTest, DuplicateNumbersRemoveOnlyTheFirst) {
    fill(3);
    made[2]->id = 0;
    // Slots 0 and 2 both carry number 0 now; the one earlier in the list goes, and lookups by 0
    // then reach the other.
    list().removeById(0);
    EXPECT_EQ(list().slot(0), nullptr);
    EXPECT_EQ(list().slot(2), made[2]);
    EXPECT_TRUE(list().containsId(0));
    EXPECT_EQ(list().findById(0), made[2]);
    EXPECT_EQ(list().countCards(), 2);
}

TEST_F(CardListTest, ClearListKeepsCardsAndStartsOver) {
    fill(23);
    // The same card sits in two lists, to show that clearing one neither destroys the card nor
    // touches the other list.
    store.wrongCards.addCard(made[4]);
    list().clearList();
    EXPECT_EQ(list().countCards(), 0);
    EXPECT_EQ(list().slotCount(), 10);
    EXPECT_EQ(list().cardAt(0), nullptr);
    EXPECT_EQ(store.wrongCards.cardAt(0)->question, "q4");
    list().addCard(made[20]);
    EXPECT_EQ(list().slot(0), made[20]);
}

TEST_F(CardListTest, AssignReplacesEverySlotAndForgetsTheHoles) {
    fill(23);
    list().removeCard(made[2]);
    list().removeCard(made[15]);
    // The 30 slots shrink to one block, and the holes at 2 and 15 must be forgotten with them:
    // slot 2 now holds card 7, so the next card belongs in slot 3.
    list().assign({made[22], made[0], made[7]});
    EXPECT_EQ(list().countCards(), 3);
    EXPECT_EQ(list().slotCount(), 10);
    EXPECT_EQ(ids(), (std::vector<int>{22, 0, 7}));
    list().addCard(made[2]);  // after the last, not into a hole from before
    EXPECT_EQ(list().slot(3), made[2]);
    EXPECT_EQ(list().slot(4), nullptr);
}

TEST_F(CardListTest, SelectionsAppendMatchingCardsInListOrder) {
    auto cards = listOf(store, list(),
                        {{"a", "1", "L1", 2},
                         {"b", "2", "L2", 0},
                         {"c", "3", "L1", 0},
                         {"d", "4", "l1", 2},
                         {"e", "5", "L1 ", 2}});
    CardList& target = store.lessonSelection;
    target.addCard(cards[1]);  // not emptied first
    // Lessons match byte for byte: "l1" and "L1 " stay out, and cards 0 and 2 go behind the one
    // already there.
    selectByLesson(list(), target, "L1");
    EXPECT_EQ(target.cards(), (std::vector<Card*>{cards[1], cards[0], cards[2]}));

    selectByLevel(list(), store.levelSelection, 2);
    EXPECT_EQ(store.levelSelection.cards(), (std::vector<Card*>{cards[0], cards[3], cards[4]}));
    selectByLevel(list(), store.levelSelection, 7);
    EXPECT_EQ(store.levelSelection.countCards(), 3);
}

TEST_F(CardListTest, ExchangeTwiceRestoresEveryCard) {
    const std::string longText(100, 'x');
    auto cards = listOf(store, list(), {{"Haus", "house, home"}, {longText, ""}, {"", "\xe4"}});
    exchangeQuestionAnswer(list());
    EXPECT_EQ(cards[0]->question, "house, home");
    EXPECT_EQ(cards[0]->answer, "Haus");
    EXPECT_EQ(cards[1]->answer, longText);
    EXPECT_EQ(cards[1]->question, "");
    exchangeQuestionAnswer(list());
    EXPECT_EQ(cards[0]->question, "Haus");
    EXPECT_EQ(cards[0]->answer, "house, home");
    EXPECT_EQ(cards[1]->question, longText);
    EXPECT_EQ(cards[2]->answer, "\xe4");
}

TEST(CardList, RemoveCardTakesOutThatCardEvenWhenItsNumberRepeats) {
    CardStore store;
    Card* first = store.addNewCard(store.allCards, "a", "1", "-", "-");
    Card* second = store.addNewCard(store.allCards, "b", "2", "-", "-");
    // With equal numbers, removeById would take the first card; removeCard goes by the pointer and
    // takes the second.
    second->id = first->id;
    Card stranger;
    store.allCards.removeCard(&stranger);  // not in the list: nothing happens
    EXPECT_FALSE(store.allCards.containsCard(&stranger));
    EXPECT_EQ(store.allCards.countCards(), 2);

    store.allCards.removeCard(second);
    EXPECT_FALSE(store.allCards.containsCard(second));
    EXPECT_TRUE(store.allCards.containsCard(first));
    EXPECT_EQ(store.allCards.slot(1), nullptr);  // a hole the next card fills
    Card* third = store.addNewCard(store.allCards, "c", "3", "-", "-");
    EXPECT_EQ(store.allCards.slot(1), third);
}

TEST(IsValidCard, LimitsAreSixtyAndTen) {
    struct Case {
        std::size_t question, answer, lesson;
        bool valid;
    };
    // Question and answer are tried at 60 and just above, each on its own; empty texts count as
    // valid.
    for (const Case& c : {Case{60, 60, 10, true}, Case{61, 0, 0, false}, Case{0, 61, 0, false},
                          Case{0, 0, 10, true}, Case{100, 1, 1, false}, Case{0, 0, 0, true}}) {
        Card card;
        card.question.assign(std::string(c.question, 'q'));
        card.answer.assign(std::string(c.answer, 'a'));
        card.lesson.assign(std::string(c.lesson, 'l'));
        EXPECT_EQ(isValidCard(&card), c.valid) << c.question << " " << c.answer << " " << c.lesson;
    }
    EXPECT_FALSE(isValidCard(nullptr));
}

TEST(CardListScale, ManyCardsWithHolesKeepTheirSlots) {
    // Large enough that a list walking its chain per add would stand out, and
    // checks the hole bookkeeping on a long chain.
    CardStore store;
    constexpr int n = 200000;
    for (int i = 0; i < n; ++i) store.addNewCard(store.allCards, "q", "a", "-", "-");
    EXPECT_EQ(store.allCards.countCards(), n);
    // Removes 199999, 198999 and so on down to 999, which makes 200 holes with 999 the lowest. The
    // new card takes that slot, and cardAt(1999) steps over the next hole to number 2000.
    for (int id = n - 1; id >= 0; id -= 1000) store.allCards.removeById(id);
    EXPECT_EQ(store.allCards.countCards(), n - 200);
    Card* c = store.addNewCard(store.allCards, "new", "a", "-", "-");
    EXPECT_EQ(store.allCards.slot(999), c);
    EXPECT_EQ(store.allCards.cardAt(1999)->id, 2000);
}

}  // namespace
}  // namespace glossik
