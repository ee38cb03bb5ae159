// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/prefs_location.h"

#include <filesystem>
#include <system_error>

namespace glossik {

// Picks the path by precedence. Just the current folder's file is tested; the other two paths are
// returned unchecked, and a failed current_path falls through to configFolder.
std::string findPreferencesFile(const std::string& given, const std::string& configFolder) {
    if (!given.empty()) return given;
    std::error_code error;
    const std::filesystem::path here = std::filesystem::current_path(error) / "prefs";
    if (!error && std::filesystem::is_regular_file(here, error)) return here.string();
    return (std::filesystem::path(configFolder) / "prefs").string();
}

}  // namespace glossik
