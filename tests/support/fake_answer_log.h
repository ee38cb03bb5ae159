// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "history/answer_log.h"

namespace glossik::testing {

// Stands in for the answer log in tests. answerJudged copies the strings out of each judged answer
// into a LoggedAnswer, so the record still holds after the card changes or goes; the queries
// return what the test has set, whatever list they are asked about.
struct LoggedAnswer {
    std::string file;
    std::string question;
    std::string exam;
    JudgingMode mode;
    AnswerVerdict verdict;
    std::int32_t levelBefore;
    std::int32_t levelAfter;
    bool operator==(const LoggedAnswer&) const = default;
};

// Keeps what it is told and answers with what the test sets.
class FakeAnswerLog final : public AnswerLog {
public:
    std::vector<LoggedAnswer> logged;
    // Plain pointers, not owned: the cards must outlive their use here.
    std::vector<Card*> due;
    ListStatistics shown;
    std::string csvText;

    void answerJudged(const JudgedAnswer& a) override {
        logged.push_back({std::string(a.list.fileName), std::string(a.card.question.view()),
                          std::string(a.exam), a.mode, a.verdict, a.levelBefore, a.levelAfter});
    }
    std::vector<Card*> dueCards(const OpenList&) override { return due; }
    ListStatistics statistics(const OpenList&) override { return shown; }
    std::string csv(const OpenList&) override { return csvText; }
};

}  // namespace glossik::testing
