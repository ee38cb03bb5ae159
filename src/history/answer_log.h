// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include <string>

#include "files/list_file.h"
#include "history/statistics.h"
#include "store/card.h"
#include "store/card_store.h"

namespace glossik {

// The open list as the history sees it: its cards and the file they were read from
// or saved to ("UNTITLED" or empty while no list file backs them).
struct OpenList {
    const CardStore& store;
    std::string_view fileName;
};

enum class AnswerVerdict { wrong = 0, right = 1, overruled = 2 };
// How answers were judged: only the answer as stored, the meanings in any order
// but all of them, or any one meaning; or not typed at all: the user's own word on
// a flashcard, or one of four answers chosen.
enum class JudgingMode { exact = 0, allMeanings = 1, anyMeaning = 2, ownJudgement = 3, choiceOfFour = 4 };

// One answer as judged, after the progression has run on its card.
struct JudgedAnswer {
    OpenList list;
    const Card& card;
    std::string_view exam;  // the examination's name, "SystematicExam"
    JudgingMode mode;
    AnswerVerdict verdict;
    std::int32_t levelBefore;
    std::int32_t levelAfter;
};

// Where an examination's answers go. It never fails the examination: whatever goes
// wrong in keeping them is its own to tell.
class AnswerLog {
public:
    virtual ~AnswerLog() = default;
    virtual void answerJudged(const JudgedAnswer& answer) = 0;
    // The cards of allCards that are due for review, in list order.
    virtual std::vector<Card*> dueCards(const OpenList& list) = 0;
    virtual ListStatistics statistics(const OpenList& list) = 0;
    // The answers recorded for the list, oldest first, as CSV below a header row.
    virtual std::string csv(const OpenList& list) = 0;
};

// The first row of the history as CSV, CR LF included; without a log, the whole file.
inline constexpr std::string_view historyCsvHeader =
    "answered at (UTC),card number,question,answer,examination,answer mode,result,"
    "level before,level after\r\n";

// The statistics as the log tells them; without a log, the cards' counts alone.
ListStatistics statisticsOf(AnswerLog* log, const OpenList& list);

// Writes the list's history as CSV through the safe writer (a device or pipe in
// place); status 1 and the reason when that fails.
void exportHistoryCsv(AnswerLog* log, const OpenList& list, const std::string& fileName,
                      FileResult& result);

}  // namespace glossik
