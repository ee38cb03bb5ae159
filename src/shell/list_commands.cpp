// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/list_commands.h"

#include <filesystem>
#include <new>
#include <system_error>
#include <utility>

#include "editing/preferences.h"
#include "files/anki_text.h"
#include "files/csv_file.h"
#include "files/kvtml_file.h"
#include "files/regular_file.h"
#include "files/text_export.h"
#include "history/due_cards.h"
#include "session/command_table.h"
#include "shell/recent_lists.h"
#include "base/texts.h"
#include "store/sort.h"

namespace glossik {
namespace {

constexpr const char* untitled = untitledListText.source;

}  // namespace

// Last in every file dialog, for a list whose name does not end as expected.
const FileFilter allFiles{{coreText("FileFilter", "All files (*)")}, "*"};

FileRequest ListCommands::openRequest() {
    // Every format Open reads, so that any list is found without choosing its kind.
    return {tableText(openListTitleText),
            {{{coreText("FileFilter", "All supported files")}, "*.glk *.txt *.csv *.tsv *.kvtml"},
             {{coreText("FileFilter", "Glossik Files (*.GLK)")}, "*.glk"},
             {{coreText("FileFilter", "Text Files (*.TXT)")}, "*.txt"},
             {{coreText("FileFilter", "CSV Files (*.CSV)")}, "*.csv *.tsv"},
             {{coreText("FileFilter", "KVTML Files (*.KVTML)")}, "*.kvtml"},
             {{coreText("FileFilter", "Anki Text Files (*.TXT)")}, "*.txt"},
             allFiles},
            "glk",
            "",
            {}};
}

FileRequest ListCommands::saveRequest(SaveType type) {
    if (type == SaveType::list)
        return {tableText(saveListTitleText),
                {{{coreText("FileFilter", "Glossik-File")}, "*.glk"}, allFiles},
                "glk",
                untitled,
                {}};
    switch (type) {
        case SaveType::csv:
        case SaveType::history:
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
        default:
            return {tableText(exportTitleText),
                    {{{coreText("FileFilter", "Text-datei")}, "*.txt"}, allFiles},
                    "txt",
                    "",
                    {}};
    }
}

namespace {

struct ListCommand {
    int number;
    void (*run)(ListCommands&);
};

constexpr ListCommand listCommands[] = {
    {cmd::newList, [](ListCommands& c) { c.newList(); }},
    {cmd::openList, [](ListCommands& c) { c.chooseAndOpenList(); }},
    {cmd::closeList, [](ListCommands& c) { c.closeList(); }},
    {cmd::saveList, [](ListCommands& c) { c.saveList(); }},
    {cmd::saveListAs, [](ListCommands& c) { c.saveListAs(SaveType::list); }},
    {cmd::exportCards, [](ListCommands& c) { c.saveListAs(SaveType::cards); }},
    {cmd::exportQuestions, [](ListCommands& c) { c.saveListAs(SaveType::questions); }},
    {cmd::exportAnswers, [](ListCommands& c) { c.saveListAs(SaveType::answers); }},
    {cmd::exportCsv, [](ListCommands& c) { c.saveListAs(SaveType::csv); }},
    {cmd::exportKvtml, [](ListCommands& c) { c.saveListAs(SaveType::kvtml); }},
    {cmd::exportAnkiText, [](ListCommands& c) { c.saveListAs(SaveType::ankiText); }},
    {cmd::exportHistory, [](ListCommands& c) { c.saveListAs(SaveType::history); }},
    {cmd::quit, [](ListCommands& c) { c.quit(); }},
    {cmd::sort, [](ListCommands& c) { c.sortList(); }},
    {cmd::exchange, [](ListCommands& c) { c.exchangeQuestionsAndAnswers(); }},
    {cmd::undo, [](ListCommands& c) { c.undoChange(); }},
    {cmd::redo, [](ListCommands& c) { c.redoChange(); }},
    {button::listButton, [](ListCommands& c) { c.listButton(); }},
    {button::examButton, [](ListCommands& c) { c.examButton(); }},
};

const ListCommand* findCommand(int number) {
    for (const ListCommand& c : listCommands)
        if (c.number == number) return &c;
    return nullptr;
}

}  // namespace

bool ListCommands::runs(int number) {
    return findCommand(number) != nullptr;
}

void ListCommands::dispatch(int number) {
    if (const ListCommand* c = findCommand(number)) c->run(*this);
}

void ListCommands::newList() {
    if (!closeOpenList()) return;
    // Cards typed and undone before are no part of the new list.
    state_.store.history.clear();
    applyNewListState(state_.commands);
    ports_.launcher.listEmptied();
    ports_.launcher.openNewCards();
}

void ListCommands::chooseAndOpenList() {
    FileRequest request = openRequest();
    request.startFolder = state_.lastFolder;
    const FileChoice choice = ports_.files.chooseToOpen(request);
    if (choice.outcome != FileChoice::Outcome::chosen) {
        if (choice.outcome == FileChoice::Outcome::failed)
            errorBox(ports_.messages, openFailedText);
        return;
    }
    rememberFolderOf(choice.path);
    openList(choice.path);
}

bool ListCommands::listIsOpen() const {
    // Cards typed into a new-card dialog left open after Close List form a list too.
    return state_.commands.command(cmd::closeList) || state_.store.listModified() ||
           state_.store.allCards.countCards() > 0 || state_.store.knownCards.countCards() > 0;
}

bool ListCommands::closeOpenList() {
    return !listIsOpen() || closeList();
}

ListCommands::Opened ListCommands::openList(const std::string& path) {
    // Read once; the format is found from the bytes read. A file that cannot be read
    // is the list reader's to report.
    WholeFile file;
    try {
        file = readRegularFile(path);
    } catch (const std::bad_alloc&) {
        errorBox(ports_.messages, tooLittleMemoryText);
        return Opened::failed;
    }
    FileResult result;
    // A file that cannot be read is reported before an open list is put away for it.
    if (!file.bytes) {
        readListFile(state_.store, ports_.messages, path, std::move(file), result);
        return Opened::failed;
    }
    if (const std::optional<ExchangeFormat> format = exchangeFormatOf(path, *file.bytes))
        return importListFile(path, *format, *file.bytes);
    if (!closeOpenList()) return Opened::kept;
    readListFile(state_.store, ports_.messages, path, std::move(file), result);
    if (result.status == 1) return Opened::failed;
    ports_.launcher.listLoaded();
    if (result.damagedLines > 0)
        errorBox(ports_.messages, damagedLinesText, std::to_string(result.damagedLines));
    if (result.cutTexts > 0)
        errorBox(ports_.messages, cutTextsText, std::to_string(result.cutTexts));
    ports_.info.showDocumentInfo(result);
    // Only a list file is written back over; an imported file gets a name of its own.
    nameList(result.listFile ? path : untitled, result.listFile ? std::string() : path);
    state_.currentFileIdentity = result.listFile ? result.identity : FileIdentity{};
    listOpened(path);
    return Opened::list;
}

ListCommands::Opened ListCommands::importListFile(const std::string& path, ExchangeFormat format,
                                                  std::string_view bytes) {
    ImportedCards cards;
    ImportResult imported;
    readExchangeBytes(format, bytes, cards, imported);
    if (imported.status == 1) {
        showImportError(ports_.messages, imported);
        return Opened::failed;
    }
    if (!closeOpenList()) return Opened::kept;
    if (!addImportedCards(state_.store, std::move(cards))) {
        errorBox(ports_.messages, tooLittleMemoryText);
        return Opened::failed;
    }
    ports_.launcher.listLoaded();
    showImportSummary(ports_.messages, imported);
    FileResult result;
    result.fileName = path;
    result.versionText = imported.versionText;
    result.cardCount = imported.cardsRead;
    ports_.info.showDocumentInfo(result);
    // Never written back over: Save asks for a list file, proposing this name with ".glk".
    nameList(untitled, path);
    listOpened(path);
    return Opened::list;
}

void ListCommands::listOpened(const std::string& path) {
    // Nothing done to cards before the list came is undone into it.
    state_.store.history.clear();
    rememberAsRecent(path);
    const int n = state_.store.allCards.countCards();
    applyOpenListState(state_.commands, n, state_.store.knownCards.countCards());
    if (state_.settings.examOnOpen && n > 20)
        ports_.launcher.startExam(SystematicExam);
    else if (state_.settings.examOnOpen && n > 3)
        ports_.launcher.startExam(OrderExam);
    ports_.shell.refreshMainWindow();
}

std::vector<ListCommands::RecentList> ListCommands::recentLists() {
    std::vector<RecentList> shown;
    std::vector<std::string> kept;
    for (const std::string& path : state_.recentLists) {
        std::error_code ignored;
        const bool exists = std::filesystem::exists(path, ignored);
        shown.push_back({path, exists});
        if (exists) kept.push_back(path);
    }
    if (kept.size() != state_.recentLists.size()) {
        state_.recentLists = std::move(kept);
        keepRecentLists();
    }
    return shown;
}

void ListCommands::openRecentList(const std::string& path) {
    if (openList(path) != Opened::failed) return;
    forgetRecentList(state_.recentLists, path);
    keepRecentLists();
}

void ListCommands::rememberAsRecent(const std::string& path) {
    std::error_code ignored;
    const std::filesystem::path whole = std::filesystem::absolute(path, ignored);
    rememberRecentList(state_.recentLists, whole.empty() ? path : whole.lexically_normal().string());
    keepRecentLists();
}

// Only a convenience: lists that cannot be kept are not worth a box.
void ListCommands::keepRecentLists() {
    saveRecentLists(state_.prefsFile, state_.recentLists);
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
    if (changedSince(state_.currentFileIdentity, state_.currentFileName) &&
        askYesNo(ports_.messages, cautionText, changedElsewhereText) != Reply::yes)
        return false;
    const std::optional<FileResult> result = writeList(state_.currentFileName);
    if (!result) return false;
    // The list keeps its name: a note says enough, no window to close each time.
    const std::string name = std::filesystem::path(state_.currentFileName).filename().string();
    ports_.shell.showNote(Text(coreText("ListCommands", "Saved %1 cards to %2"),
                               {std::to_string(result->cardCount + result->knownCount), name}));
    return true;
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
            if (const std::optional<FileResult> written = writeList(*path)) {
                // The list now lives in this file: reopening what it came from, an
                // imported file or its older copy, would lose what was done since.
                rememberAsRecent(*path);
                ports_.info.showDocumentInfo(*written);
                return true;
            }
            return false;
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
        case SaveType::history:
            exportHistoryCsv(state_.answerLog, {state_.store, state_.currentFileName}, *path,
                             result);
            break;
    }
    if (result.status == 1) reportSaveFailure(result);
    return result.status == 0;
}

