// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/modify_card.h"

#include <gtest/gtest.h>

#include "base/texts.h"
#include "exam_test_support.h"
#include "support/fakes.h"

namespace glossik {
namespace {

using testing::FakeMessages;
using testing::FakeTone;

// Each test drives one dialog bound to a fresh store: it fills the store with cards, picks one by
// a search, hands over typed texts with readFields, then calls ok, deleteCard or close. Results
// are read back from the card records, the store's lists and modified flag, and the message, tone
// and view fakes. The chosen card and the shown fields are separate state, and many tests check
// that one changes without the other. Within a test the fakes keep collecting, so an expected list
// holds the messages of all calls so far unless the test clears it.
class ModifyCardTest : public ::testing::Test {
protected:
    // Cards numbered in list order as given.
    std::vector<Card*> cardsWithIds(std::initializer_list<std::pair<const char*, int>> specs) {
        // Ids are overwritten after the store has added the card, which allows duplicate or
        // unordered numbers. The returned pointers stay owned by the store and follow the order of
        // the specs.
        std::vector<Card*> made;
        for (const auto& [question, id] : specs) {
            Card* c = store.addNewCard(store.allCards, question, "a", "-", "-");
            c->id = id;
            made.push_back(c);
        }
        return made;
    }
    std::vector<std::string> boxTexts() const { return messages.texts(); }

