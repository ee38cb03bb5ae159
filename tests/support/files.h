// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

namespace glossik::testing {

// The three header lines of a current-format list file.
inline constexpr std::string_view listFileHeader =
    "\x7f#File fuer Zamiprogramm\r\n#Format Version 1.0.1(Bem), PC\r\n"
    "frage\tantwort\tstufe\tlektion\tkarte_id\r\n";

// Every byte of a file; empty when it cannot be read.
inline std::string readBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void writeBytes(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

}  // namespace glossik::testing
