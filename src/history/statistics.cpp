// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/statistics.h"

#include <algorithm>
#include <ctime>
#include <map>
#include <string_view>

namespace glossik {
namespace {

// Tallies a list's cards by level and lesson, and turns UTC seconds into local day numbers and
// back. countCards uses localDay to lay out the day window, leaving its answer counts and the
// streak at zero for the caller. Nothing is kept between calls.
constexpr std::int64_t secondsPerDay = 86400;
// Some thirty thousand years either way.
constexpr std::int64_t farthest = std::int64_t{1} << 40;

// Division truncates towards zero, so times before 1970 need the step down: -1 / 86400 is 0, but
// the day is -1. Expects b to be positive.
std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
    const std::int64_t q = a / b;
    return (a % b != 0 && a < 0) ? q - 1 : q;
}

}  // namespace

ListStatistics countCards(const CardStore& store, const Moment& now) {
    ListStatistics statistics;
    // With 30 days the window starts 29 days back, so the last entry is today.
    const std::int64_t first = localDay(now.utcSeconds, now.utcOffsetSeconds) - (statisticsDays - 1);
    for (int i = 0; i < statisticsDays; ++i) statistics.days.push_back({first + i, 0, 0});
    std::map<std::int32_t, LevelCount> levels;
    std::map<std::string_view, LessonShare> lessons;
    const auto count = [&](const Card& c, bool known) {
        LevelCount& l = levels[c.level];
        l.level = c.level;
        ++(known ? l.known : l.open);
        // The keys are views, valid only while the store stays unchanged; the text is copied once
        // per lesson below.
        LessonShare& s = lessons[c.lesson.view()];
        ++s.cards;
        if (known) ++s.known;
    };
    store.allCards.forEach([&](Card& c) { count(c, false); });
    store.knownCards.forEach([&](Card& c) { count(c, true); });
    statistics.levels.clear();
    for (const auto& [level, counts] : levels) statistics.levels.push_back(counts);
    // std::string_view orders by char, which is signed here; lessons go in byte order.
    statistics.lessons.clear();
    for (auto& [lesson, share] : lessons) {
        share.lesson = std::string(lesson);
        statistics.lessons.push_back(std::move(share));
    }
    std::sort(statistics.lessons.begin(), statistics.lessons.end(),
              [](const LessonShare& a, const LessonShare& b) {
                  return compareBytes(a.lesson, b.lesson) < 0;
              });
    return statistics;
}

Moment systemMoment() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {static_cast<std::int64_t>(now), static_cast<std::int32_t>(local.tm_gmtoff)};
}

std::int64_t localDay(std::int64_t utcSeconds, std::int32_t utcOffsetSeconds) {
    // Clamping first keeps the sum from overflowing. Second 84600 with offset 3600 gives 88200,
    // which is day 1.
    const std::int64_t t = std::clamp(utcSeconds, -farthest, farthest) + utcOffsetSeconds;
    return floorDiv(t, secondsPerDay);
}

std::int64_t localDayStart(std::int64_t day, std::int32_t utcOffsetSeconds) {
    // Day 1 with offset 3600 begins at 82800, which localDay maps back to day 1.
    return std::clamp(day, -farthest / secondsPerDay, farthest / secondsPerDay) * secondsPerDay -
           utcOffsetSeconds;
}

}  // namespace glossik
