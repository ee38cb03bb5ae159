// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/overview.h"

#include <algorithm>
#include <array>

namespace glossik {
namespace {

// Feeds the overview table: its column settings, a copied set of rows, a filter over them and the
// sorting by header click. A snapshot packs the texts of all cards into one buffer and finds them
// again by offset and lengths. The filter is built from a snapshot and keeps its own folded copy,
// so it has to be built anew whenever the rows are refilled. A header click reorders the cards in
// the store and returns a new snapshot of them.
constexpr std::array<int, overviewColumnCount> headerTexts = {146, 147, 148, 149, 150, 151};
// Indexed by column like the header texts, so both arrays must keep the order of OverviewColumn.
constexpr std::array<int, overviewColumnCount> columnWidths = {150, 150, 150, 50, 50, 50};

bool validColumn(int column) {
    return column >= 0 && column < overviewColumnCount;
}

}  // namespace

int overviewHeaderText(int column) {
    return validColumn(column) ? headerTexts[static_cast<std::size_t>(column)] : 0;
}

int overviewColumnWidth(int column) {
    return validColumn(column) ? columnWidths[static_cast<std::size_t>(column)] : 0;
}

// Any int may be cast to this enum; a number outside the columns matches no case and gives no key,
// just as the information column does.
std::optional<SortKey> overviewSortKey(int column) {
    switch (static_cast<OverviewColumn>(column)) {
        case OverviewColumn::question:
            return SortKey::question;
        case OverviewColumn::answer:
            return SortKey::answer;
        case OverviewColumn::lesson:
            return SortKey::lesson;
        case OverviewColumn::id:
            return SortKey::id;
        case OverviewColumn::level:
            return SortKey::level;
        case OverviewColumn::info:
            break;
    }
    return std::nullopt;
}

OverviewSnapshot::OverviewSnapshot(const CardList& list) {
    rows_.reserve(static_cast<std::size_t>(list.countCards()));
    // A rough guess that saves most regrowth of the buffer on big lists.
    bytes_.reserve(static_cast<std::size_t>(list.countCards()) * 32);
    list.forEach([this](const Card& c) {
        // The offset is taken before the texts are appended, so it marks the start of the
        // question. Each length is kept in one byte, which holds for texts of at most 255 bytes.
        Row row{
            bytes_.size(),
            {static_cast<std::uint8_t>(c.question.size()),
             static_cast<std::uint8_t>(c.answer.size()), static_cast<std::uint8_t>(c.info.size()),
             static_cast<std::uint8_t>(c.lesson.size())},
            c.id,
            c.level};
        // The order must match the lengths above and the part numbers 0 to 3 that the accessors
        // pass to text().
        bytes_.append(c.question.view()).append(c.answer.view());
        bytes_.append(c.info.view()).append(c.lesson.view());
        rows_.push_back(row);
    });
}

// With offset 100 and lengths 5, 3, 0 and 4, part 3 starts at 108 and runs 4 bytes. The view
// points into the snapshot's buffer and must not outlive it; row and part are not checked.
std::string_view OverviewSnapshot::text(int row, int part) const {
    const Row& r = rows_[static_cast<std::size_t>(row)];
    std::size_t offset = r.offset;
    for (int p = 0; p < part; ++p) offset += r.length[p];
    return std::string_view(bytes_).substr(offset, r.length[part]);
}

std::string OverviewSnapshot::cell(int row, int column) const {
    switch (static_cast<OverviewColumn>(column)) {
        case OverviewColumn::question:
            return std::string(question(row));
        case OverviewColumn::answer:
            return std::string(answer(row));
        case OverviewColumn::info:
            return std::string(info(row));
        case OverviewColumn::lesson:
            return std::string(lesson(row));
        case OverviewColumn::id:
            return std::to_string(id(row));
        case OverviewColumn::level:
            return std::to_string(level(row));
    }
    return {};
}

namespace {

// The constructor counts this many NULs to a row, so it has to match the number of texts returned
// below.
constexpr std::size_t filteredTexts = 4;

std::array<std::string_view, filteredTexts> filteredTextsOf(const OverviewSnapshot& rows, int row) {
    return {rows.question(row), rows.answer(row), rows.info(row), rows.lesson(row)};
}

}  // namespace

OverviewFilter::OverviewFilter(const OverviewSnapshot& rows, TextEncoding encoding)
    : encoding_(encoding) {
    const auto count = static_cast<std::size_t>(rows.rowCount());
    rowEnds_.reserve(count);
    std::string joined;
    for (int r = 0; r < rows.rowCount(); ++r)
        for (const std::string_view text : filteredTextsOf(rows, r)) joined.append(text).push_back('\0');
    // All rows at once: one call into the case folding instead of one a text. It
    // folds only valid UTF-8, and the NULs must stay the texts' ends.
    if (encoding == TextEncoding::windows1252 || isValidUtf8(joined)) {
        // Folding may change the length of a text, so the row ends are counted from the folded
        // bytes and not taken from the snapshot.
        folded_ = foldCase(joined, encoding);
        std::size_t ended = 0;
        // Every fourth NUL closes a row, and the end lies one past it. A row of "Uhr", "clock", ""
        // and "1" folds to 13 bytes with its NULs, so its end is 13.
        for (std::size_t at = 0; at < folded_.size(); ++at)
            if (folded_[at] == '\0' && ++ended % filteredTexts == 0) rowEnds_.push_back(at + 1);
        // A NUL inside a text makes the count too high, and the row ends found so far are then
        // wrong. An empty table has 0 of 0 and is done here.
        if (ended == count * filteredTexts) return;
    }
    // A text holds a NUL or bytes that are no UTF-8: each text on its own.
    folded_.clear();
    rowEnds_.clear();
    for (int r = 0; r < rows.rowCount(); ++r) {
        for (const std::string_view text : filteredTextsOf(rows, r)) {
            std::string part = foldCase(text, encoding);
            // A NUL within a text becomes a space, so that the only NULs left are the ends of
            // texts.
            std::replace(part.begin(), part.end(), '\0', ' ');
            folded_.append(part).push_back('\0');
        }
        rowEnds_.push_back(folded_.size());
    }
}

std::vector<int> OverviewFilter::rowsHolding(std::string_view text) const {
    std::vector<int> rows;
    if (text.empty()) {
        rows.resize(rowEnds_.size());
        for (std::size_t r = 0; r < rows.size(); ++r) rows[r] = static_cast<int>(r);
        return rows;
    }
    // A typed NUL could match the ends of texts and run from one into the next, so it finds
    // nothing.
    if (text.find('\0') != std::string_view::npos) return rows;
    const std::string needle = foldCase(text, encoding_);
    const std::string_view all(folded_);
    for (std::size_t from = 0;;) {
        const std::size_t at = all.find(needle, from);
        if (at == std::string_view::npos) break;
        // Finds the first row whose end lies beyond the match. With ends 13 and 20, a match at 12
        // is in row 0 and one at 13 in row 1.
        const auto end = std::upper_bound(rowEnds_.begin(), rowEnds_.end(), at);
        rows.push_back(static_cast<int>(end - rowEnds_.begin()));
        // Jumping to the row's end lists a row once however often it holds the text, and keeps the
        // rows ascending.
        from = *end;  // the row is in: on to the next
    }
    return rows;
}

void overviewOpened(CommandState& commands) {
    commands.setCommand(cmd::overview, false);
}

void overviewClosed(CommandState& commands) {
    commands.setCommand(cmd::overview, true);
}

OverviewSnapshot overviewHeaderClicked(CardStore& store, int column, Messages& messages,
                                       OverviewSort& sort) {
    const auto key = overviewSortKey(column);
    // Lives to the end of the function, so sorting and reversing belong to one undo step.
    UndoStep step(store.history, ChangeKind::sortCards);
    if (key && sortCards(store, store.allCards, *key, messages)) {
        // Sorting runs in the key's own direction first, and a descending table is that result
        // reversed. Clicks on the same column alternate: ascending, descending, ascending. Another
        // column starts ascending again.
        const bool descending = sort.column == column && !sort.descending;
        if (descending) reverseCards(store, store.allCards);
        // Reached only after a sort that went through; otherwise the table keeps its former column
        // and direction.
        sort = {column, descending};
    }
    return OverviewSnapshot(store.allCards);
}

}  // namespace glossik
