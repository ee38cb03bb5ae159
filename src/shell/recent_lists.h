// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

namespace glossik {

// The lists opened last, newest first, kept beside the preferences in
// "<prefs>.recent", one path a line.
inline constexpr std::size_t recentListCount = 8;

std::string recentListsFile(const std::string& prefsPath);
// Empty when there is none; never more than recentListCount.
std::vector<std::string> loadRecentLists(const std::string& prefsPath);
bool saveRecentLists(const std::string& prefsPath, const std::vector<std::string>& paths);

// The path goes first, once; the oldest beyond the count go.
void rememberRecentList(std::vector<std::string>& paths, const std::string& path);
void forgetRecentList(std::vector<std::string>& paths, const std::string& path);

}  // namespace glossik
