// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/overview.h"

#include <gtest/gtest.h>

#include "base/texts.h"
#include "support/fakes.h"

namespace glossik {
namespace {

using testing::FakeMessages;
using testing::listOf;

// Checks the overview table of the card list: its columns, the sorting by a header click, the
// search for a typed text and the graying of its command. An OverviewSnapshot copies the cards
// into rows, overviewHeaderClicked reorders the store's own list and returns a new snapshot, and
// OverviewFilter gives the numbers of the rows that hold a text. The caller keeps the OverviewSort
// between clicks, since the direction of the next click depends on it. This helper reads one
// column from top to bottom, so expected rows can be compared column by column.
std::vector<std::string> column(const OverviewSnapshot& s, int c) {
    std::vector<std::string> out;
    for (int r = 0; r < s.rowCount(); ++r) out.push_back(s.cell(r, c));
    return out;
}

TEST(OverviewColumns, HeadersWidthsAndSortKeys) {
    const std::vector<std::string> headers = {"Question", "Answer", "Add. Information",
                                              "Lesson",   "id",     "Level"};
    const int widths[] = {150, 150, 150, 50, 50, 50};
    // The column number indexes all three arrays alike. Column 2 has no key, which is why a click
    // on its header leaves the order as it is.
    const std::optional<SortKey> keys[] = {SortKey::question, SortKey::answer, std::nullopt,
                                           SortKey::lesson,   SortKey::id,     SortKey::level};
    for (int c = 0; c < overviewColumnCount; ++c) {
        EXPECT_EQ(loadText(overviewHeaderText(c)), headers[static_cast<std::size_t>(c)]);
        EXPECT_EQ(overviewColumnWidth(c), widths[c]);
        EXPECT_EQ(overviewSortKey(c), keys[c]);
    }
}

TEST(OverviewSnapshot, RowsInListOrderWithoutHolesAndUntouchedByLaterChanges) {
    CardStore store;
    auto cards = listOf(store, store.allCards,
                        {{"dog", "Hund", "L1", 2}, {"cat", "Katze"}, {"cow", "Kuh", "", 5}});
    cards[0]->info.assign("barks");
    // These bytes are not valid UTF-8, so the test also shows that a snapshot passes card bytes on
    // unchanged and does not cut a long text.
    cards[2]->info.assign(std::string(100, '\xe4'));
    // Taking out the middle card must not leave an empty row: the cow moves up to row 1, while its
    // id stays 2, so column 4 reads 0 and 2 and not the row numbers.
    store.allCards.removeById(cards[1]->id);
    const OverviewSnapshot snap(store.allCards);
    ASSERT_EQ(snap.rowCount(), 2);
    EXPECT_EQ(column(snap, 0), (std::vector<std::string>{"dog", "cow"}));
    EXPECT_EQ(column(snap, 1), (std::vector<std::string>{"Hund", "Kuh"}));
    EXPECT_EQ(column(snap, 2), (std::vector<std::string>{"barks", std::string(100, '\xe4')}));
    EXPECT_EQ(column(snap, 3), (std::vector<std::string>{"L1", ""}));
    EXPECT_EQ(column(snap, 4), (std::vector<std::string>{"0", "2"}));
    EXPECT_EQ(column(snap, 5), (std::vector<std::string>{"2", "5"}));

    cards[0]->question.assign("wolf");
    store.addNewCard(store.allCards, "new", "neu", "-", "-");
    EXPECT_EQ(snap.question(0), "dog");
    EXPECT_EQ(snap.rowCount(), 2);
    store.closeCardStore();  // the rows are copies: they outlive the cards
    EXPECT_EQ(snap.answer(1), "Kuh");
    EXPECT_EQ(OverviewSnapshot(store.allCards).rowCount(), 0);
}

TEST(OverviewHeaderClick, SortsAllCardsByTheColumnsKeyExceptInformation) {
    struct Case {
        int column;
        std::vector<std::string> questions;
    };
    // Questions b, c, a; answers 1, 3, 2; lessons z, x, y; levels 1, 0, 2; ids 8, 4, 6.
    const Case cases[] = {
        {0, {"a", "b", "c"}}, {1, {"b", "a", "c"}}, {2, {"b", "c", "a"}},
        {3, {"c", "a", "b"}}, {4, {"c", "a", "b"}}, {5, {"c", "b", "a"}},
    };
    for (const auto& c : cases) {
        CardStore store;
        FakeMessages messages;
        auto cards = listOf(store, store.allCards,
                            {{"b", "1", "z", 1}, {"c", "3", "x", 0}, {"a", "2", "y", 2}});
        // Ids given in order of entry would make a sort by id look like no sort at all. With 8, 4
        // and 6 the cards b, c, a have to come out as c, a, b.
        cards[0]->id = 8;
        cards[1]->id = 4;
        cards[2]->id = 6;
        // Cleared after the cards are in, so that the flag checked below can come from the click
        // alone.
        store.setListModified(false);
        OverviewSort sort;
        const OverviewSnapshot snap = overviewHeaderClicked(store, c.column, messages, sort);
        EXPECT_EQ(column(snap, 0), c.questions) << c.column;
        // Reads the store itself and not the snapshot, because the click has to reorder the shared
        // list and not merely the rows shown.
        std::vector<std::string> listOrder;
        store.allCards.forEach(
            [&](const Card& card) { listOrder.emplace_back(card.question.view()); });
        EXPECT_EQ(listOrder, c.questions) << "the order holds for the whole program";
        // Every column but the information sorts, and a sorted list has changes to save.
        EXPECT_EQ(store.listModified(), overviewSortKey(c.column).has_value()) << c.column;
        EXPECT_TRUE(messages.boxes.empty());
        // The information column has no key, so the sort state keeps its -1 for no column and
        // there is no direction to turn round.
        if (!overviewSortKey(c.column)) {
            EXPECT_EQ(sort.column, -1);
            continue;
        }
        EXPECT_EQ(sort.column, c.column);
        EXPECT_FALSE(sort.descending);
        // A second click on the same header sorts the other way; a third back again.
        std::vector<std::string> reversed(c.questions.rbegin(), c.questions.rend());
        // No two cards share a key in a sorting column, so the descending order is the exact
        // mirror of the ascending one. Rows with equal keys would not have to mirror.
        EXPECT_EQ(column(overviewHeaderClicked(store, c.column, messages, sort), 0), reversed)
            << c.column;
        EXPECT_TRUE(sort.descending);
        EXPECT_EQ(column(overviewHeaderClicked(store, c.column, messages, sort), 0), c.questions)
            << c.column;
        EXPECT_FALSE(sort.descending);
    }
}

TEST(OverviewHeaderClick, OnAnEmptyListReportsAndStaysEmpty) {
    CardStore store;
    FakeMessages messages;
    OverviewSort sort;
    const OverviewSnapshot snap = overviewHeaderClicked(store, 0, messages, sort);
    EXPECT_EQ(snap.rowCount(), 0);
    EXPECT_EQ(sort.column, -1);  // nothing was sorted
    EXPECT_EQ(messages.texts(), (std::vector<std::string>{loadText(nothingToSortText)}));
    messages.boxes.clear();
    // The information column never sorts, so it has nothing to report even here. The boxes are
    // emptied first, to keep the message of the earlier click out of this check.
    EXPECT_EQ(overviewHeaderClicked(store, 2, messages, sort).rowCount(), 0);
    EXPECT_TRUE(messages.boxes.empty());
}

TEST(OverviewCommands, GraysOverviewWhileOpen) {
    CommandState commands;
    // Switched on by hand, so that the false after opening is due to the opening.
    commands.setCommand(cmd::overview, true);
    overviewOpened(commands);
    EXPECT_FALSE(commands.command(cmd::overview));
    overviewClosed(commands);
    EXPECT_TRUE(commands.command(cmd::overview));
}

}  // namespace
}  // namespace glossik

