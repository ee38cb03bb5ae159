#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "exam/exam_variants.h"
#include "files/card_exchange.h"
#include "files/list_file.h"
#include "session/app_state.h"
#include "base/ports.h"

namespace glossik {

struct FileFilter {
    Text label;           // "Glossik Files (*.GLK)"
    std::string pattern;  // "*.glk"
};

// What a file dialog is opened with; the first filter is the selected one.
struct FileRequest {
    Text title;
    std::vector<FileFilter> filters;
    std::string defaultExtension;  // added to a name typed without one
    std::string initialName;  // a whole path starts the dialog in its folder
    std::string startFolder;  // otherwise the dialog starts here; empty: its own choice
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
    // Asks nothing about an existing file: the list commands do.
    virtual FileChoice chooseToSave(const FileRequest& request) = 0;
};

// The modal document information of every open and save.
class DocumentInfo {
public:
    virtual ~DocumentInfo() = default;
    virtual void showDocumentInfo(const FileResult& result) = 0;
};

// What the commands leave to the window: the dialogs they open, the encoding of
// the list's texts and the end of the program.
class Launcher {
public:
    virtual ~Launcher() = default;
    virtual void startExam(const ExamVariant& variant) = 0;
    virtual void openNewCards() = 0;
    virtual void openModifyCards() = 0;
    virtual void openOverview() = 0;
    virtual void openLessonChoice() = 0;
    virtual void openLevelChoice() = 0;
    virtual void openPreferences() = 0;
    virtual void print() = 0;
    virtual void printPreview() = 0;
    virtual void showAbout() = 0;
    virtual void showHelp() = 0;
    // A list was read: its texts decide how they are shown.
    virtual void listLoaded() = 0;
    // No list, or a new one: texts are UTF-8.
    virtual void listEmptied() = 0;
    // Quit first closes the windows in which cards are typed and changed; each asks
    // about what was typed but not taken over. False when the user keeps one open.
    virtual bool closeEditingWindows() = 0;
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

enum class SaveType {
    list = 0,
    cards = 1,
    questions = 2,
    answers = 3,
    csv = 4,
    kvtml = 5,
    ankiText = 6
};

class ListCommands;

// The menus in the order of the menu bar; none for the main-window buttons that
// stand for no menu item.
enum class Menu { none, file, edit, examination, cards, specialExamination, help };

struct MenuTitle {
    Menu menu;
    TextKey title;
};

// The platform's standard key of a command of that meaning, where it has one
// (the window takes it from the desktop, so the menus show what users know).
enum class Shortcut { none, newDocument, open, close, save, saveAs, print, quit, preferences, help };

// One row of the command table. The window builds its menus from the rows in
// their order and wires each button to the row that it mirrors.
struct Command {
    int number;  // the QAction's objectName
    Menu menu;
    TextKey text;                          // the menu text; {}: the numbered text textNumber
    int button = 0;                        // the main-window button that runs it too, 0 for none
    void (*run)(ListCommands&) = nullptr;  // nullptr: shown, never run (the Edit menu)
    bool separatorBefore = false;
    bool neverGrayed = false;  // the command state leaves it alone
    int textNumber = 0;
    Shortcut shortcut = Shortcut::none;

    // Its QAction and button follow the command state.
    bool mirrored() const { return run != nullptr && !neverGrayed; }
};

// The main window's commands and buttons, each run to its end on the one thread.
class ListCommands {
public:
    ListCommands(AppState& state, ShellPorts ports) : state_(state), ports_(ports) {}

    // Every command in menu order, then the buttons of no menu item.
    static std::span<const Command> table();
    static std::span<const MenuTitle> menus();

    // Runs the row of a command or main-window button number; unknown numbers do nothing.
    void dispatch(int number);

    void newList();
    void openList();
    // Open List for a path already chosen, as when the program starts on a file.
    void openListFile(const std::string& path);
    // Both true when the list (or export) reached its file; false when the user
    // cancelled or the write failed, which the user has been told.
    bool saveList();
    bool saveListAs(SaveType type);
    // Both false when the user cancelled the save prompt and nothing closed.
    bool closeList();
    bool quit();
    void sortList();
    void exchangeQuestionsAndAnswers();
    void listButton();
    void examButton();

    static FileRequest openRequest();
    static FileRequest saveRequest(SaveType type);

    // The name Save As proposes for the list: its own file, an imported file's
    // name with ".glk", or "UNTITLED".
    std::string proposedListName() const;

private:
    // The save prompt of Close List and Quit; false on Cancel and when Yes did not
    // save, so nothing closes and no change is lost.
    bool offerToSave();
    // A path to save to, asking before an existing file is replaced; nullopt when
    // the user cancelled or the dialog failed (reported).
    std::optional<std::string> choosePathToSave(FileRequest request);
    bool writeList(const std::string& path);
    // The dialogs start where the user chose a file last.
    void rememberFolderOf(const std::string& path);
    void reportSaveFailure(const FileResult& result);
    // A CSV, KVTML or Anki file becomes a new list without a list file; a file that
    // cannot be read leaves everything as it was.
    void importListFile(const std::string& path, ExchangeFormat format);
    // false when the user kept the cards of a new-card dialog open after Close List.
    bool putAwayTypedCards();
    // What follows every open and import: the command state, the examination that
    // fits the list, the main window.
    void listOpened();

    AppState& state_;
    ShellPorts ports_;
};

}  // namespace glossik
