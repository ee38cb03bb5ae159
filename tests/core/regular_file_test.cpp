// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/regular_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <random>
#include <string>

#include "files_test_support.h"

namespace glossik {
namespace {

using glossik::testing::TempFolder;
using glossik::testing::writeBytes;

std::string randomBytes(std::size_t size) {
    // The fixed seed gives the same bytes in every run, so a failure can be repeated. Varied bytes
    // also expose swapped or repeated blocks, which a uniform filling would hide.
    std::mt19937 rng(7);
    std::string bytes(size, '\0');
    for (char& c : bytes) c = static_cast<char>(rng());
    return bytes;
}

// Every size, around the reads' and the pages' boundaries too, comes back byte
// for byte, in order.
TEST(RegularFileTest, ReadsEveryByteInOrderWhateverTheSize) {
    TempFolder folder;
    constexpr std::size_t mib = std::size_t{1} << 20;
    // As long as the largest size below; the smaller files are beginnings of it.
    const std::string all = randomBytes(9 * mib + 7);
    for (const std::size_t size : {std::size_t{0}, std::size_t{1}, 2 * mib - 1, 2 * mib,
                                   2 * mib + 1, 4 * mib + 3, 8 * mib, 9 * mib + 7}) {
        SCOPED_TRACE(size);
        const std::string path = folder.file("f" + std::to_string(size));
        writeBytes(path, std::string_view(all).substr(0, size));
        const WholeFile file = readRegularFile(path);
        ASSERT_TRUE(file.bytes.has_value());
        // Compared inside EXPECT_TRUE so that a failure does not print megabytes of bytes.
        EXPECT_TRUE(*file.bytes == std::string_view(all).substr(0, size));
        EXPECT_EQ(file.identity.size, static_cast<std::int64_t>(size));
    }
    // A file holding more than its size said, as one that grew since: read to its end.
    const WholeFile status = readRegularFile("/proc/self/status");
    ASSERT_TRUE(status.bytes.has_value());
    // The system reports size 0 for this file although it holds text, so the size can't be trusted
    // as the place to stop reading.
    EXPECT_EQ(status.identity.size, 0);
    EXPECT_NE(status.bytes->find("VmPeak"), std::string::npos);
}

TEST(RegularFileTest, RefusesWhatIsNoRegularFileAndSaysWhy) {
    TempFolder folder;
    const std::string fifo = folder.file("pipe");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // Each would do harm if simply read: a pipe without a writer can block the opening, and
    // /dev/zero has no end. The test finishes only if they are refused first.
    for (const std::string& path : {fifo, folder.path().string(), std::string("/dev/zero")}) {
        const WholeFile why = readRegularFile(path);
        EXPECT_FALSE(why.bytes.has_value()) << path;
        EXPECT_TRUE(why.notRegular) << path;
    }
    const WholeFile missing = readRegularFile(folder.file("none"));
    EXPECT_FALSE(missing.bytes.has_value());
    // A missing file is no wrong kind of file; error carries the system's reason instead.
    EXPECT_FALSE(missing.notRegular);
    EXPECT_EQ(missing.error, ENOENT);
}

}  // namespace
}  // namespace glossik
