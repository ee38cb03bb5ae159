// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/preferences.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <map>
#include <ostream>

#include "support/fakes.h"
#include "support/files.h"

namespace glossik {

// Checks the settings on their way between files, memory and dialog: a preferences line of six
// comma-separated fields, an options file of tab-separated lines beside it, and the controls that
// show and apply the values. Loading parses bytes into a Settings; saving formats them back, but
// only while prefsChanged is set, so that flag decides whether quitting touches the disk.
// GoogleTest finds this printer through the namespace of Settings, so it has to stand outside the
// unnamed one. It prints the six fields and the flag, not the options.
void PrintTo(const Settings& s, std::ostream* os) {
    *os << "{reserved " << s.reservedNumber << ", MAXLEVEL " << s.MAXLEVEL << ", showInfo "
        << s.showInfo << ", allMeanings " << s.allMeanings << ", exactOrder " << s.exactOrder
        << ", prefsChanged " << s.prefsChanged << ", text \"" << s.reservedText << "\"}";
}

namespace {

using testing::FakeMessages;

// The arguments follow the order of the fields in the file, with the changed flag put in before
// the text. The options keep their defaults.
Settings settingsOf(std::int32_t reserved, std::int32_t maxLevel, std::int32_t showInfo,
                    bool allMeanings, bool exactOrder, bool changed, std::string text) {
    Settings s;
    s.reservedNumber = reserved;
    s.MAXLEVEL = maxLevel;
    s.showInfo = showInfo;
    s.allMeanings = allMeanings;
    s.exactOrder = exactOrder;
    s.prefsChanged = changed;
    s.reservedText = std::move(text);
    return s;
}

TEST(PreferencesFile, ParsesEveryFieldAsTheFileGivesIt) {
    constexpr auto int32Max = std::numeric_limits<std::int32_t>::max();
    constexpr auto int32Min = std::numeric_limits<std::int32_t>::min();
    const std::string fifty(50, 't');
    // The nine characters after the zeros put the start of the text field at 179, and 199 - 179
    // leaves room for 20 bytes of it.
    const std::string longFirstField = std::string(170, '0') + ",5,0,1,0,";  // 179 bytes
    struct Case {
        // A string and not a character pointer, so that a row can hold a NUL: the last one is
        // built with a length of 15 and carries two more bytes behind it.
        std::string bytes;
        // showInfo comes from the first byte of its field less '0', taken as unsigned, so 10 gives
        // 1 and \xff gives 255 - 48 = 207. A flag is off only at 0; x, 4 and an empty field all
        // mean on.
        Settings expected;
    };
    // A field without its closing comma is not taken: in 4,12 the 12 is dropped and MAXLEVEL keeps
    // 5. Only the last field, the text, ends with the word and may itself hold commas. Missing
    // fields do not mark the settings as changed; an empty or blank file and a text that is too
    // long do.
    const Case cases[] = {
        {"", settingsOf(0, 5, 0, true, false, true, "")},
        {" \r\n\t \n", settingsOf(0, 5, 0, true, false, true, "")},
        {"0,5,0,1,0,\r\n", settingsOf(0, 5, 0, true, false, false, "")},
        {"0,7,1,0,1,abc", settingsOf(0, 7, 1, false, true, false, "abc")},
        {"4,12", settingsOf(4, 5, 0, true, false, false, "")},
        {"3,8,2,x,0,a,b", settingsOf(3, 8, 2, true, false, false, "a,b")},
        // MAXLEVEL below 1 is read as 1
        {"0,-4,1,1,0,", settingsOf(0, 1, 1, true, false, false, "")},
        {"0,0,1,1,0,", settingsOf(0, 1, 1, true, false, false, "")},
        {"0,1,1,1,0,", settingsOf(0, 1, 1, true, false, false, "")},
        // only the first word counts; leading white space is skipped
        {" \r\n 1,2,3,4,5,6 7,8,9,0,0,x", settingsOf(1, 2, 3, true, true, false, "6")},
        // fields end at their comma: field 4 never ends here
        {"9x,12abc,1,0", settingsOf(9, 12, 1, true, false, false, "")},
        {"0,5,10,0,1", settingsOf(0, 5, 1, false, false, false, "")},
        // leading integers: sign, no digits, overflow clamped
        {"+9,x9,1,1,1,t", settingsOf(9, 1, 1, true, true, false, "t")},
        {"99999999999,-99999999999,1,1,1,",
         settingsOf(int32Max, 1, 1, true, true, false, "")},
        {"-99999999999,99999999999,1,1,1,",
         settingsOf(int32Min, int32Max, 1, true, true, false, "")},
        // empty fields: showInfo off, the flags on
        {"1,2,,,,", settingsOf(1, 2, 0, true, true, false, "")},
        {"0,5,\xff,0,0,", settingsOf(0, 5, 0xff - '0', false, false, false, "")},
        // the text field: 50 bytes are taken, 51 are not and mark the file for rewriting
        {"0,5,0,1,0," + fifty, settingsOf(0, 5, 0, true, false, false, fifty)},
        {"0,5,0,1,0," + fifty + "t", settingsOf(0, 5, 0, true, false, true, "")},
        // the word stops after 199 bytes, cutting the text field to 20
        {longFirstField + std::string(60, 'u'),
         settingsOf(0, 5, 0, true, false, false, std::string(20, 'u'))},
        // a NUL ends the word
        {std::string("0,6,1,0,0,ab\0cd", 15), settingsOf(0, 6, 1, false, false, false, "ab")},
    };
    for (const auto& c : cases) {
        // New for each row, so a field the parser leaves alone shows its default and not the value
        // of the row before.
        Settings s;
        parsePreferences(c.bytes, s);
        EXPECT_EQ(s, c.expected) << "file: " << ::testing::PrintToString(c.bytes);
    }
}

class PreferencesOnDisk : public ::testing::Test {
protected:
    void SetUp() override {
        // Process id and test name together keep runs at the same time out of each other's folder.
        dir_ = std::filesystem::path(::testing::TempDir()) /
               ("glossik-prefs-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what a run that ended before TearDown may have left under the same name. The file
        // itself is not made here, so each test starts without one.
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        path_ = (dir_ / "prefs").string();
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    void write(const std::string& bytes) { testing::writeBytes(path_, bytes); }
    std::string read() const { return testing::readBytes(path_); }

    std::filesystem::path dir_;
    std::string path_;
};

TEST_F(PreferencesOnDisk, MissingFileGivesDefaultsAndIsWrittenAtQuit) {
    Settings s;
    loadPreferences(s, path_);
    // The missing file sets prefsChanged, and that flag is why the save below writes the defaults.
    EXPECT_EQ(s, settingsOf(0, 5, 0, true, false, true, ""));
    savePreferences(s, path_);
    EXPECT_EQ(read(), "0,5,0,1,0,\r\n");
}

TEST_F(PreferencesOnDisk, UntouchedSettingsAreNotWritten) {
    write("0,7,1,0,1,abc\n");
    Settings s;
    loadPreferences(s, path_);
    EXPECT_EQ(s, settingsOf(0, 7, 1, false, true, false, "abc"));
    // With the file gone, any write would show by the file coming back.
    std::filesystem::remove(path_);
    savePreferences(s, path_);
    EXPECT_FALSE(std::filesystem::exists(path_));
}

TEST_F(PreferencesOnDisk, WrittenSettingsReadBackAndTruncateTheOldFile) {
    // Longer than the line that replaces it, so bytes left over from the old file would show in
    // the comparison.
    write(std::string(300, 'x'));
    const Settings saved = settingsOf(-3, 12, 1, false, true, true, "keep,me");
    savePreferences(saved, path_);
    EXPECT_EQ(read(), "-3,12,1,0,1,keep,me\r\n");
    Settings loaded;
    loadPreferences(loaded, path_);
    // The flag is no field of the file, so it comes back clear although it was set when saving.
    // The comma in the text survives because the last field takes the rest of the word.
    EXPECT_EQ(loaded, settingsOf(-3, 12, 1, false, true, false, "keep,me"));
}

// A fifo or a device named prefs: start-up neither blocks nor reads it, the
// defaults stand, and Quit does not write into it.
TEST_F(PreferencesOnDisk, OnlyARegularFileIsReadOrWritten) {
    // Opening a fifo for reading normally waits for a writer, and /dev/zero never ends, so a load
    // that did not look at the kind of file first would hang this test.
    ASSERT_EQ(::mkfifo(path_.c_str(), 0600), 0);
    for (const std::string& path : {path_, std::string("/dev/zero")}) {
        Settings s;
        loadPreferences(s, path);
        EXPECT_EQ(s, Settings{}) << path;
        s.MAXLEVEL = 9;
        // Set by hand so that the save would have to write if the path were a regular file.
        s.prefsChanged = true;
        savePreferences(s, path);
    }
    // Still a fifo, so the save has not put a regular file in its place either.
    EXPECT_TRUE(std::filesystem::is_fifo(path_));
    EXPECT_TRUE(std::filesystem::is_character_file("/dev/zero"));
}

TEST_F(PreferencesOnDisk, AMissingFolderIsMadeAnUnwritableFileIsReported) {
    Settings s;
    s.prefsChanged = true;
    const auto nested = dir_ / "new" / "folder" / "prefs";
    EXPECT_TRUE(savePreferences(s, nested.string()));
    EXPECT_TRUE(std::filesystem::is_regular_file(nested));
    // A folder that cannot be made: its place is taken by a file.
    write("0,5,0,1,0,\r\n");
    // The path now names a regular file, so it cannot serve as the folder of another one. The next
    // call fails for a different reason: its target is itself a folder.
    EXPECT_FALSE(savePreferences(s, (dir_ / "prefs" / "prefs").string()));
    EXPECT_FALSE(savePreferences(s, dir_.string()));
    // Nothing to write is no failure, wherever the file would go.
    s.prefsChanged = false;
    EXPECT_TRUE(savePreferences(s, (dir_ / "prefs" / "prefs").string()));
}

TEST(PreferenceControls, ShowTheSettingsAndMarkThemChanged) {
    struct Case {
        std::int32_t maxLevel, showInfo;
        bool allMeanings, exactOrder;
        PreferenceControls shown;
    };
    // The information box is ticked only at a showInfo of 1; both 2 and -48 show it clear. The
    // level is shown as it stands, even at -4 or 0, since its range is checked only on OK.
    const Case cases[] = {
        {5, 0, true, false, {"5", false, AnswerMode::allMeanings}},
        {-4, 1, true, false, {"-4", true, AnswerMode::allMeanings}},
        {7, 2, false, true, {"7", false, AnswerMode::exactOrder}},  // exactOrder wins
        {0, 1, true, true, {"0", true, AnswerMode::exactOrder}},
        {100, -48, false, false, {"100", false, AnswerMode::anyMeaning}},
    };
    for (const auto& c : cases) {
        Settings s = settingsOf(0, c.maxLevel, c.showInfo, c.allMeanings, c.exactOrder, false, "");
        EXPECT_EQ(refreshPreferenceControls(s), c.shown) << c.maxLevel;
        // The settings went in with the flag clear, so merely showing them has set it.
        EXPECT_TRUE(s.prefsChanged);
    }
}

TEST(PreferenceControls, DefaultValuesSetTheAnswerSettingsAtOnceButNotMaxLevel) {
    Settings s = settingsOf(2, 9, 1, false, true, false, "r");
    EXPECT_EQ(defaultPreferenceValues(s),
              (PreferenceControls{"5", false, AnswerMode::allMeanings}));
    // The controls already show 5, but MAXLEVEL keeps its 9 until OK applies the field. The
    // reserved number and the text are not touched by the defaults.
    EXPECT_EQ(s, settingsOf(2, 9, 0, true, false, true, "r"));
}

TEST(PreferenceControls, OkValidatesTheMaxLevelFieldBeforeApplyingAnything) {
    struct Case {
        std::string text;
        std::string warning;  // empty: accepted
        // Each row starts from a MAXLEVEL of 9, so a 9 here means that the value was not taken.
        std::int32_t maxLevel;
    };
    const std::string range = "Please enter an integer between 1 and 100.";
    const std::string integer = "Please enter an integer.";
    // White space around the number and one leading sign are accepted; a space inside it, a second
    // sign or trailing letters are not. A number too large for the type is still a number, so it
    // gets the range warning and not the one about integers.
    const Case cases[] = {
        {"99", "", 99},    {"1", "", 1},        {"+01", "", 1},      {" \t+42\t ", "", 42},
        {"0", range, 9},   {"-0", range, 9},
        {"100", "", 9},  // passes, but MAXLEVEL stays
        {"150", range, 9}, {"101", range, 9},   {"-1", range, 9},    {"99999999999", range, 9},
        {"", integer, 9},  {"abc", integer, 9}, {"12x", integer, 9}, {"1 2", integer, 9},
        {"+", integer, 9}, {"--1", integer, 9}, {" ", integer, 9},
    };
    for (const auto& c : cases) {
        Settings s = settingsOf(0, 9, 0, false, false, false, "");
        FakeMessages m;
        const bool closed = applyPreferenceControls(s, {c.text, true, AnswerMode::allMeanings}, m);
        if (c.warning.empty()) {
            EXPECT_TRUE(closed) << c.text;
            EXPECT_TRUE(m.warnings.empty()) << c.text;
            EXPECT_EQ(s, settingsOf(0, c.maxLevel, 1, true, false, true, "")) << c.text;
        } else {
            EXPECT_FALSE(closed) << c.text;
            EXPECT_EQ(m.warnings, std::vector<std::string>{c.warning}) << c.text;
            // Equal to the starting values: the controls also asked for another showInfo and
            // answer mode, and a refused level holds those back too and leaves prefsChanged clear.
            EXPECT_EQ(s, settingsOf(0, 9, 0, false, false, false, "")) << c.text;
        }
    }
}

TEST(PreferenceControls, OkAppliesTheRadioRules) {
    struct Case {
        // Matters only for exactOrder, which leaves the old value in place; the other modes
        // overwrite it.
        bool allMeaningsBefore;
        AnswerMode mode;
        bool allMeanings, exactOrder;
    };
    const Case cases[] = {
        {false, AnswerMode::exactOrder, false, true},  // keeps allMeanings
        {true, AnswerMode::exactOrder, true, true},
        {false, AnswerMode::allMeanings, true, false},
        {true, AnswerMode::anyMeaning, false, false},
        {true, AnswerMode::none, false, false},  // none selected
    };
    for (const auto& c : cases) {
        // showInfo starts at 1 while the control is clear, so the 0 expected below has to come
        // from applying it.
        Settings s = settingsOf(0, 5, 1, c.allMeaningsBefore, false, false, "");
        FakeMessages m;
        ASSERT_TRUE(applyPreferenceControls(s, {"5", false, c.mode}, m));
        EXPECT_EQ(s, settingsOf(0, 5, 0, c.allMeanings, c.exactOrder, true, ""))
            << static_cast<int>(c.mode);
    }
    // the dialog shows exact order next time, because exactOrder wins
    Settings s = settingsOf(0, 5, 0, false, false, false, "");
    FakeMessages m;
    ASSERT_TRUE(applyPreferenceControls(s, {"5", false, AnswerMode::exactOrder}, m));
    EXPECT_EQ(refreshPreferenceControls(s).answerMode, AnswerMode::exactOrder);
    EXPECT_FALSE(s.allMeanings);
}

}  // namespace
}  // namespace glossik

namespace glossik {
namespace {

struct OptionsCase {
    const char* what;
    std::string bytes;
    // The values expected after parsing. A row that does not name the character row expects true,
    // its default, while the other two default to off.
    bool typo, row, speak;
    std::map<std::string, ListLanguages> languages;
};

// A line counts only with its exact number of fields: typo alone has no value and speak with extra
// has one too many. A languages line needs a path and both language fields, though the second may
// be empty, as cs_CZ followed by a tab shows.
const OptionsCase optionsCases[] = {
    {"no file: the defaults", "", false, true, false, {}},
    {"every option", "typo\t1\ncharacterRow\t0\nspeak\t1\n", true, false, true, {}},
    {"CR LF lines", "typo\t1\r\nspeak\t1\r\n", true, true, true, {}},
    {"lists' languages by path",
     "languages\t/home/u/fr.glk\tfr_FR\tde_DE\nlanguages\t/home/u/cz.glk\tcs_CZ\t\n", false, true,
     false, {{"/home/u/fr.glk", {"fr_FR", "de_DE"}}, {"/home/u/cz.glk", {"cs_CZ", ""}}}},
    {"unknown names and broken lines are left out",
     "colour\tred\ntypo\nspeak\t1\textra\nlanguages\t\tfr\tde\nlanguages\tx\tfr\n", false, true,
     false, {}},
};

TEST(OptionsFile, ReadsItsLinesAndLeavesOutWhatItDoesNotKnow) {
    for (const OptionsCase& c : optionsCases) {
        Settings s;
        parseOptions(c.bytes, s);
        EXPECT_EQ(s.typoRetry, c.typo) << c.what;
        EXPECT_EQ(s.characterRow, c.row) << c.what;
        EXPECT_EQ(s.speakAloud, c.speak) << c.what;
        EXPECT_EQ(s.listLanguages, c.languages) << c.what;
    }
}

TEST(OptionsFile, RoundTripsAndKeepsThePreferencesLineAsItWas) {
    Settings s;
    s.typoRetry = true;
    s.speakAloud = true;
    s.characterRow = false;
    s.examOnOpen = false;
    s.listLanguages["/a/fr.glk"] = {"fr_FR", "de_DE"};
    s.listLanguages["/a/odd\tname.glk"] = {"cs_CZ", ""};  // its line would break
    // The switches come first in a fixed order, then one line for each list. The path with the tab
    // is left out, because its tab would be read as the end of a field.
    EXPECT_EQ(formatOptions(s),
              "typo\t1\ncharacterRow\t0\nspeak\t1\nexamOnOpen\t0\n"
              "languages\t/a/fr.glk\tfr_FR\tde_DE\n");
    Settings back;
    parseOptions(formatOptions(s), back);
    // The entry that was not written cannot come back, so it is taken out before the whole
    // Settings are compared.
    s.listLanguages.erase("/a/odd\tname.glk");
    EXPECT_EQ(back, s);
    // The one line of six fields does not change with them.
    EXPECT_EQ(formatPreferences(s), "0,5,0,1,0,\r\n");
}

TEST_F(PreferencesOnDisk, OptionsStandBesideThePreferencesAndAreWrittenWithThem) {
    Settings s;
    loadPreferences(s, path_);
    loadOptions(s, path_);
    EXPECT_FALSE(s.typoRetry);
    s.typoRetry = true;
    ASSERT_TRUE(savePreferences(s, path_));
    // One flag governs both files. Loading from the missing file set it, and it has to be still
    // set after the first save, or the options would not be written.
    ASSERT_TRUE(saveOptions(s, path_));
    EXPECT_EQ(read(), "0,5,0,1,0,\r\n");
    EXPECT_EQ(optionsFile(path_), path_ + ".options");
    Settings loaded;
    loadOptions(loaded, path_);
    EXPECT_TRUE(loaded.typoRetry);
    // Untouched settings write nothing.
    std::filesystem::remove(optionsFile(path_));
    // Cleared by hand, because only the options were loaded into these settings and the flag is
    // not stored among them.
    loaded.prefsChanged = false;
    ASSERT_TRUE(saveOptions(loaded, path_));
    EXPECT_FALSE(std::filesystem::exists(optionsFile(path_)));
}

}  // namespace
}  // namespace glossik
