// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/command_table.h"

namespace glossik {

// Decides which commands can be chosen as a list is started, opened, filled, restored or closed.
// The two span functions name commands and buttons from static arrays, so the spans outlive the
// call. Each apply function writes into the caller's CommandState; apart from those that call
// grayAll, they change only the commands they list. The outcome therefore depends on what was
// applied before.
std::span<const int> stateCommands() {
    static constexpr int commands[] = {
        cmd::newList,        cmd::openList,       cmd::closeList,       cmd::saveList,
        cmd::saveListAs,     cmd::exportCards,    cmd::exportQuestions, cmd::exportAnswers,
        cmd::exportCsv,      cmd::exportKvtml,    cmd::exportAnkiText,  cmd::print,
        cmd::printPreview,   cmd::preferences,    cmd::quit,            cmd::systematicExam,
        cmd::orderExam,      cmd::randomExam,     cmd::wrongWordsExam,  cmd::newCards,
        cmd::modifyCards,    cmd::sort,           cmd::exchange,        cmd::overview,
        cmd::knownWordsExam, cmd::chooseLesson,   cmd::lessonOrderExam, cmd::lessonRandomExam,
        cmd::lessonSystematicExam, cmd::chooseLevel, cmd::levelOrderExam, cmd::listLanguages,
        cmd::dueCardsExam,   cmd::statistics,     cmd::exportHistory,
        cmd::undo,           cmd::redo,           cmd::flashcards,      cmd::multipleChoice};
    return commands;
}

std::span<const int> stateButtons() {
    static constexpr int buttons[] = {button::systematicExam, button::orderExam,
                                      button::randomExam,     button::wrongWordsExam,
                                      button::newCard,        button::modifyCard,
                                      button::exchange};
    return buttons;
}

// Graying comes first, as it would otherwise wipe out the four commands enabled after it.
void applyStartState(CommandState& s) {
    s.grayAll();
    for (int c : {cmd::newList, cmd::openList, cmd::preferences, cmd::quit}) s.setCommand(c, true);
}

// Close List stays off until applyCardEnteredState turns it on; applyNewCardDialogClosed reads
// that to recognise a list that never got a card.
void applyNewListState(CommandState& s) {
    s.setCommand(cmd::closeList, false);
    s.setCommand(cmd::overview, true);
    s.setCommand(cmd::listLanguages, true);
}

void applyOpenListState(CommandState& s, int n, int k) {
    const bool cards = n > 0;
    for (int c :
         {cmd::closeList, cmd::saveList, cmd::saveListAs, cmd::exportCards, cmd::exportQuestions,
          cmd::exportAnswers, cmd::exportCsv, cmd::exportKvtml, cmd::exportAnkiText,
          cmd::preferences, cmd::quit, cmd::newCards, cmd::overview, cmd::listLanguages,
          cmd::statistics, cmd::exportHistory})
        s.setCommand(c, true);
    // Set both ways, so an empty list also clears what an earlier list had enabled.
    for (int c : {cmd::print, cmd::printPreview, cmd::orderExam, cmd::randomExam, cmd::modifyCards,
                  cmd::sort, cmd::exchange, cmd::chooseLesson, cmd::chooseLevel, cmd::dueCardsExam,
                  cmd::flashcards, cmd::multipleChoice})
        s.setCommand(c, cards);
    // Ten cards are too few, eleven are enough.
    s.setCommand(cmd::systematicExam, n > 10);
    // Depends on k alone: with n = 0 and k = 5 this examination is on while those above are off.
    s.setCommand(cmd::knownWordsExam, k > 0);
}

// Only ever switches commands on, so it suits a list that grows; applyListRestoredState handles
// one that may have shrunk.
void applyCardEnteredState(CommandState& s, int n) {
    for (int c : {cmd::closeList, cmd::saveList, cmd::saveListAs, cmd::exportCards,
                  cmd::exportQuestions, cmd::exportAnswers, cmd::exportCsv, cmd::exportKvtml,
                  cmd::exportAnkiText, cmd::print, cmd::printPreview, cmd::sort, cmd::exchange,
                  cmd::modifyCards, cmd::chooseLesson, cmd::chooseLevel, cmd::statistics,
                  cmd::exportHistory})
        s.setCommand(c, true);
    // Only the count that a list reaches one card at a time enables an examination;
    // a longer list keeps what Open List set.
    if (n == 1)
        for (int c : {cmd::orderExam, cmd::dueCardsExam, cmd::flashcards, cmd::multipleChoice})
            s.setCommand(c, true);
    // The test is for equality, so this must be called after each single card: going from 3
    // straight to 5 would leave the random examination as it was.
    if (n == 4) s.setCommand(cmd::randomExam, true);
    if (n == 11) s.setCommand(cmd::systematicExam, true);
}

void applyCloseListState(CommandState& s) {
    s.grayAll({cmd::preferences, cmd::quit, cmd::newList, cmd::openList});
    s.setCommand(cmd::newList, true);
    s.setCommand(cmd::openList, true);
}

// No other function here sets these two by name, so call it whenever the history changes.
void applyUndoState(CommandState& s, const UndoHistory& history) {
    s.setCommand(cmd::undo, history.canUndo());
    s.setCommand(cmd::redo, history.canRedo());
}

// The counts may have gone either way, so each command listed is set on or off: going back from 11
// cards to 10 turns the systematic examination off again.
void applyListRestoredState(CommandState& s, int n, int k, int wrong) {
    const bool cards = n > 0;
    for (int c : {cmd::print, cmd::printPreview, cmd::sort, cmd::exchange, cmd::chooseLesson,
                  cmd::chooseLevel, cmd::orderExam, cmd::randomExam, cmd::modifyCards})
        s.setCommand(c, cards);
    s.setCommand(cmd::systematicExam, n > 10);
    s.setCommand(cmd::knownWordsExam, k > 0);
    s.setCommand(cmd::wrongWordsExam, wrong > 0);
}

void applyNewCardDialogOpened(CommandState& s) {
    s.setCommand(cmd::newCards, false);
}

// Undoes applyNewCardDialogOpened. New Cards is enabled before the check so that closing the list,
// which grays commands, has the last word.
void applyNewCardDialogClosed(CommandState& s) {
    s.setCommand(cmd::newCards, true);
    // A new list left without a card is no list at all: Close List has nothing to close.
    if (!s.command(cmd::closeList)) applyCloseListState(s);
}

}  // namespace glossik
