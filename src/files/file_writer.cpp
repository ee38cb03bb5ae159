// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/file_writer.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <functional>
#include <memory>
#include <optional>

#include "base/texts.h"

namespace glossik {
namespace {

WriteOutcome failure(int error) {
    return {false, std::strerror(error), {}};
}

// The standard library's hash reads eight bytes a step: a byte-wise hash took a
// quarter of the time to open a list of 200,000 cards. It only compares a file
// with itself within one run, so it need not be the same across builds.
std::uint64_t hashBytes(std::string_view bytes) {
    return std::hash<std::string_view>{}(bytes);
}

// The hash of the whole file behind fd, or nullopt when it cannot be read.
std::optional<std::uint64_t> hashOfFile(int fd) {
    std::string bytes;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return std::nullopt;
        if (n == 0) return hashBytes(bytes);
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
}

bool writeAll(int fd, std::string_view bytes) {
    const char* p = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (n == 0) {
            errno = EIO;
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

std::string folderOf(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

std::string nameOf(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// A symbolic link stays a link: the file it points to is the one replaced.
std::string resolveLink(const std::string& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
    std::unique_ptr<char, decltype(&std::free)> real(::realpath(path.c_str(), nullptr), &std::free);
    return real ? std::string(real.get()) : path;
}

}  // namespace

FileIdentity identityOf(const struct stat& st, std::string_view bytes) {
    return {true,
            static_cast<std::uint64_t>(st.st_dev),
            static_cast<std::uint64_t>(st.st_ino),
            static_cast<std::int64_t>(st.st_size),
            static_cast<std::int64_t>(st.st_mtim.tv_sec),
            static_cast<std::int64_t>(st.st_mtim.tv_nsec),
            static_cast<std::int64_t>(st.st_ctim.tv_sec),
            static_cast<std::int64_t>(st.st_ctim.tv_nsec),
            hashBytes(bytes)};
}

namespace {

// Renaming over a file needs only the folder's permission; a file its owner made
// read-only must still not be replaced. 0, or why not (EACCES, EROFS).
int replaceRefusal(const std::string& path, const struct stat& st) {
    if (::access(path.c_str(), W_OK) != 0) return errno;
    // Root passes access() on any file.
    if (::geteuid() == 0 && (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return EACCES;
    return 0;
}

WriteOutcome writeInPlace(const std::string& path, std::string_view bytes) {
    // A fifo without a reader fails at once instead of hanging.
    const int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return failure(errno);
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    const bool ok = writeAll(fd, bytes);
    const int error = errno;
    ::close(fd);
    return ok ? WriteOutcome{true, {}, {}} : failure(error);
}

// Whether name is "<prefix><pid>-<counter>.tmp".
bool isTemporaryName(std::string_view name, std::string_view prefix) {
    if (name.substr(0, prefix.size()) != prefix) return false;
    name.remove_prefix(prefix.size());
    const std::size_t dash = name.find_first_not_of("0123456789");
    if (dash == 0 || dash == std::string_view::npos || name[dash] != '-') return false;
    name.remove_prefix(dash + 1);
    const std::size_t dot = name.find_first_not_of("0123456789");
    return dot != 0 && dot != std::string_view::npos && name.substr(dot) == ".tmp";
}

// A kill during an earlier save leaves its temporary file behind. A writer holds
// its lock throughout, but one between creating and locking its file, or on a file
// system without locks, holds none: only what is also old enough is left over.
void removeStaleTemporaries(const std::string& folder, const std::string& prefix) {
    struct DirCloser {
        void operator()(DIR* d) const { ::closedir(d); }
    };
    std::unique_ptr<DIR, DirCloser> dir(::opendir(folder.c_str()));
    if (!dir) return;
    const int dirFd = ::dirfd(dir.get());
    const std::time_t now = std::time(nullptr);
    while (const dirent* entry = ::readdir(dir.get())) {
        if (!isTemporaryName(entry->d_name, prefix)) continue;
        const int fd =
            ::openat(dirFd, entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) continue;
        struct stat st {};
        struct stat named {};
        // Young files are not even locked, so that a writer never finds its own
        // fresh file held by someone else. The name must still be that file.
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) &&
            now - st.st_mtim.tv_sec >= staleTemporaryAge && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
            ::fstatat(dirFd, entry->d_name, &named, AT_SYMLINK_NOFOLLOW) == 0 &&
            named.st_dev == st.st_dev && named.st_ino == st.st_ino)
            ::unlinkat(dirFd, entry->d_name, 0);
        ::close(fd);
    }
}

// A fresh temporary file beside the target, locked before anything is written.
int makeTemporary(const std::string& folder, const std::string& prefix, mode_t mode,
                  std::string& tempPath) {
    static unsigned counter = 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        tempPath = folder + '/' + prefix + std::to_string(::getpid()) + '-' +
                   std::to_string(counter++) + ".tmp";
        const int fd =
            ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd >= 0) {
            // Waits only for an older program's clean-up looking at it; without
            // locks on this file system the file's youth protects it.
            while (::flock(fd, LOCK_EX) != 0 && errno == EINTR) {
            }
            return fd;
        }
        if (errno != EEXIST && errno != EINTR) return -1;
    }
    errno = EEXIST;
    return -1;
}

}  // namespace

std::string temporaryPrefix(const std::string& path) {
    // A short tag of the file's name, so the temporary name always fits and each
    // file finds its own leftovers.
    std::uint32_t hash = 2166136261u;
    for (const char c : nameOf(resolveLink(path))) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    char tag[9];
    std::snprintf(tag, sizeof tag, "%08x", static_cast<unsigned>(hash));
    return std::string(".glossik-") + tag + '-';
}

bool changedSince(const FileIdentity& known, const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return false;
    FileIdentity now = identityOf(st, {});
    now.contentHash = known.contentHash;
    if (now != known) return true;
    // Reading the whole file only when everything else agrees.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return false;
    const std::optional<std::uint64_t> hash = hashOfFile(fd);
    ::close(fd);
    return hash && *hash != known.contentHash;
}

WriteOutcome replaceFile(const std::string& requested, std::string_view bytes,
                         SpecialFiles special) {
    const std::string path = resolveLink(requested);
    struct stat st {};
    const bool exists = ::stat(path.c_str(), &st) == 0;
    if (!exists && errno != ENOENT) return failure(errno);
    if (exists && S_ISDIR(st.st_mode)) return failure(EISDIR);
    if (exists && !S_ISREG(st.st_mode)) {
        if (special == SpecialFiles::writeInPlace) return writeInPlace(path, bytes);
        return {false, loadText(notRegularFileText), {}};
    }
    if (exists) {
        if (const int refusal = replaceRefusal(path, st); refusal != 0) return failure(refusal);
    }

    const std::string folder = folderOf(path);
    const std::string prefix = temporaryPrefix(path);
    removeStaleTemporaries(folder, prefix);

    std::string tempPath;
    // 0666 lets the umask decide for a new file, as a plain create would.
    const int fd = makeTemporary(folder, prefix, 0666, tempPath);
    if (fd < 0) return failure(errno);

    bool ok = true;
    if (exists) {
        ok = ::fchmod(fd, st.st_mode & 07777) == 0;
        // Keeping the owner may need privileges we lack; the content matters more.
        if (ok && ::fchown(fd, st.st_uid, st.st_gid) != 0) {
        }
    }
    // The lock stays until the file has its name: a clean-up by another instance
    // that cannot see this process must not take the file for a leftover.
    ok = ok && writeAll(fd, bytes) && ::fsync(fd) == 0 &&
         ::rename(tempPath.c_str(), path.c_str()) == 0;
    if (!ok) {
        const int error = errno;
        ::unlink(tempPath.c_str());
        ::close(fd);
        return failure(error);
    }
    // After the rename, which sets the change time on some file systems. Without
    // it the next save asks, rather than overwrite unseen.
    struct stat written {};
    const FileIdentity identity =
        ::fstat(fd, &written) == 0 ? identityOf(written, bytes) : FileIdentity{};
    // The bytes are synced, so a failing close loses nothing.
    ::close(fd);
    // The rename itself must survive a crash too.
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return {true, {}, identity};
}

}  // namespace glossik
