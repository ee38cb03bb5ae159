/*
 * Runs replaceFile against the real file system and checks what is left on disk. The cases work in
 * a TempFolder of their own, save over a target and then look at its bytes, permission bits, inode
 * and the folder listing: a new inode tells a rename from writing in place, and a listing of just
 * the target shows that no temporary stayed. Cases that need process limits run in a forked child
 * through inChild; the child's exit code carries its verdict and the parent inspects the files
 * afterwards.
 */
#include "files/file_writer.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <csignal>
#include <filesystem>
#include <thread>
#include <vector>

#include "base/texts.h"
#include "files_test_support.h"

namespace glossik {
namespace {

using glossik::testing::inChild;
using glossik::testing::readBytes;
using glossik::testing::TempFolder;
using glossik::testing::writeBytes;

// Uses lstat, so a symbolic link is reported as itself and not as its target; the link test
// depends on that. If the call fails, the expectation records the path and the zeroed struct is
// returned, so the caller's own checks still run.
struct stat statOf(const std::string& path) {
    struct stat st {};
    EXPECT_EQ(::lstat(path.c_str(), &st), 0) << path;
    return st;
}

TEST(FileWriterTest, ReplacesARegularFileKeepingItsPermissionBits) {
    TempFolder folder;
    const std::string target = folder.file("list.glk");
    // The old text is longer than the new one, so a write in place without truncation would leave
    // a visible tail.
    writeBytes(target, "old content that is longer than the new");
    ASSERT_EQ(::chmod(target.c_str(), 0640), 0);
    const ino_t oldInode = statOf(target).st_ino;

    const WriteOutcome outcome = replaceFile(target, "new");
    ASSERT_TRUE(outcome.ok) << outcome.reason;

    EXPECT_EQ(readBytes(target), "new");
    const struct stat st = statOf(target);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_NE(st.st_ino, oldInode) << "expected a rename over the old file";
    // The identity reported by the save must be that of the file now under the name, not of the
    // one it displaced.
    EXPECT_EQ(outcome.written, identityOf(target));
    EXPECT_EQ(folder.listing(), "list.glk\n") << "no temporary file may stay behind";
}

TEST(FileWriterTest, CreatesAMissingFileWithTheUmaskApplied) {
    TempFolder folder;
    const std::string target = folder.file("fresh.txt");
    // A new file starts from 0666, and 0666 without 027 gives the 0640 expected below. The umask
    // belongs to the whole process, so it is put back before the first assertion that can leave
    // the test early.
    const mode_t previous = ::umask(027);
    // The length 3 is given because a plain literal would end at the zero byte.
    const bool written = replaceFile(target, std::string("a\0b", 3)).ok;
    ::umask(previous);
    ASSERT_TRUE(written);
    EXPECT_EQ(readBytes(target), std::string("a\0b", 3));
    EXPECT_EQ(statOf(target).st_mode & 07777, 0640u);
    EXPECT_EQ(folder.listing(), "fresh.txt\n");
}

TEST(FileWriterTest, WritesThroughASymbolicLinkAndKeepsTheLink) {
    TempFolder folder;
    const std::string real = folder.file("real.glk");
    const std::string link = folder.file("link.glk");
    writeBytes(real, "old");
    std::filesystem::create_symlink(real, link);

    ASSERT_TRUE(replaceFile(link, "new").ok);

    // A rename onto the link's own name would have turned it into a regular file.
    EXPECT_TRUE(S_ISLNK(statOf(link).st_mode));
    EXPECT_EQ(readBytes(real), "new");
}

// A write that fails half-way (file size limit) must leave the old file whole.
TEST(FileWriterTest, AFailedWriteLeavesTheOldFileByteForByteAndSaysWhy) {
    TempFolder folder;
    const std::string target = folder.file("list.glk");
    const std::string old(3000, 'o');
    writeBytes(target, old);

    const int childResult = inChild([&] {
        // The default action of SIGXFSZ ends the process. Ignored, the write past 1024 bytes fails
        // with EFBIG instead, which replaceFile can report.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{1024, 1024};
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) return 2;
        const WriteOutcome outcome = replaceFile(target, std::string(5000, 'n'));
        // Exit codes: 1 means the save claimed success, 2 that the limit could not be set, 3 that
        // the reason was wrong. A child ended by a signal gives 128 plus its number.
        if (outcome.ok) return 1;
        return outcome.reason == std::strerror(EFBIG) ? 0 : 3;
    });

