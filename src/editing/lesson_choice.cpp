#include "editing/lesson_choice.h"

#include <algorithm>
#include <unordered_set>

#include "base/integer_field.h"
#include "base/texts.h"

namespace glossik {
namespace {

std::string foldAscii(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

}  // namespace

std::vector<std::string> listLessons(const CardList& allCards) {
    std::vector<std::string> firstMet;
    std::unordered_set<std::string> seen;
    allCards.forEach([&](const Card& c) {
        if (seen.insert(foldAscii(c.lesson.view())).second) firstMet.emplace_back(c.lesson.view());
    });
    std::reverse(firstMet.begin(), firstMet.end());
    return firstMet;
}

bool chooseLessons(CardStore& store, const std::vector<std::string>& lessons, Messages& messages,
                   CommandState& commands) {
    if (store.allCards.countCards() == 0) {
        errorBox(messages, noCardsOpenText);
        return false;
    }
    store.lessonSelection.clearList();
    for (const auto& lesson : lessons)
        selectByLesson(store.allCards, store.lessonSelection,
                       std::string_view(lesson).substr(0, decltype(Card::lesson)::capacity));
    const int n = store.lessonSelection.countCards();
    if (n == 0) {
        errorBox(messages, noCardsOfLessonText);
        return false;
    }
    commands.setCommand(cmd::lessonOrderExam, true);
    commands.setCommand(cmd::lessonRandomExam, true);
    if (n > 10) commands.setCommand(cmd::lessonSystematicExam, true);
    return true;
}

LevelOutcome chooseLevel(CardStore& store, std::string_view fieldText, Messages& messages,
                         CommandState& commands) {
    const auto level = takeIntegerField(fieldText, 0, maxChosenLevel, messages);
    if (!level) return LevelOutcome::fieldRefused;
    if (store.allCards.countCards() == 0) {
        errorBox(messages, noCardsOpenText);
        return LevelOutcome::stayOpen;
    }
    store.levelSelection.clearList();
    selectByLevel(store.allCards, store.levelSelection, *level);
    if (store.levelSelection.countCards() == 0) {
        errorBox(messages, noCardsOnLevelText);
        return LevelOutcome::stayOpen;
    }
    commands.setCommand(cmd::levelOrderExam, true);
    return LevelOutcome::chosen;
}

}  // namespace glossik
