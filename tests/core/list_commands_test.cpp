// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/list_commands.h"

#include <gtest/gtest.h>
#include <unistd.h>
#include <sys/stat.h>

#include <cstring>
#include <deque>
#include <filesystem>
#include <map>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <tuple>

#include "editing/modify_card.h"
#include "editing/new_card.h"
#include "editing/overview.h"
#include "editing/preferences.h"
#include "shell/recent_lists.h"
#include "exam_test_support.h"
#include "session/command_table.h"
#include "base/texts.h"
#include "support/fake_answer_log.h"
#include "support/fakes.h"
#include "support/files.h"

namespace glossik {
namespace {

using glossik::testing::FakeMessages;
using glossik::testing::FakeShellView;
using glossik::testing::FakeTone;
using glossik::testing::listOf;
using glossik::testing::readBytes;
using Outcome = FileChoice::Outcome;

// Runs ListCommands with fakes in place of the file dialogs, the document information, the
// launcher, the messages, the shell and the tone. A test first queues dialog choices and replies,
// then calls a command, then reads what the fakes noted, the AppState and the bytes of real files
// in a temporary folder. Choices and replies are used up in the order they were queued, so a test
// must queue them in the order the command will ask. The undo tests use UndoScene, which sets up
// the same parts with known cards and turns the lists into one text, so that two states can be
// compared.
class FakeFiles final : public FileChooser {
public:
    std::deque<FileChoice> choices;  // cancelled when the script runs out
    std::vector<FileRequest> opened, saved;
    FileChoice chooseToOpen(const FileRequest& r) override {
        opened.push_back(r);
        return next();
    }
    FileChoice chooseToSave(const FileRequest& r) override {
        saved.push_back(r);
        return next();
    }

private:
    // Opening and saving draw from one queue, so a test that does both queues its choices in the
    // order the dialogs appear. The front is copied before pop_front, which destroys it.
    FileChoice next() {
        if (choices.empty()) return {};
        FileChoice c = choices.front();
        choices.pop_front();
        return c;
    }
};

class FakeInfo final : public DocumentInfo {
public:
    // Every result is kept, so a test can tell that nothing was shown from something shown twice.
    std::vector<FileResult> shown;
    void showDocumentInfo(const FileResult& r) override { shown.push_back(r); }
};

// Notes each window and examination by the number of the command that opens it.
class FakeLauncher final : public Launcher {
public:
    std::vector<int> launched;
    std::vector<const ExamVariant*> exams;
    int loaded = 0, emptied = 0, quits = 0, restored = 0;
    // Set to true, it makes closeEditingWindows answer false, as when a window refuses to close.
    bool editingWindowStays = false;
    void startExam(const ExamVariant& v) override {
        launched.push_back(v.command);
        exams.push_back(&v);
    }
    void openNewCards() override { launched.push_back(cmd::newCards); }
    void listLoaded() override { ++loaded; }
    void listEmptied() override { ++emptied; }
    bool closeEditingWindows() override { return !editingWindowStays; }
    void quitProgram() override { ++quits; }
    void cardsRestored() override { ++restored; }
};

// An examination as the registry sees one: it enters itself when built and leaves when told to
// close. closed then tells whether a command really closed the examinations or stopped before
// that.
class OpenExam final : public RegisteredDialog {
public:
    explicit OpenExam(DialogRegistry& r, Messages& m) : registry(r), messages(m) {
        registry.registerDialog(this);
    }
    void destroyWindow() override {
        closed = true;
        // Leaving happens inside the call, so a caller that closes the dialogs one after the other
        // sees the registry's list shrink as it goes.
        registry.unregisterDialog(this, messages);
    }
    void cardsChanged(const Card*) override {}
    DialogRegistry& registry;
    Messages& messages;
    bool closed = false;
};

// A current-format list file of n cards and k known cards.
std::string listFileBytes(int n, int k) {
    // Tests also compare saved files with these bytes, so every line must be just what the program
    // writes, down to its CR LF.
    std::string bytes(testing::listFileHeader);
    // One numbering runs through both lists: with n = 2 and k = 1 the cards get 0 and 1 and the
    // known card gets 2.
    int id = 0;
    auto line = [&](const std::string& q) {
        bytes += q + "\tA" + q + "\tL1\t-\t0\t" + std::to_string(id++) + "\r\n";
    };
    for (int i = 0; i < n; ++i) line("q" + std::to_string(i));
    // The empty line ends the cards and begins the known ones; it is written even when k is 0.
    bytes += "\r\n";
    for (int i = 0; i < k; ++i) line("known" + std::to_string(i));
    return bytes;
}

class ListCommandsTest : public ::testing::Test {
protected:
    // Quit writes the preferences: keep them in the case's own folder.
    ListCommandsTest() {
        applyStartState(state.commands);
        state.prefsFile = (dir / "prefs").string();
    }
    ~ListCommandsTest() override { std::filesystem::remove_all(dir); }

    // The name comes from the counts, so a second call with the same counts rewrites the same file
    // and other counts give another one. The stream is a temporary and is closed at the end of its
    // statement, before the path is handed out.
    std::string writeList(int n, int k) {
        const auto path = dir / ("list" + std::to_string(n) + "_" + std::to_string(k) + ".glk");
        std::ofstream(path, std::ios::binary) << listFileBytes(n, k);
        return path.string();
    }
    // The path matters only with Outcome::chosen; for a cancelled or failed dialog it stays empty.
    void choose(Outcome outcome, std::string path = {}) {
        files.choices.push_back({outcome, path});
    }

