// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/list_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

#include "files_test_support.h"
#include "base/texts.h"
#include "support/fakes.h"

#if defined(__SANITIZE_ADDRESS__)
#define GLOSSIK_UNDER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
// The inner check has its own #if because a compiler that lacks __has_feature could not parse the
// call, even behind a defined() test in the same condition.
#define GLOSSIK_UNDER_ASAN 1
#endif
#endif

namespace glossik {
namespace {

using glossik::testing::FakeMessages;
using glossik::testing::inChild;
using glossik::testing::readBytes;
using glossik::testing::TempFolder;
using glossik::testing::writeBytes;

const std::string header(glossik::testing::listFileHeader);

// Holds a card's texts as owned strings, in the column order of a file line. The field order
// matters because the tables below fill it by position: {"a", "b", "c", "d", 1, 5} means level 1
// and number 5.
struct Expected {
    std::string question, answer, lesson, info;
    std::int32_t level, id;
};

// Copies the cards in the order forEach visits them. The texts are copied out of their views, so
// the result does not depend on the cards staying alive and can be compared across two stores.
std::vector<Expected> contents(const CardList& list) {
    std::vector<Expected> out;
    list.forEach([&](const Card& c) {
        out.push_back({std::string(c.question.view()), std::string(c.answer.view()),
                       std::string(c.lesson.view()), std::string(c.info.view()), c.level, c.id});
    });
    return out;
}

// GoogleTest finds this through the argument's namespace, so it has to stay beside Expected.
// PrintToString quotes and escapes the texts, which makes a stray tab or CR visible in a failure
// message.
void PrintTo(const Expected& e, std::ostream* os) {
    *os << '{' << ::testing::PrintToString(e.question) << ", " << ::testing::PrintToString(e.answer)
        << ", " << ::testing::PrintToString(e.lesson) << ", " << ::testing::PrintToString(e.info)
        << ", " << e.level << ", " << e.id << '}';
}
// EXPECT_EQ on vectors of Expected relies on this. It compares level and id as well as the texts,
// so a field that slips into the neighbouring column makes the test fail.
bool operator==(const Expected& a, const Expected& b) {
    return a.question == b.question && a.answer == b.answer && a.lesson == b.lesson &&
           a.info == b.info && a.level == b.level && a.id == b.id;
}

class ListFileTest : public ::testing::Test {
protected:
    // Takes the whole way through the file system: the bytes go to path first and are then read
    // into the fixture's store. Tests that need no file call readListBytes instead.
    void read(const std::string& bytes) {
        writeBytes(path, bytes);
        readListFile(store, messages, path, result);
    }
    // Must be declared before path, whose initialiser calls folder.file; members are initialised
    // in order of declaration.
    TempFolder folder;
    std::string path = folder.file("list.glk");
    CardStore store;
    FakeMessages messages;
    FileResult result;
};

// Sets level and id directly on the new card, after the store has created it. The numbers in a
// test are therefore free to differ from those the store would hand out, and may repeat or be
// negative.
Card* addCard(CardStore& store, CardList& list, std::string_view q, std::string_view a,
              std::string_view lesson, std::string_view info, int level, int id) {
    Card* c = store.addNewCard(list, q, a, lesson, info);
    c->level = level;
    c->id = id;
    return c;
}

// Pins the format byte by byte: six fields parted by tabs, CR LF at each line end, and one empty
// line between the cards to learn and the known ones. An empty lesson stays empty between its tabs
// and is not turned into "-".
TEST_F(ListFileTest, WritesTheExactBytes) {
    addCard(store, store.allCards, "Haus", "house", "L1", "-", 2, 7);
    addCard(store, store.allCards, "dog", "Hund, Köter", "", "info x", -1, 0);
    addCard(store, store.knownCards, "cat", "Katze", "L2", "-", 5, 12);

    writeListFile(store, messages, path, result);

    EXPECT_EQ(readBytes(path), header +
                                   "Haus\thouse\tL1\t-\t2\t7\r\n"
                                   "dog\tHund, Köter\t\tinfo x\t-1\t0\r\n"
                                   "\r\n"
                                   "cat\tKatze\tL2\t-\t5\t12\r\n");
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.versionText, "Version 1.0.0");
    // The two counts are separate: two cards to learn and one known card, not three in total.
    EXPECT_EQ(result.cardCount, 2);
    EXPECT_EQ(result.knownCount, 1);
    EXPECT_FALSE(store.listModified());
    EXPECT_TRUE(messages.boxes.empty());

