// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/window_places.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

namespace glossik {
namespace {

// Checks where a remembered window opens on the screens present now, and how such places are
// written to and read from a file. placeOnScreens gets plain rectangles and the index of the
// primary screen, so no display is needed. The second case takes the same list of places through
// the text format and then through a real file beside the preferences.
TEST(WindowPlaces, AWindowOffEveryScreenOpensInTheMiddleOfThePrimaryOne) {
    // Two screens side by side; the second is the primary one.
    const std::vector<WindowPlace> two = {{0, 0, 1920, 1080}, {1920, 0, 1280, 1024}};
    const std::vector<WindowPlace> one = {{0, 0, 1280, 1024}};
    struct Case {
        const char* name;
        WindowPlace kept;
        std::vector<WindowPlace> screens;
        std::size_t primary;
        WindowPlace opens;
    };
    // The middle of the window picks the screen. At x 1700 and width 400 it is 1900, still on the
    // first screen, so the window moves left to 1920 - 400 = 1520. With no screen under the
    // middle, the window is centred on the primary one: (1280 - 400) / 2 = 440 and (1024 - 300) /
    // 2 = 362. Only there is an oversized window cut to the screen; elsewhere it keeps its size
    // and starts at the corner.
    const Case cases[] = {
        {"on the first screen", {100, 50, 400, 300}, two, 1, {100, 50, 400, 300}},
        {"on the second screen", {2000, 100, 400, 300}, two, 1, {2000, 100, 400, 300}},
        {"across two screens: onto the one its middle is on",
         {1700, 500, 400, 300},
         two,
         1,
         {1520, 500, 400, 300}},
        {"partly off, its middle on", {1700, 900, 400, 300}, two, 1, {1520, 780, 400, 300}},
        {"larger than the screen its middle is on",
         {-50, -50, 2000, 1200},
         two,
         1,
         {0, 0, 2000, 1200}},
        {"its screen removed", {2000, 100, 400, 300}, one, 0, {440, 362, 400, 300}},
        {"above every screen", {100, -900, 400, 300}, one, 0, {440, 362, 400, 300}},
        {"larger than the primary screen", {3000, 0, 1600, 1200}, one, 0, {0, 0, 1280, 1024}},
        {"no screens at all", {5000, 0, 400, 300}, {}, 0, {5000, 0, 400, 300}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(placeOnScreens(c.kept, c.screens, c.primary), c.opens);
    }
}

TEST(WindowPlaces, AreKeptBesideThePreferencesAndUnreadableLinesAreLeftOut) {
    const WindowPlaces places = {{"main", {10, -20, 640, 480}}, {"overview", {0, 0, 1, 2}}};
    EXPECT_EQ(formatWindowPlaces(places), "main\t10\t-20\t640\t480\noverview\t0\t0\t1\t2\n");
    EXPECT_EQ(parseWindowPlaces(formatWindowPlaces(places)), places);
    // Only the first line survives, its carriage return dropped. The others have too few or too
    // many fields, a width of 0, no name, or words for numbers; each is skipped without spoiling
    // the rest.
    EXPECT_EQ(parseWindowPlaces("main\t1\t2\t3\t4\r\n"
                                "short\t1\t2\t3\n"
                                "long\t1\t2\t3\t4\t5\n"
                                "empty\t1\t2\t0\t4\n"
                                "\t1\t2\t3\t4\n"
                                "words\ta\tb\tc\td"),
              (WindowPlaces{{"main", {1, 2, 3, 4}}}));

    // The process id in the folder name keeps test processes running at the same time apart.
    const auto dir = std::filesystem::temp_directory_path() /
                     ("glossik_window_places_" + std::to_string(::getpid()));
    const std::string prefs = (dir / "config" / "prefs").string();
    EXPECT_TRUE(loadWindowPlaces(prefs).empty());
    // Nothing has made the "config" folder yet, so saving has to create it.
    ASSERT_TRUE(saveWindowPlaces(prefs, places));
    EXPECT_EQ(windowPlacesFile(prefs), prefs + ".windows");
    EXPECT_EQ(loadWindowPlaces(prefs), places);
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace glossik
