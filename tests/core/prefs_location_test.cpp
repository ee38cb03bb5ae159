// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/prefs_location.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "editing/preferences.h"
#include "support/files.h"

namespace glossik {
namespace {

namespace fs = std::filesystem;

// A fresh folder as the current one, with a configuration folder inside it that
// does not exist yet, as on a first start.
class PrefsLocation : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test's name keep runs at the same time out of each other's
        // folder; what an earlier run with the same id left behind is removed first.
        dir_ = fs::path(::testing::TempDir()) /
               ("glossik-prefs-location-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        previous_ = fs::current_path();
        fs::current_path(dir_);
        config_ = (dir_ / "config" / "glossik").string();
    }
    void TearDown() override {
        // Leaves the folder before deleting it, since until then it is the process's current
        // folder.
        fs::current_path(previous_);
        fs::remove_all(dir_);
    }

    static void write(const fs::path& p, const std::string& bytes) {
        testing::writeBytes(p, bytes);
    }
    static std::string read(const fs::path& p) { return testing::readBytes(p); }

    fs::path dir_, previous_;
    std::string config_;
};

TEST_F(PrefsLocation, GivenFileThenCurrentFolderThenConfigurationFolder) {
    const std::string given = (dir_ / "elsewhere").string();
    const std::string inConfig = (fs::path(config_) / "prefs").string();
    // No prefs file exists yet, but a path still comes back: the one in the configuration folder,
    // where a later save goes.
    EXPECT_EQ(findPreferencesFile("", config_), inConfig);
    // A given name wins although no such file exists.
    EXPECT_EQ(findPreferencesFile(given, config_), given);

    // A folder named prefs is no prefs file.
    fs::create_directory(dir_ / "prefs");
    EXPECT_EQ(findPreferencesFile("", config_), inConfig);
    fs::remove(dir_ / "prefs");

    write(dir_ / "prefs", "0,7,1,0,1,\r\n");
    // Compares the files rather than the paths, so a relative spelling of the current folder's
    // prefs passes too.
    EXPECT_TRUE(fs::equivalent(findPreferencesFile("", config_), dir_ / "prefs"));
    EXPECT_EQ(findPreferencesFile(given, config_), given);
}

TEST_F(PrefsLocation, SettingsGoBackToTheFileTheyCameFrom) {
    write(dir_ / "prefs", "0,7,1,0,1,old\r\n");
    Settings s;
    const std::string file = findPreferencesFile("", config_);
    loadPreferences(s, file);
    EXPECT_EQ(s.MAXLEVEL, 7);
    s.MAXLEVEL = 9;
    s.prefsChanged = true;
    ASSERT_TRUE(savePreferences(s, file));
    EXPECT_EQ(read(dir_ / "prefs"), "0,9,1,0,1,old\r\n");
    // Saving to a file in the current folder must not create the configuration folder as a side
    // effect.
    EXPECT_FALSE(fs::exists(config_));
}

TEST_F(PrefsLocation, WithoutAnyFileTheyAreWrittenToTheConfigurationFolder) {
    Settings s;
    // Neither the file nor its folders exist here, so savePreferences has to create config/glossik
    // before it can write.
    const std::string file = findPreferencesFile("", config_);
    loadPreferences(s, file);
    EXPECT_EQ(s.MAXLEVEL, 5);
    ASSERT_TRUE(savePreferences(s, file));  // a missing file marks them changed
    EXPECT_EQ(read(fs::path(config_) / "prefs"), "0,5,0,1,0,\r\n");
    EXPECT_FALSE(fs::exists(dir_ / "prefs"));

    // The next start reads them from there.
    Settings again;
    // 1 differs from the default 5, so the 5 expected below can only come from the file.
    again.MAXLEVEL = 1;
    loadPreferences(again, findPreferencesFile("", config_));
    EXPECT_EQ(again.MAXLEVEL, 5);
    EXPECT_FALSE(again.prefsChanged);
}

}  // namespace
}  // namespace glossik