    // Without known cards the file ends with the separator line.
    store.closeCardStore();
    // The store is used again after closing. The bytes expected below hold this card alone, so
    // they also show that the cards of the first part are gone from both lists.
    addCard(store, store.allCards, "a", "b", "-", "-", 0, 1);
    writeListFile(store, messages, path, result);
    EXPECT_EQ(readBytes(path), header + "a\tb\t-\t-\t0\t1\r\n\r\n");
    EXPECT_EQ(result.knownCount, 0);
}

// Uses the greatest lengths the list format keeps, 100 bytes for question, answer and info and 10
// for the lesson, together with the largest 32-bit card number.
TEST_F(ListFileTest, ReadsBackWhatItWroteAtTheFieldLimits) {
    const std::string q100(100, 'q'), a100(100, 'a'), i100(100, 'i');
    addCard(store, store.allCards, q100, a100, "0123456789", i100, 3, 40);
    addCard(store, store.allCards, "Haus", "house", "L1", "-", -2, 7);
    addCard(store, store.knownCards, "cat", "Katze", "-", "-", 5, 2147483647);
    // A long path is kept whole.
    const auto deep =
        folder.path() / std::string(200, 'd') / std::string(200, 'e') / std::string(200, 'f');
    // The three folder names of 200 characters push the path past 600 characters, while each
    // single name stays below the usual limit of 255.
    std::filesystem::create_directories(deep);
    const std::string longPath = (deep / "list.glk").string();

    writeListFile(store, messages, longPath, result);
    ASSERT_EQ(result.status, 0);
    EXPECT_EQ(result.fileName, longPath);

    CardStore fresh;
    FileResult back;
    readListFile(fresh, messages, longPath, back);
    EXPECT_EQ(back.status, 0);
    EXPECT_EQ(back.fileName, longPath);
    EXPECT_EQ(back.versionText, "zami v 1.0.1");
    EXPECT_EQ(back.cardCount, 2);
    EXPECT_EQ(back.knownCount, 1);
    EXPECT_EQ(back.damagedLines, 0);
    EXPECT_EQ(contents(fresh.allCards), contents(store.allCards));
    EXPECT_EQ(contents(fresh.knownCards), contents(store.knownCards));
    // Three cards were read, so the next number is 3. Had the largest number in the file moved the
    // counter, 2147483647 + 1 would have overflowed.
    EXPECT_EQ(fresh.nextCardId, 3);
    EXPECT_FALSE(fresh.listModified());
    EXPECT_TRUE(messages.boxes.empty());
}

// Longest lines after shorter ones outgrow the first guess of the buffer size; the
// sweep meets every amount of room left before the section separator.
TEST(ListFileBytesTest, LongestLinesAfterShorterOnesAreWrittenWhole) {
    const std::string q(100, 'q'), a(100, 'a'), i(100, 'i');
    FakeMessages messages;
    for (std::size_t shortLength = 0; shortLength <= 30; ++shortLength) {
        for (int shortCards = 0; shortCards <= 40; ++shortCards) {
            for (int longCards = 1; longCards <= 4; ++longCards) {
                CardStore store;
                // With length 0 such a line is four empty fields and two zeros, 9 bytes with its
                // line end; with length 30 it has 39. It starts with a tab even when the question
                // is empty, so it cannot be taken for the separator.
                for (int n = 0; n < shortCards; ++n)
                    addCard(store, store.allCards, std::string(shortLength, 's'), "", "", "", 0, 0);
                for (int n = 0; n < longCards; ++n) {
                    // This is the longest line possible: 310 bytes of text, 5 tabs, twice the 11
                    // characters of -2147483648, and CR LF, 339 bytes in all. An estimate drawn
                    // from the 9 to 39 bytes of the short lines falls far below that.
                    addCard(store, store.allCards, q, a, "0123456789", i, INT32_MIN, INT32_MIN);
                    // The numbers 0, -1, -2 and so on tell the otherwise equal known cards apart,
                    // so a lost, doubled or swapped line shows in the comparison.
                    addCard(store, store.knownCards, q, a, "0123456789", i, INT32_MIN, -n);
                }
                const std::string bytes = listFileBytes(store);
                // No text here holds a NUL, so one in the output could only be a part of the
                // buffer that was never filled.
                ASSERT_EQ(bytes.find('\0'), std::string::npos)
                    << shortLength << " " << shortCards << " " << longCards;
                CardStore back;
                FileResult result;
                readListBytes(back, messages, bytes, result);
                ASSERT_EQ(result.damagedLines, 0);
                ASSERT_EQ(contents(back.allCards), contents(store.allCards));
                ASSERT_EQ(contents(back.knownCards), contents(store.knownCards));
            }
        }
    }
}

// known and damaged have defaults, so a case names them only when it expects known cards or
// damage. The name also becomes part of the test's name and so must be unique and made of letters
// and digits.
struct CardLinesCase {
    const char* name;
    std::string body;  // what follows the header
    std::vector<Expected> all;
    std::vector<Expected> known = {};
    std::int32_t damaged = 0;
};

// Prints the name alone; without this GoogleTest would dump the raw bytes of the struct.
void PrintTo(const CardLinesCase& c, std::ostream* os) {
    *os << c.name;
}

class CardLinesTest : public ListFileTest, public ::testing::WithParamInterface<CardLinesCase> {};

TEST_P(CardLinesTest, CutsAndReadsAsTheFormatSays) {
    const CardLinesCase& c = GetParam();
    read(header + c.body);
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.versionText, "zami v 1.0.1");
    EXPECT_EQ(contents(store.allCards), c.all);
    EXPECT_EQ(contents(store.knownCards), c.known);
    EXPECT_EQ(result.cardCount, static_cast<int>(c.all.size()));
    EXPECT_EQ(result.knownCount, static_cast<int>(c.known.size()));
    EXPECT_EQ(result.damagedLines, c.damaged);
    // A card takes one number from the store even if its line is damaged or brings its own number.
    // The counter therefore ends at the sum of both lists, whatever the file says.
    EXPECT_EQ(store.nextCardId, static_cast<int>(c.all.size() + c.known.size()));
    EXPECT_FALSE(store.listModified());
}

