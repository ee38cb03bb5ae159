// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <utility>

namespace glossik {
namespace {

// Opens a regular file for reading, or says in `file` why not; -1 then.
int openRegular(const std::string& path, WholeFile& file, struct stat& st) {
    if (::stat(path.c_str(), &st) != 0) {
        file.error = errno;
        return -1;
    }
    file.notRegular = !S_ISREG(st.st_mode);
    if (file.notRegular) return -1;
    // Non-blocking, in case a fifo took the file's place since.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        file.error = errno;
        return -1;
    }
    if (::fstat(fd, &st) != 0) {
        file.error = errno;
        ::close(fd);
        return -1;
    }
    file.notRegular = !S_ISREG(st.st_mode);
    if (file.notRegular) {
        ::close(fd);
        return -1;
    }
    return fd;
}

struct Descriptor {
    int fd;
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
};

}  // namespace

WholeFile readRegularFile(const std::string& path) {
    WholeFile file;
    struct stat st {};
    const Descriptor opened{openRegular(path, file, st)};
    if (opened.fd < 0) return file;
    // One byte beyond the size, so that the read that sees the end needs no growth.
    std::string bytes(static_cast<std::size_t>(std::max<off_t>(st.st_size, 0)) + 1, '\0');
    std::size_t used = 0;
    for (;;) {
        if (used == bytes.size()) bytes.resize(bytes.size() * 2);
        const ssize_t n = ::read(opened.fd, bytes.data() + used, bytes.size() - used);
        if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        if (n < 0) {
            file.error = errno;
            return file;
        }
        if (n == 0) break;
        used += static_cast<std::size_t>(n);
    }
    bytes.resize(used);
    file.identity = identityOf(st, bytes);
    file.bytes = std::move(bytes);
    return file;
}

}  // namespace glossik
