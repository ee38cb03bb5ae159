// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/lesson_choice.h"

#include <algorithm>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include <unicode/coll.h>

#include "base/integer_field.h"
#include "base/text_encoding.h"
#include "base/texts.h"

namespace glossik {
namespace {

// The root collation with numbers read by their value; none when ICU lacks its
// data, and then lessons stand by their bytes alone.
const icu::Collator* lessonCollator() {
    // Built at the first call and kept until the program ends. A failure is kept as well: nullptr
    // stays and no later call tries again.
    static const std::unique_ptr<icu::Collator> collator = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::Collator> made(
            icu::Collator::createInstance(icu::Locale::getRoot(), status));
        // ICU calls do nothing once status holds an error, so the single check below covers both
        // steps. A collator that refused the numeric attribute is dropped too.
        if (made) made->setAttribute(UCOL_NUMERIC_COLLATION, UCOL_ON, status);
        return U_SUCCESS(status) ? std::move(made) : nullptr;
    }();
    return collator.get();
}

// compareUTF8 needs UTF-8, so a lesson in any encoding other than utf8 is converted as
// Windows-1252.
std::string asUtf8(std::string_view lesson, TextEncoding encoding) {
    if (encoding == TextEncoding::utf8) return std::string(lesson);
    std::string utf8;
    appendCp1252AsUtf8(utf8, lesson);
    return utf8;
}

// Points at the text without copying it, so the text must outlive the comparison.
icu::StringPiece piece(std::string_view text) {
    return {text.data(), static_cast<std::int32_t>(text.size())};
}

// Natural order of two UTF-8 lessons; their bytes decide where the collation does not.
bool utf8LessonBefore(std::string_view a, std::string_view b) {
    if (const icu::Collator* collator = lessonCollator()) {
        UErrorCode status = U_ZERO_ERROR;
        const UCollationResult order = collator->compareUTF8(piece(a), piece(b), status);
        // "Lesson 2" comes before "Lesson 10" here, though its bytes would put it after. "02" and
        // "2" have the same value, so the bytes below settle them and the order never depends on
        // how the sort met them.
        if (U_SUCCESS(status) && order != UCOL_EQUAL) return order == UCOL_LESS;
    }
    return a < b;
}

}  // namespace

// Two keys are at work: the folded lesson decides whether a row appears, the exact bytes decide
// its count. Cards with "Unit", "unit" and "unit" give one row "Unit" with a count of 1.
std::vector<ListedLesson> listLessons(const CardList& allCards, TextEncoding encoding) {
    std::unordered_map<std::string, int> cardsOf;  // by the lesson's exact bytes
    std::unordered_set<std::string> folded;
    std::vector<ListedLesson> lessons;
    allCards.forEach([&](const Card& c) {
        // Only the first card of each exact spelling gets as far as the case folding; the others
        // just raise the count.
        const auto [at, first] = cardsOf.try_emplace(std::string(c.lesson.view()), 0);
        ++at->second;
        if (first && folded.insert(foldCase(at->first, encoding)).second)
            lessons.push_back({at->first, 0});
    });
    std::vector<std::pair<std::string, ListedLesson>> ordered;  // by the lesson in UTF-8
    ordered.reserve(lessons.size());
    for (auto& lesson : lessons) {
        // The counts are complete only after the pass over all cards, so they are filled in here.
        lesson.cards = cardsOf[lesson.text];
        // std::move is only a cast here: the pair is built inside emplace_back, after asUtf8 has
        // read the text. Converting now spares a conversion at every comparison of the sort.
        ordered.emplace_back(asUtf8(lesson.text, encoding), std::move(lesson));
    }
    std::sort(ordered.begin(), ordered.end(),
              [](const auto& a, const auto& b) { return utf8LessonBefore(a.first, b.first); });
    for (std::size_t i = 0; i < ordered.size(); ++i) lessons[i] = std::move(ordered[i].second);
    return lessons;
}

bool lessonBefore(std::string_view a, std::string_view b, TextEncoding encoding) {
    return utf8LessonBefore(asUtf8(a, encoding), asUtf8(b, encoding));
}

// Lessons are matched by their exact bytes, so a selection holding only "unit" does not mark a row
// "Unit". The row numbers come out ascending.
std::vector<std::size_t> previousChoice(const std::vector<ListedLesson>& lessons,
                                        const CardList& lessonSelection) {
    std::unordered_set<std::string_view> chosen;
    lessonSelection.forEach([&](const Card& c) { chosen.insert(c.lesson.view()); });
    std::vector<std::size_t> rows;
    for (std::size_t row = 0; row < lessons.size(); ++row)
        if (chosen.contains(lessons[row].text)) rows.push_back(row);
    return rows;
}

// Without open cards the old selection stays as it was. When no card matches, the selection has
// already been emptied and no command is changed.
bool chooseLessons(CardStore& store, const std::vector<std::string>& lessons, Messages& messages,
                   CommandState& commands) {
    if (store.allCards.countCards() == 0) {
        errorBox(messages, noCardsOpenText);
        return false;
    }
    // One pass over the cards however many lessons are chosen: each card goes by
    // the place of its lesson among the chosen ones, in list order within a lesson.
    std::unordered_map<std::string_view, std::size_t> place;
    place.reserve(lessons.size());
    // Lessons are cut to what a card can hold, or a longer one would never match. A repeated
    // lesson keeps its first place: "B", "A", "B" gives B place 0 and A place 1.
    for (const auto& lesson : lessons)
        place.emplace(std::string_view(lesson).substr(0, decltype(Card::lesson)::capacity),
                      place.size());
    std::vector<std::pair<std::size_t, Card*>> picked;
    store.allCards.forEach([&](Card& c) {
        if (const auto at = place.find(c.lesson.view()); at != place.end())
            picked.emplace_back(at->second, &c);
    });
    // Must be stable to keep list order within a lesson: with "B" then "A" chosen, the cards a1,
    // b1, a2 become b1, a1, a2.
    std::stable_sort(picked.begin(), picked.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    store.lessonSelection.clearList();
    store.lessonSelection.reserve(static_cast<int>(picked.size()));
    for (const auto& [at, card] : picked) store.lessonSelection.addCard(card);
    const int n = store.lessonSelection.countCards();
    if (n == 0) {
        errorBox(messages, noCardsOfLessonText);
        return false;
    }
    commands.setCommand(cmd::lessonOrderExam, true);
    commands.setCommand(cmd::lessonRandomExam, true);
    if (n > tooFewForSystematicLesson) commands.setCommand(cmd::lessonSystematicExam, true);
    return true;
}

// The field is checked before the cards, so a refused number is reported even when no cards are
// open.
LevelOutcome chooseLevel(CardStore& store, std::string_view fieldText, Messages& messages,
                         CommandState& commands) {
    const auto level = takeIntegerField(fieldText, 0, maxChosenLevel, messages);
    if (!level) return LevelOutcome::fieldRefused;
    if (store.allCards.countCards() == 0) {
        errorBox(messages, noCardsOpenText);
        return LevelOutcome::stayOpen;
    }
    // Emptied first so that cards of an earlier level do not mix in; when no card is on the level,
    // the selection stays empty.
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
