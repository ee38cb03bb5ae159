#pragma once

#include <cstdint>
#include <string>
#include <string_view>

struct stat;

namespace glossik {

// What a file was when it was last read or written, so that a change by another
// program shows: device, inode, size and modification time.
struct FileIdentity {
    bool exists = false;
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modifiedSeconds = 0;
    std::int64_t modifiedNanoseconds = 0;
    bool operator==(const FileIdentity&) const = default;
};

// The identity of a file from its status.
FileIdentity identityOf(const struct stat& st);
// The identity of the file at path now (through a symbolic link); exists is false
// when there is none.
FileIdentity identityOf(const std::string& path);

struct WriteOutcome {
    bool ok = false;
    std::string reason;     // why not, in the system's words; empty on success
    FileIdentity written;   // the new file's identity on success
};

enum class SpecialFiles { refuse, writeInPlace };

// Makes the bytes the whole new content of the file at path. A regular file (or
// a path that does not exist yet) is only ever replaced by renaming a complete,
// synced temporary file of its own short name in the same folder over it, so the
// old file stays byte for byte unless the new one is whole; the file keeps its
// permission bits. A write-protected file is not replaced. Before that, stale
// temporary files of earlier saves of the same file, whose writer is gone, are
// removed. Devices and fifos are refused or, for exports, written in place.
WriteOutcome replaceFile(const std::string& path, std::string_view bytes,
                         SpecialFiles special = SpecialFiles::refuse);

// The name pattern of the temporary files of a save of the file at path, without
// the writer's process number and counter ("." + tag + "-"); for tests and for the
// clean-up of stale ones.
std::string temporaryPrefix(const std::string& path);

}  // namespace glossik
