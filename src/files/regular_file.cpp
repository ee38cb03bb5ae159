#include "files/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "base/huge_pages.h"

namespace glossik {
namespace {

// Reads to[0, room) from offset on; fewer bytes only at the end of the file.
RegularFile::Read readAt(int fd, char* to, std::size_t room, std::size_t offset) {
    RegularFile::Read read;
    while (read.bytes < room) {
        const ssize_t n = ::pread(fd, to + read.bytes, room - read.bytes,
                                  static_cast<off_t>(offset + read.bytes));
        if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        if (n < 0) {
            read.error = errno;
            return read;
        }
        if (n == 0) break;
        read.bytes += static_cast<std::size_t>(n);
    }
    return read;
}

// Below this a part is not worth a thread of its own.
constexpr std::size_t smallestPart = std::size_t{1} << 20;

}  // namespace

RegularFile::RegularFile(const std::string& path, WholeFile& file) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        file.error = errno;
        return;
    }
    file.notRegular = !S_ISREG(st.st_mode);
    if (file.notRegular) return;
    // Non-blocking, in case a fifo took the file's place since.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        file.error = errno;
        return;
    }
    if (::fstat(fd, &st) != 0) {
        file.error = errno;
        ::close(fd);
        return;
    }
    file.notRegular = !S_ISREG(st.st_mode);
    if (file.notRegular) {
        ::close(fd);
        return;
    }
    file.identity = identityOf(st);
    fd_ = fd;
    size_ = static_cast<std::size_t>(std::max<off_t>(st.st_size, 0));
}

RegularFile::~RegularFile() {
    if (fd_ >= 0) ::close(fd_);
}

RegularFile::Read RegularFile::readInto(char* to, std::size_t room) const {
    const std::size_t parts = std::min<std::size_t>(
        {8, std::max(1u, std::thread::hardware_concurrency()), room / smallestPart});
    if (parts < 2) return readAt(fd_, to, room, 0);
    std::vector<Read> got(parts);
    const auto start = [&](std::size_t i) { return room / parts * i; };
    const auto length = [&](std::size_t i) {
        return (i + 1 == parts ? room : start(i + 1)) - start(i);
    };
    try {
        std::vector<std::jthread> workers;
        workers.reserve(parts - 1);
        for (std::size_t i = 1; i < parts; ++i)
            workers.emplace_back(
                [&, i] { got[i] = readAt(fd_, to + start(i), length(i), start(i)); });
        got[0] = readAt(fd_, to, length(0), 0);
    } catch (const std::system_error&) {
        return readAt(fd_, to, room, 0);  // no thread to be had; those started are done
    }
    for (const Read& part : got)
        if (part.error != 0) return part;
    Read read;
    for (std::size_t i = 0; i < parts; ++i) {
        read.bytes += got[i].bytes;
        if (got[i].bytes == length(i)) continue;
        // The end of the file; a part beyond it that found bytes saw the file
        // change while it was read, so it is read again from the start.
        for (std::size_t j = i + 1; j < parts; ++j)
            if (got[j].bytes != 0) return readAt(fd_, to, room, 0);
        break;
    }
    return read;
}

RegularFile::Read RegularFile::readAll(std::string& bytes) const {
    // One byte beyond the size, so that the read that sees the end needs no growth.
    bytes.clear();
    bytes.reserve(size_ + 1);
    adviseHugePages(bytes.data(), bytes.capacity());
    bytes.resize(size_ + 1);
    Read read = readInto(bytes.data(), bytes.size());
    while (read.error == 0 && read.bytes == bytes.size()) {
        bytes.resize(bytes.size() * 2);
        const Read more =
            readAt(fd_, bytes.data() + read.bytes, bytes.size() - read.bytes, read.bytes);
        read.bytes += more.bytes;
        read.error = more.error;
    }
    bytes.resize(read.error == 0 ? read.bytes : 0);
    return read;
}

WholeFile readRegularFile(const std::string& path) {
    WholeFile file;
    const RegularFile opened(path, file);
    if (!opened.isOpen()) return file;
    std::string bytes;
    const RegularFile::Read read = opened.readAll(bytes);
    if (read.error != 0) {
        file.error = read.error;
        return file;
    }
    file.bytes = std::move(bytes);
    return file;
}

}  // namespace glossik
