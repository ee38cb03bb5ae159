/*
 * Turns command and button numbers into work on the card lists. dispatch finds a row of the static
 * table and runs its function, which either calls a method here or hands over to the launcher.
 * Opening judges the format first: a list file is read straight into the store, the exchange
 * formats into a buffer of their own, and both paths meet in listOpened. Saving runs through
 * writeList or one of the exports. currentFileName, importedFileName and currentFileIdentity
 * together say where Save may write without asking for a path, so they have to change together.
 * Close List and Quit pass offerToSave before they discard cards.
 */
#include "shell/list_commands.h"

#include <filesystem>
#include <system_error>
#include <utility>

#include "editing/preferences.h"
#include "files/anki_text.h"
#include "files/csv_file.h"
#include "files/kvtml_file.h"
#include "files/text_export.h"
#include "session/command_table.h"
#include "base/texts.h"
#include "store/sort.h"

namespace glossik {
namespace {

// Doubles as a marker: while currentFileName equals this text the list has no file of its own, so
// saveList asks for a path instead of writing.
constexpr const char* untitled = "UNTITLED";

}  // namespace

// Last in every file dialog, for a list whose name does not end as expected.
const FileFilter allFiles{{coreText("FileFilter", "All files (*)")}, "*"};

// The filters only narrow what the dialog shows. FileChoice does not report which one was
// selected, so openListFile judges the format from the path, and two filters can share "*.txt".
// startFolder stays empty here; openList fills it in.
FileRequest ListCommands::openRequest() {
    return {tableText(openListTitleText),
            {{{coreText("FileFilter", "Glossik Files (*.GLK)")}, "*.glk"},
             {{coreText("FileFilter", "Text Files (*.TXT)")}, "*.txt"},
             {{coreText("FileFilter", "CSV Files (*.CSV)")}, "*.csv *.tsv"},
             {{coreText("FileFilter", "KVTML Files (*.KVTML)")}, "*.kvtml"},
             {{coreText("FileFilter", "Anki Text Files (*.TXT)")}, "*.txt"},
             allFiles},
            "glk",
            "",
            {}};
}

// startFolder is left for choosePathToSave to fill. For a list, the initial name given here is
// replaced in saveListAs by proposedListName.
FileRequest ListCommands::saveRequest(SaveType type) {
    if (type == SaveType::list)
        return {tableText(saveListTitleText),
                {{{coreText("FileFilter", "Glossik-File")}, "*.glk"}, allFiles},
                "glk",
                untitled,
                {}};
    switch (type) {
        case SaveType::csv:
            return {tableText(exportTitleText),
                    {{{coreText("FileFilter", "CSV Files")}, "*.csv"}, allFiles},
                    "csv",
                    "",
                    {}};
        case SaveType::kvtml:
            return {tableText(exportTitleText),
                    {{{coreText("FileFilter", "KVTML Files")}, "*.kvtml"}, allFiles},
                    "kvtml",
                    "",
                    {}};
        case SaveType::ankiText:
            return {tableText(exportTitleText),
                    {{{coreText("FileFilter", "Anki Text Files")}, "*.txt"}, allFiles},
                    "txt",
                    "",
                    {}};
        // Cards, questions and answers are all exported as plain text and share this request.
        default:
            return {tableText(exportTitleText),
                    {{{coreText("FileFilter", "Text-datei")}, "*.txt"}, allFiles},
                    "txt",
                    "",
                    {}};
    }
}

std::span<const MenuTitle> ListCommands::menus() {
    // Static, because the returned span only points at the array and must stay valid after the
    // call.
    static constexpr MenuTitle titles[] = {
        {Menu::file, coreText("Menu", "&File")},
        {Menu::edit, coreText("Menu", "&Edit")},
        {Menu::examination, coreText("Menu", "E&xamination")},
        {Menu::cards, coreText("Menu", "&Cards")},
        {Menu::specialExamination, coreText("Menu", "&Special Examination")},
        {Menu::help, coreText("Menu", "&Help")},
    };
    return titles;
}

// The lambdas capture nothing, so they convert to the plain function pointer that Command::run
// holds; being written inside a member function, they may use the private ports_.
std::span<const Command> ListCommands::table() {
    using L = ListCommands;
    // The rows are filled by position. After the function come separatorBefore, neverGrayed,
    // textNumber and shortcut, so a row that needs only a shortcut still spells out "false, false,
    // 0" before it. The array is static because the span handed out refers to it.
    static const Command rows[] = {
        {cmd::newList, Menu::file, coreText("Menu", "&New List..."), 0, [](L& c) { c.newList(); },
         false, false, 0, Shortcut::newDocument},
        {cmd::openList, Menu::file, coreText("Menu", "&Open List..."), 0,
         [](L& c) { c.openList(); }, false, false, 0, Shortcut::open},
        {cmd::closeList, Menu::file, coreText("Menu", "&Close List"), 0,
         [](L& c) { c.closeList(); }, false, false, 0, Shortcut::close},
        {cmd::saveList, Menu::file, coreText("Menu", "&Save List..."), 0,
         [](L& c) { c.saveList(); }, false, false, 0, Shortcut::save},
        {cmd::saveListAs, Menu::file, coreText("Menu", "Save List &As..."), 0,
         [](L& c) { c.saveListAs(SaveType::list); }, false, false, 0, Shortcut::saveAs},
        {cmd::exportCards, Menu::file, coreText("Menu", "&Export Cards..."), 0,
         [](L& c) { c.saveListAs(SaveType::cards); }, true},
        {cmd::exportQuestions, Menu::file, coreText("Menu", "Export Q&uestion..."), 0,
         [](L& c) { c.saveListAs(SaveType::questions); }},
        {cmd::exportAnswers, Menu::file, coreText("Menu", "Export Ans&wer..."), 0,
         [](L& c) { c.saveListAs(SaveType::answers); }},
        {cmd::exportCsv, Menu::file, coreText("Menu", "CS&V..."), 0,
         [](L& c) { c.saveListAs(SaveType::csv); }},
        {cmd::exportKvtml, Menu::file, coreText("Menu", "&KVTML..."), 0,
         [](L& c) { c.saveListAs(SaveType::kvtml); }},
        {cmd::exportAnkiText, Menu::file, coreText("Menu", "Anki &text..."), 0,
         [](L& c) { c.saveListAs(SaveType::ankiText); }},
        {cmd::print, Menu::file, coreText("Menu", "&Print..."), 0,
         [](L& c) { c.ports_.launcher.print(); }, true, false, 0, Shortcut::print},
        {cmd::printPreview, Menu::file, coreText("Menu", "Pr&int Preview..."), 0,
         [](L& c) { c.ports_.launcher.printPreview(); }},
        {cmd::preferences, Menu::file, coreText("Menu", "P&references..."), 0,
         [](L& c) { c.ports_.launcher.openPreferences(); }, true, false, 0,
         Shortcut::preferences},
        {cmd::quit, Menu::file, coreText("Menu", "&Quit"), 0, [](L& c) { c.quit(); }, true, false,
         0, Shortcut::quit},

        {cmd::undo, Menu::edit, coreText("Menu", "&Undo")},
        {cmd::cut, Menu::edit, coreText("Menu", "Cu&t"), 0, nullptr, true},
        {cmd::copy, Menu::edit, coreText("Menu", "&Copy")},
        {cmd::paste, Menu::edit, coreText("Menu", "&Paste")},
        {cmd::clear, Menu::edit, coreText("Menu", "Cle&ar")},
        {cmd::selectAll, Menu::edit, coreText("Menu", "Select A&ll")},

        {cmd::systematicExam, Menu::examination, coreText("Menu", "&Systematic Examination..."),
         button::systematicExam, [](L& c) { c.ports_.launcher.startExam(SystematicExam); }},
        {cmd::orderExam, Menu::examination, coreText("Menu", "Examination in &Order..."),
         button::orderExam, [](L& c) { c.ports_.launcher.startExam(OrderExam); }, true},
        {cmd::randomExam, Menu::examination, coreText("Menu", "Examination in &Random Order..."),
         button::randomExam, [](L& c) { c.ports_.launcher.startExam(RandomExam); }},
        {cmd::wrongWordsExam, Menu::examination, coreText("Menu", "Examination of &Wrong Words"),
         button::wrongWordsExam, [](L& c) { c.ports_.launcher.startExam(WrongWordsExam); }, true},

        {cmd::newCards, Menu::cards, coreText("Menu", "&New Cards..."), button::newCard,
         [](L& c) { c.ports_.launcher.openNewCards(); }},
        {cmd::modifyCards, Menu::cards, coreText("Menu", "&Modify Cards..."), button::modifyCard,
         [](L& c) { c.ports_.launcher.openModifyCards(); }},
        {cmd::sort, Menu::cards, coreText("Menu", "&Sort"), 0, [](L& c) { c.sortList(); }, true},
        {cmd::exchange, Menu::cards, coreText("Menu", "&Exchange Question and Answer"),
         button::exchange, [](L& c) { c.exchangeQuestionsAndAnswers(); }},
        {cmd::overview, Menu::cards, coreText("Menu", "&Overview..."), 0,
         [](L& c) { c.ports_.launcher.openOverview(); }, true},

        {cmd::knownWordsExam, Menu::specialExamination,
         coreText("Menu", "Examination of the &Known Words..."), 0,
         [](L& c) { c.ports_.launcher.startExam(KnownWordsExam); }},
        {cmd::chooseLesson, Menu::specialExamination, coreText("Menu", "&Choose a Lesson..."), 0,
         [](L& c) { c.ports_.launcher.openLessonChoice(); }, true},
        {cmd::lessonOrderExam, Menu::specialExamination, coreText("Menu", "Lesson in &Order..."), 0,
         [](L& c) { c.ports_.launcher.startExam(LessonOrderExam); }, true},
        {cmd::lessonRandomExam, Menu::specialExamination,
         coreText("Menu", "Lesson in &Random Order..."), 0,
         [](L& c) { c.ports_.launcher.startExam(LessonRandomExam); }},
        {cmd::lessonSystematicExam, Menu::specialExamination,
         coreText("Menu", "Lesson - &Systematic Examination..."), 0,
         [](L& c) { c.ports_.launcher.startExam(LessonSystematicExam); }},
        {cmd::chooseLevel, Menu::specialExamination, coreText("Menu", "Choose a &Level..."), 0,
         [](L& c) { c.ports_.launcher.openLevelChoice(); }, true},
        {cmd::levelOrderExam, Menu::specialExamination,
         coreText("Menu", "S&tufe  nach Reihenfolge..."), 0,
         [](L& c) { c.ports_.launcher.startExam(LevelOrderExam); }, true},

        {cmd::help, Menu::help, coreText("Menu", "Glossik &Help"), 0,
         [](L& c) { c.ports_.launcher.showHelp(); }, false, true, 0, Shortcut::help},
        // The window system offers no system menu here; the about box lives in Help,
        // under the system menu's text.
        {cmd::about,
         Menu::help,
         {},
         0,
         [](L& c) { c.ports_.launcher.showAbout(); },
         false,
         true,
         aboutText},

        {button::listButton,
         Menu::none,
         {},
         button::listButton,
         [](L& c) { c.listButton(); },
         false,
         true},
        {button::examButton,
         Menu::none,
         {},
         button::examButton,
         [](L& c) { c.examButton(); },
         false,
         true},
    };
    return rows;
}

// The first matching row ends the search, so a number used by two rows would reach only the
// earlier one.
void ListCommands::dispatch(int number) {
    for (const Command& c : table()) {
        // A row answers to its own number and to that of the button mirroring it. Button 0 means
        // no button; without the test for it, a call with number 0 would match the first row that
        // has none.
        if (c.number != number && (c.button == 0 || c.button != number)) continue;
        // The Edit rows have no function: their numbers are found, and nothing runs.
        if (c.run != nullptr) c.run(*this);
        return;
    }
}

// The store is not touched here; only the command state and the text encoding are set before the
// dialog for new cards opens.
void ListCommands::newList() {
    applyNewListState(state_.commands);
    ports_.launcher.listEmptied();
    ports_.launcher.openNewCards();
}

void ListCommands::openList() {
    FileRequest request = openRequest();
    request.startFolder = state_.lastFolder;
    const FileChoice choice = ports_.files.chooseToOpen(request);
    // A cancelled dialog ends quietly; only one that failed gets a box.
    if (choice.outcome != FileChoice::Outcome::chosen) {
        if (choice.outcome == FileChoice::Outcome::failed)
            errorBox(ports_.messages, openFailedText);
        return;
    }
    // Remembered before the file is read, so the next dialog starts in this folder even if the
    // reading fails.
    rememberFolderOf(choice.path);
    openListFile(choice.path);
}

void ListCommands::openListFile(const std::string& path) {
    // The three exchange formats leave the function inside the switch; only a file to be read by
    // readListFile goes on below it.
    switch (detectOpenedFile(path)) {
        case OpenedFormat::csv:
            return importListFile(path, ExchangeFormat::csv);
        case OpenedFormat::kvtml:
            return importListFile(path, ExchangeFormat::kvtml);
        case OpenedFormat::ankiText:
            return importListFile(path, ExchangeFormat::ankiText);
        case OpenedFormat::listFile:
            break;
    }
    // Has to come before readListFile, which is given the same store that still holds the typed
    // cards. If the user cancels the save prompt, the file is not read at all.
    if (!putAwayTypedCards()) return;
    FileResult result;
    readListFile(state_.store, ports_.messages, path, result);
    // Status 1 means that nothing was opened, so the file names, the command state and the
    // examinations are left alone.
    if (result.status == 1) return;
    ports_.launcher.listLoaded();
    // Damaged lines and cut texts do not stop the opening: the user is told how many there were,
    // and the list is used with what could be read.
    if (result.damagedLines > 0)
        errorBox(ports_.messages, damagedLinesText, std::to_string(result.damagedLines));
    if (result.cutTexts > 0)
        errorBox(ports_.messages, cutTextsText, std::to_string(result.cutTexts));
    ports_.info.showDocumentInfo(result);
    // Only a list file is written back over; an imported file gets a name of its own.
    state_.currentFileName = result.listFile ? path : untitled;
    // Exactly one of the two names carries the path. If "/a/words.txt" turns out not to be a list
    // file, currentFileName becomes "UNTITLED" and this keeps the path, from which Save As
    // proposes "/a/words.glk".
    state_.importedFileName = result.listFile ? std::string() : path;
    // Kept for saveList, which compares it with the file on disk to notice a change made by
    // another program.
    state_.currentFileIdentity = result.listFile ? result.identity : FileIdentity{};
    listOpened();
}

void ListCommands::importListFile(const std::string& path, ExchangeFormat format) {
    // The cards are read into a buffer of their own and reach the store only after the reading
    // succeeded and the earlier cards were put away.
    ImportedCards cards;
    ImportResult imported;
    readExchangeFile(format, path, cards, imported);
    if (imported.status == 1) {
        // An error text means that the import has its own message to show. Without one the file
        // itself could not be read, and the details are repacked as a WholeFile for the message
        // about unreadable files.
        if (imported.errorText != 0) {
            showImportError(ports_.messages, imported);
        } else {
            WholeFile unread;
            unread.notRegular = imported.notRegular;
            unread.error = imported.readError;
            showUnreadableFile(ports_.messages, path, unread);
        }
        return;
    }
    // Asked only now, so an unreadable file never costs the user the cards already typed. On false
    // the imported cards are dropped with the buffer.
    if (!putAwayTypedCards()) return;
    addImportedCards(state_.store, std::move(cards));
    ports_.launcher.listLoaded();
    showImportSummary(ports_.messages, imported);
    // The document information takes a FileResult, so the import's figures are copied into one;
    // the fields not set here keep their defaults.
    FileResult result;
    result.fileName = path;
    result.versionText = imported.versionText;
    result.cardCount = imported.cardsRead;
    ports_.info.showDocumentInfo(result);
    // Never written back over: Save asks for a list file, proposing this name with ".glk".
    state_.currentFileName = untitled;
    // currentFileIdentity needs no change: saveList does not look at it while the list is
    // untitled, and writeList sets it along with the new name.
    state_.importedFileName = path;
    listOpened();
}

// With both card lists empty this returns true without a prompt. Otherwise the answer is that of
// closeList, so it is also false when the user chose to save and the saving did not succeed.
bool ListCommands::putAwayTypedCards() {
    // Cards typed into a new-card dialog left open after Close List form a list of
    // their own: put it away, with the save prompt, rather than mix it with the file.
    if (state_.store.allCards.countCards() > 0 || state_.store.knownCards.countCards() > 0)
        return closeList();
    return true;
}

void ListCommands::listOpened() {
    // Only allCards decides on the examination; known cards count for the command state alone.
    // With 21 cards the systematic examination starts, with 4 to 20 the one in order, and with 3
    // or fewer none.
    const int n = state_.store.allCards.countCards();
    applyOpenListState(state_.commands, n, state_.store.knownCards.countCards());
    if (n > 20)
        ports_.launcher.startExam(SystematicExam);
    else if (n > 3)
        ports_.launcher.startExam(OrderExam);
    ports_.shell.refreshMainWindow();
}

std::string ListCommands::proposedListName() const {
    if (state_.currentFileName != untitled) return state_.currentFileName;
    if (state_.importedFileName.empty()) return untitled;
    const std::filesystem::path imported(state_.importedFileName);
    // Only the last extension is replaced: "/a/words.v2.csv" gives "/a/words.v2.glk", and a name
    // without an extension simply gains ".glk".
    return std::filesystem::path(imported).replace_extension(".glk").string();
}

bool ListCommands::saveList() {
    if (state_.currentFileName == untitled) return saveListAs(SaveType::list);
    // Another program wrote the file since it was opened or saved: its changes
    // would be lost without a word.
    const FileIdentity now = identityOf(state_.currentFileName);
    // A file that has vanished since is written anew without a question, as there is nothing to
    // lose. When it exists with another identity, only a clear yes goes on; the false returned
    // otherwise also stops a Close List or Quit that led here.
    if (now.exists && now != state_.currentFileIdentity &&
        askYesNo(ports_.messages, cautionText, changedElsewhereText) != Reply::yes)
        return false;
    return writeList(state_.currentFileName);
}

// The request is taken by value because the loop changes it: each refused replacement reopens the
// dialog with the refused path as the initial name.
std::optional<std::string> ListCommands::choosePathToSave(FileRequest request) {
    request.startFolder = state_.lastFolder;
    for (;;) {
        const FileChoice choice = ports_.files.chooseToSave(request);
        if (choice.outcome != FileChoice::Outcome::chosen) {
            if (choice.outcome == FileChoice::Outcome::failed)
                errorBox(ports_.messages, saveFailedText);
            return std::nullopt;
        }
        rememberFolderOf(choice.path);
        std::error_code ignored;
        // The overload with an error code does not throw; a check that fails returns false, just
        // as for a missing file.
        if (!std::filesystem::exists(choice.path, ignored)) return choice.path;
        const std::string where = "\n\n" + choice.path;
        if (askYesNo(ports_.messages, cautionText, replaceFileText, where) == Reply::yes)
            return choice.path;
        // No: back to the dialog, with the name the user had chosen.
        request.initialName = choice.path;
    }
}

bool ListCommands::saveListAs(SaveType type) {
    FileRequest request = saveRequest(type);
    if (type == SaveType::list) request.initialName = proposedListName();
    const std::optional<std::string> path = choosePathToSave(std::move(request));
    if (!path) return false;
    FileResult result;
    switch (type) {
        case SaveType::list:
            // Returns directly, because only writeList makes the path the list's own file. The
            // exports below leave currentFileName as it is, so a later Save still goes to the list
            // file.
            return writeList(*path);
        case SaveType::cards:
            exportCards(state_.store, ports_.messages, *path, result);
            break;
        case SaveType::questions:
            exportQuestions(state_.store, ports_.messages, *path, result);
            break;
        case SaveType::answers:
            exportAnswers(state_.store, ports_.messages, *path, result);
            break;
        case SaveType::csv:
            exportCsv(state_.store, ports_.messages, *path, result);
            break;
        case SaveType::kvtml:
            exportKvtml(state_.store, ports_.messages, *path, result);
            break;
        case SaveType::ankiText:
            exportAnkiText(state_.store, ports_.messages, *path, result);
            break;
    }
    if (result.status == 1) reportSaveFailure(result);
    return result.status == 0;
}

// A bare file name has no parent folder and is ignored. lastFolderChanged is set only when the
// folder really differs, which spares quit from writing the same one again.
void ListCommands::rememberFolderOf(const std::string& path) {
    const std::string folder = std::filesystem::path(path).parent_path().string();
    if (folder.empty() || folder == state_.lastFolder) return;
    state_.lastFolder = folder;
    state_.lastFolderChanged = true;
}

bool ListCommands::writeList(const std::string& path) {
    FileResult result;
    writeListFile(state_.store, ports_.messages, path, result);
    if (result.status == 1) {
        // The list keeps the file it had: a name that could not be written is no home.
        reportSaveFailure(result);
        return false;
    }
    // These three lines make the path the list's home. The identity is the one reported by the
    // write, so the next saveList does not take our own write for another program's.
    state_.currentFileName = path;
    state_.importedFileName.clear();
    state_.currentFileIdentity = result.identity;
    ports_.info.showDocumentInfo(result);
    return true;
}

// The detail starts with a blank line to set it off from the message: the file name comes first,
// then the reason on a line of its own if there is one.
void ListCommands::reportSaveFailure(const FileResult& result) {
    std::string detail = "\n\n" + result.fileName;
    if (!result.failureReason.empty()) detail += "\n" + result.failureReason;
    errorBox(ports_.messages, saveFailedText, detail);
}

bool ListCommands::offerToSave() {
    if (!state_.store.listModified) return true;
    const Reply reply = askYesNoCancel(ports_.messages, cautionText, saveChangesText);
    if (reply == Reply::cancel) return false;
    // The result of the save is passed on, so cancelling the file dialog or failing to write
    // counts like Cancel. Answering No falls through to true, and the caller may discard the
    // changes.
    if (reply == Reply::yes) return saveList();
    return true;
}

bool ListCommands::closeList() {
    // Nothing has been changed up to here, so a refusal leaves the list, its name and its dialogs
    // as they were.
    if (!offerToSave()) return false;
    // After No the flag would still be set and would bring up the prompt again for cards that are
    // gone.
    state_.store.listModified = false;
    state_.currentFileName = untitled;
    state_.importedFileName.clear();
    state_.currentFileIdentity = {};
    // The examinations hold card references: they go before the cards do.
    state_.dialogs.destroyAllDialogs();
    state_.store.closeCardStore();
    applyCloseListState(state_.commands);
    ports_.launcher.listEmptied();
    ports_.shell.refreshMainWindow();
    return true;
}

bool ListCommands::quit() {
    // A card entered or changed now is part of what the save prompt asks about.
    if (!ports_.launcher.closeEditingWindows()) return false;
    // The last point at which quitting can be refused; from here on failures are at most reported,
    // and the program ends.
    if (!offerToSave()) return false;
    // Settings that cannot be kept are worth one box; the program ends all the same.
    if (!savePreferences(state_.settings, state_.prefsFile))
        errorBox(ports_.messages, prefsNotSavedText, state_.prefsFile);
    // Only a convenience: a folder that cannot be kept is not worth a box.
    if (state_.lastFolderChanged) saveLastFolder(state_.prefsFile, state_.lastFolder);
    state_.store.freeCards(state_.store.allCards);
    state_.store.freeCards(state_.store.knownCards);
    ports_.launcher.quitProgram();
    return true;
}

// Sorts by question, and only allCards; the known cards keep their order.
void ListCommands::sortList() {
    sortCards(state_.store, state_.store.allCards, SortKey::question, ports_.messages);
}

// The swap is what Save writes, so closing afterwards must ask.
void ListCommands::exchangeQuestionsAndAnswers() {
    // Both lists are swapped, as otherwise the known cards would ask in the opposite direction
    // from the rest.
    exchangeQuestionAnswer(state_.store.allCards);
    exchangeQuestionAnswer(state_.store.knownCards);
    state_.store.listModified = true;
    // An examination would otherwise show the old question and judge the new answer.
    for (RegisteredDialog* exam : state_.dialogs.dialogs()) exam->cardsChanged(nullptr);
}

// One button with two uses: a card in either list makes it save, and only with both empty does it
// open a file.
void ListCommands::listButton() {
    if (state_.store.allCards.countCards() > 0 || state_.store.knownCards.countCards() > 0)
        saveList();
    else
        openList();
}

void ListCommands::examButton() {
    // The order is the preference: the first examination whose command is currently enabled
    // starts, and the rest are not tried.
    for (const ExamVariant* v : {&SystematicExam, &RandomExam, &OrderExam}) {
        if (state_.commands.command(v->command)) {
            ports_.launcher.startExam(*v);
            return;
        }
    }
    // Reached when none of the three is enabled; the note then tells apart a list whose
    // examinations are already open from one without cards.
    const bool cards = state_.store.allCards.countCards() > 0;
    toneWithNote(ports_.tone, ports_.shell, 400, 100,
                 cards ? examinationsOpenText : noCardsToExamineText);
}

}  // namespace glossik