    // The process number and the test's name keep tests that run at the same time out of each
    // other's folders. As a member initializer this runs before the constructor's body, which
    // already needs dir for the preferences file.
    std::filesystem::path dir = [] {
        auto d = std::filesystem::temp_directory_path() /
                 ("glossik_list_commands_" + std::to_string(::getpid()) + "_" +
                  std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::create_directories(d);
        return d;
    }();
    AppState state;
    FakeMessages messages;
    FakeShellView shell;
    FakeFiles files;
    FakeInfo info;
    FakeLauncher launcher;
    FakeTone tone;
    // Declared last, so it is built after the state and the fakes it is given and destroyed before
    // them.
    ListCommands commands{state, {messages, shell, files, info, launcher, tone}};
};

TEST_F(ListCommandsTest, FileDialogsAskWithTheirTitlesFiltersAndNames) {
    const FileRequest open = ListCommands::openRequest();
    EXPECT_EQ(open.title.english(), "Open a list:");
    const std::vector<std::pair<std::string, std::string>> openFilters = {
        {"All supported files", "*.glk *.txt *.csv *.tsv *.kvtml"},
        {"Glossik Files (*.GLK)", "*.glk"},   {"Text Files (*.TXT)", "*.txt"},
        {"CSV Files (*.CSV)", "*.csv *.tsv"}, {"KVTML Files (*.KVTML)", "*.kvtml"},
        {"Anki Text Files (*.TXT)", "*.txt"}, {"All files (*)", "*"}};
    // An assertion that stops the test, because the loop below indexes both lists by this size.
    ASSERT_EQ(open.filters.size(), openFilters.size());
    for (std::size_t i = 0; i < openFilters.size(); ++i) {
        EXPECT_EQ(open.filters[i].label.english(), openFilters[i].first);
        EXPECT_EQ(open.filters[i].pattern, openFilters[i].second);
    }
    EXPECT_EQ(open.defaultExtension, "glk");
    EXPECT_EQ(open.initialName, "");

    struct Case {
        SaveType type;
        const char *title, *filter, *pattern, *extension, *initial;
    };
    // Only saving the list proposes a name; the exports leave it empty. csv, kvtml and ankiText
    // each have a label of their own, while cards, questions and answers share one request.
    const Case cases[] = {
        {SaveType::list, "Save this file as:", "Glossik-File", "*.glk", "glk", "UNTITLED"},
        {SaveType::cards, "Export this file as:", "Text-datei", "*.txt", "txt", ""},
        {SaveType::questions, "Export this file as:", "Text-datei", "*.txt", "txt", ""},
        {SaveType::answers, "Export this file as:", "Text-datei", "*.txt", "txt", ""},
        {SaveType::csv, "Export this file as:", "CSV Files", "*.csv", "csv", ""},
        {SaveType::kvtml, "Export this file as:", "KVTML Files", "*.kvtml", "kvtml", ""},
        {SaveType::ankiText, "Export this file as:", "Anki Text Files", "*.txt", "txt", ""},
    };
    for (const auto& c : cases) {
        const FileRequest r = ListCommands::saveRequest(c.type);
        EXPECT_EQ(r.title.english(), c.title);
        ASSERT_EQ(r.filters.size(), 2u);
        EXPECT_EQ(r.filters[0].label.english(), c.filter);
        EXPECT_EQ(r.filters[0].pattern, c.pattern);
        EXPECT_EQ(r.filters[1].label.english(), "All files (*)");
        EXPECT_EQ(r.filters[1].pattern, "*");
        EXPECT_EQ(r.defaultExtension, c.extension);
        EXPECT_EQ(r.initialName, c.initial);
    }
}

// Cancelling is the user's own decision and needs no message, but a dialog that could not be shown
// would otherwise look like a button that does nothing. Either way the list name and the Open
// command stay as they were.
TEST_F(ListCommandsTest, OpenDialogCancelledSaysNothingFailedSaysText111) {
    choose(Outcome::cancelled);
    commands.chooseAndOpenList();
    EXPECT_TRUE(messages.boxes.empty());
    choose(Outcome::failed);
    commands.chooseAndOpenList();
    EXPECT_EQ(messages.texts(), std::vector<std::string>{std::string(*findText(111))});
    EXPECT_TRUE(info.shown.empty());
    EXPECT_EQ(state.currentFileName, "UNTITLED");
    EXPECT_TRUE(state.commands.command(cmd::openList));
}

TEST_F(ListCommandsTest, OpenStartsTheExaminationThatFitsTheList) {
    struct Case {
        int n, k;
        std::vector<int> launched;
        bool examOnOpen = true;
    };
    // The rows sit on the edges of the rule: from 21 cards the systematic examination starts, from
    // 4 to 20 the one in order, and with 3 or fewer none. Five known cards do not stand in for
    // cards of the list.
    const std::vector<Case> cases = {
        {25, 0, {cmd::systematicExam}},
        {21, 0, {cmd::systematicExam}},
        {20, 0, {cmd::orderExam}},
        {15, 0, {cmd::orderExam}},
        {4, 0, {cmd::orderExam}},
        {3, 0, {}},
        {0, 5, {}},
        // The preference turned off: the list opens and waits.
        {25, 0, {}, false},
        {15, 0, {}, false},
    };
    for (const auto& c : cases) {
        // Every row gets its own state, launcher and information fake, so nothing is open yet and
        // the counts below start at zero.
        AppState fresh;
        fresh.prefsFile = state.prefsFile;  // the lists opened are kept beside it
        fresh.settings.examOnOpen = c.examOnOpen;
        FakeLauncher launched;
        FakeInfo shown;
        ListCommands open(fresh, {messages, shell, files, shown, launched, tone});
        const std::string path = writeList(c.n, c.k);
        choose(Outcome::chosen, path);
        open.chooseAndOpenList();
        EXPECT_EQ(launched.launched, c.launched) << c.n;
        ASSERT_EQ(shown.shown.size(), 1u);
        EXPECT_EQ(shown.shown[0].cardCount, c.n);
        EXPECT_EQ(shown.shown[0].knownCount, c.k);
        EXPECT_EQ(fresh.currentFileName, path);
        EXPECT_EQ(launched.loaded, 1);
        // Enabling a command and starting it have different limits. With 15 cards the systematic
        // examination is enabled, as 15 is more than 10, yet opening such a list starts the
        // examination in order.
        EXPECT_EQ(fresh.commands.command(cmd::systematicExam), c.n > 10);
        EXPECT_EQ(fresh.commands.command(cmd::knownWordsExam), c.k > 0);
    }
    EXPECT_TRUE(messages.boxes.empty());
}

// The file is read before anything in the program is changed. A failure therefore leaves the name,
// the commands and the window as they were: Close List stays grayed and nothing is redrawn.
TEST_F(ListCommandsTest, UnreadableFileChangesNothing) {
    choose(Outcome::chosen, (dir / "missing.glk").string());
    commands.chooseAndOpenList();
    EXPECT_TRUE(info.shown.empty());
    EXPECT_EQ(state.currentFileName, "UNTITLED");
    EXPECT_TRUE(state.commands.command(cmd::openList));
    EXPECT_FALSE(state.commands.command(cmd::closeList));
    EXPECT_EQ(shell.refreshes, 0);
}

// The first save goes through the dialog because the list is still UNTITLED. The name chosen there
// becomes the list's own, which is what lets the second save write without asking.
TEST_F(ListCommandsTest, SaveAsksForANameOnceThenWritesToIt) {
    listOf(state.store, state.store.allCards, {{"dog", "Hund"}});
    const std::string path = (dir / "saved.glk").string();
    choose(Outcome::chosen, path);
    commands.saveList();
    ASSERT_EQ(files.saved.size(), 1u);
    EXPECT_EQ(files.saved[0].initialName, "UNTITLED");
    EXPECT_EQ(state.currentFileName, path);
    ASSERT_EQ(info.shown.size(), 1u);
    EXPECT_EQ(info.shown[0].status, 0);
    EXPECT_FALSE(state.store.listModified());

    // With the file gone, finding it again further down proves that the second save really wrote
    // it, although nothing had changed in the list.
    std::filesystem::remove(path);
    commands.saveList();
    EXPECT_EQ(files.saved.size(), 1u);  // no second dialog
    EXPECT_EQ(info.shown.size(), 1u);   // and no document information: a note says it
    ASSERT_FALSE(shell.notes.empty());
    // The note gives the file name without its folder.
    EXPECT_EQ(shell.notes.back(), "Saved 1 cards to saved.glk");
    EXPECT_TRUE(std::filesystem::exists(path));
    EXPECT_TRUE(messages.boxes.empty());
}

// Whoever shows the list's name hears of every new one, with the name already in place.
TEST_F(ListCommandsTest, OpenSaveAsAndCloseTellTheStoresObserverTheNewName) {
    // Notes the name and the change mark at the moment of each call. Reading them only after the
    // command would not show whether the notice came too early, with the old name still in place.
    struct NameObserver final : ListObserver {
        const AppState* state = nullptr;
        std::vector<std::pair<std::string, bool>> seen;
        void listChanged() override {
            seen.emplace_back(state->currentFileName, state->store.listModified());
        }
    } names;
    names.state = &state;
    state.store.observe(&names);
    const std::string opened = writeList(2, 0);
    choose(Outcome::chosen, opened);
    commands.chooseAndOpenList();
    ASSERT_FALSE(names.seen.empty());
    // Only the last notice is compared, since one command may send several on its way.
    EXPECT_EQ(names.seen.back(), std::make_pair(opened, false));
    const std::string saved = (dir / "saved.glk").string();
    choose(Outcome::chosen, saved);
    commands.saveListAs(SaveType::list);
    EXPECT_EQ(names.seen.back(), std::make_pair(saved, false));
    commands.closeList();
    EXPECT_EQ(names.seen.back(), std::make_pair(std::string("UNTITLED"), false));
    // names ends with this test body while the store lives on in the fixture, so the store must
    // let go of the pointer first.
    state.store.unobserve(&names);
}

TEST_F(ListCommandsTest, TheListsLanguagesFollowItToTheFileItIsSavedAs) {
    struct Case {
        const char* what;
        std::string current, imported;  // the list's names before Save As
    };
    const Case cases[] = {
        {"a new list", "UNTITLED", ""},
        {"an imported list", "UNTITLED", (dir / "words.csv").string()},
        {"a list file", (dir / "old.glk").string(), ""},
    };
    // All rows share one state: the languages are cleared at the start of a round and the store is
    // closed at its end, so the next row finds neither.
    for (const Case& c : cases) {
        state.settings.listLanguages.clear();
        state.currentFileName = c.current;
        state.importedFileName = c.imported;
        listOf(state.store, state.store.allCards, {{"chat", "Katze"}});
        // The key is the imported file's name if there is one, else the current name. An imported
        // list is UNTITLED, so by its current name alone it would share its languages with every
        // other new list.
        const std::string before = listSettingsKey(state);
        EXPECT_EQ(before, c.imported.empty() ? c.current : c.imported) << c.what;
        state.settings.listLanguages[before] = {"fr_FR", "de_DE"};
        // Each row saves under a name of its own, so no question about replacing a file comes in
        // between.
        const std::string saved = (dir / (std::string(c.what) + ".glk")).string();
        choose(Outcome::chosen, saved);
        ASSERT_TRUE(commands.saveListAs(SaveType::list)) << c.what;
        // The whole map is compared, not just the new key: the languages are moved, and an entry
        // left under the old name would fail here.
        EXPECT_EQ(state.settings.listLanguages,
                  (std::map<std::string, ListLanguages>{{saved, {"fr_FR", "de_DE"}}}))
            << c.what;
        state.store.closeCardStore();
    }
}

// The message joins the general text, the path and the system's reason. Name and change mark must
// survive the failure: with the new name in place, a later Save would go to a file that was never
// written, and without the mark, closing would drop the cards unasked.
TEST_F(ListCommandsTest, FailedWriteSaysWhyAndWhereAndKeepsTheOldName) {
    listOf(state.store, state.store.allCards, {{"dog", "Hund"}});
    const std::string path = (dir / "no" / "such" / "folder.glk").string();
    choose(Outcome::chosen, path);
    EXPECT_FALSE(commands.saveListAs(SaveType::list));
    ASSERT_EQ(messages.boxes.size(), 1u);
    EXPECT_EQ(messages.boxes[0].text,
              std::string(*findText(131)) + "\n\n" + path + "\nNo such file or directory");
    EXPECT_EQ(state.currentFileName, "UNTITLED");
    EXPECT_TRUE(info.shown.empty());  // no document information of an empty result
    EXPECT_TRUE(state.store.listModified());

    // An export says why too.
    const std::string text = (dir / "gone" / "cards.txt").string();
    choose(Outcome::chosen, text);
    EXPECT_FALSE(commands.saveListAs(SaveType::cards));
    EXPECT_EQ(messages.boxes.back().text,
              std::string(*findText(131)) + "\n\n" + text + "\nNo such file or directory");

    // Here the dialog itself fails, so there is no path to name and text 131 stands alone.
    choose(Outcome::failed);
    commands.saveListAs(SaveType::cards);
    EXPECT_EQ(messages.boxes.back().text, *findText(131));
    EXPECT_TRUE(info.shown.empty());
}

TEST_F(ListCommandsTest, SavingOverAnExistingFileAsksFirst) {
    listOf(state.store, state.store.allCards, {{"dog", "Hund"}});
    const std::string existing = writeList(1, 0), other = (dir / "other.glk").string();
    const std::string before = readBytes(existing);
    // No returns to the dialog with the name chosen; another name saves without a question.
    choose(Outcome::chosen, existing);
    choose(Outcome::chosen, other);
    // One reply is enough: the second choice names a file that does not exist and raises no
    // question.
    messages.replies = {Reply::no};
    EXPECT_TRUE(commands.saveListAs(SaveType::list));
    ASSERT_EQ(messages.questions.size(), 1u);
    EXPECT_EQ(messages.questions[0], std::string(*findText(replaceFileText)) + "\n\n" + existing);
    ASSERT_EQ(files.saved.size(), 2u);
    // The dialog comes back with the refused name filled in, so the user can alter it instead of
    // typing it again.
    EXPECT_EQ(files.saved[1].initialName, existing);
    EXPECT_EQ(readBytes(existing), before);
    EXPECT_EQ(state.currentFileName, other);

    // Yes replaces it; exports ask the same.
    choose(Outcome::chosen, existing);
    messages.replies = {Reply::yes};
    EXPECT_TRUE(commands.saveListAs(SaveType::list));
    EXPECT_NE(readBytes(existing), before);
    choose(Outcome::chosen, existing);
    messages.replies = {Reply::no};
    EXPECT_FALSE(commands.saveListAs(SaveType::answers));  // the script cancels the dialog next
    // One question for each of the three tries at the existing file: No, Yes and No. The last No
    // leads back to the dialog, whose script is empty, so the export ends as cancelled.
    EXPECT_EQ(messages.questions.size(), 3u);
    EXPECT_EQ(state.currentFileName, existing);
}

TEST_F(ListCommandsTest, ImportedTextIsNeverOverwrittenSaveProposesAListFileBesideIt) {
    const auto text = dir / "words.txt";
    std::ofstream(text, std::ios::binary) << "dog\tHund\r\ncat\tKatze\r\n";
    choose(Outcome::chosen, text.string());
    commands.chooseAndOpenList();
    ASSERT_EQ(state.store.allCards.countCards(), 2);
    EXPECT_EQ(state.currentFileName, "UNTITLED");
    EXPECT_EQ(commands.proposedListName(), (dir / "words.glk").string());

    // Save asks for a name; cancelled, nothing is written.
    commands.saveList();
    ASSERT_EQ(files.saved.size(), 1u);
    EXPECT_EQ(files.saved[0].initialName, (dir / "words.glk").string());
    EXPECT_EQ(readBytes(text), "dog\tHund\r\ncat\tKatze\r\n");

    choose(Outcome::chosen, (dir / "words.glk").string());
    EXPECT_TRUE(commands.saveList());
    EXPECT_EQ(state.currentFileName, (dir / "words.glk").string());
    EXPECT_EQ(readBytes(text), "dog\tHund\r\ncat\tKatze\r\n");
    // The first byte is enough to tell a list file from the text it came from, which begins with a
    // letter.
    EXPECT_EQ(readBytes(dir / "words.glk")[0], '\x7f');
    // From now on the list file is the list's own, and Save As proposes it.
    EXPECT_EQ(commands.proposedListName(), (dir / "words.glk").string());

    // A list file stays its own file.
    commands.closeList();
    // Closing forgets the imported name too; otherwise the next new list would be proposed as
    // words.glk.
    EXPECT_EQ(commands.proposedListName(), "UNTITLED");
    const std::string list = writeList(2, 0);
    choose(Outcome::chosen, list);
    commands.chooseAndOpenList();
    EXPECT_EQ(state.currentFileName, list);
}

TEST_F(ListCommandsTest, ImportsBecomeANewListAndTheSourceIsNeverWritten) {
    // The same content in three formats, so that one set of checks fits all. Each has a card with
    // the lesson Tiere, a card whose question contains a comma, and the entry "lonely", which has
    // no answer and is skipped. The CSV needs quotes around the comma, and in the Anki text the
    // tags in c<b>a</b>t must go to leave "cat".
    const struct {
        const char* name;
        std::string bytes;
        const char* version;
    } files_[] = {
        {"from_csv.csv", "Hund,dog,Tiere\n\"Katze, die\",cat\nlonely\n", "CSV"},
        {"from_kvtml.kvtml",
         "<?xml version=\"1.0\"?>\n<kvtml version=\"2.0\"><entries><entry id=\"0\">"
         "<translation id=\"0\"><text>Hund</text></translation><translation id=\"1\">"
         "<text>dog</text></translation></entry><entry id=\"1\"><translation id=\"0\">"
         "<text>Katze, die</text></translation><translation id=\"1\"><text>cat</text>"
         "</translation></entry><entry id=\"2\"><translation id=\"0\"><text>lonely</text>"
         "</translation></entry></entries><lessons><container><name>Tiere</name>"
         "<entry id=\"0\"/></container></lessons></kvtml>\n",
         "KVTML 2"},
        // Anki's export ends in .txt: its header lines tell it from plain text.
        {"from_anki.txt",
         "#separator:tab\n#html:true\n#tags column:3\nHund\tdog\tTiere\n"
         "Katze, die\tc<b>a</b>t\t\nlonely\n",
         "Anki text"},
    };
    for (const auto& f : files_) {
        SCOPED_TRACE(f.name);
        const auto path = dir / f.name;
        std::ofstream(path, std::ios::binary) << f.bytes;
        choose(Outcome::chosen, path.string());
        commands.chooseAndOpenList();
        ASSERT_EQ(state.store.allCards.countCards(), 2);
        EXPECT_EQ(state.store.allCards.cardAt(0)->lesson, "Tiere");
        EXPECT_EQ(state.store.allCards.cardAt(1)->question, "Katze, die");
        EXPECT_EQ(state.store.allCards.cardAt(1)->answer, "cat");
        ASSERT_EQ(messages.boxes.size(), 1u);
        EXPECT_EQ(messages.boxes[0].kind, BoxKind::information);
        // Two cards read, no text cut, one row skipped: the skipped row is "lonely".
        EXPECT_EQ(messages.boxes[0].text,
                  loadText(importSummaryText) + "\n" + loadText(cardsReadText) + " 2\n" +
                      loadText(textsCutText) + " 0\n" + loadText(rowsSkippedText) + " 1");
        ASSERT_EQ(info.shown.size(), 1u);
        EXPECT_EQ(info.shown[0].versionText, f.version);
        EXPECT_EQ(info.shown[0].cardCount, 2);
        EXPECT_EQ(launcher.loaded, 1);
        EXPECT_EQ(state.currentFileName, "UNTITLED");
        EXPECT_TRUE(state.commands.command(cmd::exportKvtml));

        // Save asks for a list file beside it and leaves the source as it was.
        const auto glk = std::filesystem::path(path).replace_extension(".glk");
        choose(Outcome::chosen, glk.string());
        EXPECT_TRUE(commands.saveList());
        // files.saved is not cleared between the rounds, so only the last request belongs to this
        // one.
        EXPECT_EQ(files.saved.back().initialName, glk.string());
        EXPECT_EQ(readBytes(path), f.bytes);
        EXPECT_EQ(readBytes(glk)[0], '\x7f');

        // The rounds share one state. Without closing, the next open would find this list still
        // there, and without clearing, the counts of boxes and results would add up.
        commands.closeList();
        messages.boxes.clear();
        info.shown.clear();
        launcher.loaded = 0;
    }
}

TEST_F(ListCommandsTest, AMalformedImportNamesItsLineAndChangesNoList) {
    // Cards of a new-card dialog left open after Close List stay, without a prompt.
    commands.closeList();
    listOf(state.store, state.store.allCards, {{"dog", "Hund"}});
    const auto csv = dir / "broken.csv";
    std::ofstream(csv, std::ios::binary) << "a,b\n\"c,d\ne,f\n";
    const auto kvtml = dir / "broken.kvtml";
    std::ofstream(kvtml, std::ios::binary) << "<kvtml version=\"2.0\">\n<entries>\n</kvtml>\n";
    for (const auto& [path, text, line] :
         {std::tuple{csv, unclosedQuoteText, "2."}, std::tuple{kvtml, brokenXmlText, "3."}}) {
        messages.boxes.clear();
        choose(Outcome::chosen, path.string());
        commands.chooseAndOpenList();
        ASSERT_EQ(messages.boxes.size(), 1u);
        EXPECT_EQ(messages.boxes[0].kind, BoxKind::error);
        EXPECT_EQ(messages.boxes[0].text, loadText(text) + " " + line);
        // No save question either, although an unsaved card is there: the file is read first, and
        // only one that can be read makes the old list give way.
        EXPECT_TRUE(messages.questions.empty());
        ASSERT_EQ(state.store.allCards.countCards(), 1);
        EXPECT_EQ(state.store.allCards.cardAt(0)->question, "dog");
        EXPECT_TRUE(info.shown.empty());
        EXPECT_EQ(launcher.loaded, 0);
        EXPECT_TRUE(state.commands.command(cmd::openList));
    }
}

// Bytes that are no text, under the name of a format or with a NUL in a field, are
// refused as the list reader refuses them, before any card is made.
TEST_F(ListCommandsTest, WhatIsNoTextIsRefusedByEveryImportAndChangesNoList) {
    commands.closeList();
    listOf(state.store, state.store.allCards, {{"dog", "Hund"}});
    // The lengths are given because the bytes contain NULs, at which a plain literal would end.
    // The #separator line makes notes.txt pass as an Anki text, so that the same refusal is tested
    // in that reader as well.
    const std::pair<const char*, std::string> noText[] = {
        {"image.csv", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)},
        {"words.tsv", std::string("Hund\td\0og\n", 11)},
        {"notes.txt", std::string("#separator:tab\nHund\td\0og\n", 26)},
        {"image.kvtml", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)},
    };
    for (const auto& [name, bytes] : noText) {
        messages.boxes.clear();
        const auto path = dir / name;
        std::ofstream(path, std::ios::binary) << bytes;
        choose(Outcome::chosen, path.string());
        commands.chooseAndOpenList();
        // All four get the same single text, whichever reader the name led to.
        EXPECT_EQ(messages.texts(), std::vector<std::string>{loadText(notListOrTextText)}) << name;
        EXPECT_TRUE(messages.questions.empty());
        ASSERT_EQ(state.store.allCards.countCards(), 1);
        EXPECT_EQ(state.store.allCards.cardAt(0)->question, "dog");
        EXPECT_EQ(launcher.loaded, 0);
    }
}

TEST_F(ListCommandsTest, ExportsWriteTheirFileAndKeepTheListName) {
    listOf(state.store, state.store.allCards, {{"dog", "Hund"}});
    for (SaveType type : {SaveType::cards, SaveType::questions, SaveType::answers, SaveType::csv,
                          SaveType::kvtml, SaveType::ankiText}) {
        // The number of the type keeps the file names apart, so no export meets the file of the
        // one before and asks about replacing it.
        const auto path = dir / ("export" + std::to_string(static_cast<int>(type)) + ".txt");
        choose(Outcome::chosen, path.string());
        commands.saveListAs(type);
        EXPECT_FALSE(readBytes(path).empty()) << path;
    }
    // An export is a copy in another format. Had it become the list's file, the next Save would
    // write the list over it.
    EXPECT_EQ(state.currentFileName, "UNTITLED");
    EXPECT_TRUE(info.shown.empty());
    EXPECT_TRUE(messages.boxes.empty());
}

TEST_F(ListCommandsTest, CloseListPromptsOnlyForChangesAndCancelKeepsTheList) {
    // Close List has to be enabled at the start, or its staying enabled after Cancel and being
    // grayed after Yes would prove nothing.
    applyOpenListState(state.commands, 1, 0);
    const auto named = dir / "named.glk";
    // The list has a name but no file yet, so the file found after Yes can only come from this
    // save.
    state.currentFileName = named.string();
    listOf(state.store, state.store.allCards, {{"dog", "Hund"}});

    messages.replies = {Reply::cancel};
    EXPECT_FALSE(commands.closeList());
    EXPECT_EQ(messages.questions.size(), 1u);
    EXPECT_EQ(messages.questions[0], *findText(137));
    EXPECT_EQ(state.store.allCards.countCards(), 1);
    EXPECT_TRUE(state.commands.command(cmd::closeList));

    // Yes saves a named list to its own file, without a dialog, and then closes.
    messages.replies = {Reply::yes};
    EXPECT_TRUE(commands.closeList());
    EXPECT_TRUE(files.saved.empty());
    EXPECT_EQ(readBytes(named)[0], '\x7f');
    EXPECT_TRUE(info.shown.empty());
    EXPECT_EQ(state.store.allCards.countCards(), 0);
    EXPECT_FALSE(state.store.listModified());
    EXPECT_EQ(state.currentFileName, "UNTITLED");
    EXPECT_FALSE(state.commands.command(cmd::closeList));
    EXPECT_TRUE(state.commands.command(cmd::openList));
    EXPECT_EQ(launcher.emptied, 1);
    EXPECT_EQ(shell.refreshes, 1);

    commands.closeList();  // nothing changed: no prompt
    // Still the two questions from Cancel and Yes: the emptied list is unchanged, so the third
    // close asked nothing.
    EXPECT_EQ(messages.questions.size(), 2u);
}

TEST_F(ListCommandsTest, SavePromptKeepsEverythingWhenTheSaveDoesNotHappen) {
    // Untitled: Yes asks for a name; a cancelled dialog, a refused replace or a failed
    // write keeps the list, for Close List and Quit alike.
    struct Case {
        const char* what;
        std::vector<Reply> replies;  // the save prompt's, then any replace question's
        std::optional<std::string> chosen;
    };
    const std::string existing = writeList(1, 0);
    const Case cases[] = {
        {"cancelled", {Reply::yes}, std::nullopt},
        {"write failed", {Reply::yes}, (dir / "missing" / "x.glk").string()},
        {"replace refused", {Reply::yes, Reply::no}, existing},
    };
    listOf(state.store, state.store.allCards, {{"dog", "Hund"}});
    applyCardEnteredState(state.commands, 1);
    for (const Case& c : cases) {
        // Close List and Quit are tried on the same list one after the other. That works only
        // because each failed save leaves everything in place for the next round.
        for (bool quitting : {false, true}) {
            messages.replies.assign(c.replies.begin(), c.replies.end());
            if (c.chosen) choose(Outcome::chosen, *c.chosen);
            EXPECT_FALSE(quitting ? commands.quit() : commands.closeList()) << c.what;
            EXPECT_EQ(state.store.allCards.countCards(), 1) << c.what;
            EXPECT_TRUE(state.store.listModified()) << c.what;
            EXPECT_TRUE(state.commands.command(cmd::closeList)) << c.what;
            EXPECT_EQ(launcher.quits, 0) << c.what;
            // A choice left over from this round would otherwise answer the dialog of the next.
            files.choices.clear();
        }
    }
    // The refused replacement did not touch the file, which still has its first bytes.
    EXPECT_EQ(readBytes(existing), listFileBytes(1, 0));
    EXPECT_TRUE(info.shown.empty());

    // A save that works lets Quit end.
    messages.replies = {Reply::yes};
    choose(Outcome::chosen, (dir / "kept.glk").string());
    EXPECT_TRUE(commands.quit());
    EXPECT_EQ(launcher.quits, 1);
    EXPECT_EQ(readBytes(dir / "kept.glk").substr(0, 1), "\x7f");
}

TEST_F(ListCommandsTest, OpenAfterCardsTypedPastCloseListPutsThemAwayFirst) {
    // A new-card dialog left open after Close List took two cards.
    commands.closeList();
    listOf(state.store, state.store.allCards, {{"dog", "Hund"}, {"cat", "Katze"}});
    const std::string path = writeList(2, 0);

    choose(Outcome::chosen, path);
    messages.replies = {Reply::cancel};
    commands.chooseAndOpenList();
    // The question comes although Close List ran before: cards added since then count as unsaved
    // changes like any others.
    EXPECT_EQ(messages.questions, std::vector<std::string>{std::string(*findText(137))});
    EXPECT_EQ(state.store.allCards.countCards(), 2);
    EXPECT_EQ(state.store.allCards.cardAt(0)->question, "dog");
    EXPECT_TRUE(info.shown.empty());

    choose(Outcome::chosen, path);
    messages.replies = {Reply::no};
    commands.chooseAndOpenList();
    // Two cards were typed and two are in the file, so the count alone cannot tell them apart; the
    // question "q0" below shows they are the file's.
    ASSERT_EQ(state.store.allCards.countCards(), 2);  // the file's cards alone
    EXPECT_EQ(state.store.allCards.cardAt(0)->question, "q0");
    EXPECT_EQ(state.currentFileName, path);
}

// Open List and New List close an open list as Close List does before anything else;
// Cancel at its save prompt keeps the list, its name and its change mark.
TEST_F(ListCommandsTest, OpenAndNewListCloseTheOpenListFirst) {
    // replies is empty where no question may come, and closes says whether the first list has to
    // be gone afterwards.
    struct Case {
        const char* what;
        bool open;  // Open List of another file, else New List
        bool changed;
        std::vector<Reply> replies;
        bool closes;
    };
    const Case cases[] = {
        {"open, cancelled", true, true, {Reply::cancel}, false},
        {"open, not saved", true, true, {Reply::no}, true},
        {"open, unchanged", true, false, {}, true},
        {"new, cancelled", false, true, {Reply::cancel}, false},
        {"new, saved", false, true, {Reply::yes}, true},
        {"new, unchanged", false, false, {}, true},
    };
    const std::string other = writeList(2, 0);
    for (const Case& c : cases) {
        AppState fresh;
        fresh.prefsFile = state.prefsFile;  // the lists opened are kept beside it
        applyStartState(fresh.commands);
        FakeMessages asked;
        FakeLauncher launched;
        FakeInfo shown;
        ListCommands run(fresh, {asked, shell, files, shown, launched, tone});
        // Written anew in every round, because the row "new, saved" saves over this file.
        const std::string first = writeList(5, 1);
        run.openList(first);
        OpenExam exam(fresh.dialogs, asked);
        fresh.store.setListModified(c.changed);
        asked.replies.assign(c.replies.begin(), c.replies.end());
        // Opening the first list may have launched an examination of its own; only what the
        // command under test launches shall count.
        launched.launched.clear();
        if (c.open) {
            choose(Outcome::chosen, other);
            run.chooseAndOpenList();
        } else {
            run.newList();
        }
        // A changed list asks exactly once. Asking again in the middle of the command would show
        // up here.
        EXPECT_EQ(asked.questions.size(), c.changed ? 1u : 0u) << c.what;
        EXPECT_EQ(exam.closed, c.closes) << c.what;
        if (!c.closes) {
            EXPECT_EQ(fresh.currentFileName, first) << c.what;
            EXPECT_EQ(fresh.store.allCards.countCards(), 5) << c.what;
            EXPECT_TRUE(fresh.store.listModified()) << c.what;
            EXPECT_TRUE(launched.launched.empty()) << c.what;
            continue;
        }
        EXPECT_EQ(fresh.currentFileName, c.open ? other : "UNTITLED") << c.what;
        EXPECT_EQ(fresh.store.allCards.countCards(), c.open ? 2 : 0) << c.what;
        // The first list has one known card and neither follow-up has any, so a zero proves that
        // the known cards were put away too.
        EXPECT_EQ(fresh.store.knownCards.countCards(), 0) << c.what;
        EXPECT_FALSE(fresh.store.listModified()) << c.what;
        if (!c.open) {
            EXPECT_EQ(launched.launched, std::vector<int>{cmd::newCards}) << c.what;
        }
        files.choices.clear();
    }
}

// Two are registered, because closing takes each out of the registry: a loop that lost its place
// in the shrinking list would leave the second one open.
TEST_F(ListCommandsTest, CloseListClosesEveryExamination) {
    OpenExam first(state.dialogs, messages), second(state.dialogs, messages);
    commands.closeList();
    EXPECT_TRUE(first.closed);
    EXPECT_TRUE(second.closed);
    EXPECT_TRUE(state.dialogs.dialogs().empty());
    EXPECT_FALSE(state.commands.command(cmd::orderExam));
}

TEST_F(ListCommandsTest, PrefsThatCannotBeWrittenAreReportedOnceAndQuitStillEnds) {
    // A plain file stands where the folder of the preferences would have to be, so they cannot be
    // written there whatever the permissions.
    std::ofstream(dir / "file") << "in the way";
    state.prefsFile = (dir / "file" / "prefs").string();
    state.settings.prefsChanged = true;
    // Quit returns true in spite of the failure: a user who cannot save the preferences must still
    // be able to leave the program.
    EXPECT_TRUE(commands.quit());
    EXPECT_EQ(messages.texts(), std::vector<std::string>{std::string(*findText(prefsNotSavedText)) +
                                                         " " + state.prefsFile});
    EXPECT_EQ(messages.boxes.front().kind, BoxKind::error);
    EXPECT_EQ(launcher.quits, 1);

    // Written, they say nothing.
    messages.boxes.clear();
    state.prefsFile = (dir / "prefs").string();
    EXPECT_TRUE(commands.quit());
    EXPECT_TRUE(messages.boxes.empty());
    // The preferences are written on this second try, so the failed one did not make them pass for
    // saved.
    EXPECT_EQ(readBytes(dir / "prefs"), "0,5,0,1,0,\r\n");
}

TEST_F(ListCommandsTest, QuitEndsOnlyWhenTheUserDoesNotCancel) {
    listOf(state.store, state.store.allCards, {{"dog", "Hund"}});
    // Two replies for two calls: Cancel stops the first Quit, No lets the second end without
    // saving.
    messages.replies = {Reply::cancel, Reply::no};
    EXPECT_FALSE(commands.quit());
    EXPECT_EQ(launcher.quits, 0);
    EXPECT_TRUE(commands.quit());
    EXPECT_EQ(launcher.quits, 1);
    EXPECT_TRUE(files.saved.empty());

    // A window kept open for what was typed in it stops Quit before any prompt.
    launcher.editingWindowStays = true;
    messages.questions.clear();
    EXPECT_FALSE(commands.quit());
    EXPECT_EQ(launcher.quits, 1);
    EXPECT_TRUE(messages.questions.empty());
}

TEST_F(ListCommandsTest, ExchangeSwapsBothListsAndMarksTheListChanged) {
    listOf(state.store, state.store.allCards, {{"dog", "Hund"}});
    listOf(state.store, state.store.knownCards, {{"cat", "Katze"}});
    // Putting the test cards in may itself mark the list changed; cleared here, a mark found later
    // can only come from the exchange.
    state.store.setListModified(false);
    commands.dispatch(cmd::exchange);
    EXPECT_EQ(state.store.allCards.cardAt(0)->question, "Hund");
    EXPECT_EQ(state.store.knownCards.cardAt(0)->question, "Katze");
    EXPECT_TRUE(state.store.listModified());
    messages.replies = {Reply::cancel};
    commands.closeList();
    // The mark has its effect: closing asks about saving although no card was added or removed.
    EXPECT_EQ(messages.questions, std::vector<std::string>{std::string(*findText(137))});
}

// The session must follow the exchange while it waits for an answer. Question and answer of the
// card are swapped, so after "Hund" is shown, "dog" is right; judged by the old answer it would be
// wrong and a prompt would appear.
TEST_F(ListCommandsTest, ExchangeShowsAnOpenExaminationsCardTheNewWayRound) {
    listOf(state.store, state.store.allCards, {{"dog", "Hund"}, {"cat", "Katze"}});
    testing::ScriptedPrompts prompts{messages};
    testing::FakeExamWindow window;
    testing::FakeRandom random;
    ExamSession exam(state, {messages, tone, random, shell, prompts}, OrderExam, window);
    exam.start();
    ASSERT_EQ(window.shown.back().question, "dog");
    commands.dispatch(cmd::exchange);
    EXPECT_EQ(window.shown.back().question, "Hund");
    // Answered as shown, it is right.
    exam.nextCard("dog");
    EXPECT_TRUE(prompts.askedTyped.empty());
    EXPECT_EQ(window.shown.back().question, "Katze");
    exam.close();
}

TEST_F(ListCommandsTest, SortOrdersByQuestionAndMarksTheListChanged) {
    listOf(state.store, state.store.allCards, {{"b", "2"}, {"a", "1"}, {"a", "0"}});
    listOf(state.store, state.store.knownCards, {{"z", "9"}, {"y", "8"}});
    state.store.setListModified(false);
    commands.dispatch(cmd::sort);
    std::vector<std::string> order;
    for (const Card* c : state.store.allCards.cards())
        order.push_back(std::string(c->question.view()) + std::string(c->answer.view()));
    // Equal questions are ordered by their answers, so a0 comes before a1 although a1 was entered
    // first.
    EXPECT_EQ(order, (std::vector<std::string>{"a0", "a1", "b2"}));
    // The known cards keep their order: z is still ahead of y.
    EXPECT_EQ(state.store.knownCards.cardAt(0)->question, "z");
    EXPECT_TRUE(state.store.listModified());
    EXPECT_TRUE(messages.boxes.empty());
}

TEST_F(ListCommandsTest, ExaminationButtonTakesTheFirstEnabledOrBeeps) {
    struct Case {
        bool systematic, random, order;
        int launched;  // 0: a beep
    };
    // The button tries systematic, random and order in this turn, so a row with several enabled
    // shows which one wins. The fourth row has only the first, and the last has none and must
    // beep.
    const Case cases[] = {
        {true, true, true, cmd::systematicExam},
        {false, true, true, cmd::randomExam},
        {false, false, true, cmd::orderExam},
        {true, false, false, cmd::systematicExam},
        {false, false, false, 0},
    };
    for (const auto& c : cases) {
        launcher.launched.clear();
        tone.played.clear();
        state.commands.setCommand(cmd::systematicExam, c.systematic);
        state.commands.setCommand(cmd::randomExam, c.random);
        state.commands.setCommand(cmd::orderExam, c.order);
        commands.dispatch(button::examButton);
        if (c.launched == 0) {
            EXPECT_TRUE(launcher.launched.empty());
            EXPECT_EQ(tone.played, (std::vector<std::pair<int, int>>{{400, 100}}));
        } else {
            EXPECT_EQ(launcher.launched, std::vector<int>{c.launched});
            EXPECT_TRUE(tone.played.empty());
        }
    }
    // The beep is the button's only answer: the note line says why, by whether
    // there are cards at all.
    EXPECT_EQ(shell.notes, std::vector<std::string>{loadText(noCardsToExamineText)});
    listOf(state.store, state.store.allCards, {{"dog", "Hund"}});
    // The last row left all three commands off. With a card in the list the reason can no longer
    // be missing cards, so the other text is due.
    commands.dispatch(button::examButton);
    EXPECT_EQ(shell.notes.back(),
              "No examination can start: the examinations of these cards "
              "are already open.");
    EXPECT_EQ(shell.notes.front(), "No examination can start: there are no cards to examine.");
}

// The one button opens or saves depending on whether there are cards, and known cards alone are
// enough for a list worth saving. The dialogs are not scripted and end as cancelled, so nothing
// but the requests is noted.
TEST_F(ListCommandsTest, ListButtonOpensWithoutCardsAndSavesWithKnownCardsOnly) {
    commands.dispatch(button::listButton);
    EXPECT_EQ(files.opened.size(), 1u);
    listOf(state.store, state.store.knownCards, {{"cat", "Katze"}});
    commands.dispatch(button::listButton);
    EXPECT_EQ(files.opened.size(), 1u);
    EXPECT_EQ(files.saved.size(), 1u);
}

// Close List stays grayed because the new list has no card yet, while the new-card window is
// already open to take the first.
TEST_F(ListCommandsTest, NewListPreparesTheStateAndOpensTheNewCardDialog) {
    commands.dispatch(cmd::newList);
    EXPECT_EQ(launcher.launched, std::vector<int>{cmd::newCards});
    EXPECT_TRUE(state.commands.command(cmd::openList));
    EXPECT_FALSE(state.commands.command(cmd::closeList));
    EXPECT_TRUE(state.commands.command(cmd::overview));
    EXPECT_EQ(launcher.emptied, 1);
}

// The window opens the windows of the other commands: here they run nothing.
TEST_F(ListCommandsTest, CommandsWithoutRulesAndUnknownNumbersRunNothing) {
    for (int number : {cmd::cut, cmd::selectAll, 0, 12345, cmd::overview, cmd::print,
                       cmd::orderExam, button::orderExam}) {
        EXPECT_FALSE(ListCommands::runs(number)) << number;
        // Dispatched as well as asked: a number that runs says no to must also do nothing when it
        // arrives.
        commands.dispatch(number);
    }
    EXPECT_TRUE(launcher.launched.empty());
    EXPECT_TRUE(files.opened.empty());
    for (int number : {cmd::openList, cmd::exportAnkiText, cmd::sort, button::listButton})
        EXPECT_TRUE(ListCommands::runs(number)) << number;
}

}  // namespace
}  // namespace glossik

