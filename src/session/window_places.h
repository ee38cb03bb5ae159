// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace glossik {

// Where a window stood and how large it was, in the desktop's pixels.
struct WindowPlace {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const WindowPlace&) const = default;
};

// The places of the windows by name, kept beside the preferences in
// "<prefs>.windows": a line for each, its name and four numbers after TABs.
using WindowPlaces = std::map<std::string, WindowPlace>;

std::string windowPlacesFile(const std::string& prefsPath);
// Lines it cannot read are left out; a missing file gives none.
WindowPlaces parseWindowPlaces(std::string_view bytes);
std::string formatWindowPlaces(const WindowPlaces& places);
WindowPlaces loadWindowPlaces(const std::string& prefsPath);
bool saveWindowPlaces(const std::string& prefsPath, const WindowPlaces& places);

// Where a window kept at that place opens on the screens there are now: at its place
// while its middle is on one of them, moved in where an edge would hang off that
// screen; otherwise, as when that screen was removed, in the
// middle of the primary screen, no larger than it.
WindowPlace placeOnScreens(const WindowPlace& kept, const std::vector<WindowPlace>& screens,
                           std::size_t primary);

}  // namespace glossik
