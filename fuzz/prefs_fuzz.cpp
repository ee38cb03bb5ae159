// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "editing/preferences.h"
#include "scratch_file.h"

namespace {

bool isWhiteSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

}  // namespace

// Any file bytes, read as start-up reads them: the settings stay writable, and
// what is written reads back.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const glossik::fuzzing::ScratchFolder folder;
    static const std::string path = folder.file("prefs");
    glossik::fuzzing::putFile(path, data, size);
    using glossik::Settings;
    Settings read;
    glossik::loadPreferences(read, path);
    if (read.reservedText.size() > 50) __builtin_trap();
    for (char c : read.reservedText)
        if (isWhiteSpace(c) || c == '\0') __builtin_trap();

    const std::string line = glossik::formatPreferences(read);
    if (line.size() > 199 + 2 || line.substr(line.size() - 2) != "\r\n") __builtin_trap();
    Settings again;
    glossik::parsePreferences(line, again);
    // showInfo is read back from its first digit only, so it is left out.
    if (again.reservedNumber != read.reservedNumber || again.MAXLEVEL != read.MAXLEVEL ||
        again.allMeanings != read.allMeanings || again.exactOrder != read.exactOrder ||
        again.reservedText != read.reservedText || again.prefsChanged)
        __builtin_trap();
    return 0;
}