namespace glossik {
namespace {

TEST_F(ListCommandsTest, DialogsStartInTheFolderChosenLastKeptBesideThePreferences) {
    // The folder config does not exist yet, so quitting has to create it before it can write
    // there.
    state.prefsFile = (dir / "config" / "prefs").string();
    const auto sub = dir / "lists";
    std::filesystem::create_directories(sub);
    const auto list = sub / "two.glk";
    std::ofstream(list, std::ios::binary) << listFileBytes(2, 0);
    choose(Outcome::chosen, list.string());
    commands.chooseAndOpenList();
    // Nothing had been chosen when this request was made, so it names no folder; the choice shows
    // only in the next one.
    EXPECT_EQ(files.opened.back().startFolder, "");
    commands.chooseAndOpenList();  // cancelled: the script ran out
    EXPECT_EQ(files.opened.back().startFolder, sub.string());
    commands.saveListAs(SaveType::cards);
    // Opening and saving share one folder: chosen in the open dialog, it is where the export
    // starts.
    EXPECT_EQ(files.saved.back().startFolder, sub.string());

    EXPECT_TRUE(commands.quit());
    EXPECT_EQ(loadLastFolder(state.prefsFile), sub.string());
    EXPECT_EQ(readBytes(dir / "config" / "prefs.folder"), sub.string() + "\n");
    // Nothing chosen since: the file is left as it is.
    AppState next;
    next.prefsFile = state.prefsFile;
    next.lastFolder = loadLastFolder(next.prefsFile);
    // With the file deleted, its absence after the second Quit shows that an unchanged folder is
    // not written again.
    std::filesystem::remove(dir / "config" / "prefs.folder");
    ListCommands again{next, {messages, shell, files, info, launcher, tone}};
    again.quit();
    EXPECT_FALSE(std::filesystem::exists(dir / "config" / "prefs.folder"));
    // A missing file gives an empty folder and no error, as on a first start.
    EXPECT_EQ(loadLastFolder((dir / "nowhere" / "prefs").string()), "");
}

// Another program wrote the list after it was opened: Save asks first. No keeps
// the other program's file and the list open and unsaved; Yes overwrites.
TEST_F(ListCommandsTest, SaveAsksBeforeOverwritingAChangeByAnotherProgram) {
    const std::string path = writeList(2, 0);
    choose(Outcome::chosen, path);
    commands.chooseAndOpenList();
    ASSERT_EQ(state.currentFileName, path);
    messages.boxes.clear();

    // Unchanged since opened: no question.
    state.store.setListModified(true);
    // The mark is set first so that there is something to save, and the file still is as it was
    // opened, so the save goes straight through.
    commands.saveList();
    EXPECT_TRUE(messages.questions.empty());
    EXPECT_FALSE(state.store.listModified());

    const std::string theirs = listFileBytes(7, 1);
    // Written past the program, with other counts than the open list, so that their bytes and ours
    // cannot be taken for one another.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << theirs;
    state.store.setListModified(true);
    messages.replies = {Reply::no};
    commands.saveList();
    EXPECT_EQ(messages.questions, std::vector<std::string>{loadText(changedElsewhereText)});
    EXPECT_EQ(readBytes(path), theirs);
    // No must leave the list marked as changed. Its cards are in no file now, and without the
    // mark, closing would lose them without a word.
    EXPECT_TRUE(state.store.listModified());
    EXPECT_EQ(state.currentFileName, path);
    EXPECT_EQ(state.store.allCards.countCards(), 2);

    messages.replies = {Reply::yes};
    commands.saveList();
    EXPECT_EQ(messages.questions.size(), 2u);
    EXPECT_FALSE(state.store.listModified());
    // The other program's eight cards are gone and the file is again what a list of two cards
    // writes.
    EXPECT_EQ(readBytes(path), listFileBytes(2, 0));

    // What this program saved is the new reference: saving again asks nothing.
    commands.saveList();
    EXPECT_EQ(messages.questions.size(), 2u);
    EXPECT_TRUE(messages.boxes.empty());
}

TEST_F(ListCommandsTest, AFailedSaveSaysWhyAndWhere) {
    const std::string path = writeList(2, 0);
    // Before opening: a change of the permissions afterwards is a change by another
    // program, which Save asks about first.
    ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
    choose(Outcome::chosen, path);
    commands.chooseAndOpenList();
    messages.boxes.clear();
    state.store.setListModified(true);
    commands.saveList();
    // strerror gives the expected reason in the system's own words, so the test does not depend on
    // how they read.
    EXPECT_EQ(messages.texts(), std::vector<std::string>{loadText(131) + "\n\n" + path + "\n" +
                                                         std::strerror(EACCES)});
    // The save did not happen, so the list stays marked as changed and the file keeps its bytes.
    EXPECT_TRUE(state.store.listModified());
    EXPECT_EQ(readBytes(path), listFileBytes(2, 0));
}

// The name is chosen in a dialog, but the file can vanish before it is read, so the reader has to
// report it itself. The message follows the pattern of a failed save: what, where and why.
TEST_F(ListCommandsTest, OpeningAMissingFileSaysWhyAndChangesNothing) {
    const std::string path = (dir / "gone.glk").string();
    choose(Outcome::chosen, path);
    commands.chooseAndOpenList();
    EXPECT_EQ(messages.texts(), std::vector<std::string>{loadText(cannotOpenText) + "\n\n" +
                                                         path + "\n" + std::strerror(ENOENT)});
    EXPECT_EQ(state.currentFileName, "UNTITLED");
    EXPECT_TRUE(info.shown.empty());
    EXPECT_TRUE(launcher.launched.empty());
}

// Whatever Open is given, in any format, it neither hangs nor stays silent.
TEST_F(ListCommandsTest, OpenSaysWhyItCannotReadAFifoOrAMissingImport) {
    const std::string fifo = (dir / "pipe.csv").string();
    // Opening a FIFO for reading normally waits until someone opens it for writing. Nobody does
    // here, so a reader that did not check the kind of file first would never return.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string missing = (dir / "gone.csv").string();
    // The FIFO's message has no system reason, since no call failed: it was refused for what it
    // is. The missing file has one.
    const std::pair<std::string, std::string> cases[] = {
        {fifo, loadText(notRegularOpenText) + "\n\n" + fifo},
        {missing, loadText(cannotOpenText) + "\n\n" + missing + "\n" + std::strerror(ENOENT)},
    };
    for (const auto& [path, text] : cases) {
        messages.boxes.clear();
        choose(Outcome::chosen, path);
        commands.chooseAndOpenList();
        EXPECT_EQ(messages.texts(), std::vector<std::string>{text});
        EXPECT_EQ(state.currentFileName, "UNTITLED");
        EXPECT_EQ(state.store.allCards.countCards(), 0);
    }
    EXPECT_TRUE(info.shown.empty());
}

TEST_F(ListCommandsTest, AnImportWithTextsTooLongEndsWithOneBoxCountingThem) {
    const auto path = dir / "long.txt";
    std::ofstream(path, std::ios::binary)
        << std::string(120, 'q') << '\t' << std::string(130, 'a') << "\nshort\tkurz\n"
        << std::string(100, 'x') << "\tok\n";
    choose(Outcome::chosen, path.string());
    commands.chooseAndOpenList();
    // Three texts are too long: question and answer of the first row and the question of the
    // third. The count is of texts, not of cards, and all three cards are kept, cut to length.
    EXPECT_EQ(messages.texts(), std::vector<std::string>{loadText(cutTextsText) + " 3"});
    EXPECT_EQ(state.store.allCards.countCards(), 3);
    EXPECT_EQ(info.shown.size(), 1u);
}

TEST_F(ListCommandsTest, ExaminationButtonStartsTheDueCardsFirstWhileAnyIsDue) {
    glossik::testing::FakeAnswerLog log;
    listOf(state.store, state.store.allCards, {{"dog", "Hund"}, {"cat", "Katze"}});
    struct Case {
        bool withLog;
        bool dueCommand;
        int due;  // cards the log calls due
        int launched;
    };
    // Due cards come before every other choice, but only if some are due and the command is
    // enabled. In the third row two are due with the command off, so the button goes on to the
    // examination in order.
    const Case cases[] = {
        {true, true, 1, cmd::dueCardsExam},
        {true, true, 0, cmd::orderExam},
        // Open already: the next choice.
        {true, false, 2, cmd::orderExam},
        // Without a history every card is due.
        {false, true, 0, cmd::dueCardsExam},
    };
    for (const Case& c : cases) {
        launcher.launched.clear();
        // Without a log there is no history to ask, a case the program has to handle and which
        // here means that every card is due.
        state.answerLog = c.withLog ? &log : nullptr;
        // The first card is entered as often as the row asks; with 0 the log calls nothing due.
        log.due.assign(static_cast<std::size_t>(c.due), state.store.allCards.cardAt(0));
        state.commands.setCommand(cmd::dueCardsExam, c.dueCommand);
        state.commands.setCommand(cmd::orderExam, true);
        commands.dispatch(button::examButton);
        EXPECT_EQ(launcher.launched, std::vector<int>{c.launched}) << c.due;
    }
    // The log is local to this test and the state lives on in the fixture, so the pointer is taken
    // back before the log ends.
    state.answerLog = nullptr;
}

TEST_F(ListCommandsTest, HistoryExportWritesTheListsAnswersAsCsvOrSaysWhyNot) {
    glossik::testing::FakeAnswerLog log;
    state.answerLog = &log;
    // The fake hands out this text as it stands, so comparing the file with it tests the way from
    // the command to the disk and not the making of the rows.
    log.csvText = std::string(historyCsvHeader) + "2027-01-15T08:00:00Z,1,dog,Hund,OrderExam,"
                                                  "exact,right,0,1\r\n";
    const std::string path = (dir / "history.csv").string();
    choose(Outcome::chosen, path);
    commands.dispatch(cmd::exportHistory);
    ASSERT_EQ(files.saved.size(), 1u);
    EXPECT_EQ(files.saved[0].defaultExtension, "csv");
    EXPECT_EQ(files.saved[0].filters[0].label.english(), "CSV Files");
    EXPECT_EQ(readBytes(path), log.csvText);
    EXPECT_TRUE(messages.boxes.empty());

    choose(Outcome::chosen, (dir / "no folder" / "history.csv").string());
    commands.dispatch(cmd::exportHistory);
    ASSERT_EQ(messages.boxes.size(), 1u);
    // Only a piece of the path is looked for: the message has to say where it failed, whatever its
    // other words are.
    EXPECT_NE(messages.boxes[0].text.find("no folder"), std::string::npos);
    state.answerLog = nullptr;
}

// Undo and redo: every kind of change, through the operations the windows run, on
// four cards and a known one.
struct UndoScene {
    UndoScene() {
        applyStartState(state.commands);
        state.prefsFile = (dir / "prefs").string();
        cards = listOf(state.store, state.store.allCards,
                       {{"dog", "Hund", "L1", 2}, {"cat", "Katze", "L1"}, {"bee", "Biene", "L2"},
                        {"ant", "Ameise", "L2"}});
        listOf(state.store, state.store.knownCards, {{"owl", "Eule", "L3", 5}});
        // Filling the lists is itself a change. Mark and history are cleared so that the scene
        // begins as a saved list with no step to undo.
        state.store.setListModified(false);
        state.store.history.clear();
        applyOpenListState(state.commands, 4, 1);
    }
    ~UndoScene() { std::filesystem::remove_all(dir); }
    // commands works on the members beside it and the destructor deletes the folder, so a copy
    // would share both with its original.
    UndoScene(const UndoScene&) = delete;
    UndoScene& operator=(const UndoScene&) = delete;