// Exactly the longest question. The tab or line end right behind it still belongs to the field and
// must not start an empty one.
const std::string x100(100, 'x');
// This is 20 bytes too long for a question. In a list file the surplus is not dropped: the first
// 100 bytes are the question and the other 20 the answer, so "house" becomes the lesson, "L1" the
// info, 5 the level and 2 the number, and the final 7 is discarded.
const std::string y120(120, 'y');

// Defaults and damage differ. A line that ends early leaves "-" for lesson and info, level 0 and
// the number given by the store, with no damage counted. A number that is junk or out of range
// counts as damage and resets both numbers: "1\t2147483648" gives level 0, not 1. After the card
// number at most 100 bytes are dropped: 99 blanks and the LF just fit, while after 100 blanks the
// next byte already begins a new card.
INSTANTIATE_TEST_SUITE_P(
    Reader, CardLinesTest,
    ::testing::Values(
        CardLinesCase{"LfAloneReadsLikeCrLf",
                      "a\tb\tc\td\t1\t5\n\ne\tf\tg\th\t2\t9\n",
                      {{"a", "b", "c", "d", 1, 5}},
                      {{"e", "f", "g", "h", 2, 9}}},
        CardLinesCase{"OnlyACrBeforeLfIsDropped",
                      "a\rb\tc\r\r\n\t\t\t1\t2\r\n",
                      {{"a\rb", "c\r", "-", "-", 0, 0}, {"", "", "", "1", 2, 1}}},
        // A line end always ends a card line; the fields after it keep what a new
        // card has.
        CardLinesCase{"ALineThatEndsAfterTheAnswer",
                      "Maus\tmouse\r\nKatze\tcat\t-\t-\t2\t7\r\n",
                      {{"Maus", "mouse", "-", "-", 0, 0}, {"Katze", "cat", "-", "-", 2, 7}}},
        CardLinesCase{"ALineEndInAQuestion",
                      "a question\r\nover two lines\tanswer\t-\t-\t1\t2\r\n",
                      {{"a question", "", "-", "-", 0, 0},
                       {"over two lines", "answer", "-", "-", 1, 2}}},
        CardLinesCase{"NumbersOnTheNextLineAreACardOfTheirOwn",
                      "q\ta\tl\ti\t\r\n5\t6\r\n",
                      {{"q", "a", "l", "i", 0, 0}, {"5", "6", "-", "-", 0, 1}}},
        CardLinesCase{"AFullLongestQuestionBeforeTheLineEnd",
                      x100 + "\r\nq\ta\tl\ti\t1\t2\r\n",
                      {{x100, "", "-", "-", 0, 0}, {"q", "a", "l", "i", 1, 2}}},
        CardLinesCase{"TabAfterExactlyTheMaximumIsConsumed",
                      x100 + "\t" + x100 + "\t0123456789\t" + x100 + "\t4\t8\r\n",
                      {{x100, x100, "0123456789", x100, 4, 8}}},
        CardLinesCase{"AnOverLongFieldRunsIntoTheNextOneColumnLate",
                      y120 + "\thouse\tL1\t5\t2\t7\r\n",
                      {{std::string(100, 'y'), std::string(20, 'y'), "house", "L1", 5, 2}}},
        CardLinesCase{"ALessonIsCutAtTen",
                      "q\ta\tLESSON12345\t3\t4\r\n",
                      {{"q", "a", "LESSON1234", "5", 3, 4}}},
        CardLinesCase{"NumbersSkipBlanksTakeASignAndStopAtJunk",
                      "q\ta\tl\ti\t  +3abc\t -12 rest\r\n",
                      {{"q", "a", "l", "i", 3, -12}}},
        CardLinesCase{
            "TheRestOfALineIsDiscardedUpToOneHundredBytes",
            "q\ta\tl\ti\t1\t2" + std::string(99, ' ') + "\nr\tb\tl\ti\t3\t4" +
                std::string(100, ' ') + "s\tc\tl\ti\t5\t6\n",
            {{"q", "a", "l", "i", 1, 2}, {"r", "b", "l", "i", 3, 4}, {"s", "c", "l", "i", 5, 6}}},
        CardLinesCase{"WithoutTheSeparatorEveryCardIsToBeLearnt",
                      "a\tb\t-\t-\t0\t5\r\nc\td\t-\t-\t0\t9\r\n",
                      {{"a", "b", "-", "-", 0, 5}, {"c", "d", "-", "-", 0, 9}}},
        CardLinesCase{"AnEmptyFirstSectionLeavesOnlyKnownCards",
                      "\r\na\tb\t-\t-\t5\t3\r\n",
                      {},
                      {{"a", "b", "-", "-", 5, 3}}},
        CardLinesCase{
            "ALastLineWithoutLineEndIsRead", "a\tb\t-\t-\t1\t2", {{"a", "b", "-", "-", 1, 2}}},
        CardLinesCase{"AHeaderThatEndsEarlyIsAListWithNoCards", "", {}, {}},
        // Damaged lines keep level 0 and the number createCard gave them; reading goes
        // on. Numbers that are missing, empty or cut off by the line end take the same
        // defaults without damage.
        CardLinesCase{
            "ALevelThatIsNoNumber",
            "a\tb\t-\t-\tX\t5\r\nc\td\t-\t-\t1\t9\r\n\r\ne\tf\t-\t-\t\t\r\ng\th\t-\t-\t2\t4\r\n",
            {{"a", "b", "-", "-", 0, 0}, {"c", "d", "-", "-", 1, 9}},
            {{"e", "f", "-", "-", 0, 2}, {"g", "h", "-", "-", 2, 4}},
            1},
        CardLinesCase{"ACardNumberThatIsMissing",
                      "a\tb\t-\t-\t3\r\nc\td\t-\t-\t1\t9\r\n",
                      {{"a", "b", "-", "-", 3, 0}, {"c", "d", "-", "-", 1, 9}}},
        CardLinesCase{"ANumberOutOfRange",
                      "a\tb\t-\t-\t1\t2147483648\r\nc\td\t-\t-\t-2147483648\t-5\r\n",
                      {{"a", "b", "-", "-", 0, 0}, {"c", "d", "-", "-", INT32_MIN, -5}},
                      {},
                      1},
        CardLinesCase{"ATruncatedLastLine", "a\tb\t-\t-\t3\t", {{"a", "b", "-", "-", 3, 0}}}),
    [](const auto& test) { return std::string(test.param.name); });

