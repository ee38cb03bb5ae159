#include "files/file_writer.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "files_test_support.h"

namespace glossik {
namespace {

using glossik::testing::inChild;
using glossik::testing::readBytes;
using glossik::testing::TempFolder;
using glossik::testing::writeBytes;

struct stat statOf(const std::string& path) {
    struct stat st {};
    EXPECT_EQ(::lstat(path.c_str(), &st), 0) << path;
    return st;
}

TEST(FileWriterTest, ReplacesARegularFileKeepingItsPermissionBits) {
    TempFolder folder;
    const std::string target = folder.file("list.glk");
    writeBytes(target, "old content that is longer than the new");
    ASSERT_EQ(::chmod(target.c_str(), 0640), 0);
    const ino_t oldInode = statOf(target).st_ino;

    ASSERT_TRUE(writeFileSafely(target, "new"));

    EXPECT_EQ(readBytes(target), "new");
    const struct stat st = statOf(target);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_NE(st.st_ino, oldInode) << "expected a rename over the old file";
    EXPECT_EQ(folder.listing(), "list.glk\n") << "no temporary file may stay behind";
}

TEST(FileWriterTest, CreatesAMissingFileWithTheUmaskApplied) {
    TempFolder folder;
    const std::string target = folder.file("fresh.txt");
    const mode_t previous = ::umask(027);
    const bool written = writeFileSafely(target, std::string("a\0b", 3));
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

    ASSERT_TRUE(writeFileSafely(link, "new"));

    EXPECT_TRUE(S_ISLNK(statOf(link).st_mode));
    EXPECT_EQ(readBytes(real), "new");
}

// A write that fails half-way (file size limit) must leave the old file whole.
TEST(FileWriterTest, AFailedWriteLeavesTheOldFileByteForByte) {
    TempFolder folder;
    const std::string target = folder.file("list.glk");
    const std::string old(3000, 'o');
    writeBytes(target, old);

    const int childResult = inChild([&] {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{1024, 1024};
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) return 2;
        return writeFileSafely(target, std::string(5000, 'n')) ? 1 : 0;
    });

    EXPECT_EQ(childResult, 0) << "the failed write must be reported";
    EXPECT_EQ(readBytes(target), old);
    EXPECT_EQ(folder.listing(), "list.glk\n");
}

TEST(FileWriterTest, ADeviceIsWrittenInPlaceAndItsFailureReported) {
    EXPECT_FALSE(writeFileSafely("/dev/full", "bytes"));
    EXPECT_TRUE(S_ISCHR(statOf("/dev/full").st_mode)) << "the device must never be replaced";
    EXPECT_TRUE(writeFileSafely("/dev/null", "bytes"));
    EXPECT_TRUE(S_ISCHR(statOf("/dev/null").st_mode));
}

TEST(FileWriterTest, AFifoIsWrittenInPlace) {
    TempFolder folder;
    const std::string fifo = folder.file("pipe");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);

    EXPECT_TRUE(writeFileSafely(fifo, "through"));

    char got[16] = {};
    EXPECT_EQ(::read(reader, got, sizeof got), 7);
    EXPECT_EQ(std::string(got), "through");
    ::close(reader);
    EXPECT_TRUE(S_ISFIFO(statOf(fifo).st_mode));
}

// A name so long that no temporary name fits beside it: the file is written in place.
TEST(FileWriterTest, WritesInPlaceWhereNoTemporaryFileCanBeMade) {
    TempFolder folder;
    const std::string target = folder.file(std::string(250, 'n'));
    writeBytes(target, "old");
    const ino_t oldInode = statOf(target).st_ino;

    ASSERT_TRUE(writeFileSafely(target, "new content"));

    EXPECT_EQ(readBytes(target), "new content");
    EXPECT_EQ(statOf(target).st_ino, oldInode);
}

TEST(FileWriterTest, ADirectoryOrAMissingFolderIsAFailure) {
    TempFolder folder;
    EXPECT_FALSE(writeFileSafely(folder.path().string(), "x"));
    EXPECT_FALSE(writeFileSafely(folder.file("missing/list.glk"), "x"));
    EXPECT_TRUE(std::filesystem::is_directory(folder.path()));
}

}  // namespace
}  // namespace glossik
