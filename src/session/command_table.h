#pragma once

#include <array>

#include "session/commands.h"

namespace glossik {

// Every menu command whose state the program changes, and every main-window button
// that can be disabled (the list and examination buttons never are).
inline constexpr std::array<int, 27> allCommands = {cmd::newList,
                                                    cmd::openList,
                                                    cmd::closeList,
                                                    cmd::saveList,
                                                    cmd::saveListAs,
                                                    cmd::exportCards,
                                                    cmd::exportQuestions,
                                                    cmd::exportAnswers,
                                                    cmd::print,
                                                    cmd::preferences,
                                                    cmd::quit,
                                                    cmd::systematicExam,
                                                    cmd::orderExam,
                                                    cmd::randomExam,
                                                    cmd::wrongWordsExam,
                                                    cmd::newCards,
                                                    cmd::modifyCards,
                                                    cmd::sort,
                                                    cmd::exchange,
                                                    cmd::overview,
                                                    cmd::knownWordsExam,
                                                    cmd::chooseLesson,
                                                    cmd::lessonOrderExam,
                                                    cmd::lessonRandomExam,
                                                    cmd::lessonSystematicExam,
                                                    cmd::chooseLevel,
                                                    cmd::levelOrderExam};
inline constexpr std::array<int, 7> allButtons = {
    button::systematicExam, button::orderExam,  button::randomExam, button::wrongWordsExam,
    button::newCard,        button::modifyCard, button::exchange};

// The command-state table: what each event of the open list enables and grays.
// n is the number of cards in allCards after the event, k in knownCards.
void applyStartState(CommandState& s);
// What New List sets itself before the new-card dialog opens.
void applyNewListState(CommandState& s);
void applyOpenListState(CommandState& s, int n, int k);
void applyCardEnteredState(CommandState& s, int n);
void applyCloseListState(CommandState& s);
// The new-card dialog grays the commands that open it while it is open; on closing
// it gives back New Cards and its button, not New List.
void applyNewCardDialogOpened(CommandState& s);
void applyNewCardDialogClosed(CommandState& s);

}  // namespace glossik
