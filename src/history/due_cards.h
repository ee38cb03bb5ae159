// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "history/answer_log.h"
#include "store/card.h"
#include "store/card_list.h"

namespace glossik {

// A card's key in the history: its question and answer, in either order, so that
// the card keeps its history when it is renumbered or its sides are exchanged.
std::int64_t cardHash(const Card& card);

// Days a card of that level waits after its last right answer before it is due
// again: none at level 0, then 1, 3, 7, 14 and 30 days, doubling on from level 6.
std::int64_t reviewIntervalDays(std::int32_t level);
bool isDue(std::int32_t level, std::optional<std::int64_t> lastRightAt, std::int64_t now);

// What the history holds of one card of a list.
struct CardRecord {
    std::int64_t hash = 0;
    std::int32_t number = 0;
    std::optional<std::int64_t> lastRightAt;  // UTC seconds; none when never answered right
};

// The records of a list's cards, found for a card by its texts, or by its number
// when its texts have changed since (an answer added to it, a typo mended) and no
// other card of the list has the texts recorded for that number.
class CardRecords {
public:
    CardRecords(const std::vector<CardRecord>& records, const CardList& cards);
    const CardRecord* find(const Card& card) const;

private:
    std::unordered_map<std::int64_t, const CardRecord*> byHash_;
    std::unordered_map<std::int32_t, const CardRecord*> byNumber_;
    std::unordered_set<std::int64_t> listHashes_;
};

// The cards of the list that are due at now, in list order: level 0, never
// answered right, or answered right last longer ago than their level's interval.
std::vector<Card*> selectDue(const CardList& cards, const std::vector<CardRecord>& records,
                             std::int64_t now);

// The due cards as the log tells them; every card of the list when there is no log.
std::vector<Card*> dueCardsOf(AnswerLog* log, const OpenList& list);

}  // namespace glossik
