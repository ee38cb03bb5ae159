// SPDX-License-Identifier: GPL-3.0-or-later
#include "exam/exam_session.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/exam_test_support.h"

namespace glossik {
namespace {

using namespace glossik::testing;
using B = AnswerDiffersButton;

// One open list with its ports, for the examinations opened on it.
struct ExamScene : ExamFakes {
    AppState state;

    // Sessions opened without w share the window of this scene. A window passed in has to be
    // declared before the session, so that it is destroyed after it.
    std::unique_ptr<ExamSession> open(const ExamVariant& variant, ExamWindow* w = nullptr) {
        state.commands.setCommand(variant.command, true);
        auto s = std::make_unique<ExamSession>(state, ports(), variant, w ? *w : window);
        s->start();
        return s;
    }
    // Types the stored answer itself, so the session must be open and have a card. The text is
    // copied first, so it stays valid while nextCard() works on the card.
    static void answerRight(ExamSession& s) {
        const std::string typed(s.currentCard()->answer.view());
        s.nextCard(typed);
    }
    // Card i has the question q followed by i and the answer a followed by i, and stands at index
    // i of the result, so tests can go from a shown text back to its card.
    std::vector<Card*> cards(int n, CardList* list = nullptr) {
        std::vector<Card*> made;
        for (int i = 0; i < n; ++i)
            made.push_back(state.store.addNewCard(list ? *list : state.store.allCards,
                                                  "q" + std::to_string(i), "a" + std::to_string(i),
                                                  "-", "-"));
        return made;
    }
    // The end box with this examination's right and wrong answers.
    static std::string endOfList(int right = 0, int wrong = 0) {
        return "You reached the end of the list.\n\nRight answers in this examination: " +
               std::to_string(right) + "\nWrong answers: " + std::to_string(wrong);
    }
};

class ExamSessionTest : public ::testing::Test, protected ExamScene {};

TEST_F(ExamSessionTest, OpenGraysItsCommandAndButtonAndCloseGivesThemBack) {
    cards(3);
    auto s = open(OrderExam);
    EXPECT_FALSE(state.commands.command(cmd::orderExam));
    EXPECT_FALSE(state.commands.button(button::orderExam));
    EXPECT_EQ(state.dialogs.dialogs(), std::vector<RegisteredDialog*>{s.get()});
    EXPECT_EQ(window.title, "Examination in order");
    s->close();
    s->close();
    EXPECT_TRUE(state.commands.command(cmd::orderExam));
    EXPECT_TRUE(state.commands.button(button::orderExam));
    EXPECT_TRUE(state.dialogs.dialogs().empty());
    EXPECT_EQ(window.closes, 1);
    EXPECT_TRUE(messages.boxes.empty());
}

TEST_F(ExamSessionTest, ShowCardFillsTheFieldsAndInfoOnlyWithShowInfoOne) {
    Card* c = state.store.addNewCard(state.store.allCards, "Haus", "house", "L1", "a note");
    c->level = 2;
    c->id = 7;
    for (int showInfo : {0, 1, 2}) {
        state.settings.showInfo = showInfo;
        FakeExamWindow w;
        auto s = open(OrderExam, &w);
        ASSERT_EQ(w.shown.size(), 1u);
        EXPECT_EQ(w.shown[0], (ExamFields{"Haus", "7", "2", showInfo == 1 ? "a note" : "", "L1"}));
        s->close();
    }
}

TEST_F(ExamSessionTest, InOrderAsksEachCardOnceWithQuestionNumbersThenEnds) {
    auto made = cards(14);
    // Holes, also a whole run of them across the block border.
    for (int i : {1, 8, 9, 10, 11})
        state.store.allCards.removeById(made[static_cast<std::size_t>(i)]->id);
    auto s = open(OrderExam);
    std::vector<std::string> asked;
    while (!s->closed()) {
        asked.push_back(window.shown.back().question);
        EXPECT_EQ(s->questionNumber(), static_cast<int>(asked.size()) - 1);
        answerRight(*s);
    }
    EXPECT_EQ(asked,
              (std::vector<std::string>{"q0", "q2", "q3", "q4", "q5", "q6", "q7", "q12", "q13"}));
    // Card 12 is the eighth asked, as cards 1 and 8 to 11 are gone, and an in-order examination
    // numbers its questions from 0.
    EXPECT_EQ(made[12]->lastAskedAt, 7);
    EXPECT_EQ(messages.texts(), std::vector<std::string>{endOfList(9, 0)});
    EXPECT_EQ(window.closes, 1);
    EXPECT_TRUE(state.commands.command(cmd::orderExam));
}

TEST_F(ExamSessionTest, EmptyListShowsTheEndAtOnce) {
    auto s = open(WrongWordsExam);
    EXPECT_TRUE(s->closed());
    EXPECT_TRUE(window.shown.empty());
    EXPECT_EQ(messages.texts(), std::vector<std::string>{endOfList()});
    EXPECT_TRUE(state.commands.button(button::wrongWordsExam));
}

TEST_F(ExamSessionTest, WrongJudgementBeepsAndAsksAndTheAnswerCanBeOverruled) {
    auto made = cards(3);
    // One entry per question, used up in order: No keeps the first answer wrong, Yes overrules the
    // second, and addMyAnswer overrules the third and extends the stored answer.
    prompts.presses = {{B::no}, {B::yes}, {B::addMyAnswer}};
    auto s = open(OrderExam);
    s->nextCard("nope");
    EXPECT_EQ(tone.played, (std::vector<std::pair<int, int>>{{440, 50}}));
    EXPECT_EQ(made[0]->level, 0);
    EXPECT_TRUE(state.store.wrongCards.containsId(made[0]->id));
    s->nextCard("right really");
    EXPECT_EQ(made[1]->level, 1);
    EXPECT_FALSE(state.store.wrongCards.containsId(made[1]->id));
    EXPECT_EQ(made[1]->answer, "a1");
    s->nextCard("laufen");
    EXPECT_EQ(made[2]->answer, "a2, laufen");
    EXPECT_EQ(made[2]->level, 1);
    EXPECT_EQ(prompts.askedTyped, (std::vector<std::string>{"nope", "right really", "laufen"}));
    EXPECT_EQ(tone.played.size(), 3u);
    // The end tells the verdicts as they finally stood, overruled ones as right.
    EXPECT_EQ(messages.texts(), std::vector<std::string>{endOfList(2, 1)});
}

TEST_F(ExamSessionTest, ANearMissIsTypedAgainOnceBeforeItIsJudged) {
    struct Case {
        bool typoRetry;
        std::vector<std::string> typed;  // on the first card, "Katze"
        int retries;                     // offered to be typed again
        std::vector<std::string> asked;  // "Is your answer right?" saw these
        int level;                       // of the first card afterwards
    };
    const Case cases[] = {
        // Off: the judging is as ever.
        {false, {"Katz"}, 0, {"Katz"}, 0},
        // One retry; a second slip is judged as usual.
        {true, {"Katz", "Katze"}, 1, {}, 1},
        {true, {"Katz", "Kaze"}, 1, {"Kaze"}, 0},
        // Far off or right: judged at once.
        {true, {"Hund"}, 0, {"Hund"}, 0},
        {true, {"Katze"}, 0, {}, 1},
    };
    for (const Case& c : cases) {
        state.store.closeCardStore();
        state.settings.typoRetry = c.typoRetry;
        Card* cat = state.store.addNewCard(state.store.allCards, "cat", "Katze", "-", "-");
        state.store.addNewCard(state.store.allCards, "dog", "Hund", "-", "-");
        FakeExamWindow w;
        prompts.askedTyped.clear();
        auto s = open(OrderExam, &w);
        // A retry keeps the same card on show. With "Katz" then "Kaze" the first call only raises
        // w.retries and the second is judged, so the question sees just "Kaze".
        for (const std::string& typed : c.typed) s->nextCard(typed);
        EXPECT_EQ(w.retries, c.retries) << c.typed.back();
        EXPECT_EQ(prompts.askedTyped, c.asked) << c.typed.back();
        EXPECT_EQ(cat->level, c.level) << c.typed.back();
        // Judged once, and the next card is asked.
        ASSERT_EQ(w.judged.size(), 1u) << c.typed.back();
        EXPECT_EQ(w.judged[0].typed, c.typed.back());
        EXPECT_EQ(w.judged[0].answer, "Katze");
        EXPECT_EQ(s->currentCard()->question, "dog");
        // The next card has a retry of its own.
        s->nextCard("Hnd");
        // "Hnd" is a near miss of "Hund". With typoRetry the count rises by one whether or not the
        // first card used its retry; without it the answer is judged at once.
        EXPECT_EQ(w.retries, c.retries + (c.typoRetry ? 1 : 0));
        s->close();
    }
}

TEST_F(ExamSessionTest, AnAnswerModeChangedMeanwhileCountsAtTheNextAnswer) {
    state.store.addNewCard(state.store.allCards, "go", "gehen, laufen", "-", "-");
    state.store.addNewCard(state.store.allCards, "go", "gehen, laufen", "-", "-");
    auto s = open(OrderExam);
    // The session is already open, so it has to read the setting at the time of the answer and not
    // keep a copy from its start. "laufen" is one of two meanings: enough for the first card, too
    // little for the second, which brings up the one question.
    state.settings.allMeanings = false;
    s->nextCard("laufen");
    EXPECT_TRUE(prompts.askedTyped.empty());
    state.settings.allMeanings = true;
    s->nextCard("laufen");
    EXPECT_EQ(prompts.askedTyped.size(), 1u);
}

TEST_F(ExamSessionTest, KnownWordsExamReturnsAWrongCardAndGoesOnWithTheNextSlot) {
    auto made = cards(3, &state.store.knownCards);
    for (Card* c : made) c->level = 5;
    auto s = open(KnownWordsExam);
    // No press is scripted, so the question is answered No and the card goes back from knownCards
    // to allCards. That empties the slot under the running examination, and the next card must
    // still be q1, not q2.
    s->nextCard("wrong");
    EXPECT_FALSE(state.store.knownCards.containsId(made[0]->id));
    EXPECT_TRUE(state.store.allCards.containsId(made[0]->id));
    EXPECT_EQ(window.shown.back().question, "q1");
    answerRight(*s);
    EXPECT_EQ(prompts.knownAsks, 0);
    EXPECT_EQ(made[1]->level, 3);
    EXPECT_EQ(window.shown.back().question, "q2");

    // Known words are judged so only there: another examination asks again.
    s->close();
    // The wrong card is now the sole card in allCards, so the in-order examination asks it. Level
    // 4 is where a right answer brings up the known-word question.
    made[0]->level = 4;
    auto order = open(OrderExam);
    answerRight(*order);
    EXPECT_EQ(prompts.knownAsks, 1);
    order->close();
}

TEST_F(ExamSessionTest, RandomExamOnThreeCardsShowsBothBoxesAndNoCard) {
    cards(3);
    // A draw needs at least four cards, since the last three picks are barred. With three, start()
    // says so and then ends the examination the usual way with the end box.
    auto s = open(RandomExam);
    EXPECT_TRUE(s->closed());
    EXPECT_TRUE(window.shown.empty());
    EXPECT_EQ(messages.texts(),
              (std::vector<std::string>{"Too few words for a random examination", endOfList()}));
}

TEST_F(ExamSessionTest, TwoVariantsKeepTheirNumbersAndShareTheRecentPicks) {
    auto made = cards(4);
    for (Card* c : made) state.store.lessonSelection.addCard(c);
    FakeExamWindow second;
    auto order = open(OrderExam);
    auto lesson = open(LessonRandomExam, &second);
    auto randomExam = open(RandomExam, &window);
    EXPECT_EQ(state.dialogs.dialogs().size(), 3u);
    answerRight(*order);
    answerRight(*order);
    EXPECT_EQ(order->questionNumber(), 2);
    EXPECT_EQ(randomExam->questionNumber(), 0);
    // Six picks between the two random ones: never one of the three before.
    std::vector<const Card*> picks{lesson->currentCard(), randomExam->currentCard()};
    // Each round adds one pick from either session, in the order they were drawn, so picks grows
    // from 2 to 8. With four cards and three barred, a single card is left to draw; if the
    // sessions kept separate picks, one could repeat what the other had just shown.
    for (int i = 0; i < 3; ++i) {
        answerRight(*lesson);
        picks.push_back(lesson->currentCard());
        answerRight(*randomExam);
        picks.push_back(randomExam->currentCard());
    }
    for (std::size_t i = 1; i < picks.size(); ++i)
        for (std::size_t back = 1; back <= 3 && back <= i; ++back)
            EXPECT_NE(picks[i], picks[i - back]);
    state.dialogs.destroyAllDialogs();
    EXPECT_TRUE(order->closed() && lesson->closed() && randomExam->closed());
    EXPECT_TRUE(state.dialogs.dialogs().empty());
    EXPECT_TRUE(state.commands.command(cmd::randomExam));
    EXPECT_TRUE(state.commands.command(cmd::lessonRandomExam));
}

TEST_F(ExamSessionTest, SystematicNeedsMoreThanTenCards) {
    cards(10);
    auto s = open(SystematicExam);
    EXPECT_TRUE(s->closed());
    EXPECT_TRUE(window.shown.empty());
    ASSERT_EQ(messages.boxes.size(), 1u);
    EXPECT_EQ(messages.boxes[0].text.rfind("The systematic examination has been written", 0), 0u);
    EXPECT_TRUE(state.commands.button(button::systematicExam));
}

TEST_F(ExamSessionTest, SystematicAsksLowLevelsFirstAndNeverEnds) {
    auto made = cards(11);
    // Even indexes 0 to 10 get level 1, six cards, and the five odd ones stay at 0.
    for (std::size_t i = 0; i < made.size(); i += 2) made[i]->level = 1;
    auto s = open(SystematicExam);
    ASSERT_FALSE(s->closed());
    std::vector<int> levels;
    for (const QueueNode* n = s->queue()->first(); n != nullptr; n = n->next)
        levels.push_back(n->card->level);
    EXPECT_EQ(levels, (std::vector<int>{0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(s->currentCard(), s->queue()->first()->card);
    // The calls with i divisible by 3 are wrong, so cards are put back after wrong and after right
    // answers. 200 answers go round eleven cards many times; the queue must neither run out nor
    // lose a card on the way.
    for (int i = 0; i < 200; ++i)
        s->nextCard(i % 3 == 0 ? "wrong" : std::string(s->currentCard()->answer.view()));
    EXPECT_FALSE(s->closed());
    EXPECT_EQ(s->queue()->length(), 11u);
    EXPECT_TRUE(messages.boxes.empty());
}

TEST_F(ExamSessionTest, SystematicOfThirtyPutsCardsBackAtTheirDistance) {
    cards(30);
    auto s = open(SystematicExam);
    Card* first = const_cast<Card*>(s->currentCard());
    s->nextCard("wrong");  // first answer since the list was opened, wrong
    // Wrong at its first answer gives distance 5 with 30 cards: four others come before it. The
    // right answers to those four, at questions 2 to 5, put them back at distance 12 or more,
    // behind this card, which moves up one place each time.
    for (int others = 0; others < 4; ++others) {
        EXPECT_NE(s->currentCard(), first);
        answerRight(*s);
    }
    EXPECT_EQ(s->currentCard(), first);
    // Answered right at question 7, never wrong: goes to the end.
    answerRight(*s);
    Card* seventh = const_cast<Card*>(s->currentCard());
    answerRight(*s);
    // The systematic examination counts its answers from 1, so the seventh answer has number 7.
    // Never wrong by question 7 gives distance 30, the whole queue, hence the last place.
    EXPECT_EQ(seventh->lastAskedAt, 7);
    EXPECT_EQ(s->queue()->last()->card, seventh);
}

// What another window does to a card while an examination is open.
enum class Gone { deleted, movedToKnown };

// Only allCards is told of the removal, though the card may stand in the wrong cards and the
// selections too. The card object has to survive removeCard(), since it may be added to knownCards
// next and the tests read its counters after that.
void takeAway(CardStore& store, Card* card, Gone how) {
    store.allCards.removeCard(card);
    if (how == Gone::movedToKnown) store.knownCards.addCard(card);
}

TEST(ExamSessionGoneCards, AGoneCardIsNeverAskedAgainAndItsAnswerNeverCounts) {
    const ExamVariant* variants[] = {
        &OrderExam,       &RandomExam,       &SystematicExam,       &WrongWordsExam,
        &LessonOrderExam, &LessonRandomExam, &LessonSystematicExam, &LevelOrderExam};
    for (const ExamVariant* variant : variants) {
        for (Gone how : {Gone::deleted, Gone::movedToKnown}) {
            SCOPED_TRACE(std::string(variant->name) +
                         (how == Gone::deleted ? " deleted" : " moved"));
            ExamScene scene;
            CardStore& store = scene.state.store;
            // Thirteen less the two taken away leaves eleven, still enough for the systematic
            // rule, which needs more than ten, and for the random one, which needs more than
            // three. So no variant ends here for want of cards.
            auto made = scene.cards(13);
            for (Card* c : made) {
                c->level = 2;
                for (CardList* l :
                     {&store.wrongCards, &store.lessonSelection, &store.levelSelection})
                    l->addCard(c);
            }
            auto s = scene.open(*variant);
            ASSERT_FALSE(s->closed());
            // The card on show, and one still waiting to be asked.
            Card* shown = const_cast<Card*>(s->currentCard());
            Card* waiting = made[shown == made[7] ? 8 : 7];
            takeAway(store, shown, how);
            takeAway(store, waiting, how);

            // The card on show is already gone: the typed text must be dropped without a tone, a
            // question or a change to the card, and the session goes on to a card that is left.
            s->nextCard("wrong");
            EXPECT_EQ(shown->level, 2);
            EXPECT_EQ(shown->answerCount, 0);
            EXPECT_TRUE(scene.tone.played.empty());
            EXPECT_TRUE(scene.prompts.askedTyped.empty());
            // The random and systematic rules do not end by themselves while they have enough
            // cards, so the loop stops them after 40 answers. The in-order variants close after
            // the eleven cards.
            for (int answers = 0; answers < 40 && !s->closed(); ++answers) {
                EXPECT_NE(s->currentCard(), shown);
                EXPECT_NE(s->currentCard(), waiting);
                ExamScene::answerRight(*s);
            }
            EXPECT_EQ(waiting->answerCount, 0);
            // Once through for the rules that end: eleven cards, all right.
            if (variant->rule == ExamRule::inOrder)
                EXPECT_EQ(scene.messages.texts(),
                          std::vector<std::string>{ExamScene::endOfList(11, 0)});
            else
                EXPECT_TRUE(scene.messages.boxes.empty());
        }
    }
}

TEST(ExamSessionGoneCards, TooFewCardsLeftEndTheExaminationAsAtItsStart) {
    struct Row {
        const ExamVariant* variant;
        int cards;
        int left;                        // after the deletions: one too few to go on
        std::vector<std::string> boxes;  // how their texts begin
    };
    const std::string systematicTooFew = "The systematic examination has been written";
    const std::string randomTooFew = "Too few words for a random examination";
    const std::string end = "You reached the end of the list.";
    const Row rows[] = {
        {&SystematicExam, 11, 10, {systematicTooFew}},
        {&LessonSystematicExam, 12, 10, {systematicTooFew}},
        {&RandomExam, 5, 3, {randomTooFew, end}},
        {&LessonRandomExam, 6, 3, {randomTooFew, end}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.variant->name);
        ExamScene scene;
        auto made = scene.cards(row.cards);
        for (Card* c : made) scene.state.store.lessonSelection.addCard(c);
        auto s = scene.open(*row.variant);
        Card* shown = const_cast<Card*>(s->currentCard());
        // The card on show goes first, then others in list order until cards minus left are gone:
        // one for SystematicExam with 11 cards, three for LessonRandomExam with 6.
        std::vector<Card*> gone{shown};
        for (Card* c : made)
            if (c != shown && static_cast<int>(gone.size()) < row.cards - row.left)
                gone.push_back(c);
        for (Card* c : gone) scene.state.store.allCards.removeCard(c);
        for (int answers = 0; answers < 10 && !s->closed(); ++answers) s->nextCard("wrong");
        EXPECT_TRUE(s->closed());
        for (Card* c : gone) EXPECT_EQ(c->answerCount, 0);
        ASSERT_EQ(scene.messages.boxes.size(), row.boxes.size());
        for (std::size_t i = 0; i < row.boxes.size(); ++i)
            EXPECT_EQ(scene.messages.boxes[i].text.rfind(row.boxes[i], 0), 0u) << i;
    }
}

TEST(AnswerDiffersButtons, RulesOfEachButton) {
    struct Row {
        const char* what;
        B button;
        std::string stored, typed, level;
        bool closes;
        Verdict verdict;
        std::string answerAfter;
        std::string message;  // box or warning text, empty for none
    };
    // Lengths around the limit: 55 plus the separator ", " plus "ab" makes 59 bytes and is added,
    // "abc" makes 60 and is refused. A refusal for length still closes the prompt as right and
    // leaves the stored text alone.
    const std::string x55(55, 'x'), x58(58, 'x');
    const std::string tooLong = "Sorry, your answer cannot be added because it is too long.";
    const std::string range = "Please enter an integer between 0 and 128.";
    const std::string empty =
        "Your answer does not make sense: The question or the anser do not contain any words.";
    const Verdict right = Verdict::right, wrong = Verdict::wrong;
    // No closes whatever the level field holds, while the other buttons need a whole number from 0
    // to 128, with blanks around it allowed. Adding or replacing changes the prompt's answer
    // before the level is read, so a refused level leaves the prompt open with the new text
    // already in it. An empty typed text cannot be added or put in place of the answer, but Yes
    // accepts it.
    const Row rows[] = {
        {"no", B::no, "gehen", "laufen", "200", true, wrong, "gehen", ""},
        {"yes", B::yes, "gehen", "laufen", "3", true, right, "gehen", ""},
        {"add", B::addMyAnswer, "gehen", "laufen", "0", true, right, "gehen, laufen", ""},
        {"add to 59 bytes", B::addMyAnswer, x55, "ab", "1", true, right, x55 + ", ab", ""},
        {"add to 60 bytes", B::addMyAnswer, x55, "abc", "1", true, right, x55, tooLong},
        {"add to far more", B::addMyAnswer, x58, "a", "1", true, right, x58, tooLong},
        {"replace by nothing", B::replaceAnswer, "gehen", "", "1", false, wrong, "gehen", empty},
        {"add nothing", B::addMyAnswer, "gehen", "", "1", false, wrong, "gehen", empty},
        {"yes to nothing", B::yes, "gehen", "", "1", true, right, "gehen", ""},
        {"replace", B::replaceAnswer, "gehen", "laufen", " 128\t", true, right, "laufen", ""},
        {"replace, level out of range", B::replaceAnswer, "gehen", "laufen", "129", false, wrong,
         "laufen", range},
        {"add, level out of range", B::addMyAnswer, "gehen", "laufen", "99999999999", false, wrong,
         "gehen, laufen", range},
        {"yes, negative level", B::yes, "gehen", "laufen", "-1", false, wrong, "gehen", range},
        {"yes, level not a number", B::yes, "gehen", "laufen", "--1", false, wrong, "gehen",
         "Please enter an integer."},
    };
    for (const Row& r : rows) {
        FakeMessages messages;
        Card card;
        card.answer.assign(r.stored);
        AnswerDiffersPrompt prompt(card, r.typed);
        const std::optional<AnswerDecision> decision = prompt.press(r.button, r.level, messages);
        EXPECT_EQ(decision.has_value(), r.closes) << r.what;
        // Open or closed, the prompt decides and the card stays as it was.
        const AnswerDecision d = decision.value_or(prompt.dismissed());
        if (r.closes) {
            EXPECT_EQ(d.verdict, r.verdict) << r.what;
        }
        EXPECT_EQ(prompt.answer(), r.answerAfter) << r.what;
        EXPECT_EQ(d.newAnswer, r.answerAfter == r.stored
                                   ? std::nullopt
                                   : std::optional<std::string>(r.answerAfter))
            << r.what;
        EXPECT_EQ(card.answer.view(), r.stored) << r.what;
        // A refusal can come as a box or as a warning, so both are joined into one list; a row
        // expects at most one text in total.
        std::vector<std::string> shown = messages.texts();
        shown.insert(shown.end(), messages.warnings.begin(), messages.warnings.end());
        EXPECT_EQ(shown, r.message.empty() ? std::vector<std::string>{}
                                           : std::vector<std::string>{r.message})
            << r.what;
    }
}

TEST(AnswerDiffersButtons, ChangesStayWhileThePromptIsOpenAndTheSessionAppliesThem) {
    // Add twice with a refused level between, then leave by No: the card keeps both.
    FakeMessages messages;
    Card card;
    card.answer.assign("gehen");
    AnswerDiffersPrompt prompt(card, "laufen");
    // The level 129 is refused, so press() returns nothing and the prompt stays open, but the
    // added text is kept. The second press adds to that: "gehen, laufen" becomes "gehen, laufen,
    // laufen".
    EXPECT_FALSE(prompt.press(B::addMyAnswer, "129", messages));
    EXPECT_FALSE(prompt.press(B::addMyAnswer, "129", messages));
    // No does not read the level and ends the prompt with the verdict wrong, yet still hands over
    // both additions.
    const std::optional<AnswerDecision> no = prompt.press(B::no, "129", messages);
    ASSERT_TRUE(no);
    EXPECT_EQ(*no, (AnswerDecision{Verdict::wrong, "gehen, laufen, laufen"}));

    AppState state;
    FakeTone tone;
    FakeRandom random;
    FakeShellView shell;
    ScriptedPrompts prompts{messages};
    testing::FakeExamWindow window;
    auto made = listOf(state.store, state.store.allCards, {{"go", "gehen"}, {"run", "rennen"}});
    prompts.presses = {{B::addMyAnswer, B::no}};
    // ScriptedPrompts types the card's own level into the field, so 200 makes the add press fail
    // on the range of 0 to 128 and the No press follow.
    made[0]->level = 200;  // the level field refuses any Yes
    ExamSession session(state, {messages, tone, random, shell, prompts}, OrderExam, window);
    session.start();
    session.nextCard("laufen");
    // The answer counts as wrong, so the level falls to 0 and the card joins the wrong words, but
    // the added meaning is still written to the card.
    EXPECT_EQ(made[0]->answer, "gehen, laufen");
    EXPECT_EQ(made[0]->level, 0);
    EXPECT_TRUE(state.store.wrongCards.containsCard(made[0]));
}

TEST(DialogRegistry, UnregisteringAnUnknownDialogIsFatal) {
    DialogRegistry registry;
    FakeMessages messages;
    testing::FakeExamWindow window;
    AppState state;
    FakeTone tone;
    FakeRandom random;
    FakeShellView shell;
    ScriptedPrompts prompts{messages};
    // The session is not started and this registry is a separate one, so it does not know the
    // dialog.
    ExamSession session(state, {messages, tone, random, shell, prompts}, OrderExam, window);
    try {
        registry.unregisterDialog(&session, messages);
        // FAIL() returns from the test rather than throwing, so the catch block does not swallow
        // it. The fatal end reaches the test as a ProgramExit.
        FAIL() << "no exit";
    } catch (const ProgramExit& e) {
        EXPECT_EQ(e.status, 8);
    }
    EXPECT_EQ(messages.texts(),
              std::vector<std::string>{"There was a try to delete a nonexistant dialog. Bye..."});
}

}  // namespace
}  // namespace glossik