namespace glossik {
namespace {

TEST(OverviewFilter, FindsTheTextInAnyOfFourColumnsWithCaseFoldedByTheEncoding) {
    struct Entry {
        std::string question, answer, lesson, info;
    };
    struct Case {
        const char* what;
        TextEncoding encoding;
        std::vector<Entry> cards;
        std::string typed;  // as card bytes in the list's encoding
        std::vector<int> rows;
    };
    // Hund is the answer of the first card and part of the last card's information, so one search
    // has to reach two rows through different columns.
    const std::vector<Entry> animals = {{"dog", "Hund", "L1", "barks"},
                                        {"cat", "Katze", "Tiere", "-"},
                                        {"Straße", "street", "L2", "-"},
                                        {"ÄRGER", "trouble", "L3", "Hund, sagt man"}};
    // Some literals are split after an escape because a hex escape takes in every hex digit that
    // follows: unsplit, the \xff before Dog would run on into the D.
    const Case cases[] = {
        {"empty: every row", TextEncoding::utf8, animals, "", {0, 1, 2, 3}},
        {"question, any case", TextEncoding::utf8, animals, "DOG", {0}},
        {"answer and information, each row once", TextEncoding::utf8, animals, "hund", {0, 3}},
        {"lesson", TextEncoding::utf8, animals, "tiere", {1}},
        {"full folding: ß is ss", TextEncoding::utf8, animals, "STRASSE", {2}},
        {"umlaut in UTF-8", TextEncoding::utf8, animals, "\xc3\xa4rg", {3}},
        {"none", TextEncoding::utf8, animals, "horse", {}},
        {"no match runs from one column into the next", TextEncoding::utf8, animals, "dogHund", {}},
        {"umlaut in Windows-1252", TextEncoding::windows1252,
         {{"\xc4RGER", "trouble", "L3", "-"}, {"arg", "x", "-", "-"}}, "\xe4rg", {0}},
        {"Windows-1252 S with caron", TextEncoding::windows1252,
         {{"\x8a" "koda", "car", "-", "-"}}, "\x9a" "kod", {0}},
        {"bytes no UTF-8 in a UTF-8 list: the other rows still fold", TextEncoding::utf8,
         {{"\xff" "Dog", "x", "-", "-"}, {"DOG", "y", "-", "-"}}, "dog", {1}},
        {"bytes no UTF-8 match as they stand", TextEncoding::utf8,
         {{"\xff" "dog", "x", "-", "-"}}, "\xff" "d", {0}},
    };
    for (const Case& c : cases) {
        CardStore store;
        for (const Entry& e : c.cards) store.addNewCard(store.allCards, e.question, e.answer, e.lesson, e.info);
        // The snapshot is a temporary that is gone after this statement, so the filter has to hold
        // by itself whatever the searches below need.
        const OverviewFilter filter(OverviewSnapshot(store.allCards), c.encoding);
        // Folding evens out case but not accents: \xe4rg finds \xc4RGER and not arg. A row that is
        // no valid UTF-8 is compared byte by byte, so dog misses the \xff row with its capital D
        // and finds only row 1.
        EXPECT_EQ(filter.rowsHolding(c.typed), c.rows) << c.what;
        // This counts the rows searched, not those found, so it stays the same whatever was typed.
        EXPECT_EQ(filter.rowCount(), static_cast<int>(c.cards.size())) << c.what;
    }
}

}  // namespace
}  // namespace glossik
