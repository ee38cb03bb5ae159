// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "exam/exam_variants.h"
#include "files/card_exchange.h"
#include "files/list_file.h"
#include "session/app_state.h"
#include "base/ports.h"

namespace glossik {

// The name of a list that no file backs yet, as the core keeps it; shown translated.
inline constexpr TextKey untitledListText = coreText("ListCommands", "UNTITLED");

struct FileFilter {
    Text label;           // "Glossik Files (*.GLK)"
    std::string pattern;  // "*.glk"
};

// What a file dialog is opened with; the first filter is the selected one. An initial
// name of untitledListText is shown in the user's language.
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

// What the commands must ask of the window: the examination and the new-card
// window they start, the encoding of the list's texts and the end of the program.
class Launcher {
public:
    virtual ~Launcher() = default;
    virtual void startExam(const ExamVariant& variant) = 0;
    // New List types its cards there.
    virtual void openNewCards() = 0;
    // A list was read: its texts decide how they are shown.
    virtual void listLoaded() = 0;
    // No list, or a new one: texts are UTF-8.
    virtual void listEmptied() = 0;
    // Quit first closes the windows in which cards are typed and changed; each asks
    // about what was typed but not taken over. False when the user keeps one open.
    virtual bool closeEditingWindows() = 0;
    // Undo or Redo put cards back or took them away: a window showing cards shows
    // them as they are now, and grays its command again.
    virtual void cardsRestored() = 0;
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
    ankiText = 6,
    history = 7  // the answers recorded for the list, as CSV
};

// The commands of the main window that have rules of their own, each run to its
// end on the one thread. The window opens the windows of the other commands itself.
class ListCommands {
public:
    ListCommands(AppState& state, ShellPorts ports) : state_(state), ports_(ports) {}

    // Whether dispatch runs something for that command or button number.
    static bool runs(int number);
    // Runs the command of that command or button number; other numbers do nothing.
    void dispatch(int number);

    // New List and Open List first close the open list as Close List does; Cancel at
    // its save prompt keeps everything.
    void newList();
    // Open List: the file dialog, then openList of the chosen path.
    void chooseAndOpenList();
    // Opens a path already chosen (the command line, a recent list, a dropped file):
    // closes the open list with its save prompt first, unless the file cannot be read.
    enum class Opened { list, failed, kept };
    Opened openList(const std::string& path);
    // The lists opened last, newest first; a file gone since shows grayed this once
    // and then leaves the list.
    struct RecentList {
        std::string path;
        bool exists;
    };
    std::vector<RecentList> recentLists();
    // A recent list that cannot be read (the reader says why) leaves the list.
    void openRecentList(const std::string& path);
    // Both true when the list (or export) reached its file; false when the user
    // cancelled or the write failed, which the user has been told.
    bool saveList();
    bool saveListAs(SaveType type);
    // Both false when the user cancelled the save prompt and nothing closed.
    bool closeList();
    bool quit();
    void sortList();
    void exchangeQuestionsAndAnswers();
    void undoChange();
    void redoChange();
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
    // What was written; nullopt after a failure, which the user has been told.
    std::optional<FileResult> writeList(const std::string& path);
    // The file the list is saved to and the one it was imported from; whoever shows
    // the list's name is told.
    void nameList(std::string file, std::string imported);
    // The dialogs start where the user chose a file last.
    void rememberFolderOf(const std::string& path);
    void reportSaveFailure(const FileResult& result);
    // A CSV, KVTML or Anki file becomes a new list without a list file; a file that
    // cannot be read leaves everything as it was.
    Opened importListFile(const std::string& path, ExchangeFormat format, std::string_view bytes);
    // Whether there is a list to close: one opened, typed or changed.
    bool listIsOpen() const;
    // Close List when there is a list; false when the user cancelled its save prompt.
    bool closeOpenList();
    // What follows every open and import: the command state, the examination that
    // fits the list, the main window.
    void listOpened(const std::string& path);
    // Puts the file first in Recent Lists, by its whole path, and keeps them.
    void rememberAsRecent(const std::string& path);
    void keepRecentLists();
    void cardsRestored();

    AppState& state_;
    ShellPorts ports_;
};

}  // namespace glossik