void ListCommands::nameList(std::string file, std::string imported) {
    state_.currentFileName = std::move(file);
    state_.importedFileName = std::move(imported);
    state_.store.listRenamed();
}

// A bare file name has no parent folder and is ignored. lastFolderChanged is set only when the
// folder really differs, which spares quit from writing the same one again.
void ListCommands::rememberFolderOf(const std::string& path) {
    const std::string folder = std::filesystem::path(path).parent_path().string();
    if (folder.empty() || folder == state_.lastFolder) return;
    state_.lastFolder = folder;
    state_.lastFolderChanged = true;
}

std::optional<FileResult> ListCommands::writeList(const std::string& path) {
    FileResult result;
    writeListFile(state_.store, ports_.messages, path, result);
    if (result.status == 1) {
        // The list keeps the file it had: a name that could not be written is no home.
        reportSaveFailure(result);
        return std::nullopt;
    }
    const std::string before = listSettingsKey(state_);
    nameList(path, {});
    moveListLanguages(state_.settings, before, listSettingsKey(state_));
    state_.currentFileIdentity = result.identity;
    return result;
}

// The detail starts with a blank line to set it off from the message: the file name comes first,
// then the reason on a line of its own if there is one.
void ListCommands::reportSaveFailure(const FileResult& result) {
    std::string detail = "\n\n" + result.fileName;
    if (!result.failureReason.empty()) detail += "\n" + result.failureReason;
    errorBox(ports_.messages, saveFailedText, detail);
}

