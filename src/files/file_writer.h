#pragma once

#include <string>
#include <string_view>

namespace glossik {

// Writes the bytes as the whole new content of the file at path. A regular file
// (or a path that does not exist yet) is replaced through a synced temporary file
// in the same folder, so a failed write leaves the old file as it was; the file
// keeps its permission bits. Where no temporary file can be made, and for
// anything that is not a regular file (a device, a fifo), the bytes are written
// in place. Returns false when any write, sync or rename failed.
bool writeFileSafely(const std::string& path, std::string_view bytes);
// The same; on failure, reason says why in the system's words ("Permission denied").
bool writeFileSafely(const std::string& path, std::string_view bytes, std::string& reason);

}  // namespace glossik
