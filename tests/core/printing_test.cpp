// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/printing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/texts.h"
#include "support/fakes.h"

namespace glossik {
namespace {

using testing::FakeMessages;
using testing::listOf;

// One drawText call together with the page it fell on. The defaulted comparison lets a test check
// page, position and text in one EXPECT_EQ.
struct Drawn {
    int page, x, y;
    std::string text;
    bool operator==(const Drawn&) const = default;
};

// Every byte is 10 units wide, '.' 9 and 'W' 100; with utf8 set, a UTF-8 sequence
// is one character.
class FakeSurface final : public PrintSurface {
public:
    std::vector<Drawn> drawn;
    std::vector<std::string> documents;
    // Counts the started pages and serves as the current page's number, so the first page is 1 and
    // text drawn before any startPage is on page 0.
    int pages = 0;
    int endedPages = 0;
    bool documentEnded = false;
    bool failStart = false;
    bool utf8 = false;

    int textWidth(std::string_view text) override {
        int w = 0;
        for (char c : text) w += c == '.' ? 9 : c == 'W' ? 100 : 10;
        return w;
    }
    void drawText(int x, int y, std::string_view text) override {
        drawn.push_back({pages, x, y, std::string(text)});
    }
    std::size_t characterSize(std::string_view text) override {
        if (!utf8) return 1;
        // The lead byte alone gives the length: 0xC3 lies between 0xC0 and 0xE0, so two bytes. The
        // text must not be empty, as its first byte is read unchecked.
        const auto lead = static_cast<unsigned char>(text[0]);
        return lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    }
    bool startDocument(std::string_view name) override {
        // The name is recorded even when the start is made to fail.
        documents.emplace_back(name);
        return !failStart;
    }
    bool startPage() override {
        ++pages;
        return true;
    }
    void endPage() override { ++endedPages; }
    void endDocument() override { documentEnded = true; }
    void abortDocument() override { aborted = true; }
    bool aborted = false;

    std::vector<std::string> lines() const {
        std::vector<std::string> out;
        for (const auto& d : drawn) out.push_back(d.text);
        return out;
    }
    // The question column's lines on a page.
    std::vector<Drawn> questions(int page) const {
        // Tells the columns apart by x alone, which works because question, answer and lesson
        // start at different positions (100, 1000 and 2000). A wrapped question gives one entry
        // per line, not one per card.
        std::vector<Drawn> out;
        for (const auto& d : drawn)
            if (d.page == page && d.x == layout::questionX) out.push_back(d);
        return out;
    }
};

TEST(PrintWrapped, BreaksWhereTheColumnEnds) {
    struct Case {
        std::string text;
        int width;
        std::vector<std::string> lines;
    };
    // 79 letters are 790 units wide. One more '.' makes 799 and fits in 800, one more 'a' makes
    // 800 and does not: a line has to be narrower than the column, not just as wide.
    const std::string a79(79, 'a');
    const Case cases[] = {
        {a79 + ".", 800, {a79 + "."}},  // 799 fits in 800
        {a79 + "a", 800, {a79, "a"}},   // 800 does not
        {"", 800, {""}},
        {"aaaa bbbb cccc", 100, {"aaaa bbbb", " cccc"}},  // the space opens the next line
        {"aaaa bbbb cccc", 90, {"aaaa", " bbbb", " cccc"}},
        {std::string(25, 'x'),
         100,
         {std::string(9, 'x'), std::string(9, 'x'), std::string(7, 'x')}},
        {"ab cdefghijklmnop", 100, {"ab", " cdefghij", "klmnop"}},  // a too long word after a space
        {" aaaaaaaaaaaaa", 100, {" aaaaaaaa", "aaaaa"}},            // a leading space is no break
        {"WW", 100, {"W", "W", ""}},  // at least one character per line
        {"LESSON1234", 200, {"LESSON1234"}},
    };
    // The same strict limit explains the rows above: "aaaa bbbb" is 90 units wide, so it stays
    // whole in 100 but breaks in 90, and a run of x is cut after nine. A 'W' as wide as its column
    // is still placed, because a line without any character would make no progress; "WW" then ends
    // with an empty third line.
    for (const auto& c : cases) {
        FakeSurface s;
        const int extra = printWrapped(s, 7, 30, 50, c.width, c.text);
        EXPECT_EQ(s.lines(), c.lines) << c.text;
        // The result counts the lines beyond the first, so text on a single line, the empty text
        // included, gives 0.
        EXPECT_EQ(extra, static_cast<int>(c.lines.size()) - 1) << c.text;
        for (std::size_t i = 0; i < s.drawn.size(); ++i) {
            EXPECT_EQ(s.drawn[i].x, 7);
            // Each further line lies one line height of 50 lower: 30, 80, 130.
            EXPECT_EQ(s.drawn[i].y, 30 + 50 * static_cast<int>(i));
        }
    }
}

TEST(PrintWrapped, NeverBreaksInsideACharacter) {
    FakeSurface s;
    s.utf8 = true;
    // Each a-umlaut is two bytes, 20 units: three bytes would fit in 35, one character does.
    printWrapped(s, 0, 0, 50, 35, "\xc3\xa4\xc3\xa4\xc3\xa4");
    EXPECT_EQ(s.lines(), (std::vector<std::string>{"\xc3\xa4", "\xc3\xa4", "\xc3\xa4"}));
}

class PrintPages : public ::testing::Test {
protected:
    void addOneLineCards(int n) {
        // The running number in the question lets a test tell from the drawn text which card ended
        // up where.
        for (int i = 0; i < n; ++i)
            store.addNewCard(store.allCards, "q" + std::to_string(i), "a", "L", "-");
    }
    void print() {
        queue = buildQueue(store.allCards, messages);
        // A failed ASSERT leaves just this helper; the calling test goes on with its own checks.
        ASSERT_NE(queue, nullptr);
        ASSERT_TRUE(printQueue(surface, queue->first(), "deck.glk", messages));
    }