    EXPECT_EQ(childResult, 0) << "the failed write must be reported with its reason";
    EXPECT_EQ(readBytes(target), old);
    EXPECT_EQ(folder.listing(), "list.glk\n");
}

// No temporary file can be made (here: no file descriptor left): the save fails
// and the old file is not written in place.
TEST(FileWriterTest, WithoutATemporaryFileTheSaveFailsAndTheOldFileStays) {
    TempFolder folder;
    const std::string target = folder.file("list.glk");
    writeBytes(target, "old");
    const int childResult = inChild([&] {
        // Descriptors 0 to 2 are normally taken by the standard streams, so with a limit of 3 the
        // next open fails with EMFILE.
        const rlimit limit{3, 3};
        if (::setrlimit(RLIMIT_NOFILE, &limit) != 0) return 2;
        const WriteOutcome outcome = replaceFile(target, "new");
        if (outcome.ok) return 1;
        return outcome.reason == std::strerror(EMFILE) ? 0 : 3;
    });
    EXPECT_EQ(childResult, 0);
    EXPECT_EQ(readBytes(target), "old");
    EXPECT_EQ(folder.listing(), "list.glk\n");
}

// The temporary name is short and of its own: a list name at the length limit
// is still replaced by a rename.
TEST(FileWriterTest, ANameAtTheLengthLimitIsStillReplacedByARename) {
    TempFolder folder;
    // 255 bytes is the usual limit for one file name, so a temporary named after the list plus a
    // suffix would not fit.
    const std::string target = folder.file(std::string(255, 'n'));
    writeBytes(target, "old");
    const ino_t oldInode = statOf(target).st_ino;

    ASSERT_TRUE(replaceFile(target, "new content").ok);

    EXPECT_EQ(readBytes(target), "new content");
    EXPECT_NE(statOf(target).st_ino, oldInode);
    EXPECT_EQ(folder.listing(), std::string(255, 'n') + "\n");
}

TEST(FileWriterTest, AWriteProtectedFileIsNotReplaced) {
    TempFolder folder;
    const std::string target = folder.file("list.glk");
    writeBytes(target, "old");
    // Renaming over a file needs write permission on the folder alone, so the refusal has to come
    // from a look at the file's own permission.
    ASSERT_EQ(::chmod(target.c_str(), 0444), 0);

    const WriteOutcome outcome = replaceFile(target, "new");

    EXPECT_FALSE(outcome.ok);
    EXPECT_EQ(outcome.reason, std::strerror(EACCES));
    EXPECT_EQ(readBytes(target), "old");
    EXPECT_EQ(statOf(target).st_mode & 07777, 0444u);
    EXPECT_EQ(folder.listing(), "list.glk\n");
}

TEST(FileWriterTest, DevicesAndFifosAreRefusedForLists) {
    TempFolder folder;
    const std::string fifo = folder.file("pipe");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // The FIFO has no reader, and a plain blocking open for writing would wait for one.
    for (const std::string& path : {std::string("/dev/null"), std::string("/dev/full"), fifo}) {
        const WriteOutcome outcome = replaceFile(path, "bytes");  // must not hang
        EXPECT_FALSE(outcome.ok) << path;
        EXPECT_EQ(outcome.reason, loadText(notRegularFileText));
    }
    EXPECT_TRUE(S_ISCHR(statOf("/dev/null").st_mode)) << "the device must never be replaced";
    EXPECT_TRUE(S_ISFIFO(statOf(fifo).st_mode));
}

TEST(FileWriterTest, ExportsWriteDevicesAndFifosInPlace) {
    // /dev/full can be opened but fails writes with ENOSPC, so this reason must come from the
    // write step.
    const WriteOutcome full = replaceFile("/dev/full", "bytes", SpecialFiles::writeInPlace);
    EXPECT_FALSE(full.ok);
    EXPECT_EQ(full.reason, std::strerror(ENOSPC));
    EXPECT_TRUE(replaceFile("/dev/null", "bytes", SpecialFiles::writeInPlace).ok);
    EXPECT_TRUE(S_ISCHR(statOf("/dev/null").st_mode));

    TempFolder folder;
    const std::string fifo = folder.file("pipe");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // Without a reader the write fails at once instead of hanging.
    EXPECT_FALSE(replaceFile(fifo, "nobody", SpecialFiles::writeInPlace).ok);
    // Without O_NONBLOCK this open would itself wait for a writer. Held open, it lets the save
    // succeed, and the bytes wait in the pipe until the read below.
    const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    EXPECT_TRUE(replaceFile(fifo, "through", SpecialFiles::writeInPlace).ok);
    char got[16] = {};
    EXPECT_EQ(::read(reader, got, sizeof got), 7);
    EXPECT_EQ(std::string(got), "through");
    ::close(reader);
}

TEST(FileWriterTest, ADirectoryOrAMissingFolderIsAFailure) {
    TempFolder folder;
    EXPECT_EQ(replaceFile(folder.path().string(), "x").reason, std::strerror(EISDIR));
    EXPECT_EQ(replaceFile(folder.file("missing/list.glk"), "x").reason, std::strerror(ENOENT));
    EXPECT_TRUE(std::filesystem::is_directory(folder.path()));
}

// The child exits at once and is reaped here, so the returned number names a process that has
// ended. Unreaped, it would still exist as a zombie and look alive.
pid_t deadProcess() {
    const pid_t pid = ::fork();
    if (pid == 0) ::_exit(0);
    ::waitpid(pid, nullptr, 0);
    return pid;
}

TEST(FileWriterTest, ASaveRemovesOnlyItsOwnStaleTemporaries) {
    TempFolder folder;
    const std::string target = folder.file("list.glk");
    const std::string other = folder.file("other.glk");
    writeBytes(target, "old");
    const std::string dead = std::to_string(deadProcess());
    // The parent of the test is still running, so its number stands for a save in progress by
    // another process.
    const std::string alive = std::to_string(::getppid());
    const std::string own = temporaryPrefix(target), others = temporaryPrefix(other);
    ASSERT_NE(own, others);
    ASSERT_LT(own.size(), 20u);
    writeBytes(folder.file(own + dead + "-0.tmp"), "stale");
    writeBytes(folder.file(own + dead + "-7.tmp"), "stale");
    writeBytes(folder.file(own + alive + "-0.tmp"), "a save still at work");
    writeBytes(folder.file(others + dead + "-0.tmp"), "another list's");
    writeBytes(folder.file(own + dead + "-0.tmp.keep"), "not of the pattern");

    // Of the five planted files just two may go, those with the target's prefix, a dead process
    // and the exact ending: numbers 0 and 7.
    ASSERT_TRUE(replaceFile(target, "new").ok);

    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(folder.path()))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    std::vector<std::string> expected = {own + alive + "-0.tmp", others + dead + "-0.tmp",
                                         own + dead + "-0.tmp.keep", "list.glk"};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(names, expected);
}

