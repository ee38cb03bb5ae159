// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

struct stat;

namespace glossik {

// What a file was when it was last read or written, so that a change by another
// program shows: device, inode, size, modification and change time, and a hash of
// its bytes for a rewrite that leaves all of those as they were (a program that
// restores the time, on a file system whose clock ticks coarsely).
struct FileIdentity {
    bool exists = false;
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modifiedSeconds = 0;
    std::int64_t modifiedNanoseconds = 0;
    std::int64_t changedSeconds = 0;
    std::int64_t changedNanoseconds = 0;
    std::uint64_t contentHash = 0;
    bool operator==(const FileIdentity&) const = default;
};

// The identity of a file from its status and the bytes read from or written to it.
FileIdentity identityOf(const struct stat& st, std::string_view bytes);
// Whether the file at path (through a symbolic link) is no longer the one known
// describes. No file there now is no change: nothing of another program's is lost.
bool changedSince(const FileIdentity& known, const std::string& path);

struct WriteOutcome {
    bool ok = false;
    std::string reason;    // why not, in the system's words; empty on success
    FileIdentity written;  // the new file's identity on success
};

enum class SpecialFiles { refuse, writeInPlace };

// Makes the bytes the whole new content of the file at path. A regular file (or
// a path that does not exist yet) is only ever replaced by renaming a complete,
// synced temporary file of its own short name in the same folder over it, so the
// old file stays byte for byte unless the new one is whole; the file keeps its
// permission bits. A write-protected file is not replaced. The temporary file is
// locked from its creation until after the rename. Before that, stale temporary
// files of earlier saves of the same file are removed: those no writer holds
// locked and that are older than staleTemporaryAge. Devices and fifos are refused
// or, for exports, written in place.
WriteOutcome replaceFile(const std::string& path, std::string_view bytes,
                         SpecialFiles special = SpecialFiles::refuse);

// The name pattern of the temporary files of a save of the file at path, without
// the writer's process number and counter ("." + tag + "-"); for tests and for the
// clean-up of stale ones.
std::string temporaryPrefix(const std::string& path);

// A writer that could not take its lock yet, or on a file system without locks,
// is still this young: its process number tells nothing in another namespace.
inline constexpr int staleTemporaryAge = 60;  // seconds

}  // namespace glossik
