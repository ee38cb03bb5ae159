// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/recent_lists.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "files/file_writer.h"

namespace glossik {

// Keeps a short list of paths in a plain text file beside the preferences and edits that list in
// memory. Remembering and forgetting change only the caller's vector, so a change outlasts the
// program only once saveRecentLists has written it. Loading and saving derive the file from the
// preferences path, so both need the same one.
std::string recentListsFile(const std::string& prefsPath) { return prefsPath + ".recent"; }

std::vector<std::string> loadRecentLists(const std::string& prefsPath) {
    const std::string file = recentListsFile(prefsPath);
    // If the size cannot be read, file_size returns the largest value, which also ends in an empty
    // list.
    std::error_code error;
    // Eight paths are short; anything larger is not ours.
    if (!std::filesystem::is_regular_file(file, error) ||
        std::filesystem::file_size(file, error) > 65536)
        return {};
    std::ifstream in(file, std::ios::binary);
    std::vector<std::string> paths;
    for (std::string line; paths.size() < recentListCount && std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty() && std::find(paths.begin(), paths.end(), line) == paths.end())
            paths.push_back(line);
    }
    return paths;
}

bool saveRecentLists(const std::string& prefsPath, const std::vector<std::string>& paths) {
    const std::filesystem::path parent = std::filesystem::path(prefsPath).parent_path();
    std::error_code ignored;
    if (!parent.empty()) std::filesystem::create_directories(parent, ignored);
    std::string bytes;
    for (const std::string& p : paths) bytes += p + '\n';
    return replaceFile(recentListsFile(prefsPath), bytes).ok;
}

void rememberRecentList(std::vector<std::string>& paths, const std::string& path) {
    // One path a line: a path with a line end in it cannot be kept.
    if (path.empty() || path.find_first_of("\r\n") != std::string::npos) return;
    // Removing the old entry first makes a repeat a move: A, B, C with C remembered becomes C, A,
    // B, and nothing drops off the end.
    forgetRecentList(paths, path);
    paths.insert(paths.begin(), path);
    if (paths.size() > recentListCount) paths.resize(recentListCount);
}

void forgetRecentList(std::vector<std::string>& paths, const std::string& path) {
    paths.erase(std::remove(paths.begin(), paths.end(), path), paths.end());
}

}  // namespace glossik
