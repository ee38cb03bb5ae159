// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/card_exchange.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <map>
#include <optional>
#include <pugixml.hpp>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "base/texts.h"
#include "files/anki_text.h"
#include "files/csv_file.h"
#include "files/kvtml_file.h"
#include "files_test_support.h"
#include "support/fakes.h"

#if defined(__SANITIZE_ADDRESS__)
// GCC announces the address sanitizer with a macro of its own. The flag makes the test with a
// limited address space skip itself.
#define GLOSSIK_UNDER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
// Clang answers through __has_feature. The question stands in a nested #if because a preprocessor
// without __has_feature could not parse the call, even behind a defined() on the same line.
#define GLOSSIK_UNDER_ASAN 1
#endif
#endif

namespace glossik {
namespace {

using glossik::testing::FakeMessages;
using glossik::testing::readBytes;
using glossik::testing::TempFolder;
using glossik::testing::writeBytes;

// Tests the import and export of cards as CSV, Anki text and KVTML, from the bytes of a file to
// cards in a store and back. Most read tests pass bytes to a helper that runs the reader and
// copies the cards into plain rows, which are compared with a table together with the counts of
// cut texts and skipped rows. Write tests fill a store and compare the bytes, or read them back.
// Later tests move imported cards into a store, including a failed allocation, and check the
// message boxes, the recognition of a format and files that can't be read.
struct Row {
    std::string question, answer, lesson, info;
    // Expected rows that leave the level out mean 0, which is what the formats without a level
    // column give.
    std::int32_t level = 0;
    bool operator==(const Row&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Row.
// PrintToString quotes and escapes the texts, which keeps control bytes and broken UTF-8 readable
// in a failure.
void PrintTo(const Row& r, std::ostream* os) {
    *os << '{' << ::testing::PrintToString(r.question) << ", " << ::testing::PrintToString(r.answer)
        << ", " << ::testing::PrintToString(r.lesson) << ", " << ::testing::PrintToString(r.info)
        << ", " << r.level << '}';
}

// The outcome and copies of the cards, so a test can go on using them after the ImportedCards they
// came from is gone.
struct Read {
    ImportResult result;
    std::vector<Row> rows;
};

// A row of ImportedCards refers to its texts, and cards.text() resolves them. They are copied into
// strings here because the views belong to the cards object, which is a local of the callers.
std::vector<Row> rowsOf(const ImportedCards& cards) {
    std::vector<Row> out;
    for (const auto& r : cards.rows())
        out.push_back({std::string(cards.text(r.question)), std::string(cards.text(r.answer)),
                       std::string(cards.text(r.lesson)), std::string(cards.text(r.info)),
                       r.level});
    return out;
}

// Starts with empty cards and a fresh result, so nothing of an earlier read can show in the
// counts. The bytes go straight to the reader, without the guess of the format that opening a file
// involves.
Read readAs(ExchangeFormat format, std::string_view bytes) {
    Read out;
    ImportedCards cards;
    readExchangeBytes(format, bytes, cards, out.result);
    out.rows = rowsOf(cards);
    return out;
}

// The same bytes from a file.
Read readFileAs(ExchangeFormat format, std::string_view bytes) {
    // The folder has to outlive the read below. The file name has no extension, so the format
    // comes from the argument alone.
    TempFolder folder;
    writeBytes(folder.file("cards"), bytes);
    Read out;
    ImportedCards cards;
    readExchangeFile(format, folder.file("cards"), cards, out.result);
    out.rows = rowsOf(cards);
    return out;
}

// Compares two reads of the same bytes, usually one from memory and one from a file. The fields
// about a file that could not be opened are left out, as memory has no such failure. Rows are
// compared inside EXPECT_TRUE, so a mismatch does not print two lists of 30000 cards.
void expectSameRead(const Read& a, const Read& b) {
    EXPECT_EQ(a.result.status, b.result.status);
    EXPECT_EQ(a.result.errorText, b.result.errorText);
    EXPECT_EQ(a.result.errorLine, b.result.errorLine);
    EXPECT_EQ(a.result.versionText, b.result.versionText);
    EXPECT_EQ(a.result.cardsRead, b.result.cardsRead);
    EXPECT_EQ(a.result.textsCut, b.result.textsCut);
    EXPECT_EQ(a.result.rowsSkipped, b.result.rowsSkipped);
    EXPECT_TRUE(a.rows == b.rows);
}

// The same plain rows from a list of the store, in list order, so that stored cards can be
// compared directly with what a reader gave.
std::vector<Row> rowsOf(const CardList& list) {
    std::vector<Row> out;
    list.forEach([&](const Card& c) {
        out.push_back({std::string(c.question.view()), std::string(c.answer.view()),
                       std::string(c.lesson.view()), std::string(c.info.view()), c.level});
    });
    return out;
}

// Exactly as long as a question, an answer or an info may be; a lesson holds 10 bytes. One more
// byte makes a text count as cut.
const std::string a100(100, 'a');
// 99 ASCII bytes and an umlaut: the cut must not split the umlaut's two bytes.
std::string repeated(std::string_view text, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += text;
    return out;
}

// 102 bytes with the umlaut at bytes 100 and 101, so a cut after 100 would split it. A UTF-8 file
// keeps the 99 letters b; a Windows-1252 file, where each byte is a character, keeps the first
// umlaut byte as well.
const std::string umlautAcrossLimit = std::string(99, 'b') + "\xc3\xa4" + "x";

struct CsvCase {
    const char* name;
    std::string bytes;
    std::vector<Row> rows;
    // Counts texts, not cards: the case of the overlong texts has one card and three cuts, in
    // question, answer and lesson.
    std::int32_t cut = 0;
    // Rows that hold something but make no card, such as a lone field. Blank lines, a header row
    // and title lines are not counted.
    std::int32_t skipped = 0;
};

class CsvRead : public ::testing::TestWithParam<CsvCase> {};

TEST_P(CsvRead, GivesTheCards) {
    const CsvCase& c = GetParam();
    const Read r = readAs(ExchangeFormat::csv, c.bytes);
    EXPECT_EQ(r.result.status, 0);
    EXPECT_EQ(r.result.versionText, "CSV");
    EXPECT_EQ(r.rows, c.rows);
    // Skipped rows must not be part of the number of cards read, which the summary shows to the
    // user.
    EXPECT_EQ(r.result.cardsRead, static_cast<std::int32_t>(c.rows.size()));
    EXPECT_EQ(r.result.textsCut, c.cut);
    EXPECT_EQ(r.result.rowsSkipped, c.skipped);
}

// "-" stands for no lesson or info. Each line end inside quotes becomes one blank, CR LF included,
// so two LF give two blanks. The encoding belongs to the whole file: in
// Windows1252FoundLateCutsByBytes the byte E4 in the last row makes the row before it be cut by
// bytes, through its umlaut. In Utf8CharactersAcrossTheCuts the question has 1 + 60 * 2 = 121
// bytes; b and 49 umlauts fill 99, and the 50th would end at byte 101, so it goes.
INSTANTIATE_TEST_SUITE_P(
    Cases, CsvRead,
    ::testing::Values(
        CsvCase{"QuotedComma",
                "Hund,dog\r\n\"Katze, die\",cat\r\n",
                {{"Hund", "dog", "-", "-"}, {"Katze, die", "cat", "-", "-"}}},
        CsvCase{"DoubledQuotesAndLineEndInside",
                "\"sagt \"\"ja\"\"\",\"says\r\n\"\"yes\"\"\"\nx,y",
                {{"sagt \"ja\"", "says \"yes\"", "-", "-"}, {"x", "y", "-", "-"}}},
        CsvCase{"LessonAndInfo", "Haus,house,L1,a note\n", {{"Haus", "house", "L1", "a note"}}},
        CsvCase{"EmptyLessonAndInfoAreNone", "Haus,house,,\n", {{"Haus", "house", "-", "-"}}},
        CsvCase{"EmptyInfoAfterALesson", "Haus,house,L1,\n", {{"Haus", "house", "L1", "-"}}},
        CsvCase{"SemicolonFoundWhenCommasVary",
                "Hund;dog, hound, cur\nKatze;cat\nMaus;mouse, mice\n",
                {{"Hund", "dog, hound, cur", "-", "-"},
                 {"Katze", "cat", "-", "-"},
                 {"Maus", "mouse, mice", "-", "-"}}},
        CsvCase{"TabFound", "Hund\tdog, hound\tL1\n", {{"Hund", "dog, hound", "L1", "-"}}},
        CsvCase{"HeaderRowSkipped",
                "Question,Answer,Lesson\nHund,dog,L1\n",
                {{"Hund", "dog", "L1", "-"}}},
        CsvCase{"GermanHeaderRowSkipped", "Frage;Antwort\nHund;dog\n", {{"Hund", "dog", "-", "-"}}},
        CsvCase{"FirstRowThatIsACardIsKept", "Hund,dog\n", {{"Hund", "dog", "-", "-"}}},
        CsvCase{"BomDropped",
                "\xEF\xBB\xBFK\xC3\xA4se,cheese\n",
                {{"K\xC3\xA4se", "cheese", "-", "-"}}},
        CsvCase{"Windows1252KeptAsBytes",
                "K\xE4se,cheese\nM\xFC"
                "ll,rubbish\n",
                {{"K\xE4se", "cheese", "-", "-"}, {"M\xFCll", "rubbish", "-", "-"}}},
        CsvCase{"RowsWithOneFieldSkippedBlankLinesIgnored",
                "Hund,dog\n\nlonely\n\r\nKatze,cat",
                {{"Hund", "dog", "-", "-"}, {"Katze", "cat", "-", "-"}},
                0,
                1},
        CsvCase{"OverlongTextsCutAtACharacter",
                a100 + "a," + umlautAcrossLimit + ",lesson-long-name\n",
                {{a100, std::string(99, 'b'), "lesson-lon", "-"}},
                3},
        CsvCase{"ExactlyFullTextsAreNotCut",
                a100 + "," + a100 + ",0123456789," + a100 + "\n",
                {{a100, a100, "0123456789", a100}}},
        CsvCase{"TabsInsideQuotedTextBecomeBlanks", "\"a\tb\"\tc\n", {{"a b", "c", "-", "-"}}},
        CsvCase{"QuoteAfterClosingQuoteKept", "\"ab\"c,d\n", {{"abc", "d", "-", "-"}}},
        CsvCase{"EmptyFile", "", {}},
        CsvCase{"LineEndsAndQuotesWithinQuotedFields",
                "a,b\n\"x\ny\",\"\"\"\"\r\n\"p,\r\nq\"\"\",r\r\n\"\n\n\",\"\"\"\"\"\"\nlast,one",
                {{"a", "b", "-", "-"},
                 {"x y", "\"", "-", "-"},
                 {"p, q\"", "r", "-", "-"},
                 {"  ", "\"\"", "-", "-"},
                 {"last", "one", "-", "-"}}},
        CsvCase{"CrLfLoneCrAndBlankLines",
                "Frage,Antwort\r\n\r\na,b\rc,d\r\n\r\ne,f\n\rlonely\r\ng,h\r\n",
                {{"a", "b", "-", "-"},
                 {"c", "d", "-", "-"},
                 {"e", "f", "-", "-"},
                 {"g", "h", "-", "-"}},
                0,
                1},
        CsvCase{"TitleAndAuthorBeforeTheCards",
                "Title:,Tiere\nAuthor:,me\n\"Hund\",\"dog\"\n\"Katze\",\"cat\"\n",
                {{"Hund", "dog", "-", "-"}, {"Katze", "cat", "-", "-"}}},
        CsvCase{"Windows1252FoundLateCutsByBytes",
                "a,b\n" + umlautAcrossLimit + ",x\nK\xE4se,cheese\n",
                {{"a", "b", "-", "-"},
                 {std::string(99, 'b') + "\xc3", "x", "-", "-"},
                 {"K\xE4se", "cheese", "-", "-"}},
                1},
        // Cut as UTF-8, the question keeps whole characters only.
        CsvCase{"Utf8CharactersAcrossTheCuts",
                "a,b\nb" + repeated("\xC3\xA4", 60) + ",x\n\xE2\x82\xAC,\xF0\x9F\x98\x80\n",
                {{"a", "b", "-", "-"},
                 {"b" + repeated("\xC3\xA4", 49), "x", "-", "-"},
                 {"\xE2\x82\xAC", "\xF0\x9F\x98\x80", "-", "-"}},
                1},
        CsvCase{"QuotesWithinUnquotedFieldsKept",
                "a,b\nc\"d,e\n\"x\ny\",z\nd,\"e\"\"\"f\nu,\"v\nw\"\n",
                {{"a", "b", "-", "-"},
                 {"c\"d", "e", "-", "-"},
                 {"x y", "z", "-", "-"},
                 {"d", "e\"f", "-", "-"},
                 {"u", "v w", "-", "-"}}}),
    [](const auto& test) { return std::string(test.param.name); });

// The text as UTF-16 with its byte order mark.
std::string utf16(std::u16string_view text, bool bigEndian) {
    std::string out = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    // Goes through code units, not characters: a character beyond U+FFFF is two units, and each
    // has its bytes ordered on its own.
    for (const char16_t c : text) {
        // Shifting and masking take the bytes from the value, so the result does not depend on the
        // byte order of the machine running the test.
        const char high = static_cast<char>(c >> 8), low = static_cast<char>(c & 0xFF);
        out += bigEndian ? high : low;
        out += bigEndian ? low : high;
    }
    return out;
}

// UTF-16 with either byte order mark reads as the same text in UTF-8 would, in
// every format; a character cut in half is refused with text 407.
TEST(Utf16Read, EitherByteOrderGivesTheCards) {
    // The fish lies beyond U+FFFF: a pair of units in UTF-16 that must be joined into one
    // four-byte character in UTF-8, not turned into two characters of three bytes.
    const std::vector<Row> cards = {{"Hund", "dog", "-", "-"},
                                    {"K\xC3\xA4se", "cheese", "-", "-"},
                                    {"\xF0\x9F\x90\x9F", "fish", "-", "-"}};
    const std::u16string csv = u"Hund,dog\r\nK\u00e4se,cheese\r\n\U0001F41F,fish\r\n";
    const std::u16string anki =
        u"#separator:tab\n#html:false\nHund\tdog\nK\u00e4se\tcheese\n"
        u"\U0001F41F\tfish\n";
    // The XML declaration names UTF-16 too. Once the text is converted that name no longer fits
    // the bytes, and it must not make the parser convert them a second time.
    const std::u16string kvtml =
        u"<?xml version=\"1.0\" encoding=\"UTF-16\"?>\n<kvtml version=\"2.0\"><entries>"
        u"<entry id=\"0\"><translation id=\"0\"><text>Hund</text></translation>"
        u"<translation id=\"1\"><text>dog</text></translation></entry>"
        u"<entry id=\"1\"><translation id=\"0\"><text>K\u00e4se</text></translation>"
        u"<translation id=\"1\"><text>cheese</text></translation></entry>"
        u"<entry id=\"2\"><translation id=\"0\"><text>\U0001F41F</text></translation>"
        u"<translation id=\"1\"><text>fish</text></translation></entry></entries></kvtml>";
    for (const bool bigEndian : {false, true}) {
        for (const auto& [format, text] :
             {std::pair{ExchangeFormat::csv, csv}, std::pair{ExchangeFormat::ankiText, anki},
              std::pair{ExchangeFormat::kvtml, kvtml}}) {
            const Read r = readAs(format, utf16(text, bigEndian));
            EXPECT_EQ(r.result.status, 0) << bigEndian << static_cast<int>(format);
            EXPECT_EQ(r.rows, cards) << bigEndian << static_cast<int>(format);
        }
        // Half a character at the end, a low half alone, an odd byte.
        const std::u16string highHalf(1, char16_t{0xD83D}), lowHalf(1, char16_t{0xDC00});
        for (const std::string& broken :
             {utf16(u"a,b\r\n" + highHalf, bigEndian), utf16(u"a," + lowHalf + u"b\r\n", bigEndian),
              utf16(u"a,b\r\n", bigEndian) + "x"}) {
            const Read r = readAs(ExchangeFormat::csv, broken);
            EXPECT_EQ(r.result.status, 1);
            EXPECT_EQ(r.result.errorText, brokenUtf16Text);
            EXPECT_EQ(r.result.errorLine, 0);
            // The first broken text has the complete row a,b before its half character, and still
            // no card comes out: broken UTF-16 refuses the whole file.
            EXPECT_TRUE(r.rows.empty());
        }
    }
}

// Bytes that the list reader refuses are refused by every import, with the same
// text 201 and no line, before any card is made: an image named .csv, a NUL in a
// field, control bytes.
TEST(BinaryImport, IsRefusedByEveryFormatAsTheListReaderRefusesIt) {
    // The length 20 is needed because a string made from a bare literal would end at the first
    // zero byte, right after the eight bytes of the PNG signature. The readable row behind the
    // image must not become a card either.
    const std::string image =
        std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\x01\0", 20) + "Hund,dog\n";
    const struct {
        ExchangeFormat format;
        std::string bytes;
    } cases[] = {
        {ExchangeFormat::csv, image},
        {ExchangeFormat::csv, std::string("Hund,d\0og\nKatze,cat\n", 20)},
        {ExchangeFormat::csv, std::string(300, '\x01') + "a,b\n"},
        {ExchangeFormat::ankiText, std::string("#separator:tab\nHund\td\0og\n", 26)},
        {ExchangeFormat::kvtml, image},
        {ExchangeFormat::kvtml,
         std::string("<kvtml version=\"2.0\"><entries>\0</entries></kvtml>", 49)},
    };
    for (const auto& c : cases) {
        const Read r = readAs(c.format, c.bytes);
        EXPECT_EQ(r.result.status, 1) << static_cast<int>(c.format);
        EXPECT_EQ(r.result.errorText, notListOrTextText) << static_cast<int>(c.format);
        EXPECT_EQ(r.result.errorLine, 0);
        EXPECT_TRUE(r.rows.empty());
    }
}

TEST(CsvReadFailure, UnclosedQuoteNamesItsLineAndGivesNoCards) {
    const Read r = readAs(ExchangeFormat::csv, "Hund,dog\nKatze,cat\n\"Maus,mouse\nx,y\n");
    EXPECT_EQ(r.result.status, 1);
    EXPECT_EQ(r.result.errorText, unclosedQuoteText);
    EXPECT_EQ(r.result.errorLine, 3);
    // The two good rows before the fault are dropped too: a failed read gives no part of the file.
    EXPECT_TRUE(r.rows.empty());
    EXPECT_EQ(r.result.cardsRead, 0);
}

// Line ends inside quoted fields count: the unclosed quote is on line 4.
TEST(CsvReadFailure, AfterQuotedLineEndsTheErrorKeepsItsLine) {
    const std::string bytes = "Hund,dog\n\"Kat\nze\",cat\r\nx,\"y\"\"\n\nMaus,mouse\r\nu,v\n";
    const Read r = readAs(ExchangeFormat::csv, bytes);
    EXPECT_EQ(r.result.status, 1);
    EXPECT_EQ(r.result.errorText, unclosedQuoteText);
    EXPECT_EQ(r.result.errorLine, 4);
}

TEST(CsvSeparator, FromTheFileOrChosen) {
    EXPECT_EQ(detectCsvSeparator("a,b\nc,d\n"), ',');
    EXPECT_EQ(detectCsvSeparator("a;b\nc;d\n"), ';');
    // One tab and one semicolon stand in the only row; the tab wins.
    EXPECT_EQ(detectCsvSeparator("a\tb;c\n"), '\t');
    // The semicolon is inside quotes and does not count, which leaves the comma.
    EXPECT_EQ(detectCsvSeparator("\"x;y\",b\n"), ',');
    // Two commas and one tab stand in each row, so both are regular. The tab wins although the
    // commas are more frequent.
    EXPECT_EQ(detectCsvSeparator("Hund, der\tdog, hound\nKatze, die\tcat, kitty\n"), '\t');
    // The semicolon stands once in each row, while the commas number 1, 0 and 2. A separator found
    // by plain counting would tie here at three each.
    EXPECT_EQ(detectCsvSeparator("a;b, c\nd;e\nf;g, h, i\n"), ';');
    // Without any separator the comma is the answer, so callers get a usable character for a file
    // of one column too.
    EXPECT_EQ(detectCsvSeparator("one column\n"), ',');
    ImportedCards cards;
    ImportResult result;
    // A separator given by the caller is taken as it is: the comma splits the row and the
    // semicolon stays in the question.
    readCsvBytes("a;b,c\n", cards, result, ',');
    ASSERT_EQ(cards.size(), 1u);
    EXPECT_EQ(cards.text(cards.rows()[0].question), "a;b");
}

struct AnkiCase {
    const char* name;
    std::string bytes;
    std::vector<Row> rows;
    // Skipped comes before cut here, the other way round than in CsvCase. The cases fill both by
    // position, so 0, 1 at the end of an Anki case means one cut text.
    std::int32_t skipped = 0;
    std::int32_t cut = 0;
};

class AnkiRead : public ::testing::TestWithParam<AnkiCase> {};

TEST_P(AnkiRead, GivesTheCards) {
    const AnkiCase& c = GetParam();
    const Read r = readAs(ExchangeFormat::ankiText, c.bytes);
    EXPECT_EQ(r.result.status, 0);
    EXPECT_EQ(r.rows, c.rows);
    EXPECT_EQ(r.result.rowsSkipped, c.skipped);
    EXPECT_EQ(r.result.textsCut, c.cut);
}

// The first tag becomes the lesson: "animals vocab" gives "animals". Columns named as guid, note
// type or deck are left out, and those that remain are question, answer and info in their order,
// wherever the tags stand. DeepNestingOfMegabytes has 100,000 * 11 bytes of tags before "house";
// the text lies beyond the markup that is read, so the answer is empty, the card is kept and one
// text counts as cut. LongTextIsCutOnce must count one cut for its field, however much of it is
// lost.
INSTANTIATE_TEST_SUITE_P(
    Cases, AnkiRead,
    ::testing::Values(
        AnkiCase{"HeadersHtmlAndTags",
                 "#separator:tab\n#html:true\n#tags column:3\n"
                 "der <b>Hund</b>\tdog<br>hound\tanimals vocab\n"
                 "K&auml;se &amp; Brot\tcheese &amp; bread&nbsp;<div>food</div>\t\n",
                 {{"der Hund", "dog hound", "animals", "-"},
                  {"K\xC3\xA4se & Brot", "cheese & bread food", "-", "-"}}},
        AnkiCase{"NumericReferencesDecoded",
                 "#separator:comma\n#html:true\nM&#252;ll,&#x4E2D;&lt;x&gt;\n",
                 {{"M\xC3\xBCll", "\xE4\xB8\xAD<x>", "-", "-"}}},
        AnkiCase{"HtmlFalseKeepsMarkup",
                 "#separator:tab\n#html:false\n<b>a</b>\tb &amp; c\n",
                 {{"<b>a</b>", "b &amp; c", "-", "-"}}},
        AnkiCase{"MetaColumnsLeftOut",
                 "#separator:tab\n#html:true\n#guid column:1\n#notetype column:2\n"
                 "#deck column:3\n#tags column:6\n"
                 "abc\tBasic\tGerman\tHaus\thouse\tL1 other\n",
                 {{"Haus", "house", "L1", "-"}}},
        AnkiCase{"ColumnsHeaderNamesTheTags",
                 "#separator:semicolon\n#columns:Front;Tags;Back;Notes\nHund;L2;dog;a pet\n",
                 {{"Hund", "dog", "L2", "a pet"}}},
        AnkiCase{"QuotedFieldWithLineEnd",
                 "#separator:tab\n\"a\nb\"\tc\nd\n",
                 {{"a b", "c", "-", "-"}},
                 1},
        AnkiCase{"ScriptAndCommentsDropped",
                 "#separator:tab\n#html:true\n<style>.x{}</style>a<!-- c -->b\tc\n",
                 {{"ab", "c", "-", "-"}}},
        // Fields of some megabytes of broken or deeply nested markup: read in one
        // pass; text beyond the markup read counts as cut.
        AnkiCase{"UnclosedTagsOfMegabytes",
                 "#separator:tab\n#html:true\nHund" + repeated("<a", 1'600'000) + "\tdog\n",
                 {{"Hund", "dog", "-", "-"}},
                 0,
                 1},
        AnkiCase{
            "DeepNestingOfMegabytes",
            "#separator:tab\n#html:true\nHaus\t" + repeated("<div><b><i>", 100'000) + "house\n",
            {{"Haus", "", "-", "-"}},
            0,
            1},
        AnkiCase{"LongTextIsCutOnce",
                 "#separator:tab\n#html:true\n" + repeated("&amp;", 500'000) + "\tand\n",
                 {{std::string(100, '&'), "and", "-", "-"}},
                 0,
                 1}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(AnkiReadFailure, UnclosedQuoteCountsTheHeaderLines) {
    const Read r = readAs(ExchangeFormat::ankiText, "#separator:tab\n#html:false\na\tb\n\"c\td\n");
    EXPECT_EQ(r.result.status, 1);
    EXPECT_EQ(r.result.errorLine, 4);
    EXPECT_TRUE(r.rows.empty());
}

TEST(HtmlToPlainText, Cases) {
    // Line breaks and block borders become one blank, while inline tags and comments vanish
    // without one. Blanks at the end go: "unclosed <b" gives "unclosed". A "<" followed by a blank
    // opens no tag and stays, as do an unknown reference and a lone "&".
    const std::pair<std::string, std::string> cases[] = {
        {"a<br>b<br/>c<br />d", "a b c d"},
        {"<div>a</div><div>b</div>", "a b"},
        {"<p>eins</p><p>zwei</p>", "eins zwei"},
        {"1 &lt; 2 &amp;&amp; 3 &gt; 2", "1 < 2 && 3 > 2"},
        {"&quot;x&apos;", "\"x'"},
        {"M&auml;dchen",
         "M\xC3\xA4"
         "dchen"},
        {"Caf&eacute; &ndash; Stra&szlig;e",
         "Caf\xC3\xA9 \xE2\x80\x93 Stra\xC3\x9F"
         "e"},
        {"&Auml;rger&hellip; &euro;5 &#228;&#xE4;",
         "\xC3\x84rger\xE2\x80\xA6 \xE2\x82\xAC"
         "5 \xC3\xA4\xC3\xA4"},
        {"a&nbsp;b", "a b"},
        {"&unknown; &", "&unknown; &"},
        {"a < b", "a < b"},
        {"<span style=\"color:red\">rot</span> <b>fett</b>", "rot fett"},
        {"<b>ohne Ende", "ohne Ende"},
        {"x<style>p { color: red }</style>y<script>z()</script>", "xy"},
        {"a<!-- nicht -->b", "ab"},
        // A tag that never ends is no text, as in a browser.
        {"unclosed <b", "unclosed"},
        {"<a<a<a<a", ""},
        // A reference beyond every character is the replacement character.
        {"x&#25666666666666666666666;y", "x\xEF\xBF\xBDy"},
    };
    for (const auto& [html, plain] : cases)
        EXPECT_EQ(htmlToPlainText(html, TextEncoding::utf8), plain) << html;
}

// A Windows-1252 field stays Windows-1252; a decoded character it lacks is '?'.
TEST(HtmlToPlainText, Windows1252) {
    // The dash and the euro sign have places in Windows-1252, 96 and 80, so they are written as
    // these single bytes. The byte E4 passes through unchanged and must not be taken for broken
    // UTF-8.
    EXPECT_EQ(htmlToPlainText("K\xE4se<br>&ndash;&euro;&#x4E2D;", TextEncoding::windows1252),
              "K\xE4se \x96\x80?");
}

const std::string kvtmlHead =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE kvtml PUBLIC \"kvtml2.dtd\" "
    "\"http://edu.kde.org/kvtml/kvtml2.dtd\">\n<kvtml version=\"2.0\">\n";

TEST(KvtmlRead, EntriesLessonsAndGrades) {
    const std::string doc =
        kvtmlHead +
        "<entries>\n"
        " <entry id=\"0\"><translation id=\"0\"><text>Hund</text>"
        "<comment>ein Tier</comment><grade><currentgrade>3</currentgrade>"
        "</grade></translation><translation id=\"1\"><text>dog</text>"
        "</translation></entry>\n"
        " <entry id=\"1\"><translation id=\"1\"><text>cat</text></translation>"
        "<translation id=\"0\"><text>K&#228;tzchen</text></translation></entry>\n"
        " <entry id=\"2\"><translation id=\"0\"><text>allein</text>"
        "</translation></entry>\n"
        " <entry id=\"3\"><translation id=\"0\"/><translation id=\"1\"/>"
        "</entry><entry id=\"4\"/>\n"
        " <entry id=\"7\"><translation id=\"0\"><text>a</text><grade>"
        "<currentgrade>12</currentgrade></grade></translation>"
        "<translation id=\"1\"><text>b</text></translation></entry>\n"
        "</entries>\n"
        "<lessons><container><name>Tiere</name><entry id=\"0\"/>"
        "<container><name>Katzen</name><entry id=\"1\"/></container>"
        "</container></lessons>\n</kvtml>\n";
    // The translation's id decides what is question and answer, not the order in the file: the
    // second entry has its answer first. Lessons refer to entries by id, and the innermost
    // container gives the name, so entry 1 is in Katzen and not in Tiere. Entry 7 is in no
    // container and gets no lesson; its grade 12 is lowered to 7.
    const Read r = readAs(ExchangeFormat::kvtml, doc);
    EXPECT_EQ(r.result.status, 0);
    EXPECT_EQ(r.rows, (std::vector<Row>{{"Hund", "dog", "Tiere", "ein Tier", 3},
                                        {"K\xC3\xA4tzchen", "cat", "Katzen", "-", 0},
                                        {"a", "b", "-", "-", 7}}));
    // The entry with one text counts as skipped. The two without any text are empty rows and are
    // passed over without being counted.
    EXPECT_EQ(r.result.rowsSkipped, 1);
}

// Files written by two other trainers: one with a lesson and grades from a
// practice in both directions, one with its trailing empty rows.
TEST(KvtmlRead, FilesWrittenByOtherTrainers) {
    ImportedCards cards;
    ImportResult result;
    // GLOSSIK_FIXTURES has to be a string literal, because the path is joined with it at compile
    // time. The file is read by its path here and from its bytes below, where the rows are
    // checked.
    readExchangeFile(ExchangeFormat::kvtml, GLOSSIK_FIXTURES "/peer_lesson_grades.kvtml", cards,
                     result);
    ASSERT_EQ(result.status, 0);
    Read lessonGrades =
        readAs(ExchangeFormat::kvtml, readBytes(GLOSSIK_FIXTURES "/peer_lesson_grades.kvtml"));
    EXPECT_EQ(lessonGrades.rows, (std::vector<Row>{{"Hund", "dog", "Tiere", "-", 2},
                                             {"K\xC3\xA4se", "cheese", "Tiere", "-", 2},
                                             {"Stra\xC3\x9F"
                                              "e",
                                              "street", "Tiere", "-", 2},
                                             {"M\xC3\xA4"
                                              "dchen",
                                              "girl", "Tiere", "-", 2}}));
    EXPECT_EQ(lessonGrades.result.rowsSkipped, 0);

    const Read umlauts =
        readAs(ExchangeFormat::kvtml, readBytes(GLOSSIK_FIXTURES "/peer_umlauts.kvtml"));
    EXPECT_EQ(umlauts.rows, (std::vector<Row>{{"Hund", "dog", "-", "-", 0},
                                                {"K\xC3\xA4se", "cheese", "-", "-", 0},
                                                {"Stra\xC3\x9F"
                                                 "e",
                                                 "street", "-", "-", 0},
                                                {"M\xC3\xA4"
                                                 "dchen",
                                                 "girl", "-", "-", 0},
                                                {"\xC3\xBC"
                                                 "ber",
                                                 "over", "-", "-", 0}}));
    // Rows without any text at the end of a table are no lost cards, so the user is not told of
    // them.
    EXPECT_EQ(umlauts.result.rowsSkipped, 0);
}

TEST(CsvRead, FileWrittenByAnotherTrainer) {
    const Read r = readAs(ExchangeFormat::csv, readBytes(GLOSSIK_FIXTURES "/peer_export.csv"));
    EXPECT_EQ(r.result.status, 0);
    EXPECT_EQ(r.rows, (std::vector<Row>{{"Hund", "dog", "-", "-"},
                                        {"M\xC3\xA4"
                                         "dchen",
                                         "girl", "-", "-"},
                                        {"K\xC3\xA4se", "cheese", "-", "-"},
                                        {"Stra\xC3\x9F"
                                         "e",
                                         "street, road", "-", "-"}}));
    EXPECT_EQ(r.result.rowsSkipped, 0);
}

TEST(KvtmlRead, GradeOfTheAnswerFirstThenOfTheQuestion) {
    const std::string doc =
        kvtmlHead +
        "<entries><entry id=\"0\"><translation id=\"0\"><text>a</text><grade><currentgrade>1"
        "</currentgrade></grade></translation><translation id=\"1\"><text>b</text><grade>"
        "<currentgrade>4</currentgrade></grade></translation></entry>"
        "<entry id=\"1\"><translation id=\"0\"><text>c</text><grade><currentgrade>3"
        "</currentgrade></grade></translation><translation id=\"1\"><text>d</text>"
        "</translation></entry></entries></kvtml>";
    const Read r = readAs(ExchangeFormat::kvtml, doc);
    ASSERT_EQ(r.rows.size(), 2u);
    // Both sides of the first card have a grade, and the answer's 4 is taken over the question's
    // 1. The second has none at its answer, so the question's 3 is used.
    EXPECT_EQ(r.rows[0].level, 4);
    EXPECT_EQ(r.rows[1].level, 3);
}

// A file of some megabytes, from bytes or from its file: every card in order,
// "</entry>" inside comments and CDATA taken as text, a fault near the end found on
// its own line.
TEST(KvtmlRead, LargeFilesGiveEveryCardAndTheirErrorLines) {
    CardStore store;
    for (int i = 0; i < 30000; ++i) {
        const std::string n = std::to_string(i);
        Card* c = store.addNewCard(store.allCards, "Frage " + n, "answer " + n,
                                   i % 7 == 0 ? "-" : "L" + std::to_string(i % 13), "-");
        // Levels run from 0 to 7, the range a grade can hold, so the cards read back can be
        // compared with the store without any adjustment.
        c->level = i % 8;
    }
    const std::string bytes = kvtmlBytes(store);
    // Guards the test itself: should the written form get shorter, it fails here instead of
    // quietly testing a small file.
    ASSERT_GT(bytes.size(), 4u << 20);
    const std::vector<Row> expected = rowsOf(store.allCards);
    const Read plain = readAs(ExchangeFormat::kvtml, bytes);
    EXPECT_EQ(plain.rows, expected);
    expectSameRead(readFileAs(ExchangeFormat::kvtml, bytes), plain);

    std::string tricky = bytes;
    // Begins at card 1000 and goes on about every 200,000 bytes. The bound at "</entries>" is
    // looked up again each time because the insertions move it; it keeps them away from the
    // lessons, where KVTML has elements beginning with <entry id= as well.
    for (std::size_t at = tricky.find("<entry id=\"1000\"");
         at != std::string::npos && at < tricky.find("</entries>");
         at = tricky.find("<entry id=\"", at + 200000)) {
        tricky.insert(at,
                      "<!-- </entry> --><entry id=\"x\"><translation id=\"0\"><text>"
                      "<![CDATA[a</entry>b]]></text></translation></entry>");
        // Steps over the 108 bytes just inserted, so the distance to the next place is counted
        // from the original entry and not from the inserted one.
        at += 120;
    }
    const Read withComments = readAs(ExchangeFormat::kvtml, tricky);
    ASSERT_EQ(withComments.result.status, 0);
    EXPECT_EQ(withComments.rows, expected);
    // Each inserted entry has a single text and is skipped. The count shows that the insertions
    // were really made and read as entries, while the comments before them added nothing.
    EXPECT_GT(withComments.result.rowsSkipped, 5);
    expectSameRead(readFileAs(ExchangeFormat::kvtml, tricky), withComments);

    // A fault near the end is found on its own line.
    std::string broken = bytes;
    const std::size_t last = broken.rfind("<text>");
    // An attribute without a value is an error in XML. The replacement adds no line end, so the
    // line of the last <text> stays the line of the fault.
    broken.replace(last, 6, "<text attr=>");
    const Read bad = readAs(ExchangeFormat::kvtml, broken);
    EXPECT_EQ(bad.result.status, 1);
    // Lines count from 1, so the line is one more than the number of line ends before the changed
    // tag.
    EXPECT_EQ(bad.result.errorLine,
              1 + std::count(broken.begin(), broken.begin() + static_cast<long>(last), '\n'));
    // A file may be read in another way than bytes in memory, but the line it names must still
    // count from the start of the file.
    expectSameRead(readFileAs(ExchangeFormat::kvtml, broken), bad);
}

TEST(KvtmlRead, MalformedFilesNameTheLine) {
    const std::pair<std::string, std::pair<int, int>> cases[] = {
        {kvtmlHead + "<entries>\n<entry id=\"0\">\n</entries>\n</kvtml>\n", {brokenXmlText, 6}},
        {kvtmlHead + "<entries>\n", {brokenXmlText, 4}},
        {"\n<vocabulary/>\n", {notKvtmlText, 2}},
        {kvtmlHead + "<entries>\n<entry id=\"0>\n</entry></entries></kvtml>", {brokenXmlText, 5}},
        {"<kvtml version=\"1.0\"><e><o>a</o></e></kvtml>", {notKvtmlText, 1}},
        {"", {brokenXmlText, 1}},
        // A zero byte is no text: refused as the list reader refuses it, without a line.
        {kvtmlHead + "<entries>\n<entry id=\"0\"></entry>\n" + std::string(1, '\0') +
             "<entry id=\"1\"/>\n</entries>\n</kvtml>\n",
         {notListOrTextText, 0}},
    };
    for (const auto& [doc, expected] : cases) {
        const Read r = readAs(ExchangeFormat::kvtml, doc);
        EXPECT_EQ(r.result.status, 1) << doc;
        EXPECT_EQ(r.result.errorText, expected.first) << doc;
        EXPECT_EQ(r.result.errorLine, expected.second) << doc;
        EXPECT_TRUE(r.rows.empty());
    }
}

// Documents that read wrong before: the older KVTML 1, entries with one text only,
// lessons nested deeper than a recursive walk survives.
TEST(KvtmlRead, OlderFormOneSidedEntriesAndDeepNesting) {
    const std::string entry =
        "<entry id=\"0\"><translation id=\"0\"><text>Hund</text></translation>"
        "<translation id=\"1\"><text>dog</text></translation></entry>";
    std::string deep = kvtmlHead + "<entries>" + entry + "</entries><lessons>";
    // Deep enough that one stack frame for each level would use up a usual stack. Reading has to
    // walk the containers with a loop or a stack of its own.
    constexpr int depth = 100'000;
    for (int i = 0; i < depth; ++i)
        deep += "<container><name>L" + std::to_string(i % 10) + "</name>";
    // The card sits in the innermost container. Its number is 99999, and 99999 % 10 names it L9,
    // the expected lesson; the outermost would give L0.
    deep += "<entry id=\"0\"/>";
    for (int i = 0; i < depth; ++i) deep += "</container>";
    deep += "</lessons></kvtml>";
    const struct {
        const char* name;
        std::string bytes;
        std::vector<Row> rows;
        std::int32_t skipped;
        const char* version;
    } cases[] = {
        {"KVTML 1 with lessons and a lone original",
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<kvtml encoding=\"UTF-8\">\n"
         "<lesson width=\"100\"><desc no=\"1\">Tiere</desc><desc no=\"2\">Essen</desc></lesson>\n"
         "<e m=\"1\"><o>Hund</o><t>dog</t></e>\n<e m=\"2\"><o>K\xC3\xA4se</o><t>cheese</t></e>\n"
         "<e><o>allein</o></e>\n<e><o></o><t></t></e>\n<e m=\"7\"><o>Haus</o><t>house</t></e>\n"
         "</kvtml>\n",
         {{"Hund", "dog", "Tiere", "-"},
          {"K\xC3\xA4se", "cheese", "Essen", "-"},
          {"Haus", "house", "-", "-"}},
         1,
         "KVTML 1"},
        {"translations without a text",
         kvtmlHead + "<entries>" + entry +
             "<entry id=\"1\"><translation id=\"0\"><text>Katze</text></translation>"
             "<translation id=\"1\"/></entry>"
             "<entry id=\"2\"><translation id=\"0\"><text/></translation>"
             "<translation id=\"1\"><text>mouse</text></translation></entry>"
             "<entry id=\"3\"><translation id=\"0\"/><translation id=\"1\"/></entry>"
             "</entries></kvtml>",
         {{"Hund", "dog", "-", "-"}},
         2,
         "KVTML 2"},
        {"100,000 nested lessons", deep, {{"Hund", "dog", "L9", "-"}}, 0, "KVTML 2"},
    };
    // In KVTML 1 the m of a card picks the lesson by the no of its desc: 2 gives Essen, and 7,
    // which no desc has, gives none. The lone original counts as skipped, the card with two empty
    // texts does not. In the second document a missing text and an empty one are treated alike,
    // hence two skipped.
    for (const auto& c : cases) {
        const Read r = readAs(ExchangeFormat::kvtml, c.bytes);
        EXPECT_EQ(r.result.status, 0) << c.name;
        EXPECT_EQ(r.rows, c.rows) << c.name;
        EXPECT_EQ(r.result.rowsSkipped, c.skipped) << c.name;
        EXPECT_EQ(r.result.versionText, c.version) << c.name;
    }
}

// The parser out of memory is no broken XML: the memory box, no line, no card.
TEST(KvtmlRead, TheParserOutOfMemoryRefusesWithTheMemoryText) {
    // The nodes of 2000 entries need far more room than pugixml keeps inside its document object,
    // so the parser has to ask the replaced function for memory.
    const std::string doc = kvtmlHead + "<entries>" +
                            repeated(
                                "<entry id=\"0\"><translation id=\"0\"><text>a</text>"
                                "</translation></entry>",
                                2000) +
                            "</entries></kvtml>";
    const pugi::allocation_function allocate = pugi::get_memory_allocation_function();
    const pugi::deallocation_function deallocate = pugi::get_memory_deallocation_function();
    // Only allocation is replaced. The original release function stays, so memory that was handed
    // out before can still be given back.
    pugi::set_memory_management_functions([](std::size_t) -> void* { return nullptr; }, deallocate);
    const Read r = readAs(ExchangeFormat::kvtml, doc);
    // These functions are global to the process, so they go back before the first check. Left in
    // place, they would make the KVTML tests that follow fail as well.
    pugi::set_memory_management_functions(allocate, deallocate);
    EXPECT_EQ(r.result.status, 1);
    EXPECT_EQ(r.result.errorText, tooLittleMemoryText);
    EXPECT_EQ(r.result.errorLine, 0);
    EXPECT_TRUE(r.rows.empty());
}

TEST(KvtmlGrade, BothWays) {
    // A level is limited to the grades 0 to 7: 8 and 100 both give 7, and -1 gives 0. Levels above
    // 7 therefore do not survive an export and import.
    for (const auto& [level, grade] :
         {std::pair{0, 0}, {3, 3}, {5, 5}, {7, 7}, {8, 7}, {100, 7}, {-1, 0}})
        EXPECT_EQ(gradeOfLevel(level), grade) << level;
    // The same limits hold on the way in, since a file from elsewhere may hold any number as its
    // grade.
    for (const auto& [grade, level] : {std::pair{0, 0}, {4, 4}, {7, 7}, {9, 7}, {-2, 0}})
        EXPECT_EQ(levelOfGrade(grade), level) << grade;
}

// Each format's own writer, read back by its reader, keeps what the format holds.
class RoundTrip : public ::testing::TestWithParam<ExchangeFormat> {};

TEST_P(RoundTrip, KeepsQuestionAnswerLessonAndLevel) {
    CardStore store;
    // Each card is a trap for one of the formats. The first two must be kept although a reader
    // drops a header row or title line at the start of a file. The third begins with the bytes of
    // a byte order mark, which may be dropped only where it opens the file. "#Raute" would look
    // like a header line in Anki text if it were not quoted. The last fills each text to its
    // limit.
    const std::vector<Row> cards = {
        // First in the file, cards that look like a header row or a title line.
        {"Question", "Answer", "Lesson", "Info", 0},
        {"Title:", "Glossik", "-", "-", 0},
        {"\xEF\xBB\xBFmark", "bom", "-", "-", 0},
        {"Hund", "dog, hound", "Tiere", "ein Tier", 2},
        {"\"zitiert\"", "quoted; \"really\"", "L 1", "-", 0},
        {"K\xC3\xA4se", "cheese", "-", "-", 5},
        {"#Raute", "<b>not bold</b> & more", "Zeichen", "x,y", 7},
        {a100, a100, "0123456789", a100, 1},
    };
    for (const Row& r : cards)
        store.addNewCard(store.allCards, r.question, r.answer, r.lesson, r.info)->level = r.level;
    // A known card goes along too.
    store.addNewCard(store.knownCards, "gelernt", "learnt", "L9", "-")->level = 6;

    const ExchangeFormat format = GetParam();
    std::string bytes;
    // There is no default, so a compiler that warns about unhandled enum values points here when a
    // format is added.
    switch (format) {
        case ExchangeFormat::csv:
            bytes = csvBytes(store);
            break;
        case ExchangeFormat::kvtml:
            bytes = kvtmlBytes(store);
            break;
        case ExchangeFormat::ankiText:
            bytes = ankiTextBytes(store);
            break;
    }
    const Read r = readAs(format, bytes);
    ASSERT_EQ(r.result.status, 0) << bytes;
    std::vector<Row> expected = rowsOf(store.allCards);
    // Known cards are expected after all others, the order in which the two lists are written.
    for (const Row& known : rowsOf(store.knownCards)) expected.push_back(known);
    for (Row& e : expected) {
        if (format == ExchangeFormat::csv) e.level = 0;  // CSV has no level column
        if (format == ExchangeFormat::ankiText) {
            e.level = 0;                                               // nor has Anki text
            std::replace(e.lesson.begin(), e.lesson.end(), ' ', '_');  // a tag holds no blank
        }
    }
    EXPECT_EQ(r.rows, expected) << bytes;
    // Quotes, doubled quotes and entities make the written texts longer. The limit must apply to
    // the decoded text, or the card with full texts would come back cut.
    EXPECT_EQ(r.result.textsCut, 0);
}

INSTANTIATE_TEST_SUITE_P(Formats, RoundTrip,
                         ::testing::Values(ExchangeFormat::csv, ExchangeFormat::kvtml,
                                           ExchangeFormat::ankiText));

TEST(CsvWrite, ExactBytesAndWindows1252BecomesUtf8) {
    CardStore store;
    store.addNewCard(store.allCards, "K\xE4se", "cheese, hard", "L1", "-");
    store.addNewCard(store.allCards, "say \"hi\"", "hallo", "-", "note");
    // The answer is quoted for its comma, the second question for its quotes, which are doubled.
    // The "-" of a missing lesson or info is written as an empty field, which the reader turns
    // back into "-". The lone byte E4 becomes the two UTF-8 bytes C3 A4, so the file has one
    // encoding whatever the cards hold.
    EXPECT_EQ(csvBytes(store),
              "question,answer,lesson,info\r\n"
              "K\xC3\xA4se,\"cheese, hard\",L1,\r\n\"say \"\"hi\"\"\",hallo,,note\r\n");
}

TEST(AnkiWrite, ExactBytes) {
    CardStore store;
    store.addNewCard(store.allCards, "Hund", "dog", "L 1", "-");
    store.addNewCard(store.allCards, "#x", "say \"y\"", "-", "note");
    // A blank separates tags in Anki, so the lesson "L 1" is written as L_1; otherwise it would
    // come back as the lesson "L". The question "#x" is quoted although it holds neither a tab nor
    // a quote, because an unquoted "#" at the start of a line would read as a header.
    EXPECT_EQ(ankiTextBytes(store),
              "#separator:tab\r\n#html:false\r\n#tags column:3\r\n"
              "#columns:Front\tBack\tTags\tInfo\r\n"
              "Hund\tdog\tL_1\t\r\n\"#x\"\t\"say \"\"y\"\"\"\t\tnote\r\n");
}

TEST(KvtmlWrite, StructureOtherProgramsRead) {
    CardStore store;
    store.addNewCard(store.allCards, "Hund & Katze", "dog", "Tiere", "-")->level = 9;
    // The byte 01 is not allowed in XML 1.0, not even as a reference, and a parser would refuse
    // the whole file for it.
    store.addNewCard(store.allCards, "Baum", "tree\x01", "-", "-");
    const std::string xml = kvtmlBytes(store);
    // rfind with the position 0 looks at the start alone, so this tests that the text begins with
    // the declaration and the document type.
    EXPECT_EQ(xml.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE kvtml", 0), 0u)
        << xml;
    EXPECT_NE(xml.find("<kvtml version=\"2.0\">"), std::string::npos);
    EXPECT_NE(xml.find("<text>Hund &amp; Katze</text>"), std::string::npos);
    // The level 9 is written as the highest grade, 7.
    EXPECT_NE(xml.find("<currentgrade>7</currentgrade>"), std::string::npos);
    EXPECT_NE(xml.find("<text>tree</text>"), std::string::npos) << "control byte left out";
    EXPECT_NE(xml.find("<container>\n      <name>Tiere</name>"), std::string::npos) << xml;
}

// A grade goes with a practice count of at least its level and the date of
// writing: programs that save the file again drop a grade without a count.
TEST(KvtmlWrite, AGradeHasAPracticeCountAndADate) {
    // Fixes the order grade, count, date as well as the form of the date. Blanks between the
    // elements are free, so the indentation may change. The first group is the grade, the second
    // the count.
    const std::regex gradeBlock(
        R"(<grade>\s*<currentgrade>(\d+)</currentgrade>\s*<count>(\d+)</count>\s*)"
        R"(<date>\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d</date>\s*</grade>)");
    const struct {
        std::int32_t level, answerCount;
        std::optional<std::pair<int, int>> grade;  // currentgrade and count written
    } cases[] = {
        {1, 0, std::pair{1, 1}},  {3, 0, std::pair{3, 3}}, {3, 8, std::pair{3, 8}},
        {12, 2, std::pair{7, 7}}, {0, 4, std::nullopt},    {-2, 0, std::nullopt},
    };
    // The count is the larger of the answers given and the written grade: level 3 with no answers
    // gives 3, with 8 answers 8. The level 12 is first lowered to 7, so its count is 7 and not 12.
    for (const auto& c : cases) {
        CardStore store;
        Card* card = store.addNewCard(store.allCards, "Hund", "dog", "-", "-");
        card->level = c.level;
        card->answerCount = c.answerCount;
        const std::string xml = kvtmlBytes(store);
        std::smatch m;
        if (!c.grade) {
            // A level of 0 or below has no grade at all, not even when the card was answered four
            // times.
            EXPECT_EQ(xml.find("<grade>"), std::string::npos) << c.level;
            continue;
        }
        ASSERT_TRUE(std::regex_search(xml, m, gradeBlock)) << c.level << "\n" << xml;
        EXPECT_EQ(std::pair(std::stoi(m[1]), std::stoi(m[2])), *c.grade) << c.level;
    }
}

// A list exported here, then opened and saved once by each of two other
// vocabulary programs: every card comes back with the level it was exported with.
TEST(KvtmlRead, LevelsSurviveASaveByAnotherProgram) {
    const std::map<std::string, std::int32_t> exported = {{"Hund", 3},
                                                          {"Katze", 1},
                                                          {"Haus", 0},
                                                          {"Baum", 5},
                                                          {"M\xC3\xA4"
                                                           "dchen",
                                                           2},
                                                          {"Stra\xC3\x9F"
                                                           "e",
                                                           4}};
    for (const char* file : {"/peer_saved_grades_a.kvtml", "/peer_saved_grades_b.kvtml"}) {
        const Read r =
            readAs(ExchangeFormat::kvtml, readBytes(std::string(GLOSSIK_FIXTURES) + file));
        ASSERT_EQ(r.result.status, 0) << file;
        std::map<std::string, std::int32_t> levels;
        // Keyed by question, so the order in which a program saves the cards does not matter. A
        // lost or an added card still makes the maps differ.
        for (const Row& row : r.rows) levels[row.question] = row.level;
        EXPECT_EQ(levels, exported) << file;
    }
}

TEST(Export, WritesThroughTheSafeWriterAndRefusesAnEmptyList) {
    TempFolder folder;
    FakeMessages messages;
    CardStore store;
    FileResult result;
    const std::string path = folder.file("out.csv");
    exportCsv(store, messages, path, result);
    // Refusing an empty list is no failure of writing: the status stays 0, the user gets a box,
    // and the folder listing shows that no file was begun.
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(messages.texts(), std::vector<std::string>{loadText(102)});
    EXPECT_EQ(folder.listing(), "");

    // A list whose cards are all known is not empty, and these cards are exported like the others.
    store.addNewCard(store.knownCards, "nur", "bekannt", "-", "-");
    exportKvtml(store, messages, folder.file("out.kvtml"), result);
    EXPECT_EQ(result.status, 0);
    exportAnkiText(store, messages, folder.file("out.txt"), result);
    EXPECT_EQ(result.status, 0);
    EXPECT_NE(readBytes(folder.file("out.txt")).find("nur\tbekannt"), std::string::npos);
    // Still the one box from the empty list: the two exports that succeeded showed none.
    EXPECT_EQ(messages.boxes.size(), 1u);

    // The folder does not exist and is not created, so the export reports its failure in the
    // status. The same result object served the exports before, so each has to set the status
    // anew.
    exportCsv(store, messages, folder.file("missing/out.csv"), result);
    EXPECT_EQ(result.status, 1);
}

TEST(ImportedCardsToStore, NumberedInFileOrderAndModified) {
    CardStore store;
    const Read r = readAs(ExchangeFormat::csv, "a,b\nc,d,L\n");
    ImportedCards cards;
    ImportResult result;
    // Reads the bytes a second time because the helper above gives away only rows, while adding
    // needs the ImportedCards themselves.
    readExchangeBytes(ExchangeFormat::csv, "a,b\nc,d,L\n", cards, result);
    // The cards are handed over by move and are not used afterwards, hence the comparison with the
    // rows read before.
    ASSERT_TRUE(addImportedCards(store, std::move(cards)));
    EXPECT_EQ(rowsOf(store.allCards), r.rows);
    // The counter of a new store starts at 0, so the second card gets 1 and the next free number
    // is 2.
    EXPECT_EQ(store.allCards.cardAt(1)->id, 1);
    EXPECT_EQ(store.nextCardId, 2);
    EXPECT_TRUE(store.listModified());
}

// A large import: the same cards, in file order, numbered on from the store's
// counter (wrapping as it does), in the list after the cards it had.
TEST(ImportedCardsToStore, ALargeImportIsNumberedAndOrderedAsOneByOne) {
    constexpr int rows = 70001;
    std::string csv;
    // Every third row has a long info and the others have no fourth field at all, so rows of
    // different length and size follow each other throughout the import.
    for (int i = 0; i < rows; ++i)
        csv += "q" + std::to_string(i) + ",a" + std::to_string(i) + ",L" + std::to_string(i % 7) +
               (i % 3 == 0 ? ",a rather long piece of information " + std::to_string(i) : "") +
               "\n";
    ImportedCards cards;
    ImportResult result;
    readExchangeBytes(ExchangeFormat::csv, csv, cards, result);
    ASSERT_EQ(result.cardsRead, rows);
    CardStore store;
    store.addNewCard(store.allCards, "before", "vorher", "-", "-");
    // Close enough to the end for the numbers to wrap early: the rows 0, 1 and 2 take the last
    // three positive numbers, and row 3 gets INT32_MIN.
    store.nextCardId = INT32_MAX - 2;
    // The card added above may have marked the list as modified. Clearing that makes the last
    // check prove that the import sets it.
    store.setListModified(false);
    ASSERT_TRUE(addImportedCards(store, std::move(cards)));
    ASSERT_EQ(store.allCards.countCards(), rows + 1);
    EXPECT_EQ(store.allCards.cardAt(0)->question.view(), "before");
    for (int i = 0; i < rows; ++i) {
        // One further on than the row, since the card that was there before stays in front.
        const Card& card = *store.allCards.cardAt(i + 1);
        ASSERT_EQ(card.question.view(), "q" + std::to_string(i)) << i;
        ASSERT_EQ(card.answer.view(), "a" + std::to_string(i)) << i;
        ASSERT_EQ(card.lesson.view(), "L" + std::to_string(i % 7)) << i;
        if (i % 3 == 0) {
            ASSERT_EQ(card.info.view(), "a rather long piece of information " + std::to_string(i));
        }
        // Added as unsigned numbers, because a signed overflow is undefined. The cast back gives
        // the negative number that the wrapped counter has.
        ASSERT_EQ(card.id, static_cast<std::int32_t>(static_cast<std::uint32_t>(INT32_MAX - 2) +
                                                     static_cast<std::uint32_t>(i)))
            << i;
    }
    EXPECT_EQ(store.nextCardId,
              static_cast<std::int32_t>(static_cast<std::uint32_t>(INT32_MAX - 2) + rows));
    EXPECT_EQ(store.ownedCards(), static_cast<std::size_t>(rows + 1));
    EXPECT_TRUE(store.listModified());
}

// A real allocation failure in a child whose address space is limited: the
// cards made so far are taken back, and the store is as it was.
TEST(ImportedCardsToStore, OutOfMemoryLeavesTheStoreAsItWas) {
#ifdef GLOSSIK_UNDER_ASAN
    GTEST_SKIP() << "the address sanitizer needs more address space than the limit leaves";
#else
    // Filled before the limit is set, so the memory runs out while cards are added to the store
    // and not while the import is prepared.
    ImportedCards cards;
    for (int i = 0; i < 1'000'000; ++i) {
        cards.beginRow();
        cards.setQuestion("a question of twenty");
        cards.setAnswer("an answer of twenty!");
        cards.setLesson("-");
        cards.setInfo("-");
    }
    // The limit applies to a whole process and would starve the tests that follow, hence the
    // child. It returns a number that tells what went wrong: 2 the limit could not be set, 3 the
    // import succeeded, 4 cards were left behind, 5 the old card changed, 6 the counter or the
    // modified mark did. 0 is success.
    const int childResult = testing::inChild([&] {
        CardStore store;
        store.addNewCard(store.allCards, "before", "vorher", "-", "-");
        store.nextCardId = 41;
        store.setListModified(false);
        // The first number in statm is the size of the address space in pages, the same measure
        // that RLIMIT_AS limits.
        std::ifstream statm("/proc/self/statm");
        long pages = 0;
        statm >> pages;
        // The present size and 64 MiB more. That is about 67 bytes for each of the million cards,
        // so adding starts well and fails on the way, when there are cards to take back.
        const rlim_t limit = static_cast<rlim_t>(pages) * ::sysconf(_SC_PAGESIZE) + (64 << 20);
        const rlimit as{limit, limit};
        if (::setrlimit(RLIMIT_AS, &as) != 0) return 2;
        if (addImportedCards(store, std::move(cards))) return 3;
        if (store.allCards.countCards() != 1 || store.ownedCards() != 1) return 4;
        if (store.allCards.cardAt(0)->question != "before") return 5;
        // The counter must go back as well, or the next card would leave a gap in the numbers, and
        // an import that added nothing must not ask the user to save.
        if (store.nextCardId != 41 || store.listModified()) return 6;
        return 0;
    });
    EXPECT_EQ(childResult, 0);
#endif
}

TEST(ImportBoxes, SummaryAndErrorInTheTablesStyle) {
    FakeMessages messages;
    ImportResult result;
    result.cardsRead = 12;
    result.textsCut = 1;
    result.rowsSkipped = 3;
    showImportSummary(messages, result);
    ASSERT_EQ(messages.boxes.size(), 1u);
    EXPECT_EQ(messages.boxes[0].kind, BoxKind::information);
    // A heading, then one line for each count, with the label from the text table and the number
    // after a blank. The last line has no line end.
    EXPECT_EQ(messages.boxes[0].text, loadText(403) + "\n" + loadText(404) + " 12\n" +
                                          loadText(405) + " 1\n" + loadText(406) + " 3");
    result.errorText = brokenXmlText;
    result.errorLine = 17;
    // The result still holds the counts from above, but the error box shows just the text and the
    // line. It is the second box, after the summary.
    showImportError(messages, result);
    EXPECT_EQ(messages.boxes[1].kind, BoxKind::error);
    EXPECT_EQ(messages.boxes[1].text, loadText(brokenXmlText) + " 17.");
}

TEST(OpenedFormat, ByContentThenByName) {
    // No exchange format: the file is opened as a list of the program's own or as plain text.
    const std::optional<ExchangeFormat> listFile;
    // Content comes before the name: the mark of a list file wins over .csv, and so does a kvtml
    // root. The name decides where the content says nothing, without regard to case, so an empty
    // .csv is CSV and a .kvtml with garbage goes to the KVTML reader, which can then name the
    // error. A .txt counts as Anki text only if it opens with a header that is known, not with
    // just any "#". UTF-16 is recognised by its converted text.
    const struct {
        const char* path;
        std::string bytes;
        std::optional<ExchangeFormat> format;
    } cases[] = {
        {"a.glk", "\x7f#File", listFile},
        {"a.csv", "\x7f#File", listFile},
        {"a.csv", "\x7e#File", listFile},
        {"a.txt", "Hund\tdog\n", listFile},
        {"a.txt", "#separator:tab\n#html:true\n", ExchangeFormat::ankiText},
        {"a.txt", "\xEF\xBB\xBF#html:false\n", ExchangeFormat::ankiText},
        {"a.txt", "#not a header\n", listFile},
        {"a.CSV", "Hund,dog\n", ExchangeFormat::csv},
        {"a.tsv", "Hund\tdog\n", ExchangeFormat::csv},
        {"a.kvtml", "garbage", ExchangeFormat::kvtml},
        {"noext", "<?xml version=\"1.0\"?>\n<kvtml version=\"2.0\">", ExchangeFormat::kvtml},
        {"a.csv", "\xEF\xBB\xBF  <kvtml version=\"2.0\">", ExchangeFormat::kvtml},
        {"a.xml", "<?xml version=\"1.0\"?><other/>", listFile},
        {"a.txt", utf16(u"#separator:tab\nHund\tdog\n", false), ExchangeFormat::ankiText},
        {"noext", utf16(u"<?xml version=\"1.0\"?><kvtml version=\"2.0\">", true),
         ExchangeFormat::kvtml},
        {"empty.csv", "", ExchangeFormat::csv},
    };
    for (const auto& c : cases)
        EXPECT_EQ(exchangeFormatOf(c.path, c.bytes), c.format) << c.path << " " << c.bytes;
}

TEST(ReadExchangeFile, MissingFileIsAFailureWithItsReasonAndNoText) {
    ImportedCards cards;
    ImportResult result;
    readExchangeFile(ExchangeFormat::csv, "/nonexistent/x.csv", cards, result);
    EXPECT_EQ(result.status, 1);
    // No text number is set, because the reason lies in readError: what failed is opening the
    // file, not its content.
    EXPECT_EQ(result.errorText, 0);
    EXPECT_EQ(result.readError, ENOENT);  // the reason Open shows
    TempFolder folder;
    writeBytes(folder.file("x.csv"), "a,b\n");
    readExchangeFile(ExchangeFormat::csv, folder.file("x.csv"), cards, result);
    // The cards and the result are used again after a failure, so a read has to clear the status
    // left by the one before.
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.cardsRead, 1);
    // Every format gives the same reasons.
    readExchangeFile(ExchangeFormat::kvtml, "/nonexistent/x.kvtml", cards, result);
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.errorText, 0);
    EXPECT_EQ(result.readError, ENOENT);
    EXPECT_FALSE(result.notRegular);
    // A folder exists but holds no bytes to read. It has a flag of its own, so it can be told
    // apart from a missing file.
    readExchangeFile(ExchangeFormat::kvtml, folder.path().string(), cards, result);
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.errorText, 0);
    EXPECT_TRUE(result.notRegular);
    // The successful read of x.csv had left one card in here. A failed read must empty the cards,
    // or they could be taken for those of the file that failed.
    EXPECT_EQ(cards.size(), 0u);
}

}  // namespace
}  // namespace glossik
