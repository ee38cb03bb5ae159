// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/shell/start_up.h"

#include <QDir>
#include <QStandardPaths>
#include <QTest>
#include <filesystem>
#include <iterator>

#include "base/texts.h"
#include "ui/shell_fixture.h"

namespace glossik::testing {
namespace {

// The program's start as main() runs it, on the fixture's window, with the user's
// configuration folder in the test's own folder.
class StartUpTest : public ShellFixture {
protected:
    // The base class has already built and shown the window when this body runs, so the variable
    // takes effect for what start() does later. The folder is given as an absolute path because
    // the XDG rules have relative ones ignored.
    StartUpTest() {
        describeProgram();
        qputenv("XDG_CONFIG_HOME",
                QDir::current().absoluteFilePath(QStringLiteral("config")).toLocal8Bit());
    }
    // The variable belongs to the whole process, so it is removed to keep it from tests that run
    // later.
    ~StartUpTest() override { qunsetenv("XDG_CONFIG_HOME"); }

    // The program's name goes in front because the parser gets the list as main() has it, with the
    // name as its first entry. A command line that is refused ends start() alone, not the test
    // that called it.
    void start(QStringList arguments) {
        arguments.prepend(QStringLiteral("glossik"));
        const CommandLine line = readCommandLine(arguments);
        ASSERT_TRUE(line.options.has_value());
        startProgram(*window, state, *line.options);
    }
    // Runs the window's event loop until the scripted windows have all been shown.
    void runScript() { EXPECT_TRUE(QTest::qWaitFor([this] { return modal.steps.empty(); })); }

    // Must name the same "config" folder that the constructor puts into XDG_CONFIG_HOME.
    static std::filesystem::path configPrefs() {
        return std::filesystem::current_path() / "config" / "glossik" / "prefs";
    }
};

TEST_F(StartUpTest, AListOnTheCommandLineOpensAsOpenListOpensIt) {
    writeFile("words.glk", listFileBytes(25, 2));
    expectDocumentInfo(25, 2);
    start({QStringLiteral("words.glk")});
    EXPECT_EQ(state.store.allCards.countCards(), 0);  // not before the window runs
    runScript();
    EXPECT_EQ(state.currentFileName, (std::filesystem::current_path() / "words.glk").string());
    EXPECT_EQ(counter(counterLabel::cards), QStringLiteral("25"));
    // The examination Open starts for more than 20 cards.
    EXPECT_EQ(state.dialogs.dialogs().size(), 1u);
    EXPECT_FALSE(action(cmd::systematicExam)->isEnabled());
    EXPECT_TRUE(action(cmd::closeList)->isEnabled());
    expectMirrored();
    action(cmd::closeList)->trigger();
}

TEST_F(StartUpTest, AListThatCannotBeReadGivesTheBoxesOfOpen) {
    // The old format is refused with its box; a missing file, as Open refuses it,
    // with the box that says why. Either way no list is open.
    writeFile("old.glk", "~old format\r\n");
    // Each box is scripted before its start(), and runScript() waits until it has been shown
    // before the next one is queued.
    expectBox(QString::fromLatin1(*findText(123)), QMessageBox::Ok);
    start({QStringLiteral("old.glk")});
    runScript();
    expectBox(QString::fromLatin1(*findText(cannotOpenText)), QMessageBox::Ok);
    start({QStringLiteral("missing.glk")});
    runScript();
    EXPECT_EQ(state.currentFileName, "UNTITLED");
    EXPECT_EQ(counter(counterLabel::cards), QStringLiteral("0"));
    EXPECT_TRUE(action(cmd::openList)->isEnabled());
    EXPECT_FALSE(action(cmd::closeList)->isEnabled());
}

TEST_F(StartUpTest, PrefsLiveUnderXdgConfigHomeAndAreWrittenBackThere) {
    start({});
    EXPECT_EQ(state.prefsFile, configPrefs().string());
    EXPECT_EQ(state.settings.MAXLEVEL, 5);
    action(cmd::quit)->trigger();
    ASSERT_TRUE(window->quitDone());
    // Nothing in the test creates config/glossik, so finding the file there shows that the folder
    // was made as well. The second field is MAXLEVEL, here still 5.
    EXPECT_EQ(readBytes(configPrefs()), "0,5,0,1,0,\r\n");
    EXPECT_FALSE(std::filesystem::exists("prefs"));
}

TEST_F(StartUpTest, PrefsOfTheCommandLineThenOfTheCurrentFolderComeFirst) {
    // The three files differ only in their second field (6, 7 and 8), so MAXLEVEL tells which one
    // was read. The folder must exist first, as std::ofstream creates none.
    std::filesystem::create_directories(configPrefs().parent_path());
    std::ofstream(configPrefs(), std::ios::binary) << "0,6,0,1,0,\r\n";
    std::ofstream("prefs", std::ios::binary) << "0,7,0,1,0,\r\n";
    std::ofstream("given", std::ios::binary) << "0,8,0,1,0,\r\n";

    // A state of its own keeps this first start, without options, out of the fixture's state,
    // which the second start fills.
    AppState fromHere;
    startProgram(*window, fromHere, {});
    EXPECT_EQ(fromHere.settings.MAXLEVEL, 7);
    EXPECT_TRUE(std::filesystem::equivalent(fromHere.prefsFile, "prefs"));

    start({QStringLiteral("--prefs"), QStringLiteral("given")});
    EXPECT_EQ(state.settings.MAXLEVEL, 8);
    state.settings.MAXLEVEL = 9;
    // The setting is changed directly and not through the preferences dialog, so the mark that
    // there is something to save is set by hand. The new 9 must reach the given file alone.
    state.settings.prefsChanged = true;
    action(cmd::quit)->trigger();
    EXPECT_EQ(readBytes("given"), "0,9,0,1,0,\r\n");
    EXPECT_EQ(readBytes("prefs"), "0,7,0,1,0,\r\n");
    EXPECT_EQ(readBytes(configPrefs()), "0,6,0,1,0,\r\n");
}

TEST_F(StartUpTest, UnwritablePrefsAreSaidOnceAtQuitAndTheProgramEnds) {
    // A regular file stands where the path needs a folder, so blocked/prefs can be neither read
    // nor created, whatever rights the user has.
    std::ofstream("blocked", std::ios::binary) << "a file where a folder should be";
    start({QStringLiteral("--prefs"), QStringLiteral("blocked/prefs")});
    expectBox(QString::fromLatin1(*findText(prefsNotSavedText)), QMessageBox::Ok);
    action(cmd::quit)->trigger();
    EXPECT_TRUE(window->quitDone());
    EXPECT_FALSE(window->isVisible());
}

}  // namespace
}  // namespace glossik::testing
