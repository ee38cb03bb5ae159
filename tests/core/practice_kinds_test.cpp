// SPDX-License-Identifier: GPL-3.0-or-later
// Flashcards and multiple choice: the same answers move the cards exactly as typed
// ones do, whichever rule picks the cards.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "core/exam_test_support.h"
#include "exam/exam_session.h"
#include "support/fake_answer_log.h"

namespace glossik {
namespace {

using namespace glossik::testing;

// A list of twelve cards of two lessons, examined by one kind with its own ports.
struct KindScene : ExamFakes {
    AppState state;
    FakeAnswerLog log;
    // Declared last and therefore destroyed first, while the state, the log and the inherited
    // fakes it was given still exist.
    std::unique_ptr<ExamSession> session;

    KindScene() {
        state.answerLog = &log;
        // Low enough for short scripts to reach the top: the cards start at levels 0 to 2, so the
        // highest of them stand one level below it.
        state.settings.MAXLEVEL = 3;
        // Lessons alternate by two and levels by three, so each pairing of lesson and level occurs
        // twice among the twelve cards. The answers a0 to a11 all differ, which gives multiple
        // choice enough wrong ones to offer.
        for (int i = 0; i < 12; ++i) {
            Card* c = state.store.addNewCard(state.store.allCards, "q" + std::to_string(i),
                                             "a" + std::to_string(i), i % 2 ? "odd" : "even", "-");
            c->level = i % 3;
        }
        // This card stands only in the known list and is the only one there, which is why the
        // scripts for KnownWordsExam hold a single answer.
        Card* known = state.store.addNewCard(state.store.knownCards, "k", "ak", "even", "-");
        known->level = 3;
    }
    // Commands and prepared replies have to be set before this call, since start already shows the
    // first card or closes the examination, and grays the command.
    void open(const ExamVariant& variant, ExamKind kind) {
        session = std::make_unique<ExamSession>(state, ports(), variant, window, kind);
        session->start();
    }
    // One answer of the kind, right or wrong.
    void answer(bool right) {
        // Needs an examination that is still open, because the current card and the choice are
        // used here without a check.
        ExamSession& s = *session;
        switch (s.kind()) {
            case ExamKind::typed:
                s.nextCard(right ? std::string(s.currentCard()->answer.view()) : "nothing like it");
                break;
            case ExamKind::flashcards:
                // The card has to be turned first; a judgement on an unturned card is ignored and
                // the script would fall out of step.
                s.turnCard();
                s.cardKnown(right);
                break;
            case ExamKind::multipleChoice:
                // The place after the right one, wrapping round: if the right answer stands at 3,
                // the wrong choice is 0, so the number stays within the four places.
                s.choose(right ? s.choice()->right : (s.choice()->right + 1) % 4);
                break;
        }
    }
};

// Everything the progression leaves in a card and the lists.
struct CardState {
    std::string question;
    std::int32_t level, wrongCount, answerCount, lastAskedAt, lastWrongAt;
    // Which lists hold the card. They do not exclude each other, as a card answered wrongly can
    // stand in the list to learn and in the wrong list at once.
    bool all, known, wrong;
    // The defaulted comparison takes in every field, so a field added here is compared between the
    // kinds without further work.
    bool operator==(const CardState&) const = default;
};

std::vector<CardState> cardStates(const CardStore& store) {
    std::vector<CardState> out;
    const auto add = [&](const Card& c) {
        out.push_back({std::string(c.question.view()), c.level, c.wrongCount, c.answerCount,
                       c.lastAskedAt, c.lastWrongAt, store.allCards.containsCard(&c),
                       store.knownCards.containsCard(&c), store.wrongCards.containsCard(&c)});
    };
    // The wrong list is not walked but only asked for membership, otherwise a card standing in it
    // and in the list to learn would give two entries.
    store.allCards.forEach(add);
    store.knownCards.forEach(add);
    // Lists may hold their cards in any order after a run, so the entries are put in order of
    // question, which is unique in the scene. As text q10 comes before q2, which does no harm
    // because both runs are sorted the same way.
    std::sort(out.begin(), out.end(),
              [](const CardState& a, const CardState& b) { return a.question < b.question; });
    return out;
}

// One run reduced to what can be compared after its scene is gone: everything here is a copy, with
// no pointer to a card.
struct Practised {
    std::vector<std::string> asked;
    std::vector<CardState> cards;
    std::vector<LoggedAnswer> logged;
    int knownAsks;
    std::string endBox;
};

// The answers of the script, right where true, then the examination closed.
Practised practise(const ExamVariant& variant, ExamKind kind, const std::vector<bool>& script,
                   const std::deque<KnownWordChoice>& knownReplies) {
    KindScene scene;
    // Set before the examination opens, so that a question about a known word finds its reply from
    // the first answer on.
    scene.prompts.knownReplies = knownReplies;
    scene.open(variant, kind);
    Practised run;
    for (bool right : script) {
        // The examination may end by itself before the script does; answering on would reach for a
        // current card that need not exist.
        if (scene.session->closed()) break;
        // Noted before the answer, because answering moves on to the next card.
        run.asked.emplace_back(scene.session->currentCard()->question.view());
        scene.answer(right);
    }
    // Closes a run whose script ended first, so that what closing does is part of every result.
    // After an early end the examination is already closed and this call must change nothing.
    scene.session->close();
    run.cards = cardStates(scene.state.store);
    run.logged = scene.log.logged;
    run.knownAsks = scene.prompts.knownAsks;
    // The last box shown, or an empty text when the run showed none.
    run.endBox = scene.messages.texts().empty() ? "" : scene.messages.texts().back();
    return run;
}

TEST(PracticeKinds, TheSameAnswersGiveTheSameLevelsListsAndHistoryAsTyping) {
    const std::vector<bool> mixed = {true, true,  false, true, true,  true, false, true,
                                     true, false, true,  true, true,  true, true,  false,
                                     true, true,  true,  true, false, true, true,  true};
    // Longer than the twelve cards need for one round, so the run can go on until cards reach the
    // highest level or the examination ends.
    const std::vector<bool> allRight(30, true);
    struct Case {
        const ExamVariant* variant;
        std::vector<bool> script;
        std::deque<KnownWordChoice> knownReplies;
    };
    const Case cases[] = {
        {&OrderExam, mixed, {KnownWordChoice::knownCards, KnownWordChoice::keepIt}},
        {&SystematicExam, mixed, {KnownWordChoice::keepIt, KnownWordChoice::knownCards}},
        {&SystematicExam, allRight, {KnownWordChoice::knownCards, KnownWordChoice::knownCards}},
        {&KnownWordsExam, {false}, {}},
        {&KnownWordsExam, {true}, {}},
    };
    for (const Case& c : cases) {
        // The typed run is the yardstick. Each kind then plays the same script in a scene of its
        // own, so levels moved by one run cannot leak into the next.
        const Practised typed = practise(*c.variant, ExamKind::typed, c.script, c.knownReplies);
        // With an empty log the loop over the logged answers would compare nothing and pass.
        ASSERT_FALSE(typed.logged.empty()) << c.variant->name;
        for (ExamKind kind : {ExamKind::flashcards, ExamKind::multipleChoice}) {
            const Practised other = practise(*c.variant, kind, c.script, c.knownReplies);
            const std::string where = std::string(c.variant->name) +
                                      (kind == ExamKind::flashcards ? " flashcards" : " choice");
            EXPECT_EQ(other.asked, typed.asked) << where;
            EXPECT_EQ(other.cards, typed.cards) << where;
            EXPECT_EQ(other.knownAsks, typed.knownAsks) << where;
            EXPECT_EQ(other.endBox, typed.endBox) << where;
            // The history tells them apart by the examination and the way of judging.
            ASSERT_EQ(other.logged.size(), typed.logged.size()) << where;
            for (std::size_t i = 0; i < typed.logged.size(); ++i) {
                // Starts from the typed entry and replaces just the two fields allowed to differ,
                // so a difference in any other field fails. For flashcards in order the name
                // becomes Flashcards/OrderExam.
                LoggedAnswer expected = typed.logged[i];
                expected.exam = examNameOf(kind, *c.variant);
                expected.mode = kind == ExamKind::flashcards ? JudgingMode::ownJudgement
                                                             : JudgingMode::choiceOfFour;
                EXPECT_EQ(other.logged[i], expected) << where << " answer " << i;
            }
        }
    }
}

TEST(PracticeKinds, TheHistoryNamesTheKindBeforeTheVariant) {
    EXPECT_EQ(examNameOf(ExamKind::typed, OrderExam), "OrderExam");
    EXPECT_EQ(examNameOf(ExamKind::flashcards, LessonRandomExam), "Flashcards/LessonRandomExam");
    EXPECT_EQ(examNameOf(ExamKind::multipleChoice, DueCardsExam), "MultipleChoice/DueCardsExam");
}

TEST(PracticeKinds, AKindGraysItsOwnCommandOnlyAndEndsLikeTheTypedOne) {
    for (ExamKind kind : {ExamKind::flashcards, ExamKind::multipleChoice}) {
        const int own = kind == ExamKind::flashcards ? cmd::flashcards : cmd::multipleChoice;
        KindScene scene;
        CommandState& commands = scene.state.commands;
        // Both commands are on beforehand, otherwise the check could not tell a command grayed by
        // the opening from one that was never enabled.
        for (int c : {own, cmd::orderExam}) commands.setCommand(c, true);
        commands.setButton(button::orderExam, true);
        scene.open(OrderExam, kind);
        EXPECT_FALSE(commands.command(own));
        EXPECT_TRUE(commands.command(cmd::orderExam));
        EXPECT_TRUE(commands.button(button::orderExam));
        EXPECT_EQ(scene.window.title, "Examination in order");
        // This ends the examination from outside through the registered dialogs. The session
        // object still belongs to the scene, so its state can be read afterwards, and the window
        // must have been closed just once.
        scene.state.dialogs.destroyAllDialogs();  // Close List
        EXPECT_TRUE(scene.session->closed());
        EXPECT_TRUE(commands.command(own));
        EXPECT_EQ(scene.window.closes, 1);
    }
}

TEST(PracticeKinds, AFlashcardIsJudgedOnlyOnceTurned) {
    KindScene scene;
    scene.open(OrderExam, ExamKind::flashcards);
    ExamSession& s = *scene.session;
    const Card* first = s.currentCard();
    s.cardKnown(true);  // not turned yet: nothing happens
    EXPECT_EQ(s.currentCard(), first);
    EXPECT_TRUE(scene.window.turned.empty());
    s.nextCard("a0");  // a typed answer is no flashcard's
    s.choose(0);
    EXPECT_EQ(s.currentCard(), first);
    // The second turn has no effect: the window is told the answer a single time.
    s.turnCard();
    s.turnCard();
    EXPECT_EQ(scene.window.turned, std::vector<std::string>{"a0"});
    EXPECT_TRUE(s.turned());
    s.cardKnown(false);
    // The first card starts at level 0, so this shows that a wrong answer neither raises it nor
    // takes it below zero.
    EXPECT_EQ(first->level, 0);
    EXPECT_TRUE(scene.state.store.wrongCards.containsCard(first));
    // The next card shows its question side; "I did not" sounds no tone.
    EXPECT_FALSE(s.turned());
    EXPECT_EQ(scene.window.shown.back().question, "q1");
    EXPECT_TRUE(scene.tone.played.empty());
    ASSERT_EQ(scene.window.judged.size(), 1u);
    // The first field is empty because a flashcard has no answer typed or chosen, only the
    // judgement.
    EXPECT_EQ(scene.window.judged[0], (FakeExamWindow::Judged{"", "a0", Verdict::wrong}));
}

TEST(PracticeKinds, MultipleChoiceShowsFourAnswersAndJudgesTheChosenOne) {
    KindScene scene;
    scene.open(OrderExam, ExamKind::multipleChoice);
    ExamSession& s = *scene.session;
    ASSERT_TRUE(s.choice().has_value());
    const ExamFields& shown = scene.window.shown.back();
    ASSERT_EQ(shown.choices.size(), 4u);
    EXPECT_EQ(shown.choices[static_cast<std::size_t>(s.choice()->right)], "a0");
    const int wrongPlace = (s.choice()->right + 1) % 4;
    // Copied before the choice is made: shown refers into the window's list of shown cards, which
    // grows with the next card, so the reference may no longer be valid then.
    const std::string wrongText = shown.choices[static_cast<std::size_t>(wrongPlace)];
    // The places run from 0 to 3, so 4 is the first one outside. Turning belongs to flashcards;
    // neither call may lead to a judgement.
    s.choose(4);  // no such place
    s.turnCard();
    EXPECT_EQ(scene.window.judged.size(), 0u);
    s.choose(wrongPlace);
    // A wrong choice sounds a tone, unlike a flashcard judged as not known.
    EXPECT_EQ(scene.tone.played, (std::vector<std::pair<int, int>>{{440, 50}}));
    ASSERT_EQ(scene.window.judged.size(), 1u);
    EXPECT_EQ(scene.window.judged[0], (FakeExamWindow::Judged{wrongText, "a0", Verdict::wrong}));
    EXPECT_EQ(scene.window.shown.back().question, "q1");
    EXPECT_EQ(scene.window.shown.back().choices.size(), 4u);
    // The typed window's fields carry no choices.
    KindScene typed;
    typed.open(OrderExam, ExamKind::typed);
    EXPECT_TRUE(typed.window.shown.back().choices.empty());
}

TEST(PracticeKinds, MultipleChoiceSaysSoInsteadOfStartingOnTooFewAnswers) {
    struct Case {
        std::vector<std::string> answers;  // of the cards to learn
        std::vector<std::string> known;
        bool starts;
    };
    // What counts is the number of different answers, not of cards: six cards with a, b and c
    // twice are too few. Known cards lend their answers as well, so a, b, c and a known d suffice.
    const Case cases[] = {
        {{"a", "b", "c"}, {}, false},     {{"a", "b", "c", "c", "a", "b"}, {}, false},
        {{"a", "b", "c"}, {"d"}, true},   {{"a", "b", "c", "d"}, {}, true},
        {{"a", "A", "b", "c"}, {}, true},  // texts differ by their bytes
    };
    for (const Case& c : cases) {
        AppState state;
        ExamFakes f;
        for (const auto& a : c.answers)
            state.store.addNewCard(state.store.allCards, "q", a, "-", "-");
        for (const auto& a : c.known)
            state.store.addNewCard(state.store.knownCards, "q", a, "-", "-");
        ExamSession s(state, f.ports(), OrderExam, f.window, ExamKind::multipleChoice);
        s.start();
        // With too few answers the examination closes within start, before the window has been
        // given a card.
        EXPECT_EQ(s.closed(), !c.starts) << c.answers.size();
        EXPECT_EQ(f.window.shown.empty(), !c.starts) << c.answers.size();
        if (!c.starts)
            EXPECT_EQ(f.messages.texts(),
                      std::vector<std::string>{"Choosing from four answers needs at least four "
                                               "different answers in the list, and this list has "
                                               "fewer."});
        else
            EXPECT_TRUE(f.messages.texts().empty());
    }
}

TEST(PracticeKinds, CardsDeletedMeanwhileEndTheChoiceWhenTooFewAnswersAreLeft) {
    AppState state;
    ExamFakes f;
    std::vector<Card*> made;
    for (const char* a : {"a", "b", "c", "d", "e"})
        made.push_back(state.store.addNewCard(state.store.allCards, "q", a, "-", "-"));
    ExamSession s(state, f.ports(), OrderExam, f.window, ExamKind::multipleChoice);
    s.start();
    // Takes out d and e, which leaves three different answers. The choice on show was drawn before
    // that and still counts, so the first card rises to level 1; the next card can no longer be
    // offered four answers and the examination closes.
    for (int i : {3, 4}) state.store.allCards.removeCard(made[static_cast<std::size_t>(i)]);
    s.choose(s.choice()->right);
    EXPECT_TRUE(s.closed());
    EXPECT_EQ(made[0]->level, 1);
    // Finding the text at position 0 by a backward search that starts there means that the message
    // begins with it.
    EXPECT_EQ(f.messages.texts().back().rfind("Choosing from four answers", 0), 0u);
}

TEST(PracticeKinds, EveryVariantIsOfferedWhenItsListHoldsCards) {
    CardStore store;
    for (const ExamVariant* v : allExamVariants())
        EXPECT_FALSE(variantHasCards(store, *v)) << v->name;
    Card* c = store.addNewCard(store.allCards, "q", "a", "-", "-");
    // The same card now stands in two lists, so variants drawing on either of them have something
    // to ask. The known list stays empty, and KnownWordsExam is not expected.
    store.wrongCards.addCard(c);
    std::vector<std::string_view> offered;
    for (const ExamVariant* v : allExamVariants())
        if (variantHasCards(store, *v)) offered.push_back(v->name);
    // The names are compared in the order in which allExamVariants gives them, so a change of that
    // order shows up here too.
    EXPECT_EQ(offered, (std::vector<std::string_view>{"DueCardsExam", "SystematicExam", "OrderExam",
                                                      "RandomExam", "WrongWordsExam"}));
}

}  // namespace
}  // namespace glossik
