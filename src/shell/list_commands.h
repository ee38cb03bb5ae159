#pragma once

#include <string>
#include <vector>

#include "files/list_file.h"
#include "session/app_state.h"
#include "base/ports.h"

namespace glossik {

struct FileFilter {
    std::string label;    // "Glossik Files (*.GLK)"
    std::string pattern;  // "*.glk"
};

// What a file dialog is opened with; the first filter is the selected one.
struct FileRequest {
    std::string title;
    std::vector<FileFilter> filters;
    std::string defaultExtension;  // added to a name typed without one
    std::string initialName;
};

struct FileChoice {
    enum class Outcome { chosen, cancelled, failed };
    Outcome outcome = Outcome::cancelled;
    std::string path;  // any length
};

// The open and save file dialogs.
class FileChooser {
public:
    virtual ~FileChooser() = default;
    virtual FileChoice chooseToOpen(const FileRequest& request) = 0;
    // Replaces an existing file without asking.
    virtual FileChoice chooseToSave(const FileRequest& request) = 0;
};

// The modal document information of every open and save.
class DocumentInfo {
public:
    virtual ~DocumentInfo() = default;
    virtual void showDocumentInfo(const FileResult& result) = 0;
};

// What the list commands leave to the window: the dialogs the other commands open,
// the encoding of the list's texts and the end of the program.
class Launcher {
public:
    virtual ~Launcher() = default;
    // Examinations, new cards, modify, overview, lesson and level choice, print, preferences.
    virtual void launch(int command) = 0;
    // A list was read: its texts decide how they are shown.
    virtual void listLoaded() = 0;
    // No list, or a new one: texts are UTF-8.
    virtual void listEmptied() = 0;
    // Quit has done its work; the program ends with exit status 0.
    virtual void quitProgram() = 0;
};

struct ShellPorts {
    Messages& messages;
    ShellView& shell;
    FileChooser& files;
    DocumentInfo& info;
    Launcher& launcher;
    Tone& tone;
};

enum class SaveType { list = 0, cards = 1, questions = 2, answers = 3 };

// The main window's commands and buttons, each run to its end on the one thread.
class ListCommands {
public:
    ListCommands(AppState& state, ShellPorts ports) : state_(state), ports_(ports) {}

    // A menu command or main-window button number; unknown numbers do nothing.
    void dispatch(int number);

    void newList();
    void openList();
    void saveList();
    void saveListAs(SaveType type);
    // Both false when the user cancelled the save prompt and nothing closed.
    bool closeList();
    bool quit();
    void sortList();
    void exchangeQuestionsAndAnswers();
    void listButton();
    void examButton();

    static FileRequest openRequest();
    static FileRequest saveRequest(SaveType type);

private:
    // The save prompt of Close List and Quit; false on Cancel.
    bool offerToSave();

    AppState& state_;
    ShellPorts ports_;
};

}  // namespace glossik
