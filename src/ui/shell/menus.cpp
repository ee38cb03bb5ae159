// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/shell/menus.h"

#include <QCoreApplication>

#include "base/texts.h"
#include "session/commands.h"
#include "ui/editing/languages_dialog.h"
#include "ui/editing/lesson_dialog.h"
#include "ui/editing/level_dialog.h"
#include "ui/editing/modify_card_dialog.h"
#include "ui/editing/new_card_dialog.h"
#include "ui/editing/overview_dialog.h"
#include "ui/editing/preferences_dialog.h"
#include "ui/editing/print_dialog.h"
#include "ui/exam/exam_dialog.h"
#include "ui/exam/practice_window.h"
#include "ui/history/statistics_window.h"
#include "ui/shell/about_dialog.h"
#include "ui/shell/help_window.h"

namespace glossik {

// Hands out the bar's titles as a view, in the same order as the enumerators of Menu after none.
// Menu::none has no entry, because the rows that carry it belong to no menu. The titles are source
// texts that are only marked for translation, so a caller has to translate each one in the context
// "Menu" before showing it.
std::span<const MenuTitle> menuTitles() {
    // The array must be static, because the returned span only points at it and would dangle after
    // the return if it were a plain local. The letter after each & is the menu's Alt key, and the
    // six differ: F, E, X, C, S and H. A new title needs a letter of its own, as Examination takes
    // X beside Edit's E.
    static constexpr MenuTitle titles[] = {
        {Menu::file, QT_TRANSLATE_NOOP("Menu", "&File")},
        {Menu::edit, QT_TRANSLATE_NOOP("Menu", "&Edit")},
        {Menu::examination, QT_TRANSLATE_NOOP("Menu", "E&xamination")},
        {Menu::cards, QT_TRANSLATE_NOOP("Menu", "&Cards")},
        {Menu::specialExamination, QT_TRANSLATE_NOOP("Menu", "&Special Examination")},
        {Menu::help, QT_TRANSLATE_NOOP("Menu", "&Help")},
    };
    return titles;
}

namespace {

// Ties one kind of change to its pair of menu texts, so that Undo and Redo cannot name the same
// step differently. Both pointers refer to string literals, which live as long as the program and
// are never freed.
struct StepTexts {
    ChangeKind kind;
    const char* undo;
    const char* redo;
};

// One row for each kind, found by its kind field and not by position, so the order is free except
// for the first row, which textsOf also uses as its fallback. The & stays on the U of Undo and the
// R of Redo, as in the plain texts of the Edit menu, so the access keys do not move when the step
// named there changes.
constexpr StepTexts stepTexts[] = {
    {ChangeKind::newCard, QT_TRANSLATE_NOOP("Menu", "&Undo New Card"),
     QT_TRANSLATE_NOOP("Menu", "&Redo New Card")},
    {ChangeKind::changeCard, QT_TRANSLATE_NOOP("Menu", "&Undo Change Card"),
     QT_TRANSLATE_NOOP("Menu", "&Redo Change Card")},
    {ChangeKind::deleteCard, QT_TRANSLATE_NOOP("Menu", "&Undo Delete Card"),
     QT_TRANSLATE_NOOP("Menu", "&Redo Delete Card")},
    {ChangeKind::sortCards, QT_TRANSLATE_NOOP("Menu", "&Undo Sort"),
     QT_TRANSLATE_NOOP("Menu", "&Redo Sort")},
    {ChangeKind::exchange, QT_TRANSLATE_NOOP("Menu", "&Undo Exchange Question and Answer"),
     QT_TRANSLATE_NOOP("Menu", "&Redo Exchange Question and Answer")},
    {ChangeKind::examination, QT_TRANSLATE_NOOP("Menu", "&Undo Examination"),
     QT_TRANSLATE_NOOP("Menu", "&Redo Examination")},
};

// Looks the kind up by walking the table from the top, which is cheap for six rows. The reference
// is to a table entry and stays valid for the whole run, so undoText and redoText may hand out its
// pointers without copying.
const StepTexts& textsOf(ChangeKind kind) {
    for (const StepTexts& t : stepTexts)
        if (t.kind == kind) return t;
    // Reached only by a kind that has no row, which then gets the texts for New Card. The result
    // is thus always a real entry with two non-null texts, but a kind added to ChangeKind without
    // a row here would be shown under the wrong name.
    return stepTexts[0];
}

}  // namespace

// Gives the untranslated source text, so the caller translates it in the context "Menu" at the
// moment of showing it. For ChangeKind::sortCards the lookup stops at the fourth row and this
// returns "&Undo Sort".
const char* undoText(ChangeKind kind) {
    return textsOf(kind).undo;
}

// Reads the other half of the same row as undoText, so for one kind the two texts always match:
// ChangeKind::sortCards gives "&Redo Sort" here. The same rules for translation and lifetime hold.
const char* redoText(ChangeKind kind) {
    return textsOf(kind).redo;
}

// The single table behind both the menus and the main-window buttons. A row with a button number
// serves two controls: the row of cmd::orderExam is the menu item and also the button
// button::orderExam. Each entry of mainWindowButtons is named by exactly one row, and a new button
// needs its row here too. The last two rows belong to buttons alone and put the button number in
// the command field, so those numbers must stay distinct from the cmd numbers for a row to be
// found by its command.
std::span<const MenuRow> menuRows() {
    // Designated initializers must follow the order of the fields in MenuRow, and a field left out
    // keeps its default there: no shortcut, no button, no separator, no window. Row order is
    // display order, and separatorBefore starts a new group, so File falls into six groups that
    // begin at New List, Export Cards, Print, Languages, Preferences and Quit. The opens field is
    // a plain function pointer that takes only the UiContext, so the lambdas that fix an
    // examination variant must capture nothing.
    static constexpr MenuRow rows[] = {
        {.command = cmd::newList,
         .menu = Menu::file,
         .text = QT_TRANSLATE_NOOP("Menu", "&New List..."),
         .shortcut = Shortcut::newDocument},
        {.command = cmd::openList,
         .menu = Menu::file,
         .text = QT_TRANSLATE_NOOP("Menu", "&Open List..."),
         .shortcut = Shortcut::open},
        {.command = cmd::recentLists,
         .menu = Menu::file,
         .text = QT_TRANSLATE_NOOP("Menu", "&Recent Lists"),
         .recentLists = true},
        {.command = cmd::closeList,
         .menu = Menu::file,
         .text = QT_TRANSLATE_NOOP("Menu", "&Close List"),
         .shortcut = Shortcut::close},
        {.command = cmd::saveList,
         .menu = Menu::file,
         .text = QT_TRANSLATE_NOOP("Menu", "&Save List..."),
         .shortcut = Shortcut::save},
        {.command = cmd::saveListAs,
         .menu = Menu::file,
         .text = QT_TRANSLATE_NOOP("Menu", "Save List &As..."),
         .shortcut = Shortcut::saveAs},
        {.command = cmd::exportCards,
         .menu = Menu::file,
         .text = QT_TRANSLATE_NOOP("Menu", "&Export Cards..."),
         .separatorBefore = true},
        {.command = cmd::exportQuestions,
         .menu = Menu::file,
         .text = QT_TRANSLATE_NOOP("Menu", "Export Q&uestion...")},
        {.command = cmd::exportAnswers,
         .menu = Menu::file,
         .text = QT_TRANSLATE_NOOP("Menu", "Export Ans&wer...")},
        {.command = cmd::exportCsv,
         .menu = Menu::file,
         .text = QT_TRANSLATE_NOOP("Menu", "CS&V...")},
        {.command = cmd::exportKvtml,
         .menu = Menu::file,
         .text = QT_TRANSLATE_NOOP("Menu", "&KVTML...")},
        {.command = cmd::exportAnkiText,
         .menu = Menu::file,
         .text = QT_TRANSLATE_NOOP("Menu", "Anki &text...")},
        {.command = cmd::exportHistory,
         .menu = Menu::file,
         .text = QT_TRANSLATE_NOOP("Menu", "&History as CSV...")},
        {.command = cmd::print,
         .menu = Menu::file,
         .text = QT_TRANSLATE_NOOP("Menu", "&Print..."),
         .shortcut = Shortcut::print,
         .separatorBefore = true,
         .opens = printCards},
        {.command = cmd::printPreview,
         .menu = Menu::file,
         .text = QT_TRANSLATE_NOOP("Menu", "Pr&int Preview..."),
         .opens = previewCards},
        {.command = cmd::listLanguages,
         .menu = Menu::file,
         .text = QT_TRANSLATE_NOOP("Menu", "&Languages..."),
         .separatorBefore = true,
         .opens = runLanguagesDialog},
        {.command = cmd::preferences,
         .menu = Menu::file,
         .text = QT_TRANSLATE_NOOP("Menu", "Pre&ferences..."),
         .shortcut = Shortcut::preferences,
         .separatorBefore = true,
         .opens = runPreferencesDialog},
        {.command = cmd::quit,
         .menu = Menu::file,
         .text = QT_TRANSLATE_NOOP("Menu", "&Quit"),
         .shortcut = Shortcut::quit,
         .separatorBefore = true},

        {.command = cmd::undo,
         .menu = Menu::edit,
         .text = QT_TRANSLATE_NOOP("Menu", "&Undo"),
         .shortcut = Shortcut::undo},
        {.command = cmd::redo,
         .menu = Menu::edit,
         .text = QT_TRANSLATE_NOOP("Menu", "&Redo"),
         .shortcut = Shortcut::redo},
        // Shown, never run.
        {.command = cmd::cut,
         .menu = Menu::edit,
         .text = QT_TRANSLATE_NOOP("Menu", "Cu&t"),
         .separatorBefore = true},
        {.command = cmd::copy, .menu = Menu::edit, .text = QT_TRANSLATE_NOOP("Menu", "&Copy")},
        {.command = cmd::paste, .menu = Menu::edit, .text = QT_TRANSLATE_NOOP("Menu", "&Paste")},
        {.command = cmd::clear, .menu = Menu::edit, .text = QT_TRANSLATE_NOOP("Menu", "Cle&ar")},
        {.command = cmd::selectAll,
         .menu = Menu::edit,
         .text = QT_TRANSLATE_NOOP("Menu", "Select A&ll")},

        {.command = cmd::dueCardsExam,
         .menu = Menu::examination,
         .text = QT_TRANSLATE_NOOP("Menu", "&Due Cards"),
         .opens = [](UiContext& ui) { openExam(ui, DueCardsExam); }},
        {.command = cmd::systematicExam,
         .menu = Menu::examination,
         .text = QT_TRANSLATE_NOOP("Menu", "&Systematic Examination..."),
         .button = button::systematicExam,
         .separatorBefore = true,
         .opens = [](UiContext& ui) { openExam(ui, SystematicExam); }},
        {.command = cmd::orderExam,
         .menu = Menu::examination,
         .text = QT_TRANSLATE_NOOP("Menu", "Examination in &Order..."),
         .button = button::orderExam,
         .separatorBefore = true,
         .opens = [](UiContext& ui) { openExam(ui, OrderExam); }},
        {.command = cmd::randomExam,
         .menu = Menu::examination,
         .text = QT_TRANSLATE_NOOP("Menu", "Examination in &Random Order..."),
         .button = button::randomExam,
         .opens = [](UiContext& ui) { openExam(ui, RandomExam); }},
        {.command = cmd::wrongWordsExam,
         .menu = Menu::examination,
         .text = QT_TRANSLATE_NOOP("Menu", "Examination of &Wrong Words"),
         .button = button::wrongWordsExam,
         .separatorBefore = true,
         .opens = [](UiContext& ui) { openExam(ui, WrongWordsExam); }},
        // Practice without typing; each asks which cards first.
        {.command = cmd::flashcards,
         .menu = Menu::examination,
         .text = QT_TRANSLATE_NOOP("Menu", "&Flashcards..."),
         .separatorBefore = true,
         .opens = [](UiContext& ui) { openPractice(ui, ExamKind::flashcards); }},
        {.command = cmd::multipleChoice,
         .menu = Menu::examination,
         .text = QT_TRANSLATE_NOOP("Menu", "&Multiple Choice..."),
         .opens = [](UiContext& ui) { openPractice(ui, ExamKind::multipleChoice); }},

        {.command = cmd::newCards,
         .menu = Menu::cards,
         .text = QT_TRANSLATE_NOOP("Menu", "&New Cards..."),
         .shortcut = Shortcut::newCards,
         .button = button::newCard,
         .opens = openNewCardDialog},
        {.command = cmd::modifyCards,
         .menu = Menu::cards,
         .text = QT_TRANSLATE_NOOP("Menu", "&Modify Cards..."),
         .button = button::modifyCard,
         .opens = [](UiContext& ui) { openModifyCardDialog(ui); }},
        {.command = cmd::sort,
         .menu = Menu::cards,
         .text = QT_TRANSLATE_NOOP("Menu", "&Sort"),
         .separatorBefore = true},
        {.command = cmd::exchange,
         .menu = Menu::cards,
         .text = QT_TRANSLATE_NOOP("Menu", "&Exchange Question and Answer"),
         .button = button::exchange},
        {.command = cmd::overview,
         .menu = Menu::cards,
         .text = QT_TRANSLATE_NOOP("Menu", "&Overview..."),
         .separatorBefore = true,
         .opens = openOverviewDialog},
        {.command = cmd::statistics,
         .menu = Menu::cards,
         .text = QT_TRANSLATE_NOOP("Menu", "S&tatistics..."),
         .shortcut = Shortcut::statistics,
         .opens = openStatisticsWindow},

        {.command = cmd::knownWordsExam,
         .menu = Menu::specialExamination,
         .text = QT_TRANSLATE_NOOP("Menu", "Examination of the &Known Words..."),
         .opens = [](UiContext& ui) { openExam(ui, KnownWordsExam); }},
        {.command = cmd::chooseLesson,
         .menu = Menu::specialExamination,
         .text = QT_TRANSLATE_NOOP("Menu", "&Choose a Lesson..."),
         .separatorBefore = true,
         .opens = openLessonDialog},
        {.command = cmd::lessonOrderExam,
         .menu = Menu::specialExamination,
         .text = QT_TRANSLATE_NOOP("Menu", "Lesson in &Order..."),
         .separatorBefore = true,
         .opens = [](UiContext& ui) { openExam(ui, LessonOrderExam); }},
        {.command = cmd::lessonRandomExam,
         .menu = Menu::specialExamination,
         .text = QT_TRANSLATE_NOOP("Menu", "Lesson in &Random Order..."),
         .opens = [](UiContext& ui) { openExam(ui, LessonRandomExam); }},
        {.command = cmd::lessonSystematicExam,
         .menu = Menu::specialExamination,
         .text = QT_TRANSLATE_NOOP("Menu", "Lesson - &Systematic Examination..."),
         .opens = [](UiContext& ui) { openExam(ui, LessonSystematicExam); }},
        {.command = cmd::chooseLevel,
         .menu = Menu::specialExamination,
         .text = QT_TRANSLATE_NOOP("Menu", "Choose a &Level..."),
         .separatorBefore = true,
         .opens = runLevelDialog},
        {.command = cmd::levelOrderExam,
         .menu = Menu::specialExamination,
         .text = QT_TRANSLATE_NOOP("Menu", "S&tufe  nach Reihenfolge..."),
         .separatorBefore = true,
         .opens = [](UiContext& ui) { openExam(ui, LevelOrderExam); }},

        {.command = cmd::help,
         .menu = Menu::help,
         .text = QT_TRANSLATE_NOOP("Menu", "Glossik &Help"),
         .shortcut = Shortcut::help,
         .opens = [](UiContext& ui) { openHelpWindow(ui.mainWindow); }},
        // The window system offers no system menu here; the about box lives in Help,
        // under the system menu's text.
        {.command = cmd::about,
         .menu = Menu::help,
         .textNumber = aboutText,
         .opens = runAboutDialog},

        {.command = button::listButton, .button = button::listButton},
        {.command = button::examButton, .button = button::examButton},
    };
    // The span takes its length from the array, so adding a row needs no count to be updated.
    // Static storage keeps it valid for callers that hold on to a row or its texts.
    return rows;
}

}  // namespace glossik
