// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <initializer_list>
#include <map>
#include <utility>

namespace glossik {

// Menu command numbers of the main window.
namespace cmd {
constexpr int newList = 40001;
constexpr int openList = 40002;
constexpr int closeList = 40003;
// The submenu of the lists opened last.
constexpr int recentLists = 40061;
constexpr int saveList = 32771;
constexpr int saveListAs = 40004;
constexpr int exportCards = 40005;
constexpr int exportQuestions = 40006;
constexpr int exportAnswers = 40007;
// Exports for other vocabulary programs.
constexpr int exportCsv = 40041;
constexpr int exportKvtml = 40042;
constexpr int exportAnkiText = 40043;
// The voices' languages of the open list.
constexpr int listLanguages = 40044;
constexpr int print = 32775;
constexpr int preferences = 40008;
constexpr int quit = 40009;
constexpr int systematicExam = 40019;
constexpr int orderExam = 40016;
constexpr int randomExam = 40017;
constexpr int wrongWordsExam = 40018;
constexpr int newCards = 32776;
constexpr int modifyCards = 40022;
constexpr int sort = 40020;
constexpr int exchange = 40021;
constexpr int overview = 32777;
constexpr int knownWordsExam = 32772;
constexpr int chooseLesson = 40023;
constexpr int lessonOrderExam = 40024;
constexpr int lessonRandomExam = 40025;
constexpr int lessonSystematicExam = 32773;
constexpr int chooseLevel = 40026;
constexpr int levelOrderExam = 40027;
// The cards due for review, by the history of their answers; the open list's
// statistics; its history as CSV.
constexpr int dueCardsExam = 40050;
constexpr int statistics = 40051;
constexpr int exportHistory = 40052;
// Practice without typing, over a selection the user chooses: flashcards, and
// one of four answers to choose.
constexpr int flashcards = 40053;
constexpr int multipleChoice = 40054;
// The Edit menu: Undo and Redo of the list's changes; the other items run nothing.
constexpr int undo = 40010;
constexpr int redo = 40060;
constexpr int cut = 40011;
constexpr int copy = 40012;
constexpr int paste = 40013;
constexpr int clear = 40014;
constexpr int selectAll = 40015;
// The about box in the Help menu.
constexpr int about = 16;
constexpr int printPreview = 40028;
constexpr int help = 40029;
}  // namespace cmd

// Control numbers of the main window's buttons.
namespace button {
constexpr int listButton = 1010;
constexpr int examButton = 1009;
constexpr int systematicExam = 1015;
constexpr int orderExam = 1016;
constexpr int randomExam = 1017;
constexpr int wrongWordsExam = 1005;
constexpr int newCard = 1006;
constexpr int modifyCard = 1007;
constexpr int exchange = 1008;
}  // namespace button

// A main-window button stands for its menu command: it is enabled exactly when the
// command is, so the two can never disagree.
inline constexpr std::pair<int, int> commandButtons[] = {
    {cmd::systematicExam, button::systematicExam}, {cmd::orderExam, button::orderExam},
    {cmd::randomExam, button::randomExam},         {cmd::wrongWordsExam, button::wrongWordsExam},
    {cmd::newCards, button::newCard},              {cmd::modifyCards, button::modifyCard},
    {cmd::exchange, button::exchange}};

// Mirrors the enabled state onto the real menu commands and buttons.
class CommandView {
public:
    virtual ~CommandView() = default;
    virtual void commandEnabled(int command, bool on) = 0;
    virtual void buttonEnabled(int button, bool on) = 0;
};

// The one place that knows which commands and buttons are enabled. Unknown
// numbers count as grayed, so a view starts with its commands grayed.
class CommandState {
public:
    void attach(CommandView* view) { view_ = view; }
    void setCommand(int command, bool on) {
        commands_[command] = on;
        if (view_ != nullptr) view_->commandEnabled(command, on);
        for (const auto& [c, b] : commandButtons)
            if (c == command) setButton(b, on);
    }
    void setButton(int button, bool on) {
        buttons_[button] = on;
        if (view_ != nullptr) view_->buttonEnabled(button, on);
    }
    // Grays every command but the kept ones, and every button.
    void grayAll(std::initializer_list<int> keptCommands = {}) {
        for (const auto& [c, on] : commands_)
            if (on && std::find(keptCommands.begin(), keptCommands.end(), c) == keptCommands.end())
                setCommand(c, false);
        for (const auto& [b, on] : buttons_)
            if (on) setButton(b, false);
    }
    bool command(int command) const {
        auto it = commands_.find(command);
        return it != commands_.end() && it->second;
    }
    bool button(int button) const {
        auto it = buttons_.find(button);
        return it != buttons_.end() && it->second;
    }

private:
    std::map<int, bool> commands_;
    std::map<int, bool> buttons_;
    CommandView* view_ = nullptr;
};

inline void enableWrongWordsExam(CommandState& s) {
    s.setCommand(cmd::wrongWordsExam, true);
}
inline void enableKnownWordsExam(CommandState& s) {
    s.setCommand(cmd::knownWordsExam, true);
}

}  // namespace glossik