// A line reads among the last bytes of a file as it does well before them.
TEST(ListFileLinesTest, ALineReadsTheSameFarFromTheEndAsAtTheEnd) {
    // These cards carry their own numbers, 100 to 111, so they read the same wherever they stand.
    // Cards without a number would take one from the store and differ with their position.
    std::string plain;
    for (int i = 0; i < 12; ++i)
        plain += "Wort " + std::to_string(i) + "\ta longer answer than fifteen\tL" +
                 std::to_string(i % 3) + "\t-\t" + std::to_string(i % 5) + "\t" +
                 std::to_string(100 + i) + "\r\n";
    // Each entry ends with a line end, so the text appended later starts on a card of its own.
    // Some entries hold two cards or a damaged line; what they give is not spelled out here but
    // taken from the read at the end of the file.
    const std::vector<std::string> lines = {
        "a\rb\tc\r\r\n\t\t\t1\t2\r\n",
        "a question\r\nover two lines\tanswer\t-\t-\t1\t2\r\n",
        "q\nnext\ta\tl\ti\t1\t2\r\n",
        "q\rq\ta\tl\ti\t1\t2\r\n",
        "\r\r\nq\ta\tl\ti\t1\t2\r\n",
        "q\rq\ta\tl\ti\t1\t2\r\n\r\r\nq\ta\tl\ti\t1\t2\r\n",
        "q\ta\tl\ti\t1\t2\r\r\n",
        "q\ta\tl\ti\t1\t2\n",
        "q\ta\tl\ti\t1\t2\rjunk\r\n",
        "q\ta\tl\ti\t\r\n5\t6\r\n",
        x100 + "\t" + x100 + "\t0123456789\t" + x100 + "\t4\t8\r\n",
        std::string(99, 'x') + "\r\n\t" + x100 + "\t-\t-\t4\t8\r\n",
        y120 + "\thouse\tL1\t5\t2\t7\r\n",
        "q\ta\tLESSON12345\t3\t4\r\n",
        "q\ta\tLESSON12345\t3\t4\t5\r\n",
        std::string(102, 'x') + "\ta\tl\ti\t1\t2\r\n",
        "q\ta\tl\ti\t  +3abc\t -12 rest\r\n",
        "q\ta\tl\ti\t1\t2" + std::string(99, ' ') + "\r\n",
        "q\ta\tl\ti\t1\t2" + std::string(100, ' ') + "s\tc\tl\ti\t5\t6\r\n",
        "a\tb\t-\t-\tX\t5\r\n",
        "a\tb\t-\t-\t3\r\n",
        "a\tb\t-\t-\t1\t2147483648\r\n",
        "\t\t\t\t\t\r\n",
    };
    FakeMessages messages;
    const auto read = [&](const std::string& body, CardStore& store) {
        FileResult result;
        readListBytes(store, messages, header + body, result);
        EXPECT_EQ(result.status, 0);
        return result.damagedLines;
    };
    CardStore plainStore;
    read(plain, plainStore);
    const std::vector<Expected> plainCards = contents(plainStore.allCards);
    for (const std::string& line : lines) {
        // Each entry is tried as the first line after the header and again behind twelve ordinary
        // cards. Both reads compared below use the same beginning, so numbers given by the store
        // agree too.
        for (const std::string& before : {std::string(), plain}) {
            CardStore atEnd, farFromEnd;
            const int damaged = read(before + line, atEnd);
            // The first plain block follows the entry in the list to learn, and the empty line
            // sends the second one to the known cards. The blocks hold no damage, so the count
            // must stay that of the entry alone.
            EXPECT_EQ(read(before + line + plain + "\r\n" + plain, farFromEnd), damaged);
            // What the entry gave at the end, followed by the plain cards, is the expectation. An
            // entry that swallowed a byte of its successor or switched the section early would
            // break it.
            std::vector<Expected> all = contents(atEnd.allCards);
            all.insert(all.end(), plainCards.begin(), plainCards.end());
            EXPECT_EQ(contents(farFromEnd.allCards), all) << ::testing::PrintToString(line);
            EXPECT_EQ(contents(farFromEnd.knownCards), plainCards) << ::testing::PrintToString(line);
        }
    }
}

