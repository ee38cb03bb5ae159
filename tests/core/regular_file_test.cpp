/*
 * Writes files of chosen sizes and checks that readRegularFile and RegularFile::readInto return
 * exactly their bytes, without touching the buffer beyond them. It also checks that a pipe, a
 * folder, a device and a missing path are refused, with the reason left in the WholeFile passed to
 * the constructor.
 */
#include "files/regular_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <random>
#include <string>
#include <vector>

#include "files_test_support.h"

namespace glossik {
namespace {

using glossik::testing::TempFolder;
using glossik::testing::writeBytes;

// The fixed seed repeats the same bytes on each run, and random content shows up parts that land
// in the wrong place, which a uniform filling would hide.
std::string randomBytes(std::size_t size) {
    std::mt19937 rng(7);
    std::string bytes(size, '\0');
    for (char& c : bytes) c = static_cast<char>(rng());
    return bytes;
}

// Large files are read in parts on several threads: every size around the part
// and page boundaries must come back byte for byte, in order.
TEST(RegularFileTest, ReadsEveryByteInOrderWhateverTheSize) {
    TempFolder folder;
    constexpr std::size_t mib = std::size_t{1} << 20;
    const std::string all = randomBytes(9 * mib + 7);
    for (const std::size_t size : {std::size_t{0}, std::size_t{1}, 2 * mib - 1, 2 * mib,
                                   2 * mib + 1, 4 * mib + 3, 8 * mib, 9 * mib + 7}) {
        SCOPED_TRACE(size);
        const std::string path = folder.file("f" + std::to_string(size));
        writeBytes(path, std::string_view(all).substr(0, size));
        const WholeFile file = readRegularFile(path);
        ASSERT_TRUE(file.bytes.has_value());
        // EXPECT_TRUE on the comparison keeps a failure from printing megabytes of binary data.
        EXPECT_TRUE(*file.bytes == std::string_view(all).substr(0, size));
        EXPECT_EQ(file.identity.size, static_cast<std::int64_t>(size));

        // Into a buffer of one's own: the room beyond the end stays as it was.
        WholeFile why;
        const RegularFile opened(path, why);
        ASSERT_TRUE(opened.isOpen());
        EXPECT_EQ(opened.size(), size);
        std::vector<char> room(size + 3 * mib, 'x');
        const RegularFile::Read read = opened.readInto(room.data(), room.size());
        EXPECT_EQ(read.error, 0);
        ASSERT_EQ(read.bytes, size);
        EXPECT_TRUE(std::string_view(room.data(), size) == std::string_view(all).substr(0, size));
        EXPECT_EQ(std::string_view(room.data() + size, 3 * mib), std::string(3 * mib, 'x'));

        // A room smaller than the file is filled, and no more.
        std::vector<char> part(size / 2 + 1, 'y');
        // Uses the same open file again and expects its first half, so a read starts at byte 0 and
        // does not go on from the last one. For size 1 this asks for 0 bytes, and the spare byte
        // in part must survive.
        const RegularFile::Read partRead = opened.readInto(part.data(), size / 2);
        EXPECT_EQ(partRead.bytes, size / 2);
        EXPECT_TRUE(std::string_view(part.data(), size / 2) ==
                    std::string_view(all).substr(0, size / 2));
        EXPECT_EQ(part.back(), 'y');
    }
}

TEST(RegularFileTest, RefusesWhatIsNoRegularFileAndSaysWhy) {
    TempFolder folder;
    const std::string fifo = folder.file("pipe");
    // Nobody writes to this pipe, so a plain blocking open for reading would hang the test instead
    // of failing it.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    for (const std::string& path : {fifo, folder.path().string(), std::string("/dev/zero")}) {
        WholeFile why;
        const RegularFile opened(path, why);
        EXPECT_FALSE(opened.isOpen()) << path;
        EXPECT_TRUE(why.notRegular) << path;
        EXPECT_FALSE(readRegularFile(path).bytes.has_value()) << path;
    }
    WholeFile why;
    const RegularFile missing(folder.file("none"), why);
    EXPECT_FALSE(missing.isOpen());
    // A missing file is told apart from a wrong kind of file: notRegular stays false and error
    // carries the system's code.
    EXPECT_FALSE(why.notRegular);
    EXPECT_EQ(why.error, ENOENT);
}

}  // namespace
}  // namespace glossik
