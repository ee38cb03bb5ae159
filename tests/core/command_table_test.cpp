// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/command_table.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "support/fakes.h"

namespace glossik {
namespace {

using glossik::testing::mirroredButtons;
using glossik::testing::mirroredCommands;

// Numbers of the commands and buttons that are on; everything else is off.
std::set<int> onCommands(const CommandState& s) {
    // The result covers the numbers in mirroredCommands() alone; a command outside that list would
    // go unnoticed by the tests that compare sets.
    std::set<int> on;
    for (int c : mirroredCommands())
        if (s.command(c)) on.insert(c);
    return on;
}
std::set<int> onButtons(const CommandState& s) {
    std::set<int> on;
    for (int b : mirroredButtons())
        if (s.button(b)) on.insert(b);
    return on;
}

// Starting with everything on is what lets a test tell "turned off" from "left alone"; a state
// where a command is already off could not show the difference.
CommandState everythingOn() {
    CommandState s;
    for (int c : mirroredCommands()) s.setCommand(c, true);
    for (int b : mirroredButtons()) s.setButton(b, true);
    return s;
}

// The same set is expected after the start and after closing a list, so both tests compare with
// it.
const std::set<int> startCommands = {cmd::newList, cmd::openList, cmd::preferences, cmd::quit};

TEST(CommandTable, StartLeavesOnlyNewOpenPreferencesAndQuit) {
    CommandState s = everythingOn();
    applyStartState(s);
    EXPECT_EQ(onCommands(s), startCommands);
    EXPECT_TRUE(onButtons(s).empty());
}

TEST(CommandTable, OpenListFollowsTheCardCounts) {
    // Commands on after Open List whatever the counts are.
    const std::set<int> always = {
        cmd::newList,         cmd::openList,        cmd::closeList,       cmd::saveList,      cmd::saveListAs,  cmd::exportCards,
        cmd::exportQuestions, cmd::exportAnswers, cmd::exportCsv,   cmd::exportKvtml,
        cmd::exportAnkiText,  cmd::preferences, cmd::quit,        cmd::newCards,
        cmd::overview,        cmd::listLanguages, cmd::statistics, cmd::exportHistory};
    const std::set<int> withCards = {cmd::print,        cmd::printPreview, cmd::orderExam,
                                     cmd::randomExam,
                                     cmd::modifyCards,  cmd::sort,       cmd::exchange,
                                     cmd::chooseLesson, cmd::chooseLevel, cmd::dueCardsExam,
                                     cmd::flashcards,   cmd::multipleChoice};
    // Just four of the commands above have a button in this set; the others, such as print or
    // sort, are reached without one.
    const std::set<int> buttonsWithCards = {button::orderExam, button::randomExam,
                                            button::modifyCard, button::exchange};
    // n is the count of cards and k that of known cards; the flags say which groups must then be
    // on.
    struct Case {
        int n, k;
        bool cards, systematic, known;
    };
    // The rows sit on the limits: 0 and 1 for the card commands, 10 and 11 for the systematic
    // examination. {0, 5} shows that known cards count on their own, without any card in the list
    // itself.
    const Case cases[] = {
        {0, 0, false, false, false}, {0, 5, false, false, true}, {1, 0, true, false, false},
        {3, 0, true, false, false},  {10, 1, true, false, true}, {11, 0, true, true, false},
        {25, 0, true, true, false},
    };
    for (const auto& c : cases) {
        CommandState s;
        // The start state goes first because opening a list leaves some commands untouched, and
        // those would otherwise keep whatever they had before.
        applyStartState(s);
        applyOpenListState(s, c.n, c.k);
        std::set<int> commands = always;
        std::set<int> buttons = {button::newCard};
        if (c.cards) {
            commands.insert(withCards.begin(), withCards.end());
            buttons.insert(buttonsWithCards.begin(), buttonsWithCards.end());
        }
        if (c.systematic) {
            commands.insert(cmd::systematicExam);
            buttons.insert(button::systematicExam);
        }
        if (c.known) commands.insert(cmd::knownWordsExam);
        EXPECT_EQ(onCommands(s), commands) << "n=" << c.n << " k=" << c.k;
        EXPECT_EQ(onButtons(s), buttons) << "n=" << c.n << " k=" << c.k;
    }
}

TEST(CommandTable, OpenListLeavesWrongWordsAndLessonExamsAlone) {
    CommandState s = everythingOn();
    // Both counts are 0, the case that grays the most, yet the commands below must stay on because
    // this event does not touch them.
    applyOpenListState(s, 0, 0);
    for (int c : {cmd::wrongWordsExam, cmd::lessonOrderExam, cmd::lessonRandomExam,
                  cmd::lessonSystematicExam, cmd::levelOrderExam})
        EXPECT_TRUE(s.command(c)) << c;
    EXPECT_TRUE(s.button(button::wrongWordsExam));
    // They close the open list first, so they never gray.
    EXPECT_TRUE(s.command(cmd::newList));
    EXPECT_TRUE(s.command(cmd::openList));
}

TEST(CommandTable, EnteredCardsEnableExaminationsAtOneFourAndEleven) {
    CommandState s;
    applyStartState(s);
    applyNewListState(s);
    applyNewCardDialogOpened(s);
    // newCards is missing on purpose: its window is open throughout this test, and that keeps the
    // command off.
    const std::set<int> fileAndCards = {
        cmd::closeList,       cmd::saveList,      cmd::saveListAs,   cmd::exportCards,
        cmd::exportQuestions, cmd::exportAnswers, cmd::exportCsv,    cmd::exportKvtml,
        cmd::exportAnkiText,  cmd::print,        cmd::printPreview, cmd::sort,
        cmd::exchange,        cmd::modifyCards,   cmd::chooseLesson, cmd::chooseLevel,
        cmd::overview,        cmd::preferences,   cmd::quit,         cmd::listLanguages,
        cmd::statistics,      cmd::exportHistory, cmd::newList,      cmd::openList};
    std::set<int> exams;
    // Modify and Exchange come with their commands; New Card stays off with its
    // window open.
    std::set<int> examButtons = {button::modifyCard, button::exchange};
    // The state is carried from round to round and the expected sets only grow, so a command that
    // went off again at a later card would be caught. The twelfth card shows that nothing more
    // comes after eleven.
    for (int n = 1; n <= 12; ++n) {
        applyCardEnteredState(s, n);
        if (n == 1) {
            exams.insert({cmd::orderExam, cmd::dueCardsExam, cmd::flashcards, cmd::multipleChoice});
            examButtons.insert(button::orderExam);
        }
        // The comma operator puts both insertions under the if, so command and button come
        // together. Entering cards needs four for the random examination, while an opened list
        // offers it from the first card.
        if (n == 4) exams.insert(cmd::randomExam), examButtons.insert(button::randomExam);
        if (n == 11) exams.insert(cmd::systematicExam), examButtons.insert(button::systematicExam);
        std::set<int> expected = fileAndCards;
        expected.insert(exams.begin(), exams.end());
        EXPECT_EQ(onCommands(s), expected) << "n=" << n;
        EXPECT_EQ(onButtons(s), examButtons) << "n=" << n;
    }
}

TEST(CommandTable, EnteredCardGraysNothingAndKeepsALongerListsExams) {
    CommandState s = everythingOn();
    // Fifteen is past the limits of 1, 4 and 11. Equal sizes mean that no command or button was
    // lost, since everything was on before.
    applyCardEnteredState(s, 15);
    EXPECT_EQ(onCommands(s).size(), mirroredCommands().size());
    EXPECT_EQ(onButtons(s).size(), mirroredButtons().size());

    CommandState open;
    applyOpenListState(open, 15, 0);
    // The sixteenth card must not turn this back on. Enabling it whenever there is at least one
    // card would break that; it has to happen as the limit is reached.
    open.setCommand(cmd::orderExam, false);  // an examination in order is running
    applyCardEnteredState(open, 16);
    EXPECT_FALSE(open.command(cmd::orderExam));
}

TEST(CommandTable, CloseListGraysAllButNewOpenPreferencesAndQuit) {
    // Everything is on first, so whatever is missing from the start set afterwards was turned off
    // by closing the list.
    CommandState s = everythingOn();
    applyCloseListState(s);
    EXPECT_EQ(onCommands(s), startCommands);
    EXPECT_TRUE(onButtons(s).empty());
}

TEST(CommandTable, NewCardDialogGraysNewCardsWhileOpen) {
    CommandState s;
    applyStartState(s);
    applyNewListState(s);
    applyNewCardDialogOpened(s);
    EXPECT_TRUE(s.command(cmd::newList));
    EXPECT_FALSE(s.command(cmd::newCards));
    EXPECT_FALSE(s.button(button::newCard));
    // The card matters: without one, closing the window leads back to the start state, as the next
    // test shows, and newCards and closeList would be off.
    applyCardEnteredState(s, 1);
    applyNewCardDialogClosed(s);
    EXPECT_TRUE(s.command(cmd::newList));
    EXPECT_TRUE(s.command(cmd::newCards));
    EXPECT_TRUE(s.command(cmd::closeList));
    EXPECT_TRUE(s.button(button::newCard));
}

TEST(CommandTable, NewListClosedWithoutACardLeavesAWayToStartOrOpenOne) {
    CommandState s;
    applyStartState(s);
    applyNewListState(s);
    applyNewCardDialogOpened(s);
    // No card was entered between opening and closing, so there is no list to keep, and commands
    // and buttons must match a state that has only been started.
    applyNewCardDialogClosed(s);
    CommandState start;
    applyStartState(start);
    EXPECT_EQ(onCommands(s), onCommands(start));
    EXPECT_TRUE(onButtons(s).empty());
}

// Every event of the table, and the windows that gray their own command, leave each
// button as its command.
TEST(CommandTable, EveryButtonFollowsItsCommand) {
    CommandState s;
    // The state is captured by reference, so each call checks it as it is at that moment; after
    // names the event in the failure message.
    const auto agree = [&s](const char* after) {
        for (const auto& [c, b] : commandButtons)
            EXPECT_EQ(s.button(b), s.command(c)) << after << ": command " << c;
    };
    applyStartState(s);
    agree("start");
    applyNewListState(s);
    applyNewCardDialogOpened(s);
    agree("new-card dialog open");
    // The counts are entered one by one, so the limits at 1, 4 and 11 are each passed as they
    // would be in use.
    for (int n = 1; n <= 11; ++n) applyCardEnteredState(s, n);
    agree("eleven cards entered");
    // Entering cards does not turn this examination on, so it needs its own call, and its button
    // has to follow as well.
    enableWrongWordsExam(s);
    EXPECT_TRUE(s.button(button::wrongWordsExam));
    applyNewCardDialogClosed(s);
    agree("new-card dialog closed");
    // The list is opened on top of the state left by the new list, with no start state in between,
    // so pairs that this event leaves alone must still agree.
    applyOpenListState(s, 3, 0);
    agree("three cards opened");
    // Three cards had turned the command on. Only the command is set here, so the button can agree
    // afterwards only if setCommand changes it too.
    s.setCommand(cmd::exchange, false);
    agree("exchange grayed");
    applyCloseListState(s);
    agree("closed");
}

}  // namespace
}  // namespace glossik