    CardStore store;
    FakeMessages messages;
    FakeSurface surface;
    // Kept in the fixture so that the nodes outlive print(). Declared after the store, it is
    // destroyed before the cards its nodes point to.
    std::unique_ptr<CardQueue> queue;
};

TEST_F(PrintPages, SeventyOneLineCardsFillTwoPages) {
    addOneLineCards(70);
    print();
    EXPECT_EQ(surface.documents, std::vector<std::string>{"deck.glk"});
    EXPECT_EQ(surface.pages, 2);
    EXPECT_EQ(surface.endedPages, 2);
    EXPECT_TRUE(surface.documentEnded);
    const auto first = surface.questions(1);
    const auto second = surface.questions(2);
    ASSERT_EQ(first.size(), 62u);
    ASSERT_EQ(second.size(), 8u);
    // A page takes 62 lines of 50 units from y 80 on, so q61 sits at 80 + 3050 = 3130 and q62
    // begins again at 80 on page 2.
    EXPECT_EQ(first.back(), (Drawn{1, 100, 80 + 50 * 61, "q61"}));
    EXPECT_EQ(second.front(), (Drawn{2, 100, 80, "q62"}));
    // the three columns of one card share its line
    EXPECT_EQ(surface.drawn[1], (Drawn{1, 1000, 80, "a"}));
    EXPECT_EQ(surface.drawn[2], (Drawn{1, 2000, 80, "L"}));
}

TEST_F(PrintPages, APageFullAtTheLastCardStartsNoFurtherPage) {
    addOneLineCards(62);
    print();
    // The next page is started when a further card needs it, not as soon as the current one is
    // full; otherwise a blank sheet would follow here.
    EXPECT_EQ(surface.pages, 1);
    EXPECT_EQ(surface.questions(1).size(), 62u);
}

TEST_F(PrintPages, TheTallestColumnDecidesWhereTheNextCardBegins) {
    // question on three lines, lesson on two, answer on one
    store.addNewCard(store.allCards, std::string(20, 'W'), "a", "WW", "-");
    store.addNewCard(store.allCards, "next", "a", "L", "-");
    print();
    const auto q = surface.questions(1);
    ASSERT_EQ(q.size(), 4u);
    // The three question lines lie at 80, 130 and 180. The next card starts below the tallest
    // column, at 80 + 3 * 50 = 230, so no text of the two cards overlaps.
    EXPECT_EQ(q[2].y, 80 + 100);
    EXPECT_EQ(q[3], (Drawn{1, 100, 80 + 150, "next"}));
}

TEST_F(PrintPages, ACardIsPrintedWholeBelowTheLastLine) {
    // These cards take 61 of the 62 lines, which leaves the three-line card a single regular line.
    addOneLineCards(61);
    store.addNewCard(store.allCards, std::string(20, 'W'), "a", "L", "-");  // three lines
    store.addNewCard(store.allCards, "last", "a", "L", "-");
    print();
    EXPECT_EQ(surface.pages, 2);
    const auto first = surface.questions(1);
    ASSERT_EQ(first.size(), 61u + 3u);
    // The tall card starts at 80 + 50 * 61 = 3130 and runs on to 3180 and 3230, past the page's
    // last regular line, rather than being split or moved to page 2. The card after it opens the
    // new page.
    EXPECT_EQ(first.back().y, 80 + 50 * 63);
    EXPECT_EQ(surface.questions(2), (std::vector<Drawn>{{2, 100, 80, "last"}}));
}

TEST_F(PrintPages, AFailedDocumentStartShowsText139AndPrintsNothing) {
    addOneLineCards(3);
    surface.failStart = true;
    queue = buildQueue(store.allCards, messages);
    // False stands for a document that could not be started; a cancelled one still gives true.
    EXPECT_FALSE(printQueue(surface, queue->first(), "UNTITLED", messages));
    EXPECT_EQ(messages.texts(), std::vector<std::string>{loadText(139)});
    EXPECT_EQ(surface.pages, 0);
    EXPECT_TRUE(surface.drawn.empty());
}

std::vector<std::string> questionsOf(const PrintChoiceResult& r) {
    std::vector<std::string> out;
    // A refused choice has no queue and reads as an empty list, so a comparison fails with a
    // message instead of crashing.
    if (r.queue == nullptr) return out;
    for (const QueueNode* n = r.queue->first(); n != nullptr; n = n->next)
        out.emplace_back(n->card->question.view());
    return out;
}

class PrintChoiceRules : public ::testing::Test {
protected:
    void SetUp() override {
        // The third value is the lesson, the fourth the level. "l1" and "L10" stand beside "L1" to
        // catch a lesson match that ignores case or accepts a mere beginning.
        listOf(store, store.allCards,
               {{"one", "a", "L1", 2},
                {"two", "a", "l1", 0},
                {"three", "a", "L10", 2},
                {"four", "a", "L1", 1}});
        listOf(store, store.knownCards, {{"known", "a"}});
        // The wrong cards hold the very card "two" that is also in allCards, not a copy.
        store.wrongCards.addCard(store.allCards.cardAt(1));
    }
    // The default level "0" is a valid entry. It is needed even for choices that ignore the level,
    // because the edits are checked whatever is chosen.
    PrintChoiceResult choose(PrintSelection selection, std::string level = "0",
                             std::string lesson = "") {
        return choosePrintCards(store, {selection, std::move(level), std::move(lesson)}, messages);
    }

