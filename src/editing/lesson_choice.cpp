#include "editing/lesson_choice.h"

#include <algorithm>
#include <cstring>
#include <unordered_map>
#include <utility>

#include "base/integer_field.h"
#include "base/text_encoding.h"
#include "base/texts.h"

namespace glossik {
namespace {

// A lesson with letter case folded, packed into two words with its length,
// so that the set of lessons met holds no text of its own.
struct FoldedLesson {
    std::uint64_t words[2] = {0, 0};
    friend bool operator==(const FoldedLesson&, const FoldedLesson&) = default;
};
static_assert(decltype(Card::lesson)::capacity < sizeof(FoldedLesson));

// Folding in the list's encoding keeps the length, so the lesson still fits.
FoldedLesson fold(std::string_view text, TextEncoding encoding) {
    char bytes[sizeof(FoldedLesson)] = {};
    const std::string folded = foldCase(text, encoding);
    std::memcpy(bytes, folded.data(), std::min(folded.size(), sizeof bytes - 1));
    bytes[sizeof bytes - 1] = static_cast<char>(text.size() + 1);  // never 0: a used slot
    FoldedLesson out;
    std::memcpy(out.words, bytes, sizeof bytes);
    return out;
}

// Open addressing over fixed-size keys: a node-based set would allocate once per
// lesson, and a list may hold a million of them.
class FoldedLessonSet {
public:
    // At most that many lessons go in: the table stays at most half full.
    explicit FoldedLessonSet(std::size_t expected) {
        std::size_t size = 64;
        while (size < 2 * expected) size *= 2;
        slots_.resize(size);
    }
    // Where the search for the lesson starts, already on its way into the cache.
    std::size_t home(const FoldedLesson& lesson) const {
        // Mixed so that every byte reaches the low bits the mask keeps.
        std::uint64_t h = lesson.words[0] * 0x9e3779b97f4a7c15u ^ lesson.words[1];
        h = (h ^ (h >> 32)) * 0xc2b2ae3d27d4eb4fu;
        const auto at = static_cast<std::size_t>(h ^ (h >> 29)) & (slots_.size() - 1);
        __builtin_prefetch(&slots_[at]);
        return at;
    }
    // False when the lesson was there already.
    bool insert(const FoldedLesson& lesson, std::size_t at) {
        for (;; ++at) {
            FoldedLesson& slot = slots_[at & (slots_.size() - 1)];
            if (slot == lesson) return false;
            if (slot.words[1] == 0) {
                slot = lesson;
                return true;
            }
        }
    }

private:
    std::vector<FoldedLesson> slots_;
};

}  // namespace

std::vector<std::string> listLessons(const CardList& allCards, TextEncoding encoding) {
    // Room for a lesson per card at most, so neither the table nor the list grows
    // (and copies itself) while filled; the pages never used cost nothing.
    const auto most = static_cast<std::size_t>(allCards.countCards());
    FoldedLessonSet seen(most);
    std::vector<std::string_view> firstMet;
    firstMet.reserve(most);
    // Each lesson's slot is asked for a few cards ahead, so that the table's cache
    // misses overlap instead of coming one after another.
    struct Pending {
        FoldedLesson lesson;
        std::size_t at = 0;
        std::string_view text;
    };
    constexpr std::size_t ahead = 8;
    Pending pending[ahead];
    std::size_t met = 0;
    auto settle = [&](const Pending& p) {
        if (seen.insert(p.lesson, p.at)) firstMet.emplace_back(p.text);
    };
    allCards.forEach([&](const Card& c) {
        Pending& p = pending[met % ahead];
        if (met >= ahead) settle(p);
        p.lesson = fold(c.lesson.view(), encoding);
        p.at = seen.home(p.lesson);
        p.text = c.lesson.view();
        ++met;
    });
    for (std::size_t i = met > ahead ? met - ahead : 0; i < met; ++i) settle(pending[i % ahead]);
    return {firstMet.rbegin(), firstMet.rend()};
}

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
    for (const auto& lesson : lessons)
        place.emplace(std::string_view(lesson).substr(0, decltype(Card::lesson)::capacity),
                      place.size());
    std::vector<std::pair<std::size_t, Card*>> picked;
    store.allCards.forEach([&](Card& c) {
        if (const auto at = place.find(c.lesson.view()); at != place.end())
            picked.emplace_back(at->second, &c);
    });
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
