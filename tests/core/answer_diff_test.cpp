// SPDX-License-Identifier: GPL-3.0-or-later
#include "exam/answer_diff.h"

#include <gtest/gtest.h>

#include <string>

namespace glossik {
namespace {

constexpr TextEncoding utf8 = TextEncoding::utf8;
constexpr TextEncoding cp1252 = TextEncoding::windows1252;

// The alignment written out: runs typed as expected stand as they are; a replaced
// run is [typed/expected], an extra one [typed/], a missing one [/expected].
std::string written(const AnswerDiff& d) {
    std::string out;
    std::size_t typedAt = 0;
    std::size_t expectedAt = 0;
    for (const DiffPart& p : d.parts) {
        // The runs follow each other without gaps or overlaps in both texts.
        EXPECT_EQ(p.typedBegin, typedAt);
        EXPECT_EQ(p.expectedBegin, expectedAt);
        typedAt += p.typedLength;
        expectedAt += p.expectedLength;
        const std::string typed = d.typed.substr(p.typedBegin, p.typedLength);
        const std::string expected = d.expected.substr(p.expectedBegin, p.expectedLength);
        if (p.mark == DiffMark::same) {
            EXPECT_EQ(typed, expected);
            out += typed;
        } else {
            out += '[' + typed + '/' + expected + ']';
        }
    }
    EXPECT_EQ(typedAt, d.typed.size());
    EXPECT_EQ(expectedAt, d.expected.size());
    return out;
}

struct AlignRow {
    TextEncoding encoding;
    std::string typed, expected, written;
    int distance;
};

const std::string e_acute_combined = "e\xcc\x81";  // e and a combining acute accent
const std::string a99(99, 'a');
const std::string b99(99, 'b');

const AlignRow alignRows[] = {
    {utf8, "gehn", "gehen", "geh[/e]n", 1},
    {utf8, "Maus", "Haus", "[M/H]aus", 1},
    {utf8, "gehenn", "gehen", "gehen[n/]", 1},
    {utf8, "hte", "the", "[ht/th]e", 2},
    {utf8, "Hund", "Hund", "Hund", 0},
    // A two-byte letter is one character, replaced whole.
    {utf8, "Madchen", "M\xc3\xa4" "dchen", "M[a/\xc3\xa4]dchen", 1},
    {utf8, "caj", "\xc4\x8d" "aj", "[c/\xc4\x8d]aj", 1},
    {utf8, "\xc5\xaf", "\xc3\xba", "[\xc5\xaf/\xc3\xba]", 1},
    // A letter with its combining mark is one character; bytes decide, as the judging does.
    {utf8, "ete", e_acute_combined + "te", "[e/" + e_acute_combined + "]te", 1},
    {utf8, "\xc3\xa9", e_acute_combined, "[\xc3\xa9/" + e_acute_combined + "]", 1},
    {utf8, e_acute_combined + "\xcc\x88", e_acute_combined,
     "[" + e_acute_combined + "\xcc\x88/" + e_acute_combined + "]", 1},
    // In Windows-1252 every byte is a character: the same bytes align otherwise.
    {cp1252, "M\xe4" "dchen", "Madchen", "M[\xe4/a]dchen", 1},
    {cp1252, "\xc3\xa4", "\xc3", "\xc3[\xa4/]", 1},
    {utf8, "\xc3\xa4", "\xc3", "[\xc3\xa4/\xc3]", 1},
    // Bytes that are no UTF-8 are characters of their own.
    {utf8, "\xe4\xf6", "\xf6", "[\xe4/]\xf6", 1},
    // Empty and maximal answers.
    {utf8, "", "", "", 0},
    {utf8, "", "abc", "[/abc]", 3},
    {utf8, "abc", "", "[abc/]", 3},
    {utf8, a99, b99, "[" + a99 + "/" + b99 + "]", 99},
    {utf8, a99, a99 + "b", a99 + "[/b]", 1},
};

TEST(AnswerDiff, AlignsCharactersWithTheFewestEdits) {
    for (const AlignRow& row : alignRows) {
        const AnswerDiff d = alignAnswer(row.typed, row.expected, row.encoding);
        EXPECT_EQ(written(d), row.written) << row.typed << " / " << row.expected;
        EXPECT_EQ(d.distance, row.distance) << row.typed << " / " << row.expected;
    }
}

struct ClosestRow {
    std::string stored, typed, compared;
    int distance;
};

const ClosestRow closestRows[] = {
    {"gehen, laufen", "lafen", "laufen", 1},
    {"gehen, laufen", "gehn", "gehen", 1},
    {"gehen; laufen", "lauf", "laufen", 2},
    // Typed exactly, one meaning is right: what is missing is the rest.
    {"gehen, laufen", "gehen", "gehen, laufen", 8},
    {"gehen, laufen", "gehen, lafen", "gehen, laufen", 1},
    {"Haus", "Maus", "Haus", 1},
    // Meanings are cut as the judging cuts them: one blank after a separator goes.
    {"gehen,  laufen", "laufen", " laufen", 1},
    {"a,,b", "c", "a", 1},
    {"", "x", "", 1},
    // Past the meaning limit only the whole answer is compared.
    {"a,b,c,d,e,f,g,h,i,j,k", "b", "a,b,c,d,e,f,g,h,i,j,k", 20},
};

TEST(AnswerDiff, ComparesTheClosestMeaning) {
    for (const ClosestRow& row : closestRows) {
        const AnswerDiff d = closestMeaningDiff(row.typed, row.stored, utf8);
        EXPECT_EQ(d.expected, row.compared) << row.stored << " / " << row.typed;
        EXPECT_EQ(d.distance, row.distance) << row.stored << " / " << row.typed;
        EXPECT_EQ(d.typed, row.typed);
    }
}

TEST(AnswerDiff, CountsALetterWithItsMarksOnce) {
    EXPECT_EQ(characterCount("M\xc3\xa4" "dchen", utf8), 7);
    EXPECT_EQ(characterCount("M\xc3\xa4" "dchen", cp1252), 8);
    EXPECT_EQ(characterCount(e_acute_combined + "te", utf8), 3);
    EXPECT_EQ(characterCount("", utf8), 0);
}

enum Mode { exact, all, any };

struct NearRow {
    TextEncoding encoding;
    std::string stored, typed;
    bool exact, all, any;  // a near miss in each mode
};

constexpr bool Y = true, N = false;
const NearRow nearRows[] = {
    {utf8, "gehen", "gehn", Y, Y, Y},
    {utf8, "gehen", "gehenn", Y, Y, Y},
    {utf8, "gehen", "gehan", Y, Y, Y},
    {utf8, "gehen", "gehen", N, N, N},  // right is no miss
    {utf8, "gehen", "geh", N, N, N},
    {utf8, "gehen", "", N, N, N},
    // Two slips only past twelve characters.
    {utf8, "Schreibtisch", "Schreibtich", Y, Y, Y},
    {utf8, "Schreibtisch", "Schreibtch", N, N, N},
    {utf8, "Schreibtische", "Schreibtche", Y, Y, Y},
    {utf8, "Schreibtische", "Schreibtce", N, N, N},
    {utf8, "Stra\xc3\x9f" "enbahnen", "Strasenbahen", Y, Y, Y},  // 13 characters, 14 bytes
    // One character, not one byte.
    {utf8, "\xc4\x8d" "aj", "caj", Y, Y, Y},
    {utf8, "M\xc3\xa4" "dchen", "Madchen", Y, Y, Y},
    {utf8, e_acute_combined + "te", "ete", Y, Y, Y},
    {cp1252, "M\xe4" "dchen", "Madchen", Y, Y, Y},
    {cp1252, "M\xc3\xa4" "d", "M\xc3" "d", Y, Y, Y},
    // A one-letter answer mistyped is another word.
    {utf8, "a", "b", N, N, N},
    {utf8, "ab", "ac", Y, Y, Y},
    // Only an answer the mode would take counts: a single meaning of several is
    // enough only where any meaning is.
    {utf8, "gehen, laufen", "lafen", N, N, Y},
    {utf8, "gehen, laufen", "gehn, laufen", Y, Y, Y},
    {utf8, "gehen, laufen", "gehen", N, N, N},
    {utf8, "a,b,c,d,e,f,g,h,i,j,k", "a,b,c,d,e,f,g,h,i,j,x", Y, Y, Y},
};

TEST(AnswerDiff, NearMissIsOneSlipFromAnAnswerTheModeTakes) {
    for (const NearRow& row : nearRows) {
        Card card;
        card.answer.assign(row.stored);
        const bool expected[] = {row.exact, row.all, row.any};
        for (Mode mode : {exact, all, any}) {
            Settings s;
            s.exactOrder = mode == exact;
            s.allMeanings = mode == all;
            EXPECT_EQ(isNearMiss(card, row.typed, s, row.encoding), expected[mode])
                << row.stored << " / " << row.typed << " mode " << mode;
        }
    }
}

}  // namespace
}  // namespace glossik
