// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/due_cards.h"

#include <algorithm>
#include <string_view>


namespace glossik {
namespace {

std::uint64_t fnv1a(std::string_view bytes, std::uint64_t h) {
    for (const char c : bytes) {
        h ^= static_cast<unsigned char>(c);
        h *= 0x100000001b3ULL;
    }
    return h;
}

constexpr std::int64_t secondsPerDay = 86400;

}  // namespace

std::int64_t cardHash(const Card& card) {
    std::string_view a = card.question.view();
    std::string_view b = card.answer.view();
    if (b < a) std::swap(a, b);
    // The length first keeps "ab"+"c" apart from "a"+"bc".
    std::uint64_t h = (0xcbf29ce484222325ULL ^ a.size()) * 0x100000001b3ULL;
    h = fnv1a(a, h);
    h = fnv1a(b, h);
    return static_cast<std::int64_t>(h);
}

std::int64_t reviewIntervalDays(std::int32_t level) {
    static constexpr std::int64_t table[] = {0, 1, 3, 7, 14, 30};
    if (level <= 0) return 0;
    if (level <= 5) return table[level];
    // Past some thirty doublings the wait outlasts any calendar; it stops growing there.
    const int doublings = std::min(level - 5, 32);
    return std::int64_t{30} << doublings;
}

bool isDue(std::int32_t level, std::optional<std::int64_t> lastRightAt, std::int64_t now) {
    if (level <= 0 || !lastRightAt) return true;
    // A last right answer in the future (a clock set back) counts as just now.
    if (*lastRightAt >= now) return false;
    // The longest wait is some 2^52 seconds, so this holds for any now of this era.
    return *lastRightAt <= now - reviewIntervalDays(level) * secondsPerDay;
}

CardRecords::CardRecords(const std::vector<CardRecord>& records, const CardList& cards) {
    // Reserved: 200,000 cards fill these in a fraction of the time regrowing takes.
    listHashes_.reserve(static_cast<std::size_t>(cards.countCards()));
    byHash_.reserve(records.size());
    byNumber_.reserve(records.size());
    cards.forEach([&](Card& c) { listHashes_.insert(cardHash(c)); });
    for (const CardRecord& r : records) {
        byHash_.emplace(r.hash, &r);
        byNumber_[r.number] = &r;
    }
}

const CardRecord* CardRecords::find(const Card& card) const {
    if (auto it = byHash_.find(cardHash(card)); it != byHash_.end()) return it->second;
    auto it = byNumber_.find(card.id);
    if (it == byNumber_.end() || listHashes_.contains(it->second->hash)) return nullptr;
    return it->second;
}

std::vector<Card*> selectDue(const CardList& cards, const std::vector<CardRecord>& records,
                             std::int64_t now) {
    const CardRecords known(records, cards);
    std::vector<Card*> due;
    cards.forEach([&](Card& c) {
        const CardRecord* r = known.find(c);
        if (isDue(c.level, r != nullptr ? r->lastRightAt : std::nullopt, now)) due.push_back(&c);
    });
    return due;
}

std::vector<Card*> dueCardsOf(AnswerLog* log, const OpenList& list) {
    if (log != nullptr) return log->dueCards(list);
    return list.store.allCards.cards();
}

}  // namespace glossik
