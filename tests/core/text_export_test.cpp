// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/text_export.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "files_test_support.h"
#include "base/texts.h"
#include "support/fakes.h"

namespace glossik {
namespace {

using glossik::testing::FakeMessages;
using glossik::testing::listOf;
using glossik::testing::readBytes;
using glossik::testing::TempFolder;
using glossik::testing::writeBytes;

using ExportFunction = void (*)(const CardStore&, Messages&, const std::string&, FileResult&);

// Runs the three exports through the same checks, then reads a card export back in. Each
// ExportCase pairs an export function with the exact bytes it must write for the list built in the
// first test. TextExportTest gives each run its own folder, store and messages, and the tests call
// the function through GetParam().
struct ExportCase {
    const char* name;
    ExportFunction run;
    std::string bytes;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ExportCase. Without it a failure would print the parameter as raw bytes.
void PrintTo(const ExportCase& c, std::ostream* os) {
    *os << c.name;
}

class TextExportTest : public ::testing::TestWithParam<ExportCase> {
protected:
    TempFolder folder;
    // Initialised from folder, so it must be declared after it.
    std::string path = folder.file("export.txt");
    CardStore store;
    FakeMessages messages;
    FileResult result;
};

// Holes at the front of the list and a known card must leave no trace.
TEST_P(TextExportTest, WritesTheCardsOfTheListInOrder) {
    listOf(store, store.allCards, {{"gone1", "x"}, {"gone2", "y"}, {"dog", "Hund"}});
    store.allCards.removeById(0);
    store.allCards.removeById(1);
    listOf(store, store.allCards, {{"cat", "Katze"}});  // fills the first hole
    listOf(store, store.knownCards, {{"known", "bekannt"}});
    store.setListModified(false);
    // At 26 bytes this is longer than the longest expected export, 21 bytes, so a file that was
    // not truncated would keep a visible tail.
    writeBytes(path, "an older and longer export");

    // The slots now hold cat, a hole and dog, which is why cat comes first in the expected bytes
    // although it was added last.
    GetParam().run(store, messages, path, result);

    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(readBytes(path), GetParam().bytes);
    // The flag was cleared after the setup, so only the export could have set it: exporting does
    // not count as a change to the list.
    EXPECT_FALSE(store.listModified());
    EXPECT_TRUE(messages.boxes.empty());
    EXPECT_EQ(store.allCards.cardAt(0)->question, "cat");
}

TEST_P(TextExportTest, NoCardsShowsText102AndWritesNothing) {
    // Only knownCards is filled, so an export that looked there would find a card and write it.
    listOf(store, store.knownCards, {{"known", "bekannt"}});
    writeBytes(path, "old");

    GetParam().run(store, messages, path, result);

    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(messages.texts(), std::vector<std::string>{std::string(*findText(102))});
    EXPECT_EQ(readBytes(path), "old");
    // With a name that does not exist yet, not even an empty file may appear.
    GetParam().run(store, messages, folder.file("new.txt"), result);
    EXPECT_EQ(folder.listing(), "export.txt\n");
}

TEST_P(TextExportTest, AFailedWriteIsStatusOne) {
    listOf(store, store.allCards, {{"dog", "Hund"}});
    // On Linux this device can be opened, but writes to it fail for lack of space, so the error
    // may surface only when buffered data is flushed.
    GetParam().run(store, messages, "/dev/full", result);
    EXPECT_EQ(result.status, 1);
    struct stat st {};
    ASSERT_EQ(::stat("/dev/full", &st), 0);
    // Still a character device, so the export did not put a regular file in its place.
    EXPECT_TRUE(S_ISCHR(st.st_mode));
    GetParam().run(store, messages, folder.file("missing/export.txt"), result);
    EXPECT_EQ(result.status, 1);
}

INSTANTIATE_TEST_SUITE_P(Exports, TextExportTest,
                         ::testing::Values(ExportCase{"Cards", exportCards,
                                                      "cat\tKatze\r\ndog\tHund\r\n"},
                                           ExportCase{"Questions", exportQuestions, "cat\tdog\t"},
                                           ExportCase{"Answers", exportAnswers, "Katze\tHund\t"}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(TextExportReadBackTest, ACardExportReadsBackAsPlainText) {
    TempFolder folder;
    const std::string path = folder.file("cards.txt");
    CardStore store;
    FakeMessages messages;
    FileResult result;
    // Lesson and level are set to values other than the defaults, so the checks below show that
    // the plain text carries question and answer alone.
    listOf(store, store.allCards, {{"dog", "Hund", "L1", 3}, {"\xe4rger", "anger", "L2", 4}});
    exportCards(store, messages, path, result);
    ASSERT_EQ(result.status, 0);

    CardStore back;
    readListFile(back, messages, path, result);

    ASSERT_EQ(result.status, 0);
    EXPECT_EQ(result.versionText, "ASCII-tabsep-file");
    ASSERT_EQ(back.allCards.countCards(), 2);
    for (int i = 0; i < 2; ++i) {
        const Card& original = *store.allCards.cardAt(i);
        const Card& read = *back.allCards.cardAt(i);
        EXPECT_EQ(read.question, original.question.view());
        EXPECT_EQ(read.answer, original.answer.view());
        EXPECT_EQ(read.lesson, "-");
        EXPECT_EQ(read.info, "-");
        EXPECT_EQ(read.level, 0);
    }
}

}  // namespace
}  // namespace glossik