// A CR in the first card's question changes nothing of the later lines of a large
// file, whatever they hold and wherever it stands: the known cards, a second line
// end alone, damaged lines, short lines.
TEST(ListFileLinesTest, ALargeFileReadsTheSameAfterACrInAText) {
    std::string plain;
    // Grows to at least 3 MiB. The factor and modulus scatter the words and their lengths: i = 13
    // gives 102947 % 100003, so "w2944". Together with 0 to 22 leading letters in the answer this
    // makes the line ends fall at irregular distances.
    for (int i = 0; plain.size() < (std::size_t{3} << 20); ++i) {
        const std::string word = "w" + std::to_string(i * 7919 % 100003);
        plain += word + "\t" + std::string(static_cast<std::size_t>(i % 23), 'a') + word +
                 "\tL" + std::to_string(i % 40) + "\t" + (i % 4 == 0 ? "note " + word : "-") +
                 "\t" + std::to_string(i % 7 - 2) + "\t" + std::to_string(i) + "\r\n";
    }
    // Turns a share of the text into the start of a line: it looks for the first LF from that
    // point on and steps past it. Inserting there never splits a card. For 998 the point is only
    // about 7 KB before the end.
    const auto at = [&](std::size_t permille) {
        const std::size_t lf = plain.find('\n', plain.size() / 1000 * permille);
        return lf == std::string::npos ? plain.size() : lf + 1;
    };
    const auto with = [&](std::size_t permille, const std::string& lines) {
        std::string body = plain;
        body.insert(at(permille), lines);
        return body;
    };
    // Begins with the separator, so inserting it in the middle turns the plain cards behind it
    // into known ones.
    const std::string known = "\r\nk\tknown\t-\t-\t5\t1\r\nl\tknown\t-\t-\t5\t2\r\n";
    // The bodies put the change of section, a second empty line, another CR and a damaged line at
    // different depths. The 150 blanks in the last one run past the 100 bytes that are dropped
    // after a card number, so their remainder starts a line of its own.
    std::vector<std::string> bodies = {
        plain,
        with(500, known),
        with(998, known),
        with(300, known) + "\r\nafter the end\t-\t-\t-\t0\t0\r\n" + plain,
        with(100, "\r\n") + "\r\n" + plain,
        with(10, "q\rq\ta\tl\ti\t1\t2\r\n"),
        with(600, "a\tb\t-\t-\tX\t5\r\n") + known,
        with(700, known + "q\ta\tl\ti\t1\t2" + std::string(150, ' ') + "\r\n"),
    };
    bodies.push_back(with(400, known + "\r\n"));
    // Cards whose level is on the next line, so that parts begin between the two.
    std::string twoLines;
    // The digits on the second line do not complete the card above; they form another card. For i
    // = 7 the first is "q7" with level 0, the second has the question "2" and the answer "7".
    for (int i = 0; twoLines.size() < (std::size_t{3} << 20); ++i)
        twoLines += "q" + std::to_string(i) + "\ta\tl\ti\t\r\n" + std::to_string(i % 5) + "\t" +
                    std::to_string(i) + "\r\n";
    bodies.push_back(twoLines + known);
    // Gives four bodies, with the split card at 60, 310, 560 and 810 thousandths of the text.
    for (std::size_t permille = 60; permille < 1000; permille += 250)
        bodies.push_back(with(permille, "q\ta\tl\ti\t\r\n3\t4\r\n") + known);
    FakeMessages messages;
    for (const std::string& body : bodies) {
        CardStore plainFirst, crFirst;
        FileResult a, b;
        // "xy" and "x\r" have the same length, so each later byte stands at the same offset in
        // both files and only the CR can cause a difference. That CR stands before a tab, not an
        // LF, and so stays in the question.
        readListBytes(plainFirst, messages, header + "xy\t-\t-\t-\t0\t0\r\n" + body, a);
        readListBytes(crFirst, messages, header + "x\r\t-\t-\t-\t0\t0\r\n" + body, b);
        ASSERT_EQ(a.status, 0);
        ASSERT_EQ(b.status, 0);
        EXPECT_EQ(a.cardCount, b.cardCount);
        EXPECT_EQ(a.knownCount, b.knownCount);
        EXPECT_EQ(a.damagedLines, b.damagedLines);
        EXPECT_EQ(plainFirst.nextCardId, crFirst.nextCardId);
        EXPECT_EQ(plainFirst.ownedCards(), crFirst.ownedCards());
        std::vector<Expected> all = contents(plainFirst.allCards);
        std::vector<Expected> expected = contents(crFirst.allCards);
        ASSERT_FALSE(all.empty());
        ASSERT_EQ(all[0].question, "xy");
        ASSERT_FALSE(expected.empty());
        // The first cards differ in their question by design; they are taken out before the rest
        // is compared.
        all.erase(all.begin());
        expected.erase(expected.begin());
        // Comparing inside EXPECT_TRUE keeps a failure short: it prints the body's size instead of
        // two lists with tens of thousands of cards.
        EXPECT_TRUE(all == expected) << body.size();
        EXPECT_TRUE(contents(plainFirst.knownCards) == contents(crFirst.knownCards));
    }
}

