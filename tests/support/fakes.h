// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <deque>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "exam/exam_prompts.h"
#include "session/command_table.h"
#include "session/commands.h"
#include "shell/list_commands.h"
#include "base/ports.h"
#include "store/card_list.h"
#include "store/card_store.h"

namespace glossik::testing {

// Thrown by FakeMessages::endProgram so a test can see the exit status.
struct ProgramExit {
    int status;
};

// A box as the user would read it, caption and text already in English, so that a test can compare
// it with literals in one step.
struct ShownBox {
    BoxKind kind;
    std::string caption;
    std::string text;
    bool operator==(const ShownBox&) const = default;
};

// Notes every box, warning and question in the order they come, and answers prompts from one
// script. Both kinds of prompt draw on the same replies, so a test queues them in the order in
// which the code will ask.
class FakeMessages final : public Messages {
public:
    std::vector<ShownBox> boxes;
    std::vector<std::string> warnings;
    std::vector<std::string> questions;  // texts of the Yes/No(/Cancel) prompts
    std::deque<Reply> replies;           // scripted answers; No when the script runs out

    void showBox(BoxKind kind, const Text& caption, const Text& text) override {
        boxes.push_back({kind, caption.english(), text.english()});
    }
    Reply askYesNoCancel(const Text&, const Text& text) override { return ask(text.english()); }
    Reply askYesNo(const Text&, const Text& text) override { return ask(text.english()); }
    void fieldWarning(const Text& text) override { warnings.push_back(text.english()); }
    // Throwing leaves the calling code at once, as ending the program would, so nothing after the
    // call runs; the test has to catch ProgramExit.
    void endProgram(int status) override { throw ProgramExit{status}; }

    std::vector<std::string> texts() const {
        std::vector<std::string> out;
        for (const auto& b : boxes) out.push_back(b.text);
        return out;
    }

private:
    // The question is noted before the script is looked at, so it appears in questions even when
    // no reply was left and the answer is No.
    Reply ask(std::string text) {
        questions.push_back(std::move(text));
        if (replies.empty()) return Reply::no;
        const Reply r = replies.front();
        replies.pop_front();
        return r;
    }
};

class FakeTone final : public Tone {
public:
    // Pairs of hertz and milliseconds, in the order played.
    std::vector<std::pair<int, int>> played;
    void play(int hertz, int milliseconds) override { played.emplace_back(hertz, milliseconds); }
};

// Yields the scripted numbers in turn, then counts on from the last one.
class FakeRandom final : public Random {
public:
    FakeRandom() = default;
    FakeRandom(std::initializer_list<int> numbers) : numbers_(numbers) {}
    void push(int n) { numbers_.push_back(n); }
    int next() override {
        // The counter starts at 0 whatever the script held: after {7} the calls give 7, 0, 1, 2.
        // The remainder keeps counted numbers within 0 to 32767. A number pushed later is served
        // first, and then the counting resumes where it stopped.
        if (numbers_.empty()) return (counter_++) % 32768;
        const int n = numbers_.front();
        numbers_.pop_front();
        return n;
    }

private:
    std::deque<int> numbers_;
    int counter_ = 0;
};

class FakeShellView final : public ShellView {
public:
    int refreshes = 0;
    std::vector<std::string> notes;
    void refreshMainWindow() override { ++refreshes; }
    void showNote(const Text& text) override { notes.push_back(text.english()); }
};

// Keeps every notification in order, repeats included, so a test can see the changes themselves
// and not only the final state.
class FakeCommandView final : public CommandView {
public:
    std::vector<std::pair<int, bool>> commandChanges;
    std::vector<std::pair<int, bool>> buttonChanges;
    void commandEnabled(int command, bool on) override { commandChanges.emplace_back(command, on); }
    void buttonEnabled(int button, bool on) override { buttonChanges.emplace_back(button, on); }
};

// Answers every "Is your answer right?" with No and keeps every known card.
class NoExamPrompts final : public ExamPrompts {
public:
    AnswerDecision askAnswerRight(const Card&, std::string_view) override { return {}; }
    KnownWordChoice askKnownWord(const Card&) override { return KnownWordChoice::keepIt; }
};

// The menu commands and buttons that follow the command state.
inline std::vector<int> mirroredCommands() {
    return {stateCommands().begin(), stateCommands().end()};
}
inline std::vector<int> mirroredButtons() {
    return {stateButtons().begin(), stateButtons().end()};
}

// Only question and answer need to be given: {"cat", "Katze"} makes a card with lesson "-" and
// level 0.
struct CardSpec {
    std::string question;
    std::string answer;
    std::string lesson = "-";
    std::int32_t level = 0;
};

// Fills a list of the store from literals: listOf(store, store.allCards, {{"dog","Hund"}}).
inline std::vector<Card*> listOf(CardStore& store, CardList& list,
                                 std::initializer_list<CardSpec> specs) {
    // Keeps the order of the literals, so made[0] is the card of the first one.
    std::vector<Card*> made;
    for (const auto& s : specs) {
        Card* c = store.addNewCard(list, s.question, s.answer, s.lesson, "-");
        // addNewCard is given no level, so it is set on the finished card.
        c->level = s.level;
        made.push_back(c);
    }
    return made;
}

}  // namespace glossik::testing
