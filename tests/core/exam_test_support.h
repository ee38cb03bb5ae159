// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "exam/exam_prompts.h"
#include "exam/exam_session.h"
#include "support/fakes.h"

namespace glossik::testing {

// Presses the scripted buttons of "Is your answer right?" through the same rule
// as the real dialog, and answers "Do you really know that word?" from a script.
class ScriptedPrompts final : public ExamPrompts {
public:
    explicit ScriptedPrompts(Messages& messages) : messages_(messages) {}
    std::deque<std::vector<AnswerDiffersButton>> presses;  // one entry per question; No when empty
    std::deque<KnownWordChoice> knownReplies;              // Keep It when empty
    std::vector<std::string> askedTyped;
    int knownAsks = 0;

    AnswerDecision askAnswerRight(const Card& card, std::string_view typedAnswer) override {
        askedTyped.emplace_back(typedAnswer);
        std::vector<AnswerDiffersButton> script{AnswerDiffersButton::no};
        if (!presses.empty()) {
            script = presses.front();
            presses.pop_front();
        }
        AnswerDiffersPrompt prompt(card, typedAnswer);
        for (AnswerDiffersButton b : script) {
            if (auto decision = prompt.press(b, std::to_string(card.level), messages_))
                return *decision;
        }
        return prompt.dismissed();  // left by its close box
    }
    KnownWordChoice askKnownWord(const Card&) override {
        ++knownAsks;
        if (knownReplies.empty()) return KnownWordChoice::keepIt;
        const KnownWordChoice r = knownReplies.front();
        knownReplies.pop_front();
        return r;
    }

private:
    Messages& messages_;
};

class FakeExamWindow final : public ExamWindow {
public:
    std::string title;
    std::vector<ExamFields> shown;
    int closes = 0;
    void setTitle(const Text& t) override { title = t.english(); }
    void showFields(const ExamFields& fields) override { shown.push_back(fields); }
    void closeWindow() override { ++closes; }
    int retries = 0;
    struct Judged {
        std::string typed, answer;
        Verdict verdict;
        bool operator==(const Judged&) const = default;
    };
    std::vector<Judged> judged;
    void offerRetry() override { ++retries; }
    void answerJudged(std::string_view typed, std::string_view answer, Verdict verdict) override {
        judged.push_back({std::string(typed), std::string(answer), verdict});
    }
    std::vector<std::string> turned;  // the answers of the cards turned
    void cardTurned(std::string_view answer) override { turned.emplace_back(answer); }
};

// The scripted ports and window of one examination.
struct ExamFakes {
    FakeMessages messages;
    FakeTone tone;
    FakeRandom random;
    FakeShellView shell;
    ScriptedPrompts prompts{messages};
    FakeExamWindow window;
    ExamPorts ports() { return {messages, tone, random, shell, prompts}; }
};

}  // namespace glossik::testing