// Killed at any moment of a save, the list is the old one or the new one, whole,
// and the next save leaves no temporary file behind.
TEST(FileWriterTest, AKilledSaveNeverDamagesTheListNorLeavesFilesBehind) {
    TempFolder folder;
    const std::string target = folder.file(std::string(250, 'k'));
    // Different letters and lengths make a mixed or shortened file differ from both versions.
    const std::string oldBytes(200000, 'o'), newBytes(300000, 'n');
    writeBytes(target, oldBytes);
    for (int round = 0; round < 20; ++round) {
        const pid_t pid = ::fork();
        if (pid == 0) {
            for (;;) {
                replaceFile(target, newBytes);
                replaceFile(target, oldBytes);
            }
        }
        // The delay grows from 300 to 13600 microseconds over the rounds, so the kill lands at
        // different points of the endless saving. SIGKILL cannot be caught, so the child gets no
        // chance to tidy up.
        std::this_thread::sleep_for(std::chrono::microseconds(300 + 700 * round));
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
        const std::string now = readBytes(target);
        ASSERT_TRUE(now == oldBytes || now == newBytes) << "round " << round;
    }
    // The killed children have been reaped, so this save finds their temporaries stale and must
    // clear them.
    ASSERT_TRUE(replaceFile(target, "done").ok);
    EXPECT_EQ(folder.listing(), std::string(250, 'k') + "\n");
}

}  // namespace
}  // namespace glossik
