#pragma once

#include <cstddef>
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
WholeFile readRegularFile(const std::string& path);

// A regular file open for reading, after the checks readRegularFile makes; for a
// reader that puts the bytes where it wants them.
class RegularFile {
public:
    // Refused: not open, and `file` says why (notRegular or error); otherwise
    // file.identity is the opened file's.
    RegularFile(const std::string& path, WholeFile& file);
    ~RegularFile();
    RegularFile(const RegularFile&) = delete;
    RegularFile& operator=(const RegularFile&) = delete;

    bool isOpen() const { return fd_ >= 0; }
    // The size when it was opened.
    std::size_t size() const { return size_; }

    struct Read {
        std::size_t bytes = 0;
        int error = 0;  // the system's error number; then bytes means nothing
    };
    // Fills to[0, room) from the start of the file, a large file in parts on up
    // to 8 threads. Fewer than room bytes only at the end of the file.
    Read readInto(char* to, std::size_t room) const;
    // The whole file as it is now, also when it grew since it was opened.
    Read readAll(std::string& bytes) const;

private:
    int fd_ = -1;
    std::size_t size_ = 0;
};

}  // namespace glossik