    // Every list slot by slot with every field of its cards, and the numbering.
    std::string fingerprint() const {
        std::string out;
        for (const CardList* list :
             {&state.store.allCards, &state.store.knownCards, &state.store.wrongCards}) {
            for (const Card* c : list->slotVector()) {
                // An empty slot is written as "_", so a card that comes back in another slot, or a
                // hole that closes, changes the text even if the cards are the same.
                if (c == nullptr) {
                    out += "_ ";
                    continue;
                }
                for (std::string_view t : {c->question.view(), c->answer.view(), c->lesson.view(),
                                           c->info.view()})
                    out += std::string(t) + "|";
                for (std::int32_t n : {c->id, c->level, c->wrongCount, c->answerCount,
                                       c->lastAskedAt, c->lastWrongAt})
                    out += std::to_string(n) + ",";
                out += " ";
            }
            out += "/ ";
        }
        // The next number belongs to the state: if undoing a new card did not give its number
        // back, the text would differ although the lists agree.
        return out + std::to_string(state.store.nextCardId);
    }

    // An examination in order answered as typed, pressing the buttons of "Is your
    // answer right?" in turn and moving a card that reaches MAXLEVEL to the known ones.
    void examine(const std::vector<std::vector<AnswerDiffersButton>>& presses,
                 const std::vector<std::string>& typed) {
        glossik::testing::FakeRandom random;
        glossik::testing::ScriptedPrompts prompts{messages};
        glossik::testing::FakeExamWindow window;
        // Each inner list is the buttons for one question, used in turn; an answer that is right
        // asks none and uses none up.
        for (const auto& p : presses) prompts.presses.push_back(p);
        prompts.knownReplies.push_back(KnownWordChoice::knownCards);
        state.commands.setCommand(cmd::orderExam, true);
        ExamSession session(state, {messages, tone, random, shell, prompts}, OrderExam, window);
        session.start();
        for (const std::string& t : typed) {
            EXPECT_FALSE(state.store.history.canUndo()) << "undo waits for the examination";
            session.nextCard(t);
        }
        // Closing is what turns the whole examination into one step; until then the history offers
        // nothing to undo.
        session.close();
    }

