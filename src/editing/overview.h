// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "session/commands.h"
#include "base/ports.h"
#include "base/text_encoding.h"
#include "store/card_store.h"
#include "store/sort.h"

namespace glossik {

// The six columns of the overview table, left to right.
enum class OverviewColumn { question = 0, answer = 1, info = 2, lesson = 3, id = 4, level = 5 };
inline constexpr int overviewColumnCount = 6;

// Header text number and width in pixels of each column.
int overviewHeaderText(int column);
int overviewColumnWidth(int column);
// The sort a header click starts; none for "Add. Information".
std::optional<SortKey> overviewSortKey(int column);

// The rows of the table as they were when it was filled: the texts are copied
// into one buffer, so later changes of the cards show only after a refill and a
// closed list leaves the rows intact.
class OverviewSnapshot {
public:
    OverviewSnapshot() = default;
    explicit OverviewSnapshot(const CardList& list);

    int rowCount() const { return static_cast<int>(rows_.size()); }
    std::string_view question(int row) const { return text(row, 0); }
    std::string_view answer(int row) const { return text(row, 1); }
    std::string_view info(int row) const { return text(row, 2); }
    std::string_view lesson(int row) const { return text(row, 3); }
    std::int32_t id(int row) const { return rows_[static_cast<std::size_t>(row)].id; }
    std::int32_t level(int row) const { return rows_[static_cast<std::size_t>(row)].level; }
    // The cell as the table shows it: texts as they are, numbers in decimal.
    std::string cell(int row, int column) const;

private:
    struct Row {
        std::size_t offset;  // of the question; answer, info and lesson follow it
        std::uint8_t length[4];
        std::int32_t id;
        std::int32_t level;
    };
    std::string_view text(int row, int part) const;

    std::vector<Row> rows_;
    std::string bytes_;
};

// Finds as the user types: the rows whose question, answer, information or lesson
// holds a text, letter case ignored as the list's encoding folds it. The rows'
// texts are folded once, so that each text typed is one plain search.
class OverviewFilter {
public:
    OverviewFilter(const OverviewSnapshot& rows, TextEncoding encoding);
    // The rows holding the text, in table order; every row for an empty text.
    std::vector<int> rowsHolding(std::string_view text) const;
    int rowCount() const { return static_cast<int>(rowEnds_.size()); }

private:
    TextEncoding encoding_;
    // The four texts of every row folded, each ended by a NUL, which no typed text
    // holds, so that no match runs from one text into the next.
    std::string folded_;
    std::vector<std::size_t> rowEnds_;  // where each row's texts end in folded_
};

// Gray "Overview..." while the table is open.
void overviewOpened(CommandState& commands);
void overviewClosed(CommandState& commands);

// The sort the table shows: its column (-1 before the first sort) and direction.
struct OverviewSort {
    int column = -1;
    bool descending = false;
};

// A header click: sorts allCards by the column's key (nothing for
// "Add. Information"), the other way round when that column was sorted last, and
// the rows are filled again. sort says what the table shows now.
OverviewSnapshot overviewHeaderClicked(CardStore& store, int column, Messages& messages,
                                       OverviewSort& sort);

}  // namespace glossik
