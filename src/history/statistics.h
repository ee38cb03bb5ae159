// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "store/card_store.h"

namespace glossik {

// How many cards of the list stand at a level, still to learn and known.
struct LevelCount {
    std::int32_t level = 0;
    int open = 0;
    int known = 0;
    bool operator==(const LevelCount&) const = default;
};

// A lesson's cards and how many of them are known.
struct LessonShare {
    std::string lesson;
    int cards = 0;
    int known = 0;
    bool operator==(const LessonShare&) const = default;
};

// The answers of one local day and how many of them counted as right.
struct DayCount {
    std::int64_t day = 0;  // days since 1970-01-01 in local time
    int answers = 0;
    int right = 0;
    bool operator==(const DayCount&) const = default;
};

inline constexpr int statisticsDays = 30;

// The time now in UTC and how far local time is ahead of it.
struct Moment {
    std::int64_t utcSeconds = 0;
    std::int32_t utcOffsetSeconds = 0;
};
Moment systemMoment();

struct ListStatistics {
    std::vector<LevelCount> levels;   // every level that holds a card, ascending
    std::vector<LessonShare> lessons;  // in byte order of the lesson
    std::vector<DayCount> days;        // the last statisticsDays days, today last
    int streak = 0;                    // days practised in a row up to today or yesterday
};

// The levels and lessons of the open list's cards, and the days up to now's
// without answers.
ListStatistics countCards(const CardStore& store, const Moment& now);

// The local day of a UTC time; times beyond any calendar are held at its ends.
std::int64_t localDay(std::int64_t utcSeconds, std::int32_t utcOffsetSeconds);
// The UTC time at which a local day begins.
std::int64_t localDayStart(std::int64_t day, std::int32_t utcOffsetSeconds);

}  // namespace glossik