TEST_F(ListFileTest, NumbersFromTheFileDoNotMoveTheCardNumbering) {
    read(header + "a\tb\t-\t-\t0\t5\r\nc\td\t-\t-\t0\t9\r\n");
    EXPECT_EQ(store.nextCardId, 2);
    // The new card gets 2, the count of cards read, and not 10, which would follow the highest
    // number in the file.
    EXPECT_EQ(store.createCard()->id, 2);
}

TEST_F(ListFileTest, AnOldFormatIsRefusedWithText123) {
    // Set beforehand so that a reader which cleared the flag on a refused file would be noticed.
    store.setListModified(true);
    read("\x7e#File fuer Zamiprogramm\r\nx\r\ny\r\na\tb\t-\t-\t0\t5\r\n");
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(messages.texts(), std::vector<std::string>{std::string(*findText(123))});
    EXPECT_EQ(store.allCards.countCards(), 0);
    EXPECT_EQ(store.knownCards.countCards(), 0);
    EXPECT_TRUE(result.versionText.empty());
    EXPECT_TRUE(store.listModified());
}

// Lists only question and answer, because a plain text line fills nothing else. cut is the
// expected number of shortened texts.
struct PlainCase {
    const char* name;
    std::string bytes;
    std::vector<std::pair<std::string, std::string>> cards;
    std::int32_t cut = 0;
};

void PrintTo(const PlainCase& c, std::ostream* os) {
    *os << c.name;
}

class PlainTextTest : public ListFileTest, public ::testing::WithParamInterface<PlainCase> {};

// Without the list header the bytes are read as plain text. There is no separator in this form: an
// empty line is a card with empty texts, and so knownCount stays 0.
TEST_P(PlainTextTest, ReadsQuestionTabAnswerLines) {
    const PlainCase& c = GetParam();
    read(c.bytes);
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.versionText, "ASCII-tabsep-file");
    EXPECT_EQ(result.knownCount, 0);
    EXPECT_EQ(result.cardCount, static_cast<int>(c.cards.size()));
    std::vector<Expected> expected;
    // Lesson and info keep "-", the level stays 0, and the cards are numbered from 0 in the order
    // of their lines.
    for (std::size_t i = 0; i < c.cards.size(); ++i)
        expected.push_back(
            {c.cards[i].first, c.cards[i].second, "-", "-", 0, static_cast<std::int32_t>(i)});
    EXPECT_EQ(contents(store.allCards), expected);
    EXPECT_EQ(result.cutTexts, c.cut);
    EXPECT_FALSE(store.listModified());
}

// Plain text is cut at 99 bytes, not at the 100 of a list file. 98 letters and a two-byte UTF-8
// umlaut make 100, and since the cut may not split the character, 98 remain. With two one-byte
// umlauts the same 100 bytes are cut to 99, which keeps the first umlaut.
const std::string q98(98, 'q'), q99(99, 'q');

