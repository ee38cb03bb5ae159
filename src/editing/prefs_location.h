// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace glossik {

// The preferences file to read at start-up and to write back at Quit: the one given
// on the command line; else "prefs" in the current folder when it is a file there,
// where earlier versions kept it; else "prefs" in configFolder, the program's folder
// of the user's configuration.
std::string findPreferencesFile(const std::string& given, const std::string& configFolder);

}  // namespace glossik
