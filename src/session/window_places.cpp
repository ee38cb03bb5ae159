// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/window_places.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "files/file_writer.h"

namespace glossik {

// Turns window places into lines of text and back, keeps them in a file beside the preferences,
// and fits a kept place to the screens present. Loading parses the file's bytes and saving
// replaces the file with the formatted map; both take the path from here, so they meet at the same
// file. Fitting to screens works on plain values and touches no file.
std::string windowPlacesFile(const std::string& prefsPath) {
    return prefsPath + ".windows";
}

WindowPlaces parseWindowPlaces(std::string_view bytes) {
    WindowPlaces places;
    while (!bytes.empty()) {
        // Without a newline find gives npos, which min turns into the rest of the bytes, so an
        // unterminated last line is still read.
        const std::size_t end = std::min(bytes.find('\n'), bytes.size());
        std::string_view line = bytes.substr(0, end);
        bytes.remove_prefix(std::min(end + 1, bytes.size()));
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        const std::size_t tab = line.find('\t');
        if (tab == 0 || tab == std::string_view::npos) continue;
        const std::string name(line.substr(0, tab));
        // The TAB stays in front, so the loop reads all four numbers alike: a TAB, then digits.
        line.remove_prefix(tab);
        int numbers[4];
        bool whole = true;
        for (int& n : numbers) {
            if (line.empty() || line.front() != '\t') {
                whole = false;
                break;
            }
            line.remove_prefix(1);
            // Stops at the first character that is no digit: "12x" leaves "x", which fails the
            // next TAB test or the final empty test.
            const auto [rest, error] = std::from_chars(line.data(), line.data() + line.size(), n);
            if (error != std::errc()) {
                whole = false;
                break;
            }
            line.remove_prefix(static_cast<std::size_t>(rest - line.data()));
        }
        // Negative x and y pass, but a size must be positive. A later line of the same name
        // replaces the earlier one.
        if (whole && line.empty() && numbers[2] > 0 && numbers[3] > 0)
            places[name] = {numbers[0], numbers[1], numbers[2], numbers[3]};
    }
    return places;
}

std::string formatWindowPlaces(const WindowPlaces& places) {
    std::string out;
    for (const auto& [name, p] : places)
        out += name + '\t' + std::to_string(p.x) + '\t' + std::to_string(p.y) + '\t' +
               std::to_string(p.width) + '\t' + std::to_string(p.height) + '\n';
    return out;
}

WindowPlaces loadWindowPlaces(const std::string& prefsPath) {
    const std::string file = windowPlacesFile(prefsPath);
    std::error_code error;
    // A few windows' lines are short; anything larger is not ours.
    if (!std::filesystem::is_regular_file(file, error) ||
        std::filesystem::file_size(file, error) > 65536)
        return {};
    std::ifstream in(file, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return parseWindowPlaces(bytes);
}

bool saveWindowPlaces(const std::string& prefsPath, const WindowPlaces& places) {
    const std::filesystem::path parent = std::filesystem::path(prefsPath).parent_path();
    std::error_code ignored;
    if (!parent.empty()) std::filesystem::create_directories(parent, ignored);
    return replaceFile(windowPlacesFile(prefsPath), formatWindowPlaces(places)).ok;
}

WindowPlace placeOnScreens(const WindowPlace& kept, const std::vector<WindowPlace>& screens,
                           std::size_t primary) {
    // 2LL widens the sums, so that large numbers from the file cannot overflow int.
    const long long midX = kept.x + kept.width / 2LL, midY = kept.y + kept.height / 2LL;
    for (const WindowPlace& s : screens)
        if (midX >= s.x && midX < s.x + s.width && midY >= s.y && midY < s.y + s.height) {
            // Moved in just far enough that no edge hangs off that screen, as after a
            // start at a smaller scale; one larger than the screen keeps its top left
            // corner, and so its title bar, on it.
            const auto inside = [](int at, int size, int start, int length) {
                // A window 800 wide at 1500 on a screen from 0 to 1920 moves to 1120. The size
                // test also keeps clamp's bounds in order.
                return size <= length ? std::clamp(at, start, start + length - size)
                                      : std::max(at, start);
            };
            return {inside(kept.x, kept.width, s.x, s.width),
                    inside(kept.y, kept.height, s.y, s.height), kept.width, kept.height};
        }
    // With no screens, or a primary index out of range, the place stays as it was.
    if (primary >= screens.size()) return kept;
    const WindowPlace& s = screens[primary];
    const int width = std::min(kept.width, s.width), height = std::min(kept.height, s.height);
    return {s.x + (s.width - width) / 2, s.y + (s.height - height) / 2, width, height};
}

}  // namespace glossik