bool ListCommands::offerToSave() {
    if (!state_.store.listModified()) return true;
    const Reply reply = askYesNoCancel(ports_.messages, cautionText, saveChangesText);
    if (reply == Reply::cancel) return false;
    if (reply == Reply::yes) return saveList();
    return true;
}

bool ListCommands::closeList() {
    if (!offerToSave()) return false;
    state_.store.setListModified(false);
    nameList(untitled, {});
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
    if (!offerToSave()) return false;
    // Settings that cannot be kept are worth one box; the program ends all the same.
    if (!savePreferences(state_.settings, state_.prefsFile) ||
        !saveOptions(state_.settings, state_.prefsFile))
        errorBox(ports_.messages, prefsNotSavedText, state_.prefsFile);
    // Only a convenience: a folder that cannot be kept is not worth a box.
    if (state_.lastFolderChanged) saveLastFolder(state_.prefsFile, state_.lastFolder);
    state_.store.freeCards(state_.store.allCards);
    state_.store.freeCards(state_.store.knownCards);
    ports_.launcher.quitProgram();
    return true;
}

void ListCommands::sortList() {
    UndoStep step(state_.store.history, ChangeKind::sortCards);
    sortCards(state_.store, state_.store.allCards, SortKey::question, ports_.messages);
}

