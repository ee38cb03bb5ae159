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

// A lesson with letter case folded, packed with its length into twelve bytes,
// and the place of its card in the list: a million lessons take no block each.
struct FoldedLesson {
    std::uint64_t head = 0;  // the first eight bytes
    std::uint32_t tail = 0;  // the next two, then the length + 1: never 0 when used
    std::uint32_t place = 0;

    bool sameLesson(const FoldedLesson& other) const {
        return head == other.head && tail == other.tail;
    }
    // Mixed so that every byte reaches the high bits, which choose the part, and
    // the low bits, which choose the slot within it.
    std::uint64_t hash() const {
        std::uint64_t h = head * 0x9e3779b97f4a7c15u ^ tail;
        h = (h ^ (h >> 32)) * 0xc2b2ae3d27d4eb4fu;
        return h ^ (h >> 29);
    }
};
static_assert(Lesson::capacity <= 10);

// N bytes as a number, the first in the lowest bits: one load where the machine
// allows it, and no byte-wise copy through memory.
template <std::size_t N>
std::uint64_t bytesAt(const char* at) {
    std::uint64_t out = 0;
    for (std::size_t i = 0; i < N; ++i)
        out |= std::uint64_t{static_cast<unsigned char>(at[i])} << (8 * i);
    return out;
}

// A text of at most ten bytes in two words, as bytesAt lays them out, read with
// loads that overlap rather than byte by byte.
struct Packed {
    std::uint64_t head = 0;
    std::uint64_t rest = 0;
};
Packed pack(std::string_view text) {
    const char* at = text.data();
    const std::size_t n = text.size();
    if (n > 8) return {bytesAt<8>(at), bytesAt<8>(at + n - 8) >> (8 * (16 - n))};
    if (n == 8) return {bytesAt<8>(at), 0};
    if (n >= 4) return {bytesAt<4>(at) | bytesAt<4>(at + n - 4) << (8 * (n - 4)), 0};
    if (n > 0)
        return {bytesAt<1>(at) | bytesAt<1>(at + n / 2) << (8 * (n / 2)) |
                    bytesAt<1>(at + n - 1) << (8 * (n - 1)),
                0};
    return {};
}

FoldedLesson fold(std::string_view lesson, std::uint32_t place, TextEncoding encoding) {
    Packed bytes = pack(lesson);
    // ASCII folds alike in either encoding, a word at a time; lists are mostly ASCII.
    if (((bytes.head | bytes.rest) & 0x8080808080808080u) == 0) {
        bytes.head = lowerAsciiLetters(bytes.head);
        bytes.rest = lowerAsciiLetters(bytes.rest);
    } else {
        char folded[Lesson::capacity];
        std::memcpy(folded, lesson.data(), lesson.size());
        foldCaseInPlace({folded, lesson.size()}, encoding);
        bytes = pack({folded, lesson.size()});
    }
    FoldedLesson out;
    out.head = bytes.head;
    out.tail = static_cast<std::uint32_t>(bytes.rest) |
               static_cast<std::uint32_t>(lesson.size() + 1) << 16;
    out.place = place;
    return out;
}

// Lessons of one part, in list order; marks the place of each one's first card.
class FirstOccurrences {
public:
    void mark(const std::vector<FoldedLesson>& part, std::vector<bool>& first) {
        std::size_t size = 16;
        while (size < 2 * part.size()) size *= 2;
        slots_.assign(size, FoldedLesson{});
        for (const FoldedLesson& lesson : part) {
            for (std::size_t at = lesson.hash();; ++at) {
                FoldedLesson& slot = slots_[at & (size - 1)];
                if (slot.tail == 0) {
                    slot = lesson;
                    first[lesson.place] = true;
                    break;
                }
                if (slot.sameLesson(lesson)) break;
            }
        }
    }

private:
    std::vector<FoldedLesson> slots_;  // open addressing; no allocation per lesson
};

}  // namespace

std::vector<Lesson> listLessons(const CardList& allCards, TextEncoding encoding) {
    // One table over a million lessons is a cache miss for each. The lessons are
    // first split by hash into parts whose tables stay in the cache, in list order
    // within each part, so that each part finds the first card of its lessons.
    constexpr std::size_t cachedPart = 8192;
    const auto cards = static_cast<std::size_t>(allCards.countCards());
    int partBits = 0;
    while (partBits < 16 && (cards >> partBits) > cachedPart) ++partBits;
    std::vector<std::vector<FoldedLesson>> parts(std::size_t{1} << partBits);
    for (auto& part : parts) part.reserve(cards / parts.size() + cards / parts.size() / 4);
    std::uint32_t place = 0;
    allCards.forEach([&](const Card& c) {
        const FoldedLesson lesson = fold(c.lesson.view(), place++, encoding);
        const std::uint64_t h = lesson.hash();
        parts[partBits == 0 ? 0 : h >> (64 - partBits)].push_back(lesson);
    });

    std::vector<bool> first(cards);
    FirstOccurrences finder;
    for (const auto& part : parts) finder.mark(part, first);

    // The first-met lessons, last one on top.
    auto shown = static_cast<std::size_t>(std::count(first.begin(), first.end(), true));
    std::vector<Lesson> lessons(shown);
    place = 0;
    allCards.forEach([&](const Card& c) {
        if (first[place++]) lessons[--shown] = c.lesson;
    });
    return lessons;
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
        place.emplace(std::string_view(lesson).substr(0, Lesson::capacity), place.size());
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