    static inline int scenes = 0;
    // A single test builds many scenes in one process, so the process number is not enough and a
    // running count is added to the name.
    std::filesystem::path dir = [] {
        auto d = std::filesystem::temp_directory_path() /
                 ("glossik_undo_" + std::to_string(::getpid()) + "_" + std::to_string(++scenes));
        std::filesystem::create_directories(d);
        return d;
    }();
    AppState state;
    FakeMessages messages;
    FakeShellView shell;
    FakeFiles files;
    FakeInfo info;
    FakeLauncher launcher;
    FakeTone tone;
    ListCommands commands{state, {messages, shell, files, info, launcher, tone}};
    std::vector<Card*> cards;
};

// The scene is a base of its own and not written into the fixture, so that a test can also build
// fresh scenes in a loop.
class UndoTest : public ::testing::Test, protected UndoScene {};

TEST_F(UndoTest, EveryKindOfChangeIsUndoneAndRedoneBackToTheSavedState) {
    using B = AnswerDiffersButton;
    const auto clickHeader = [](UndoScene& t, OverviewColumn column, OverviewSort& sort) {
        overviewHeaderClicked(t.state.store, static_cast<int>(column), t.messages, sort);
    };
    struct Case {
        // kind is what the history must offer after the change, and change runs on a scene
        // prepared in the loop below.
        const char* name;
        ChangeKind kind;
        std::function<void(UndoScene&)> change;
    };
    const Case cases[] = {
        {"new card", ChangeKind::newCard,
         [](UndoScene& t) {
             enterNewCard(t.state, t.messages, t.shell, {"sun", "Sonne", "L4", "hot"});
         }},
        {"changed card", ChangeKind::changeCard,
         [](UndoScene& t) {
             ModifyCard m(t.state.store, &t.state.dialogs);
             m.searchId("1", t.messages);
             m.readFields({"cat", "Kater", "L9", "male"});
             EXPECT_EQ(m.ok(t.messages, t.tone, t.shell), ModifyCard::Field::none);
         }},
        {"deleted card", ChangeKind::deleteCard,
         [](UndoScene& t) {
             ModifyCard m(t.state.store, &t.state.dialogs);
             m.searchId("2", t.messages);
             t.messages.replies.push_back(Reply::yes);
             m.deleteCard(t.messages, t.shell);
         }},
        {"sorted by question", ChangeKind::sortCards, [](UndoScene& t) { t.commands.sortList(); }},
        {"sorted by number", ChangeKind::sortCards,
         [clickHeader](UndoScene& t) {
             // A fresh OverviewSort has no column clicked yet, so this is a first click on the
             // number column.
             OverviewSort sort;
             clickHeader(t, OverviewColumn::id, sort);
         }},
        {"sorted by lesson, descending", ChangeKind::sortCards,
         [clickHeader](UndoScene& t) {
             // The sort is set as if the lesson column had just been sorted, so this one click
             // turns the order round.
             OverviewSort sort{static_cast<int>(OverviewColumn::lesson), false};
             clickHeader(t, OverviewColumn::lesson, sort);
         }},
        {"exchanged", ChangeKind::exchange,
         [](UndoScene& t) { t.commands.exchangeQuestionsAndAnswers(); }},
        // In order: cat, dog, bee.
        {"examination: replaced, right to the known cards, wrong", ChangeKind::examination,
         [](UndoScene& t) {
             // The answer to cat differs and replaces the old one after a yes. "Hund" is right and
             // lifts dog from 4 to the top level, so it moves to the known cards. "nope" for bee
             // is answered with no and counts as wrong. One step must then take back changes in
             // all three lists.
             t.examine({{B::replaceAnswer, B::yes}, {B::no}}, {"Kater", "Hund", "nope"});
         }},
        {"examination: my answer added", ChangeKind::examination,
         [](UndoScene& t) { t.examine({{B::addMyAnswer, B::yes}}, {"Kater"}); }},
    };
    // Each case starts from a list with a hole, sorted by answer descending, its
    // first card a right answer away from MAXLEVEL.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UndoScene t;
        t.state.store.allCards.removeCard(t.cards[3]);
        OverviewSort sort;
        // The first click on the answer column sorts it ascending, the second turns it to
        // descending: Katze, Hund, Biene.
        clickHeader(t, OverviewColumn::answer, sort);
        clickHeader(t, OverviewColumn::answer, sort);
        t.cards[0]->level = 4;
        // The preparation has left steps and a mark of its own. Cleared here, the one change of
        // the row is all there is to undo, and the state before it counts as saved.
        t.state.store.setListModified(false);
        t.state.store.history.clear();
        const std::string before = t.fingerprint();

        c.change(t);
        const std::string after = t.fingerprint();
        EXPECT_NE(before, after);
        EXPECT_TRUE(t.state.store.listModified());
        ASSERT_EQ(t.state.store.history.undoKind(), c.kind);
        t.commands.undoChange();
        EXPECT_EQ(t.fingerprint(), before);
        // Undoing back to the saved state also clears the mark, so closing would not ask about
        // changes that are no longer there.
        EXPECT_FALSE(t.state.store.listModified());
        EXPECT_FALSE(t.state.store.history.undoKind());
        EXPECT_EQ(t.state.store.history.redoKind(), c.kind);
        // Redo has to reach the same text as the change itself, and a second undo shows that going
        // forward did not spoil the way back.
        t.commands.redoChange();
        EXPECT_EQ(t.fingerprint(), after);
        EXPECT_TRUE(t.state.store.listModified());
        t.commands.undoChange();
        EXPECT_EQ(t.fingerprint(), before);
        // Two undos and one redo: the windows hear of each step once.
        EXPECT_EQ(t.launcher.restored, 3);
    }
}

TEST_F(UndoTest, StepsGoBackInTurnAndTheSavedStateClearsTheChangeMark) {
    const std::string opened = fingerprint();
    commands.sortList();
    enterNewCard(state, messages, shell, {"sun", "Sonne", "L4", "-"});
    const std::string entered = fingerprint();
    // Saved here: undoing the card marks the list changed, redoing it clears the mark.
    files.choices.push_back({Outcome::chosen, (dir / "saved.glk").string()});
    // Saving keeps the steps and only moves the point that counts as saved, so the new card can
    // still be undone afterwards.
    ASSERT_TRUE(commands.saveListAs(SaveType::list));
    EXPECT_FALSE(state.store.listModified());
    EXPECT_EQ(state.store.history.undoKind(), ChangeKind::newCard);
    commands.undoChange();
    // One step back from the saved point the list differs from its file, though nothing was newly
    // changed.
    EXPECT_TRUE(state.store.listModified());
    EXPECT_EQ(state.store.history.undoKind(), ChangeKind::sortCards);
    commands.undoChange();
    EXPECT_EQ(fingerprint(), opened);
    EXPECT_TRUE(state.store.listModified()) << "the opened state is no longer the saved one";
    EXPECT_FALSE(state.store.history.undoKind());
    commands.undoChange();  // nothing left: nothing happens
    EXPECT_EQ(fingerprint(), opened);
    commands.redoChange();
    // Two redos lead back through the sorting to the new card, which is the state in the file, so
    // the mark goes.
    commands.redoChange();
    EXPECT_EQ(fingerprint(), entered);
    EXPECT_FALSE(state.store.listModified());
    EXPECT_FALSE(state.store.history.redoKind());
}

TEST_F(UndoTest, AChangeAfterUndoingDropsTheStepsUndoneAndTheSavedStateWithThem) {
    enterNewCard(state, messages, shell, {"sun", "Sonne", "L4", "-"});
    state.store.setListModified(false);  // saved with the card
    commands.undoChange();
    // The exchange takes the place of the undone card. The saved state lay on that dropped branch,
    // so no number of undos or redos leads there any more.
    commands.exchangeQuestionsAndAnswers();
    EXPECT_FALSE(state.store.history.redoKind());
    commands.undoChange();
    EXPECT_TRUE(state.store.listModified()) << "the saved state cannot be reached any more";
}

TEST_F(UndoTest, UndoWaitsWhileAnExaminationIsOpenAndChangesMeanwhileAreStepsOfTheirOwn) {
    glossik::testing::FakeRandom random;
    glossik::testing::NoExamPrompts prompts;
    glossik::testing::FakeExamWindow window;
    enterNewCard(state, messages, shell, {"sun", "Sonne", "L4", "-"});
    // The history does not gray the commands itself here; the test carries its state over after
    // each change before it looks at them.
    applyUndoState(state.commands, state.store.history);
    EXPECT_TRUE(state.commands.command(cmd::undo));
    auto session = std::make_unique<ExamSession>(state, ExamPorts{messages, tone, random, shell,
                                                                  prompts},
                                                 OrderExam, window);
    session->start();
    applyUndoState(state.commands, state.store.history);
    EXPECT_FALSE(state.commands.command(cmd::undo));
    // Called although the command is grayed: the call itself has to refuse, and the count of five,
    // four cards and the new one, shows that it did.
    commands.undoChange();
    EXPECT_EQ(state.store.allCards.countCards(), 5) << "nothing undone under the examination";
    session->nextCard("Hund");  // right
    // A change from outside splits the open examination: the answers before it become one step,
    // the exchange the next and the answers after it a third. As a single step, undoing could not
    // restore them in the right order.
    commands.exchangeQuestionsAndAnswers();
    session->nextCard("wrong");
    session->close();
    applyUndoState(state.commands, state.store.history);
    EXPECT_TRUE(state.commands.command(cmd::undo));
    // The newest comes first, as undoing meets them; the new card from before the examination is
    // last.
    const std::vector<ChangeKind> expected = {ChangeKind::examination, ChangeKind::exchange,
                                              ChangeKind::examination, ChangeKind::newCard};
    for (ChangeKind kind : expected) {
        EXPECT_EQ(state.store.history.undoKind(), kind);
        commands.undoChange();
    }
    // dog is back at the level 2 it got in the scene, so its right answer is undone, and cat has
    // no wrong answer left.
    EXPECT_EQ(cards[0]->level, 2);
    EXPECT_EQ(cards[1]->wrongCount, 0);
    EXPECT_EQ(state.store.wrongCards.countCards(), 0);
    EXPECT_FALSE(state.store.listModified());
    // Undo also sets the commands by the new counts: no wrong cards are left, so their examination
    // is grayed again.
    EXPECT_FALSE(state.commands.command(cmd::wrongWordsExam));
}

// A card answered, then given another answer, in one examination: undo brings back
// the level and the answer it had before the examination.
TEST_F(UndoTest, ACardChangedTwiceInOneExaminationGoesBackToItsStart) {
    const std::string before = fingerprint();
    UndoHistory& history = state.store.history;
    history.examOpened();
    cards[0]->level = 3;
    cards[0]->answerCount = 1;
    // The level has already changed when touch is called, so the card cannot supply its starting
    // values at this point; they must be known from the opening of the examination.
    history.touch(*cards[0]);
    cards[0]->answer.assign("Hund, Köter");
    // Changed after the last touch, and still redo brings back level 4: the values after the
    // examination are read when it closes, not at the touch.
    cards[0]->level = 4;
    history.examClosed();
    commands.undoChange();
    EXPECT_EQ(fingerprint(), before);
    commands.redoChange();
    EXPECT_EQ(cards[0]->level, 4);
    EXPECT_EQ(cards[0]->answer.view(), "Hund, Köter");
}

// Both would make a step that changes nothing, and the user would press Undo without seeing any
// effect.
TEST_F(UndoTest, AnExaminationWithoutAnswersAndAFailedSortLeaveNoStep) {
    glossik::testing::FakeRandom random;
    glossik::testing::NoExamPrompts prompts;
    glossik::testing::FakeExamWindow window;
    {
        ExamSession session(state, {messages, tone, random, shell, prompts}, OrderExam, window);
        session.start();
        session.close();
    }
    // With no cards left there is nothing to sort, so the command ends before it records anything.
    state.store.allCards.clearList();
    commands.sortList();
    EXPECT_FALSE(state.store.history.undoKind());
}

TEST_F(UndoTest, CloseAndOpenForgetTheHistoryAndAnImportedListStaysChanged) {
    enterNewCard(state, messages, shell, {"sun", "Sonne", "L4", "-"});
    messages.replies.push_back(Reply::no);
    ASSERT_TRUE(commands.closeList());
    // The steps refer to cards that went with the closed list, so undoing them in the next one
    // must not be possible.
    EXPECT_FALSE(state.store.history.undoKind());
    EXPECT_FALSE(state.store.history.redoKind());

    const auto csv = dir / "words.csv";
    std::ofstream(csv, std::ios::binary) << "dog;Hund\r\ncat;Katze\r\n";
    commands.openList(csv.string());
    ASSERT_EQ(state.store.allCards.countCards(), 2);
    EXPECT_FALSE(state.store.history.undoKind());
    // Exchanging and undoing leads back to the state right after the import. For an opened list
    // file that state would be the saved one and clear the mark.
    commands.exchangeQuestionsAndAnswers();
    commands.undoChange();
    EXPECT_TRUE(state.store.listModified()) << "an imported list has no file it matches";
}

TEST_F(UndoTest, TheOldestStepsGoBeyondTheDepth) {
    // Five steps more than the history keeps: the five oldest are dropped and with them the way
    // back to the start.
    for (std::size_t i = 0; i < UndoHistory::maxSteps + 5; ++i)
        commands.exchangeQuestionsAndAnswers();
    std::size_t undone = 0;
    while (state.store.history.undo()) ++undone;
    EXPECT_EQ(undone, UndoHistory::maxSteps);
    // After all the undos five exchanges still stand. The saved state lies before them and out of
    // reach, so the mark must stay.
    EXPECT_TRUE(state.store.listModified());
}

TEST_F(UndoTest, UndoAndRedoFollowTheCountsInTheCommandState) {
    state.store.allCards.clearList();
    state.store.knownCards.clearList();
    state.store.history.clear();
    // The commands have to begin with the counts of an empty list, or they would be enabled before
    // the card is even entered.
    applyOpenListState(state.commands, 0, 0);
    enterNewCard(state, messages, shell, {"sun", "Sonne", "L4", "-"});
    EXPECT_TRUE(state.commands.command(cmd::sort));
    // This takes away the only card, so everything that needs one must be grayed just as in an
    // empty list, the button included.
    commands.undoChange();
    for (int c : {cmd::sort, cmd::exchange, cmd::orderExam, cmd::modifyCards, cmd::print})
        EXPECT_FALSE(state.commands.command(c)) << c;
    EXPECT_FALSE(state.commands.button(button::orderExam));
    commands.redoChange();
    for (int c : {cmd::sort, cmd::exchange, cmd::orderExam, cmd::modifyCards, cmd::print})
        EXPECT_TRUE(state.commands.command(c)) << c;
    // A lower bound, since entering the card is given the shell as well and may refresh it too.
    EXPECT_GE(shell.refreshes, 2);
}

TEST(RecentLists, TheNewestGoesFirstOnceAndTheOldestBeyondEightGo) {
    struct Case {
        const char* name;
        std::vector<std::string> opened;
        std::vector<std::string> expected;
    };
    // Opening a list again moves it and makes no second entry. Of ten lists the two oldest, /1 and
    // /2, fall out. A path with a line end is left out because the file holds one path per line
    // and would read it back as two; the empty path is left out as well.
    const Case cases[] = {
        {"newest first", {"/a", "/b", "/c"}, {"/c", "/b", "/a"}},
        {"again moves to the front", {"/a", "/b", "/a"}, {"/a", "/b"}},
        {"eight kept",
         {"/1", "/2", "/3", "/4", "/5", "/6", "/7", "/8", "/9", "/10"},
         {"/10", "/9", "/8", "/7", "/6", "/5", "/4", "/3"}},
        {"a line end cannot be kept", {"/a", "/b\nc", ""}, {"/a"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> recent;
        for (const std::string& p : c.opened) rememberRecentList(recent, p);
        EXPECT_EQ(recent, c.expected);
    }
}

TEST_F(ListCommandsTest, OpenedListsAreRememberedBesideThePreferencesAndReadBack) {
    const std::string first = writeList(2, 0);
    const std::string second = writeList(3, 0);
    commands.openList(first);
    commands.openList(second);  // closes the first, asking nothing: unchanged
    const std::vector<std::string> expected = {second, first};
    EXPECT_EQ(state.recentLists, expected);
    // The file is already up to date after opening, without Quit, so the names survive even if the
    // program ends badly.
    EXPECT_EQ(loadRecentLists(state.prefsFile), expected);
    EXPECT_EQ(readBytes(recentListsFile(state.prefsFile)), second + "\n" + first + "\n");
}

TEST_F(ListCommandsTest, ASavedAsListGoesFirstInTheRecentListsWhereItsSourceWas) {
    const auto csv = dir / "words.csv";
    std::ofstream(csv, std::ios::binary) << "dog;Hund\r\ncat;Katze\r\n";
    commands.openList(csv.string());
    const std::string saved = (dir / "words.glk").string();
    choose(Outcome::chosen, saved);
    ASSERT_TRUE(commands.saveListAs(SaveType::list));
    // Both are kept: the new list file in front, because it is the one now open, and the CSV it
    // was imported from behind it.
    EXPECT_EQ(state.recentLists, (std::vector<std::string>{saved, csv.string()}));
    EXPECT_EQ(loadRecentLists(state.prefsFile), state.recentLists);

    // An export writes no list to come back to.
    choose(Outcome::chosen, (dir / "out.csv").string());
    ASSERT_TRUE(commands.saveListAs(SaveType::csv));
    EXPECT_EQ(state.recentLists, (std::vector<std::string>{saved, csv.string()}));
}

TEST_F(ListCommandsTest, AVanishedRecentListShowsGrayedOnceAndOneThatFailsToOpenGoes) {
    const std::string kept = writeList(2, 0);
    const std::string vanished = writeList(3, 0);
    const std::string broken = writeList(4, 0);
    // Set directly and not by opening, so that exactly these three are there in a known order.
    state.recentLists = {kept, vanished, broken};
    std::filesystem::remove(vanished);
    const std::vector<std::pair<std::string, bool>> shown = {
        {kept, true}, {vanished, false}, {broken, true}};
    std::vector<std::pair<std::string, bool>> listed;
    // Asking for the lists also tidies them: the vanished one is in this answer with exists false
    // and is already out of the state and the file when the call returns. The user sees once what
    // became of it.
    for (const auto& r : commands.recentLists()) listed.emplace_back(r.path, r.exists);
    EXPECT_EQ(listed, shown);
    EXPECT_EQ(state.recentLists, (std::vector<std::string>{kept, broken}));
    EXPECT_EQ(loadRecentLists(state.prefsFile), (std::vector<std::string>{kept, broken}));

    // A list whose save prompt is cancelled stays; one that cannot be read goes, after
    // the reader's message, and the open list stays as it was.
    commands.openRecentList(kept);
    state.store.setListModified(true);
    messages.replies.push_back(Reply::cancel);
    // The file is readable and only the user stopped the opening, so the entry must not be dropped
    // as broken.
    commands.openRecentList(broken);
    EXPECT_EQ(state.store.allCards.countCards(), 2);
    EXPECT_EQ(state.recentLists, (std::vector<std::string>{kept, broken}));
    std::filesystem::remove(broken);
    // A folder in the place of the file: the path still exists, so it would not be shown as
    // vanished, and only trying to read it fails.
    std::filesystem::create_directory(broken);
    const std::size_t boxes = messages.boxes.size();
    commands.openRecentList(broken);
    // One box, the reader's. Dropping the entry adds no message of its own.
    EXPECT_EQ(messages.boxes.size(), boxes + 1);
    EXPECT_EQ(state.recentLists, (std::vector<std::string>{kept}));
    EXPECT_EQ(state.store.allCards.countCards(), 2);
    // The open list still has its two cards and its mark: reading failed before it was asked to
    // give way.
    EXPECT_TRUE(state.store.listModified());
}

}  // namespace
}  // namespace glossik
