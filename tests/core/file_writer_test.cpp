// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/file_writer.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <functional>
#include <thread>
#include <vector>

#include "base/texts.h"
#include "files/regular_file.h"
#include "files_test_support.h"

namespace glossik {
namespace {

using glossik::testing::inChild;
using glossik::testing::readBytes;
using glossik::testing::TempFolder;
using glossik::testing::writeBytes;

// Runs replaceFile against a real file system and judges each save by what is left on disk: bytes,
// permission bits, inode number and the names in the folder. A changed inode tells a rename over
// the target from a write into it, and a listing with one name shows that no temporary file was
// left. Tests that need a process-wide limit set it in a forked child, whose exit status carries
// the verdict back. Later tests work on leftovers of earlier saves, two writers at once, changes
// by other programs and a writer killed mid-save. The helper here uses lstat, so a symbolic link
// is reported as itself and not as its target.
struct stat statOf(const std::string& path) {
    struct stat st {};
    EXPECT_EQ(::lstat(path.c_str(), &st), 0) << path;
    return st;
}

TEST(FileWriterTest, ReplacesARegularFileKeepingItsPermissionBits) {
    TempFolder folder;
    const std::string target = folder.file("list.glk");
    writeBytes(target, "old content that is longer than the new");
    // Set explicitly because the mode of a newly created file depends on the umask of whoever runs
    // the tests.
    ASSERT_EQ(::chmod(target.c_str(), 0640), 0);
    // A write in place would keep this number, while a rename brings in the temporary file's own
    // inode.
    const ino_t oldInode = statOf(target).st_ino;

    const WriteOutcome outcome = replaceFile(target, "new");
    ASSERT_TRUE(outcome.ok) << outcome.reason;

    EXPECT_EQ(readBytes(target), "new");
    const struct stat st = statOf(target);
    // st_mode also holds the file type, so the mask 07777 cuts it down to the permission bits
    // before comparing.
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_NE(st.st_ino, oldInode) << "expected a rename over the old file";
    EXPECT_FALSE(changedSince(outcome.written, target));
    EXPECT_EQ(folder.listing(), "list.glk\n") << "no temporary file may stay behind";
}

TEST(FileWriterTest, CreatesAMissingFileWithTheUmaskApplied) {
    TempFolder folder;
    const std::string target = folder.file("fresh.txt");
    // The umask belongs to the whole process, so it is put back before the first assertion, which
    // could leave the test early.
    const mode_t previous = ::umask(027);
    // The length 3 is given because a string built from the bare literal would end at the zero
    // byte and hold only "a".
    const bool written = replaceFile(target, std::string("a\0b", 3)).ok;
    ::umask(previous);
    ASSERT_TRUE(written);
    EXPECT_EQ(readBytes(target), std::string("a\0b", 3));
    // A new file asks for 0666, and 0666 without the bits of 027 leaves 0640.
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

    // A rename onto the link's own path would have put a regular file here and left real.glk with
    // its old bytes.
    EXPECT_TRUE(S_ISLNK(statOf(link).st_mode));
    EXPECT_EQ(readBytes(real), "new");
}

// A write that fails half-way (file size limit) must leave the old file whole.
TEST(FileWriterTest, AFailedWriteLeavesTheOldFileByteForByteAndSaysWhy) {
    TempFolder folder;
    const std::string target = folder.file("list.glk");
    // 3000 bytes are more than the 1024 allowed below, so a target cut short or overwritten by the
    // failed save could not compare equal to this.
    const std::string old(3000, 'o');
    writeBytes(target, old);

    // The exit status names the step that went wrong: 2 the limit could not be set, 1 the save
    // claimed success, 3 it failed with another reason than EFBIG.
    const int childResult = inChild([&] {
        // By default SIGXFSZ ends the process. Ignoring it makes the oversized write return EFBIG,
        // which replaceFile can then report.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{1024, 1024};
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) return 2;
        const WriteOutcome outcome = replaceFile(target, std::string(5000, 'n'));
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
        // The limit is one more than the highest descriptor number allowed. With 0, 1 and 2 in
        // use, the next open fails with EMFILE, while descriptors already open keep working.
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
    // 255 bytes is the usual limit for one file name, so a temporary name made by adding a suffix
    // to this one could not be created.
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
    // The folder stays writable, and a rename needs only that. The refusal must therefore come
    // from a check of the file's own permissions.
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
    // Opening a FIFO for writing blocks until a reader comes, so a save that opened the path
    // before looking at its type would hang here.
    for (const std::string& path : {std::string("/dev/null"), std::string("/dev/full"), fifo}) {
        const WriteOutcome outcome = replaceFile(path, "bytes");  // must not hang
        EXPECT_FALSE(outcome.ok) << path;
        EXPECT_EQ(outcome.reason, loadText(notRegularFileText));
    }
    EXPECT_TRUE(S_ISCHR(statOf("/dev/null").st_mode)) << "the device must never be replaced";
    EXPECT_TRUE(S_ISFIFO(statOf(fifo).st_mode));
}

TEST(FileWriterTest, ExportsWriteDevicesAndFifosInPlace) {
    // Each write to /dev/full fails with ENOSPC, which shows that an error while writing in place
    // reaches the caller too.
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
    // O_NONBLOCK lets the read end open without waiting for a writer. It must stay open across the
    // save, since a FIFO with no reader refuses the write.
    const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    EXPECT_TRUE(replaceFile(fifo, "through", SpecialFiles::writeInPlace).ok);
    char got[16] = {};
    // "through" has 7 bytes. The buffer starts zeroed and is longer, so the text read ends in a
    // zero byte for the comparison below.
    EXPECT_EQ(::read(reader, got, sizeof got), 7);
    EXPECT_EQ(std::string(got), "through");
    ::close(reader);
}

TEST(FileWriterTest, ADirectoryOrAMissingFolderIsAFailure) {
    TempFolder folder;
    EXPECT_EQ(replaceFile(folder.path().string(), "x").reason, std::strerror(EISDIR));
    // ENOENT shows that a save does not create missing folders on the way to its target.
    EXPECT_EQ(replaceFile(folder.file("missing/list.glk"), "x").reason, std::strerror(ENOENT));
    EXPECT_TRUE(std::filesystem::is_directory(folder.path()));
}

// Gives the number of a process that has already ended. Waiting for the child reaps it, so the
// number is free when it goes into the file names, though the system may hand it out again.
pid_t deadProcess() {
    const pid_t pid = ::fork();
    if (pid == 0) ::_exit(0);
    ::waitpid(pid, nullptr, 0);
    return pid;
}

// Sets a file's modification time this many seconds into the past.
void ageBy(const std::string& path, int seconds) {
    timespec times[2];
    ::clock_gettime(CLOCK_REALTIME, &times[0]);
    // utimensat takes the access time first and the modification time second; both get the same
    // past moment.
    times[0].tv_sec -= seconds;
    times[1] = times[0];
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0) << path;
}

// Only leftovers of this file's saves go, and only those that no writer holds
// locked and that are old enough: a writer's process number means nothing to a
// program in another namespace.
TEST(FileWriterTest, ASaveRemovesOnlyItsOwnUnlockedTemporariesOlderThanAMinute) {
    TempFolder folder;
    const std::string target = folder.file("list.glk");
    writeBytes(target, "old");
    // Both files lie in one folder, so the prefix has to depend on the list's name; otherwise a
    // save of one list could remove the temporaries of another.
    const std::string own = temporaryPrefix(target), others = temporaryPrefix(folder.file("o.glk"));
    ASSERT_NE(own, others);
    ASSERT_LT(own.size(), 20u);
    const std::string dead = std::to_string(deadProcess());
    // A leftover is named prefix, process number, dash, counter, ".tmp". The last two rows break
    // that shape, one by a tail after ".tmp" and one by the absent process number, and so must
    // stay. The row five seconds short of staleTemporaryAge leaves room for the time that passes
    // before the save looks at it.
    const struct {
        std::string name;
        int age;
        bool locked;
        bool stays;
    } cases[] = {
        {own + dead + "-0.tmp", 120, false, false},
        {own + "1-3.tmp", 120, false, false},  // a process of that number runs here
        {own + dead + "-1.tmp", staleTemporaryAge + 1, false, false},
        {own + dead + "-2.tmp", staleTemporaryAge - 5, false, true},
        {own + dead + "-4.tmp", 0, false, true},
        {own + dead + "-5.tmp", 3600, true, true},
        {others + dead + "-0.tmp", 120, false, true},
        {own + dead + "-0.tmp.keep", 120, false, true},
        {own + "-0.tmp", 120, false, true},
    };
    // A flock lock lasts only while its open file stays open, so these descriptors are closed
    // after the checks.
    std::vector<int> locks;
    for (const auto& c : cases) {
        const std::string path = folder.file(c.name);
        writeBytes(path, "left over");
        ageBy(path, c.age);
        if (!c.locked) continue;
        // The lock belongs to this open file and not to the process, so it also holds against a
        // second open of the same path by replaceFile in this very process.
        locks.push_back(::open(path.c_str(), O_RDONLY));
        ASSERT_EQ(::flock(locks.back(), LOCK_EX | LOCK_NB), 0);
    }

    ASSERT_TRUE(replaceFile(target, "new").ok);

    for (const auto& c : cases)
        EXPECT_EQ(std::filesystem::exists(folder.file(c.name)), c.stays) << c.name;
    for (const int fd : locks) ::close(fd);
}

// Two instances saving the same list at once, the second where it cannot see the
// first's process where the system allows it: every save succeeds and the list is
// always one of them whole.
TEST(FileWriterTest, TwoWritersOfOneFileNeverFailEachOther) {
    TempFolder folder;
    const std::string target = folder.file("list.glk");
    // Different letters and lengths make any mixture or cut-off version differ from both.
    const std::string mine(3000, 'm'), theirs(2000, 't');
    writeBytes(target, mine);
    constexpr int saves = 400;
    const pid_t other = ::fork();
    if (other == 0) {
        // In a process-number namespace of its own the writer is number 1 and
        // sees no process of its parent's.
        if (::unshare(CLONE_NEWPID) != 0) ::unshare(CLONE_NEWUSER | CLONE_NEWPID);
        // unshare with CLONE_NEWPID moves only later children into the new namespace, not the
        // caller, so the saves run in one more fork. If both calls fail, the two writers simply
        // share a namespace and the same results are expected.
        const int result = inChild([&] {
            for (int i = 0; i < saves; ++i)
                if (!replaceFile(target, theirs).ok) return 1;
            return 0;
        });
        ::_exit(result);
    }
    // Failures are counted, not asserted in the loop, because leaving early would skip the wait
    // and remove the folder while the other writer still uses it.
    int failures = 0;
    for (int i = 0; i < saves; ++i) {
        if (!replaceFile(target, mine).ok) ++failures;
        // The other writer may rename its version into place between the save and this read, so
        // either content is right.
        const std::string now = readBytes(target);
        if (now != mine && now != theirs) ++failures;
    }
    int status = 0;
    ::waitpid(other, &status, 0);
    EXPECT_EQ(failures, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the other writer failed";
    EXPECT_EQ(folder.listing(), "list.glk\n");
}

// What another program may do to a list after it was read or written, and
// whether the next save notices it.
TEST(FileWriterTest, AChangeByAnotherProgramShowsAlsoWithSizeAndTimeRestored) {
    // Puts both times back after the rewrite. The new text has the same 11 bytes as
    // "Haus\thouse\n", so neither size nor modification time gives the change away; the inode's
    // change time cannot be set back this way.
    const auto rewriteInPlace = [](const std::string& path, const std::string& bytes) {
        struct stat before {};
        ASSERT_EQ(::stat(path.c_str(), &before), 0);
        writeBytes(path, bytes);
        const timespec times[2] = {before.st_atim, before.st_mtim};
        ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
    };
    // A removed list does not count as changed, nor does one merely read, which at most moves the
    // access time. A copy with equal bytes does count, since another file now stands at the path.
    const struct {
        const char* what;
        std::function<void(const std::string&)> change;
        bool changed;
    } cases[] = {
        {"nothing", [](const std::string&) {}, false},
        {"read by another program", [](const std::string& p) { readBytes(p); }, false},
        {"removed", [](const std::string& p) { std::filesystem::remove(p); }, false},
        {"rewritten in place, same size, time restored",
         [&](const std::string& p) { rewriteInPlace(p, "Maus\tmause\n"); }, true},
        {"replaced by a copy of the same bytes",
         [](const std::string& p) {
             writeBytes(p + ".new", "Haus\thouse\n");
             std::filesystem::rename(p + ".new", p);
         },
         true},
        {"longer", [](const std::string& p) { writeBytes(p, "Haus\thouse\nx"); }, true},
    };
    for (const auto& c : cases) {
        // Both sources of a FileIdentity, a read and a save, must lead to the same answer for each
        // change.
        for (const bool byReading : {false, true}) {
            TempFolder folder;
            const std::string path = folder.file("list.glk");
            FileIdentity known;
            if (byReading) {
                writeBytes(path, "Haus\thouse\n");
                known = readRegularFile(path).identity;
            } else {
                known = replaceFile(path, "Haus\thouse\n").written;
            }
            c.change(path);
            EXPECT_EQ(changedSince(known, path), c.changed)
                << c.what << (byReading ? " after reading" : " after writing");
        }
    }
    // Status values that agree leave the bytes to tell.
    TempFolder folder;
    const std::string path = folder.file("list.glk");
    FileIdentity known = replaceFile(path, "Haus\thouse\n").written;
    // The file is untouched, so its status still agrees; only the altered hash can make
    // changedSince report a difference.
    ++known.contentHash;
    EXPECT_TRUE(changedSince(known, path));
}

// Killed at any moment of a save, the list is the old one or the new one, whole,
// and the next save leaves no temporary file behind.
TEST(FileWriterTest, AKilledSaveNeverDamagesTheListNorLeavesFilesBehind) {
    TempFolder folder;
    const std::string target = folder.file(std::string(250, 'k'));
    const std::string oldBytes(200000, 'o'), newBytes(300000, 'n');
    writeBytes(target, oldBytes);
    for (int round = 0; round < 20; ++round) {
        const pid_t pid = ::fork();
        if (pid == 0) {
            // The child saves until it is killed and never returns into the test code.
            for (;;) {
                replaceFile(target, newBytes);
                replaceFile(target, oldBytes);
            }
        }
        // The wait grows from 300 to 13600 microseconds over the 20 rounds, so the kill falls at
        // different points of a save.
        std::this_thread::sleep_for(std::chrono::microseconds(300 + 700 * round));
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
        // The child has been waited for, so nothing can change the file during this read.
        const std::string now = readBytes(target);
        ASSERT_TRUE(now == oldBytes || now == newBytes) << "round " << round;
    }
    // The killed saves' leftovers stay until they are old enough.
    for (const auto& e : std::filesystem::directory_iterator(folder.path()))
        ageBy(e.path().string(), staleTemporaryAge + 1);
    // The killed processes' locks went with them, so age alone had protected their files. This one
    // save must clear the leftovers of all rounds.
    ASSERT_TRUE(replaceFile(target, "done").ok);
    EXPECT_EQ(folder.listing(), std::string(250, 'k') + "\n");
}

}  // namespace
}  // namespace glossik