// The swap is what Save writes, so closing afterwards must ask.
void ListCommands::exchangeQuestionsAndAnswers() {
    {
        UndoStep step(state_.store.history, ChangeKind::exchange);
        exchangeQuestionAnswer(state_.store.allCards);
        exchangeQuestionAnswer(state_.store.knownCards);
        state_.store.setListModified(true);
    }
    // An examination would otherwise show the old question and judge the new answer.
    for (RegisteredDialog* exam : state_.dialogs.dialogs()) exam->cardsChanged(nullptr);
}

void ListCommands::undoChange() {
    if (state_.store.history.undo()) cardsRestored();
}

void ListCommands::redoChange() {
    if (state_.store.history.redo()) cardsRestored();
}

void ListCommands::cardsRestored() {
    const CardStore& store = state_.store;
    applyListRestoredState(state_.commands, store.allCards.countCards(),
                           store.knownCards.countCards(), store.wrongCards.countCards());
    ports_.launcher.cardsRestored();
    ports_.shell.refreshMainWindow();
}

void ListCommands::listButton() {
    if (state_.store.allCards.countCards() > 0 || state_.store.knownCards.countCards() > 0)
        saveList();
    else
        chooseAndOpenList();
}

void ListCommands::examButton() {
    // Cards due for review come before every other examination.
    if (state_.commands.command(DueCardsExam.command) &&
        !dueCardsOf(state_.answerLog, {state_.store, state_.currentFileName}).empty()) {
        ports_.launcher.startExam(DueCardsExam);
        return;
    }
    for (const ExamVariant* v : {&SystematicExam, &RandomExam, &OrderExam}) {
        if (state_.commands.command(v->command)) {
            ports_.launcher.startExam(*v);
            return;
        }
    }
    const bool cards = state_.store.allCards.countCards() > 0;
    toneWithNote(ports_.tone, ports_.shell, 400, 100,
                 cards ? examinationsOpenText : noCardsToExamineText);
}

}  // namespace glossik
