#include "files/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <utility>

namespace glossik {

WholeFile readRegularFile(const std::string& path) {
    WholeFile file;
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        file.error = errno;
        return file;
    }
    file.notRegular = !S_ISREG(st.st_mode);
    if (file.notRegular) return file;
    // Non-blocking, in case a fifo took the file's place since.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        file.error = errno;
        return file;
    }
    struct FdCloser {
        int fd;
        ~FdCloser() { ::close(fd); }
    } closer{fd};
    if (::fstat(fd, &st) != 0) {
        file.error = errno;
        return file;
    }
    file.notRegular = !S_ISREG(st.st_mode);
    if (file.notRegular) return file;
    file.identity = identityOf(st);
    // One byte beyond the size, so that the read that sees the end needs no growth.
    std::string bytes(static_cast<std::size_t>(std::max<off_t>(st.st_size, 0)) + 1, '\0');
    std::size_t used = 0;
    for (;;) {
        if (used == bytes.size()) bytes.resize(bytes.size() * 2);
        const ssize_t n = ::read(fd, bytes.data() + used, bytes.size() - used);
        if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        if (n < 0) {
            file.error = errno;
            return file;
        }
        if (n == 0) break;
        used += static_cast<std::size_t>(n);
    }
    bytes.resize(used);
    file.bytes = std::move(bytes);
    return file;
}

}  // namespace glossik