// In contrast to the list format, the surplus of a long question is dropped up to the tab and does
// not run into the answer. Only the first tab divides a line; later ones belong to the answer.
INSTANTIATE_TEST_SUITE_P(
    Reader, PlainTextTest,
    ::testing::Values(
        PlainCase{"TwoLines", "dog\tHund\ncat\tKatze\r\n", {{"dog", "Hund"}, {"cat", "Katze"}}},
        PlainCase{"AnUmlautFirst", "\xe4rger\tanger\n", {{"\xe4rger", "anger"}}},
        PlainCase{"AnEmptyFile", "", {}},
        PlainCase{"AnExtraEmptyLine", "dog\tHund\n\n", {{"dog", "Hund"}, {"", ""}}},
        // A line is always one card.
        PlainCase{"ALineWithoutTabIsAQuestion", "dog\ncat\tKatze\n", {{"dog", ""}, {"cat", "Katze"}}},
        PlainCase{
            "TabAndLfAfterExactly99", q99 + "\t" + q99 + "\nb\tc\n", {{q99, q99}, {"b", "c"}}},
        PlainCase{"BeyondNinetyNineTheTextIsCut", q99 + "rest\tanswer\n" + "b\t" + q99 + "xy\n",
                  {{q99, "answer"}, {"b", q99}}, 2},
        // In UTF-8 the cut never splits a character; in Windows-1252 each byte is one.
        PlainCase{"AUtf8UmlautAtTheLimitGoesWhole", q98 + "\xc3\xa4\tanswer\nb\tc\n",
                  {{q98, "answer"}, {"b", "c"}}, 1},
        PlainCase{"AWindows1252UmlautAtTheLimitIsOneByte", q98 + "\xe4\xe4\tanswer\n",
                  {{q98 + "\xe4", "answer"}}, 1},
        PlainCase{"AnAnswerHoldingATab", "a\tb\tc\n", {{"a", "b\tc"}}}),
    [](const auto& test) { return std::string(test.param.name); });

// Whatever the path names, opening it never hangs, never reads without end and
// changes nothing: the box says why, and the lists stay empty.
TEST_F(ListFileTest, WhatIsNoListOrTextFileIsRefusedWithItsReason) {
    // Nobody writes to this pipe, so an ordinary blocking open for reading would wait here for
    // ever.
    const std::string fifo = folder.file("pipe");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // The running test program itself serves as a binary file that is sure to exist.
    const std::string binary = folder.file("program");
    std::filesystem::copy_file("/proc/self/exe", binary);
    const std::string random = folder.file("random.txt");
    std::string noise;
    // A fixed start value gives the same 3000 bytes on each run. The unsigned arithmetic wraps by
    // definition, and the shift takes a middle byte of x.
    for (unsigned x = 12345; noise.size() < 3000;) {
        x = x * 1103515245u + 12345u;
        noise.push_back(static_cast<char>(x >> 16));
    }
    writeBytes(random, noise);
    const std::string controls = folder.file("controls.txt");
    // Holds no NUL, and its end would be a valid question and answer line. It has to be refused
    // for its control characters alone.
    writeBytes(controls, std::string(300, '\x01') + "a\tb\n");
    const std::string missing = folder.file("missing.glk");
    const auto why = [](int error, const std::string& file) {
        return std::string(*findText(cannotOpenText)) + "\n\n" + file + "\n" + std::strerror(error);
    };
    const std::pair<std::string, std::string> cases[] = {
        {"/dev/zero", std::string(*findText(notRegularOpenText)) + "\n\n/dev/zero"},
        {fifo, std::string(*findText(notRegularOpenText)) + "\n\n" + fifo},
        {folder.path().string(), std::string(*findText(notRegularOpenText)) + "\n\n" +
                                     folder.path().string()},
        {binary, std::string(*findText(notListOrTextText))},
        {random, std::string(*findText(notListOrTextText))},
        {controls, std::string(*findText(notListOrTextText))},
        {missing, why(ENOENT, missing)},
    };
    for (const auto& [file, text] : cases) {
        FakeMessages shown;
        // Only regular files are read for the comparison; reading /dev/zero or the pipe here would
        // itself never return.
        const std::string before = std::filesystem::is_regular_file(file) ? readBytes(file) : "";
        store.setListModified(true);
        readListFile(store, shown, file, result);
        EXPECT_EQ(result.status, 1) << file;
        EXPECT_EQ(shown.texts(), std::vector<std::string>{text}) << file;
        EXPECT_EQ(store.allCards.countCards() + store.knownCards.countCards(), 0) << file;
        EXPECT_TRUE(store.listModified());
        // Where nothing was read beforehand the text is compared with itself, so the pipe and the
        // device are not opened again.
        EXPECT_EQ(before.empty() ? before : readBytes(file), before);
    }
    EXPECT_EQ(folder.listing().find(".tmp"), std::string::npos);
}