    // Must stay declared before dialog: members are built in declaration order and destroyed in
    // reverse, so the store the dialog refers to exists for the dialog's whole life.
    CardStore store;
    FakeMessages messages;
    FakeTone tone;
    testing::FakeShellView view;
    ModifyCard dialog{store};
};

// A repeated search takes the first match in list order whose id is above the shown one, and
// starts again from the top when there is none. With the order 7, 3, 12 the first search gives 7,
// the next 12, and the third finds nothing above 12 and returns to 7.
TEST_F(ModifyCardTest, RepeatedQuestionSearchRunsOnByIdAndWrapsToTheTop) {
    struct Case {
        std::vector<int> listOrder;
        // Expected id after each search; its length also sets how many searches are run.
        std::vector<int> chosen;
    };
    const Case cases[] = {
        {{3, 7, 12}, {3, 7, 12, 3, 7}},
        {{7, 3, 12}, {7, 12, 7, 12, 7}},  // 3 never: 7 stands before it with a higher id
    };
    for (const auto& c : cases) {
        CardStore s;
        // A card with another question stands first and has the highest id, so a search that
        // skipped the text comparison, or wrapped to the first card of any kind, would show 99.
        s.addNewCard(s.allCards, "cat", "a", "-", "-")->id = 99;
        for (int id : c.listOrder) s.addNewCard(s.allCards, "dog", "a", "-", "-")->id = id;
        // A new dialog for each case, so the first search starts with no card chosen.
        ModifyCard d(s);
        std::vector<int> got;
        for (std::size_t i = 0; i < c.chosen.size(); ++i) {
            d.searchQuestion("dog", messages);
            got.push_back(d.shownId());
        }
        EXPECT_EQ(got, c.chosen);
    }
    // Wrapping to the top is silent; a box appears only when no card matches at all.
    EXPECT_TRUE(messages.boxes.empty());
}

TEST_F(ModifyCardTest, AnswerSearchComparesWholeAnswersWithCase) {
    Card* hund = store.addNewCard(store.allCards, "dog", "Hund", "L1", "furry");
    hund->level = 4;
    dialog.searchAnswer("Hund", messages);
    EXPECT_EQ(dialog.chosenCard(), hund);
    EXPECT_EQ(dialog.texts().question, "dog");
    EXPECT_EQ(dialog.texts().lesson, "L1");
    EXPECT_EQ(dialog.texts().info, "furry");
    EXPECT_EQ(dialog.shownLevel(), 4);
    // One miss each for different case, a mere prefix and a trailing blank: the typed text is
    // neither folded nor trimmed.
    for (const char* miss : {"hund", "Hun", "Hund "}) {
        dialog.searchAnswer(miss, messages);
        EXPECT_EQ(dialog.chosenCard(), nullptr) << miss;
    }
    EXPECT_EQ(boxTexts(), std::vector<std::string>(3, loadText(129)));
}

TEST_F(ModifyCardTest, FailedSearchKeepsTheFieldsButForgetsTheCard) {
    cardsWithIds({{"dog", 5}});
    dialog.searchQuestion("dog", messages);
    dialog.searchQuestion("Dog", messages);
    EXPECT_EQ(dialog.texts().question, "dog");
    EXPECT_EQ(dialog.shownId(), 5);
    // Field::none means that no field needs the focus, not that something was written: here there
    // is no card to change.
    EXPECT_EQ(dialog.ok(messages, tone, view), ModifyCard::Field::none);
    dialog.deleteCard(messages, view);
    // One box per call, in order: the failed search, ok without a card, delete without a card.
    EXPECT_EQ(boxTexts(), (std::vector<std::string>{loadText(129), loadText(143), loadText(130)}));
    // Without a chosen card, delete stops before it asks for confirmation.
    EXPECT_TRUE(messages.questions.empty());
    EXPECT_TRUE(tone.played.empty());
    EXPECT_TRUE(view.notes.empty());
    EXPECT_EQ(store.allCards.countCards(), 1);
}

TEST_F(ModifyCardTest, IdSearchReadsTheLeadingInteger) {
    struct Case {
        const char* text;
        std::int32_t id;
    };
    // Leading white space is skipped, then one sign directly followed by digits is read up to the
    // first other character. No digits give 0, as in "- 3", where a blank parts the sign from the
    // digit. Values beyond 32 bits are clamped to the nearest limit.
    const Case cases[] = {
        {"12", 12},
        {"  \t7x", 7},
        {"-3", -3},
        {"+4 5", 4},
        {"dog", 0},
        {"", 0},
        {"- 3", 0},
        {"99999999999", 2147483647},
        {"-99999999999", -2147483647 - 1},
    };
    for (const auto& c : cases) EXPECT_EQ(leadingInteger(c.text), c.id) << c.text;

    auto cards = cardsWithIds({{"zero", 0}, {"seven", 7}});
    // Text without digits is not refused: it reads as 0 and so finds the card numbered 0.
    dialog.searchId("letters", messages);
    EXPECT_EQ(dialog.chosenCard(), cards[0]);
    dialog.searchId("7", messages);
    EXPECT_EQ(dialog.chosenCard(), cards[1]);
    // Escape in the search dialog gives back the starting text: the same card again.
    dialog.searchId(dialog.idSearchStart(), messages);
    EXPECT_EQ(dialog.chosenCard(), cards[1]);
    dialog.searchId("8", messages);
    EXPECT_EQ(dialog.chosenCard(), nullptr);
    EXPECT_EQ(dialog.shownId(), 7);
    // Of the four searches only the one for 8 failed, so there is a single box.
    EXPECT_EQ(boxTexts(), std::vector<std::string>{loadText(129)});
}

TEST_F(ModifyCardTest, OkWritesTheTextsButNotIdOrLevelEveryTime) {
    Card* card = store.addNewCard(store.allCards, "dog", "Hund", "-", "-");
    card->level = 3;
    const std::int32_t id = card->id;
    dialog.searchQuestion("dog", messages);
    // Cleared after the setup, so that the check further down depends on ok alone.
    store.setListModified(false);
    dialog.readFields({"cat", "Katze", "L2", "meows"});
    EXPECT_EQ(dialog.ok(messages, tone, view), ModifyCard::Field::none);
    EXPECT_EQ(card->question, "cat");
    EXPECT_EQ(card->answer, "Katze");
    EXPECT_EQ(card->lesson, "L2");
    EXPECT_EQ(card->info, "meows");
    EXPECT_EQ(card->id, id);
    EXPECT_EQ(card->level, 3);
    EXPECT_TRUE(store.listModified());
    store.setListModified(false);
    // The same texts again: ok does not compare them with the card, so it sets the flag and sounds
    // the tone a second time.
    dialog.ok(messages, tone, view);
    EXPECT_TRUE(store.listModified());
    EXPECT_EQ(tone.played, (std::vector<std::pair<int, int>>{{440, 50}, {440, 50}}));
    // The tone is OK's only answer: the window says it too.
    EXPECT_EQ(view.notes, std::vector<std::string>(2, "The card was changed."));
    // The card stays chosen after ok, so further changes need no new search.
    EXPECT_EQ(dialog.chosenCard(), card);
    EXPECT_TRUE(messages.boxes.empty());
}

TEST_F(ModifyCardTest, OkRefusesATextTooLongForTheCardAndNamesItsField) {
    Card* card = store.addNewCard(store.allCards, "dog", "Hund", "-", "-");
    dialog.searchQuestion("dog", messages);
    struct Case {
        ModifyCard::Texts texts;
        ModifyCard::Field field;
        int limit;
    };
    const std::string t100(100, 'q'), t101(101, 'q');
    // Each row is one character over the limit in just one field, so the returned field and the
    // limit in the warning can belong to that field only.
    const Case cases[] = {
        {{t101, "a", "l", "i"}, ModifyCard::Field::question, 100},
        {{"q", t101, "l", "i"}, ModifyCard::Field::answer, 100},
        {{"q", "a", std::string(11, 'l'), "i"}, ModifyCard::Field::lesson, 10},
        {{"q", "a", "l", t101}, ModifyCard::Field::info, 100},
    };
    store.setListModified(false);
    for (const auto& c : cases) {
        // Warnings would pile up over the loop; clearing them leaves just the one from this case.
        messages.warnings.clear();
        dialog.readFields(c.texts);
        EXPECT_EQ(dialog.ok(messages, tone, view), c.field);
        EXPECT_EQ(messages.warnings, std::vector<std::string>{lengthWarning(c.limit).english()});
    }
    // All texts are checked before the first is written. In the last row question, answer and
    // lesson are acceptable, yet none reaches the card because the information is too long.
    EXPECT_EQ(card->question, "dog");
    EXPECT_FALSE(store.listModified());
    EXPECT_TRUE(tone.played.empty());

    // Texts of exactly 100 and 10 characters are still accepted.
    dialog.readFields({t100, t100, std::string(10, 'l'), t100});
    EXPECT_EQ(dialog.ok(messages, tone, view), ModifyCard::Field::none);
    EXPECT_EQ(card->question, t100);
    EXPECT_EQ(card->lesson, std::string(10, 'l'));
}

TEST_F(ModifyCardTest, OkRefusesToEmptyTheQuestionOrTheAnswer) {
    Card* card = store.addNewCard(store.allCards, "dog", "Hund", "L1", "barks");
    dialog.searchQuestion("dog", messages);
    store.setListModified(false);
    const std::string empty = loadText(emptyCardText);
    dialog.readFields({"", "Hund", "L1", "barks"});
    EXPECT_EQ(dialog.ok(messages, tone, view), ModifyCard::Field::question);
    // The new question is valid here, but the empty answer holds back the whole change, so the
    // card's question is still "dog" below.
    dialog.readFields({"cat", "", "L1", "barks"});
    EXPECT_EQ(dialog.ok(messages, tone, view), ModifyCard::Field::answer);
    EXPECT_EQ(boxTexts(), (std::vector<std::string>{empty, empty}));
    EXPECT_EQ(card->question, "dog");
    EXPECT_EQ(card->answer, "Hund");
    EXPECT_FALSE(store.listModified());
    EXPECT_TRUE(tone.played.empty());
    // Lesson and information may be empty, as in a new card.
    dialog.readFields({"cat", "Katze", "", ""});
    EXPECT_EQ(dialog.ok(messages, tone, view), ModifyCard::Field::none);
    EXPECT_EQ(card->question, "cat");
    EXPECT_EQ(card->lesson, "");
    EXPECT_TRUE(store.listModified());
}

TEST_F(ModifyCardTest, ClosingAsksOnlyAboutEditsThatCouldBeTakenOver) {
    struct Case {
        const char* what;
        bool chosen, edited;
        ModifyCard::Texts typed;
        Reply reply;
        bool asks, closes;
        // Field to return to when a yes could not be carried out; none in the other cases.
        ModifyCard::Field refocus;
        const char* answerAfter;
    };
    // The question comes only with both a chosen card and the edited flag. The flag decides, not a
    // comparison: in the first row "Hunde" differs from the card's "Hund" and is still dropped
    // unasked. A yes goes through the same checks as ok, so an empty answer keeps the window open.
    const Case cases[] = {
        {"not edited", true, false, {"dog", "Hunde", "-", "-"}, Reply::yes, false, true,
         ModifyCard::Field::none, "Hund"},
        {"no card to take them", false, true, {"dog", "Hunde", "-", "-"}, Reply::yes, false,
         true, ModifyCard::Field::none, "Hund"},
        {"yes", true, true, {"dog", "Hunde", "-", "-"}, Reply::yes, true, true,
         ModifyCard::Field::none, "Hunde"},
        {"no", true, true, {"dog", "Hunde", "-", "-"}, Reply::no, true, true,
         ModifyCard::Field::none, "Hund"},
        {"cancel", true, true, {"dog", "Hunde", "-", "-"}, Reply::cancel, true, false,
         ModifyCard::Field::none, "Hund"},
        {"yes, refused", true, true, {"dog", "", "-", "-"}, Reply::yes, true, false,
         ModifyCard::Field::answer, "Hund"},
    };
    for (const Case& c : cases) {
        CardStore s;
        Card* card = s.addNewCard(s.allCards, "dog", "Hund", "-", "-");
        ModifyCard d(s);
        if (c.chosen) d.searchQuestion("dog", messages);
        d.readFields(c.typed);
        // Separate from the fixture's messages, so the count of questions covers this one close
        // call.
        FakeMessages prompts;
        prompts.replies = {c.reply};
        const ModifyCard::Closing closing = d.close(c.edited, prompts, tone, view);
        EXPECT_EQ(closing.closes, c.closes) << c.what;
        EXPECT_EQ(closing.refocus, c.refocus) << c.what;
        EXPECT_EQ(prompts.questions.size(), c.asks ? 1u : 0u) << c.what;
        EXPECT_EQ(card->answer, c.answerAfter) << c.what;
    }
}

TEST_F(ModifyCardTest, DeleteAsksAndOnYesEmptiesEverything) {
    auto cards = cardsWithIds({{"dog", 4}, {"cat", 9}});
    dialog.searchQuestion("cat", messages);
    dialog.deleteCard(messages, view);  // the script runs out: No
    EXPECT_EQ(store.allCards.countCards(), 2);
    EXPECT_EQ(view.refreshes, 0);
    // After a No the card is still chosen, so the same delete can be repeated below without a
    // search.
    EXPECT_EQ(dialog.chosenCard(), cards[1]);

    messages.replies.push_back(Reply::yes);
    store.setListModified(false);
    dialog.deleteCard(messages, view);
    EXPECT_EQ(messages.questions, std::vector<std::string>(2, loadText(145)));
    EXPECT_EQ(view.refreshes, 1);  // the counters show one card less
    EXPECT_EQ(store.allCards.cards(), std::vector<Card*>{cards[0]});
    EXPECT_EQ(dialog.texts().question, "");
    EXPECT_EQ(dialog.texts().info, "");
    EXPECT_EQ(dialog.shownId(), 0);
    EXPECT_EQ(dialog.shownLevel(), 0);
    EXPECT_TRUE(store.listModified());
    EXPECT_EQ(store.ownedCards(), 2u);  // the record itself stays with the store
    // The deleted card is no longer chosen, so ok answers with the box for a missing card.
    dialog.ok(messages, tone, view);
    EXPECT_EQ(boxTexts(), std::vector<std::string>{loadText(143)});
}

// Both cards have number 5 and "dog" stands first, so removal by number alone would take the wrong
// one.
TEST_F(ModifyCardTest, DeleteRemovesTheChosenCardEvenBehindADuplicateNumber) {
    auto cards = cardsWithIds({{"dog", 5}, {"cat", 5}});
    dialog.searchQuestion("cat", messages);
    messages.replies.push_back(Reply::yes);
    dialog.deleteCard(messages, view);
    EXPECT_EQ(store.allCards.cards(), std::vector<Card*>{cards[0]});
    EXPECT_EQ(cards[1]->id, 5);
}

TEST_F(ModifyCardTest, ACardMovedToTheKnownCardsIsStillChangedButNotRemovedFromAll) {
    auto cards = cardsWithIds({{"dog", 1}, {"cat", 2}});
    dialog.searchQuestion("cat", messages);
    // An examination moves it: out of allCards, into knownCards; another card takes its number.
    store.allCards.removeById(2);
    store.knownCards.addCard(cards[1]);
    // Number 2 now belongs to "dog", still in allCards, while the chosen card with the same number
    // is in knownCards. A delete that went by number would remove "dog".
    cards[0]->id = 2;
    dialog.readFields({"lion", "L\xc3\xb6we", "-", "-"});
    // The texts are written to the chosen record itself, whichever list it is in.
    dialog.ok(messages, tone, view);
    EXPECT_EQ(cards[1]->question, "lion");
    messages.replies.push_back(Reply::yes);
    store.setListModified(false);
    dialog.deleteCard(messages, view);
    // Neither list loses a card, yet the fields are emptied and the list counts as modified, just
    // as after a real removal.
    EXPECT_EQ(store.allCards.cards(), std::vector<Card*>{cards[0]});
    EXPECT_EQ(store.knownCards.countCards(), 1);
    EXPECT_EQ(dialog.shownId(), 0);
    EXPECT_TRUE(store.listModified());
}

TEST_F(ModifyCardTest, AChosenCardDoesNotOutliveCloseList) {
    cardsWithIds({{"dog", 0}});
    dialog.searchQuestion("dog", messages);
    store.closeCardStore();
    EXPECT_EQ(dialog.chosenCard(), nullptr);
    dialog.readFields({"cat", "Katze", "-", "-"});
    dialog.ok(messages, tone, view);
    // A yes stands ready, so a delete that wrongly asked would go ahead; the empty list of
    // questions shows that it never asked.
    messages.replies.push_back(Reply::yes);
    dialog.deleteCard(messages, view);
    EXPECT_EQ(boxTexts(), (std::vector<std::string>{loadText(143), loadText(130)}));
    EXPECT_TRUE(messages.questions.empty());
    // A new list's card at the old address is not taken for the old one either.
    store.addNewCard(store.allCards, "cow", "Kuh", "-", "-");
    // An address alone cannot identify the chosen card, since a new record may be placed where the
    // old one was.
    EXPECT_EQ(dialog.chosenCard(), nullptr);
}

TEST_F(ModifyCardTest, FollowingTheStoreForgetsTheTextsOfAClosedListsCardOnly) {
    cardsWithIds({{"dog", 7}});
    dialog.searchQuestion("dog", messages);
    EXPECT_FALSE(dialog.followStore());  // the list is still open
    EXPECT_EQ(dialog.texts().question, "dog");
    store.closeCardStore();
    // True reports that the fields were emptied because the chosen card's list was closed.
    EXPECT_TRUE(dialog.followStore());
    EXPECT_EQ(dialog.texts().question, "");
    EXPECT_EQ(dialog.texts().answer, "");
    EXPECT_EQ(dialog.shownId(), 0);
    // Texts typed without a chosen card are the user's, not the old list's.
    dialog.readFields({"cat", "Katze", "-", "-"});
    store.closeCardStore();
    // The store was closed again, but no card was chosen, so there is nothing to forget and the
    // typed texts stay.
    EXPECT_FALSE(dialog.followStore());
    EXPECT_EQ(dialog.texts().question, "cat");
}

TEST_F(ModifyCardTest, SearchTextOfMoreThan59BytesIsRefused) {
    EXPECT_TRUE(acceptSearchText(std::string(59, 'x'), messages));
    EXPECT_TRUE(messages.warnings.empty());
    // The last letter takes two bytes in UTF-8, so the text has 59 characters but 60 bytes; this
    // tells a count of bytes from a count of characters.
    EXPECT_FALSE(acceptSearchText(std::string(58, 'x') + "\xc3\xa4", messages));  // 60 bytes
    EXPECT_EQ(messages.warnings,
              std::vector<std::string>{"Please enter no more than 59 characters."});
}

TEST(ModifyCardExams, OkShowsTheChangedCardAnewOnlyWhereItIsAsked) {
    AppState state;
    FakeMessages messages;
    FakeTone tone;
    testing::FakeRandom random;
    testing::FakeShellView shell;
    testing::ScriptedPrompts prompts{messages};
    testing::listOf(state.store, state.store.allCards, {{"dog", "Hund"}, {"cat", "Katze"}});
    testing::FakeExamWindow asksDog, asksCat;
    ExamSession dogExam(state, {messages, tone, random, shell, prompts}, OrderExam, asksDog);
    dogExam.start();
    ExamSession catExam(state, {messages, tone, random, shell, prompts}, OrderExam, asksCat);
    catExam.start();
    // The right answer moves this examination on to "cat", while the other one still asks "dog".
    catExam.nextCard("Hund");
    ASSERT_EQ(asksCat.shown.back().question, "cat");
    const std::size_t catShown = asksCat.shown.size();

    ModifyCard modify(state.store, &state.dialogs);
    modify.searchQuestion("dog", messages);
    modify.readFields({"wolf", "Wolf", "L1", "-"});
    EXPECT_EQ(modify.ok(messages, tone, shell), ModifyCard::Field::none);
    EXPECT_EQ(asksDog.shown.back().question, "wolf");
    EXPECT_EQ(asksDog.shown.back().lesson, "L1");
    // The other examination keeps its card and what may be typed in it.
    EXPECT_EQ(asksCat.shown.size(), catShown);
    dogExam.close();
    catExam.close();
}

TEST(ModifyCardCommands, GraysCommandAndButtonWhileOpen) {
    CommandState commands;
    // Both are switched on first, so that finding them off afterwards is the work of opened.
    commands.setCommand(cmd::modifyCards, true);
    commands.setButton(button::modifyCard, true);
    ModifyCard::opened(commands);
    EXPECT_FALSE(commands.command(cmd::modifyCards));
    EXPECT_FALSE(commands.button(button::modifyCard));
    ModifyCard::closed(commands);
    EXPECT_TRUE(commands.command(cmd::modifyCards));
    EXPECT_TRUE(commands.button(button::modifyCard));
}

}  // namespace
}  // namespace glossik