    CardStore store;
    FakeMessages messages;
};

TEST_F(PrintChoiceRules, EachChoiceGivesItsCards) {
    using V = std::vector<std::string>;
    EXPECT_EQ(questionsOf(choose(PrintSelection::allCards)), (V{"one", "two", "three", "four"}));
    EXPECT_EQ(questionsOf(choose(PrintSelection::level, "2")), (V{"one", "three"}));
    // The lesson has to match whole and in the same case: "two" with "l1" and "three" with "L10"
    // stay out.
    EXPECT_EQ(questionsOf(choose(PrintSelection::lesson, "0", "L1")), (V{"one", "four"}));
    EXPECT_EQ(questionsOf(choose(PrintSelection::wrongCards)), (V{"two"}));
    EXPECT_EQ(questionsOf(choose(PrintSelection::knownCards)), (V{"known"}));
    EXPECT_TRUE(messages.boxes.empty());
    EXPECT_TRUE(messages.warnings.empty());
}

TEST_F(PrintChoiceRules, NothingToPrintSaysSoAndKeepsTheDialogOpen) {
    const auto noLevel = choose(PrintSelection::level, "7");
    const auto noLesson = choose(PrintSelection::lesson, "0", "L");
    // Emptied after the first two choices, which need a filled store to show that it is their
    // filter that finds nothing.
    store.closeCardStore();
    const auto noCards = choose(PrintSelection::allCards);
    for (const auto* r : {&noLevel, &noLesson, &noCards}) {
        EXPECT_EQ(r->queue, nullptr);
        // No field is to blame here, unlike after a bad entry, where failedField names the edit to
        // correct.
        EXPECT_EQ(r->failedField, PrintField::none);
    }
    EXPECT_EQ(messages.texts(), std::vector<std::string>(3, "There are no cards to print."));
    EXPECT_EQ(messages.boxes.front().kind, BoxKind::information);
}

TEST_F(PrintChoiceRules, TheEditsAreCheckedBeforeTheChoice) {
    struct Case {
        PrintSelection selection;
        std::string level, lesson;
        std::string warning;
        PrintField field;
    };
    // The rows with allCards and none carry a bad level that their choice would not use, and still
    // get the warning. It also comes before the message about a missing choice. "L1234567890" has
    // eleven characters, one more than allowed.
    const Case cases[] = {
        {PrintSelection::level, "101", "", "Please enter an integer between 0 and 100.",
         PrintField::level},
        {PrintSelection::allCards, "-1", "", "Please enter an integer between 0 and 100.",
         PrintField::level},
        {PrintSelection::none, "x", "", "Please enter an integer.", PrintField::level},
        {PrintSelection::none, "", "", "Please enter an integer.", PrintField::level},
        {PrintSelection::lesson, "0", "L1234567890", "Please enter no more than 10 characters.",
         PrintField::lesson},
    };
    for (const auto& c : cases) {
        // Fresh messages for each case, so that the warnings compared below hold this case's
        // alone; choose() would collect them in the fixture's.
        FakeMessages m;
        const auto r = choosePrintCards(store, {c.selection, c.level, c.lesson}, m);
        EXPECT_EQ(r.queue, nullptr);
        EXPECT_EQ(r.failedField, c.field) << c.level << c.lesson;
        EXPECT_EQ(m.warnings, std::vector<std::string>{c.warning}) << c.level << c.lesson;
        EXPECT_TRUE(m.boxes.empty()) << c.level << c.lesson;
    }
}

TEST_F(PrintChoiceRules, NoChoiceShowsText126) {
    // The blanks around the 5 do not make the level invalid, so the check gets as far as the
    // missing choice.
    const auto r = choose(PrintSelection::none, " 5 ", "L1234567\xc3\xa4");  // ten bytes pass
    EXPECT_EQ(r.queue, nullptr);
    EXPECT_EQ(r.failedField, PrintField::none);
    EXPECT_EQ(messages.texts(), std::vector<std::string>{loadText(126)});
}

// Answers each page with a count it keeps, until it cancels after stopAfter pages.
class CancellingProgress final : public PrintProgress {
public:
    explicit CancellingProgress(int stopAfter) : stopAfter_(stopAfter) {}
    std::vector<std::pair<std::size_t, std::size_t>> told;
    bool printed(std::size_t cards, std::size_t total) override {
        told.emplace_back(cards, total);
        // True lets the printing go on, false cancels it. With stopAfter 2 the first call gives 1
        // < 2 and goes on, the second 2 < 2 and stops.
        return static_cast<int>(told.size()) < stopAfter_;
    }

private:
    int stopAfter_;
};

TEST_F(PrintPages, ProgressCountsThePrintedCardsAndCancelStopsTheDocument) {
    addOneLineCards(200);  // 62 cards a page: four pages
    queue = buildQueue(store.allCards, messages);
    ASSERT_NE(queue, nullptr);
    CancellingProgress goOn(100);
    ASSERT_TRUE(printQueue(surface, queue->first(), "deck.glk", messages, &goOn, 200));
    // Progress is told between pages, with the cards printed so far: 3 * 62 = 186, and the last 14
    // fill page four without a further call.
    EXPECT_EQ(goOn.told, (std::vector<std::pair<std::size_t, std::size_t>>{
                             {62, 200}, {124, 200}, {186, 200}}));
    EXPECT_EQ(surface.pages, 4);
    EXPECT_TRUE(surface.documentEnded);
    EXPECT_FALSE(surface.aborted);

    FakeSurface second;
    CancellingProgress cancel(2);
    // Prints the same queue again, as printing does not use it up. Cancelling counts as success
    // and shows no box, since it is what the user asked for.
    ASSERT_TRUE(printQueue(second, queue->first(), "deck.glk", messages, &cancel, 200));
    EXPECT_EQ(second.pages, 2);
    // The document is aborted in place of being ended; exactly one of the two closes it.
    EXPECT_TRUE(second.aborted);
    EXPECT_FALSE(second.documentEnded);
    EXPECT_TRUE(messages.boxes.empty());
}

}  // namespace
}  // namespace glossik
