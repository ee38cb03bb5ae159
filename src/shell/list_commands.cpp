#include "shell/list_commands.h"

#include "editing/preferences.h"
#include "files/text_export.h"
#include "session/command_table.h"
#include "base/texts.h"
#include "store/sort.h"

namespace glossik {
namespace {

constexpr const char* untitled = "UNTITLED";

int commandOfButton(int number) {
    switch (number) {
        case button::systematicExam:
            return cmd::systematicExam;
        case button::orderExam:
            return cmd::orderExam;
        case button::randomExam:
            return cmd::randomExam;
        case button::wrongWordsExam:
            return cmd::wrongWordsExam;
        case button::newCard:
            return cmd::newCards;
        case button::modifyCard:
            return cmd::modifyCards;
        case button::exchange:
            return cmd::exchange;
        default:
            return number;
    }
}

}  // namespace

FileRequest ListCommands::openRequest() {
    return {loadText(162),
            {{"Glossik Files (*.GLK)", "*.glk"}, {"Text Files (*.TXT)", "*.txt"}},
            "glk",
            ""};
}

FileRequest ListCommands::saveRequest(SaveType type) {
    if (type == SaveType::list)
        return {loadText(170), {{"Glossik-File", "*.glk"}}, "glk", untitled};
    return {loadText(171), {{"Text-datei", "*.txt"}}, "txt", ""};
}

void ListCommands::dispatch(int number) {
    switch (commandOfButton(number)) {
        case cmd::newList:
            newList();
            break;
        case cmd::openList:
            openList();
            break;
        case cmd::closeList:
            closeList();
            break;
        case cmd::saveList:
            saveList();
            break;
        case cmd::saveListAs:
            saveListAs(SaveType::list);
            break;
        case cmd::exportCards:
            saveListAs(SaveType::cards);
            break;
        case cmd::exportQuestions:
            saveListAs(SaveType::questions);
            break;
        case cmd::exportAnswers:
            saveListAs(SaveType::answers);
            break;
        case cmd::quit:
            quit();
            break;
        case cmd::sort:
            sortList();
            break;
        case cmd::exchange:
            exchangeQuestionsAndAnswers();
            break;
        case button::listButton:
            listButton();
            break;
        case button::examButton:
            examButton();
            break;
        case cmd::print:
        case cmd::preferences:
        case cmd::systematicExam:
        case cmd::orderExam:
        case cmd::randomExam:
        case cmd::wrongWordsExam:
        case cmd::knownWordsExam:
        case cmd::lessonOrderExam:
        case cmd::lessonRandomExam:
        case cmd::lessonSystematicExam:
        case cmd::levelOrderExam:
        case cmd::newCards:
        case cmd::modifyCards:
        case cmd::overview:
        case cmd::chooseLesson:
        case cmd::chooseLevel:
            ports_.launcher.launch(commandOfButton(number));
            break;
        default:
            break;
    }
}

void ListCommands::newList() {
    applyNewListState(state_.commands);
    ports_.launcher.listEmptied();
    ports_.launcher.launch(cmd::newCards);
}

void ListCommands::openList() {
    const FileChoice choice = ports_.files.chooseToOpen(openRequest());
    if (choice.outcome != FileChoice::Outcome::chosen) {
        if (choice.outcome == FileChoice::Outcome::failed) errorBox(ports_.messages, 111);
        return;
    }
    // Cards typed into a new-card dialog left open after Close List form a list of
    // their own: put it away, with the save prompt, rather than mix it with the file.
    if (state_.store.allCards.countCards() > 0 || state_.store.knownCards.countCards() > 0) {
        if (!closeList()) return;
    }
    FileResult result;
    readListFile(state_.store, ports_.messages, choice.path, result);
    if (result.status == 1) return;
    ports_.launcher.listLoaded();
    if (result.damagedLines > 0)
        errorBox(ports_.messages, damagedLinesText, std::to_string(result.damagedLines));
    ports_.info.showDocumentInfo(result);
    state_.currentFileName = choice.path;

    const int n = state_.store.allCards.countCards();
    applyOpenListState(state_.commands, n, state_.store.knownCards.countCards());
    if (n > 20)
        ports_.launcher.launch(cmd::systematicExam);
    else if (n > 3)
        ports_.launcher.launch(cmd::orderExam);
    ports_.shell.refreshMainWindow();
}

void ListCommands::saveList() {
    if (state_.currentFileName == untitled) {
        saveListAs(SaveType::list);
        return;
    }
    FileResult result;
    writeListFile(state_.store, ports_.messages, state_.currentFileName, result);
    if (result.status == 1) errorBox(ports_.messages, 131);
    ports_.info.showDocumentInfo(result);
}

void ListCommands::saveListAs(SaveType type) {
    const FileChoice choice = ports_.files.chooseToSave(saveRequest(type));
    if (choice.outcome != FileChoice::Outcome::chosen) {
        if (choice.outcome == FileChoice::Outcome::failed) errorBox(ports_.messages, 131);
        return;
    }
    FileResult result;
    switch (type) {
        case SaveType::list:
            writeListFile(state_.store, ports_.messages, choice.path, result);
            break;
        case SaveType::cards:
            exportCards(state_.store, ports_.messages, choice.path, result);
            break;
        case SaveType::questions:
            exportQuestions(state_.store, ports_.messages, choice.path, result);
            break;
        case SaveType::answers:
            exportAnswers(state_.store, ports_.messages, choice.path, result);
            break;
    }
    if (result.status == 1) errorBox(ports_.messages, 131);
    if (type != SaveType::list) return;
    state_.currentFileName = choice.path;
    ports_.info.showDocumentInfo(result);
}

bool ListCommands::offerToSave() {
    if (!state_.store.listModified) return true;
    const Reply reply = ports_.messages.askYesNoCancel(loadText(136), loadText(137));
    if (reply == Reply::cancel) return false;
    if (reply == Reply::yes) saveListAs(SaveType::list);
    return true;
}

bool ListCommands::closeList() {
    if (!offerToSave()) return false;
    state_.store.listModified = false;
    state_.currentFileName = untitled;
    // The examinations hold card references: they go before the cards do.
    state_.dialogs.destroyAllDialogs();
    state_.store.closeCardStore();
    applyCloseListState(state_.commands);
    ports_.launcher.listEmptied();
    ports_.shell.refreshMainWindow();
    return true;
}

bool ListCommands::quit() {
    if (!offerToSave()) return false;
    savePreferences(state_.settings);
    state_.store.freeCards(state_.store.allCards);
    state_.store.freeCards(state_.store.knownCards);
    ports_.launcher.quitProgram();
    return true;
}

void ListCommands::sortList() {
    sortCards(state_.store, state_.store.allCards, SortKey::question, ports_.messages);
}

void ListCommands::exchangeQuestionsAndAnswers() {
    exchangeQuestionAnswer(state_.store.allCards);
    exchangeQuestionAnswer(state_.store.knownCards);
}

void ListCommands::listButton() {
    if (state_.store.allCards.countCards() > 0 || state_.store.knownCards.countCards() > 0)
        saveList();
    else
        openList();
}

void ListCommands::examButton() {
    for (int c : {cmd::systematicExam, cmd::randomExam, cmd::orderExam}) {
        if (state_.commands.command(c)) {
            ports_.launcher.launch(c);
            return;
        }
    }
    ports_.tone.play(400, 100);
}

}  // namespace glossik
