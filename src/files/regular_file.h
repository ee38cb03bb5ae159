// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

#include "files/file_writer.h"

namespace glossik {

// A regular file read whole. Anything else (a device may be endless, a fifo
// blocks, a folder) is refused before a byte is read.
struct WholeFile {
    std::optional<std::string> bytes;  // nullopt when it was not read
    bool notRegular = false;           // refused: a device, a fifo or a folder
    int error = 0;                     // the system's error number otherwise
    FileIdentity identity;
};
// The whole file as it is when read, also when it grew since it was opened.
WholeFile readRegularFile(const std::string& path);

}  // namespace glossik
