// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/overview.h"

#include <array>

namespace glossik {
namespace {

constexpr std::array<int, overviewColumnCount> headerTexts = {146, 147, 148, 149, 150, 151};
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
        Row row{
            bytes_.size(),
            {static_cast<std::uint8_t>(c.question.size()),
             static_cast<std::uint8_t>(c.answer.size()), static_cast<std::uint8_t>(c.info.size()),
             static_cast<std::uint8_t>(c.lesson.size())},
            c.id,
            c.level};
        bytes_.append(c.question.view()).append(c.answer.view());
        bytes_.append(c.info.view()).append(c.lesson.view());
        rows_.push_back(row);
    });
}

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

void overviewOpened(CommandState& commands) {
    commands.setCommand(cmd::overview, false);
}

void overviewClosed(CommandState& commands) {
    commands.setCommand(cmd::overview, true);
}

OverviewSnapshot overviewHeaderClicked(CardStore& store, int column, Messages& messages,
                                       OverviewSort& sort) {
    const auto key = overviewSortKey(column);
    UndoStep step(store.history, ChangeKind::sortCards);
    if (key && sortCards(store, store.allCards, *key, messages)) {
        const bool descending = sort.column == column && !sort.descending;
        if (descending) reverseCards(store, store.allCards);
        sort = {column, descending};
    }
    return OverviewSnapshot(store.allCards);
}

}  // namespace glossik