// The reader refuses a file that holds a NUL, so Save never writes one: a NUL in a
// text is written as a blank, and the saved list opens again.
TEST_F(ListFileTest, SaveWritesNoNulAndTheListOpensAgain) {
    // The lengths are given explicitly because a string built from the literal alone would stop at
    // the first NUL.
    store.addNewCard(store.allCards, std::string("Ma\0s", 4), "mouse", std::string("L\0", 2),
                     "-");
    writeListFile(store, messages, path, result);
    ASSERT_EQ(result.status, 0);
    EXPECT_EQ(readBytes(path).find('\0'), std::string::npos);
    CardStore back;
    readListFile(back, messages, path, result);
    ASSERT_EQ(result.status, 0);
    EXPECT_EQ(contents(back.allCards), (std::vector<Expected>{{"Ma s", "mouse", "L ", "-", 0, 0}}));
}

TEST_F(ListFileTest, SavingNoCardsIsRefusedWithText102AndTouchesNoFile) {
    store.setListModified(true);
    // The old content shows that the refusal comes before the file is opened for writing; a file
    // already truncated would be empty.
    writeBytes(path, "old");

    writeListFile(store, messages, path, result);

    EXPECT_EQ(messages.texts(), std::vector<std::string>{std::string(*findText(102))});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.fileName, path);
    EXPECT_TRUE(result.versionText.empty());
    EXPECT_EQ(result.cardCount, 0);
    EXPECT_EQ(readBytes(path), "old");
    EXPECT_TRUE(store.listModified());
}

// Saving is refused only when both lists are empty. Here the section to learn is empty, so the
// separator follows directly on the header line.
TEST_F(ListFileTest, AListOfOnlyKnownCardsIsSaved) {
    addCard(store, store.knownCards, "cat", "Katze", "-", "-", 5, 1);

    writeListFile(store, messages, path, result);

    EXPECT_TRUE(messages.boxes.empty());
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.cardCount, 0);
    EXPECT_EQ(result.knownCount, 1);
    EXPECT_TRUE(readBytes(path).ends_with("karte_id\r\n\r\ncat\tKatze\t-\t-\t5\t1\r\n"));
    EXPECT_FALSE(store.listModified());
}

TEST_F(ListFileTest, AFailedSaveKeepsTheListModified) {
    addCard(store, store.allCards, "a", "b", "-", "-", 0, 1);
    // Writing to /dev/full fails with "no space left on device" although opening it succeeds, so
    // this reaches the failure after the open.
    writeListFile(store, messages, "/dev/full", result);
    EXPECT_EQ(result.status, 1);
    EXPECT_TRUE(store.listModified());
    struct stat st {};
    ASSERT_EQ(::stat("/dev/full", &st), 0);
    // The path must still be a character device; a save that put a new file in its place would
    // leave a regular one.
    EXPECT_TRUE(S_ISCHR(st.st_mode));

    writeListFile(store, messages, folder.file("no/such/folder.glk"), result);
    EXPECT_EQ(result.status, 1);
    // Neither failed write shows a box. The caller learns of them through the status, unlike the
    // refusal to save an empty list, which shows its text itself.
    EXPECT_TRUE(messages.boxes.empty());
}

// A real allocation failure in a child whose address space is limited.
TEST(ListFileMemoryTest, RunningOutOfMemoryLeavesTheListsEmpty) {
#ifdef GLOSSIK_UNDER_ASAN
    GTEST_SKIP() << "the address sanitizer needs more address space than the limit leaves";
#else
    std::string bytes = header;
    // Each line has 12 bytes, 24 million in all. They are built before the child starts, so they
    // count towards the space already in use and not towards the allowance.
    for (int i = 0; i < 2'000'000; ++i) bytes += "q\ta\t-\t-\t1\t2\n";

    // The limit holds for the child alone and leaves the other tests untouched. Its return value
    // tells which check failed; 0 means that they passed.
    const int childResult = inChild([&] {
        std::ifstream statm("/proc/self/statm");
        long pages = 0;
        statm >> pages;
        // The first number in statm is the size of the address space in pages. Adding 96 MiB to it
        // leaves about 50 bytes for each of the two million cards, so reading has to run out of
        // memory on the way.
        const rlim_t limit = static_cast<rlim_t>(pages) * ::sysconf(_SC_PAGESIZE) + (96 << 20);
        const rlimit as{limit, limit};
        if (::setrlimit(RLIMIT_AS, &as) != 0) return 2;
        CardStore store;
        store.setListModified(false);
        FakeMessages messages;
        FileResult result;
        readListBytes(store, messages, bytes, result);
        if (result.status != 1) return 3;
        if (store.allCards.countCards() != 0 || store.knownCards.countCards() != 0) return 4;
        // Cards created before the failure must be released too, not merely missing from the
        // lists, and the flag must keep the value set above.
        if (store.ownedCards() != 0 || store.listModified()) return 5;
        if (messages.texts() != std::vector<std::string>{std::string(*findText(117))}) return 6;
        return 0;
    });
    EXPECT_EQ(childResult, 0);
#endif
}

}  // namespace
}  // namespace glossik
