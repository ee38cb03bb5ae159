// SPDX-License-Identifier: GPL-3.0-or-later
#include "exam/exam_variants.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <utility>
#include <vector>

#include "base/texts.h"

namespace glossik {

// Settles which cards an examination runs over and which one comes next. A variant's list is
// resolved to a list of the store. Random picks then go through pickRandomCard, which keeps the
// latest picks in RecentPicks, while a queue is ordered by shuffleByLevel and reordered by
// requeueCard. That one reads the card's counters, so an answer has to be recorded on the card
// before the card is put back.
const CardList& examinedList(const CardStore& store, ExamList list) {
    switch (list) {
        case ExamList::wrongCards:
            return store.wrongCards;
        case ExamList::knownCards:
            return store.knownCards;
        case ExamList::lessonSelection:
            return store.lessonSelection;
        case ExamList::levelSelection:
            return store.levelSelection;
        case ExamList::allCards:
        case ExamList::dueCards:
            break;
    }
    return store.allCards;
}

CardList& examinedList(CardStore& store, ExamList list) {
    return const_cast<CardList&>(examinedList(std::as_const(store), list));
}

std::span<const ExamVariant* const> allExamVariants() {
    static constexpr const ExamVariant* variants[] = {
        &DueCardsExam,    &SystematicExam,   &OrderExam,        &RandomExam,
        &WrongWordsExam,  &KnownWordsExam,   &LessonOrderExam,  &LessonRandomExam,
        &LessonSystematicExam, &LevelOrderExam};
    return variants;
}

bool variantHasCards(const CardStore& store, const ExamVariant& variant) {
    return examinedList(store, variant.list).countCards() > 0;
}

const CardList& askableCards(const CardStore& store, ExamList list) {
    return list == ExamList::knownCards ? store.knownCards : store.allCards;
}

std::size_t randomBelow(Random& random, std::size_t n) {
    const auto one = [&random] { return static_cast<std::size_t>(std::abs(random.next()) % 32768); };
    if (n <= 32768) return one() % n;
    // With n 40000, draws of 1 and 5 make 1 * 32768 + 5 = 32773. n must not be 0; pickRandomCard
    // checks for an empty list first.
    return (one() * 32768 + one()) % n;
}

const Card* pickRandomCard(const CardList& list, const CardList& holding, RecentPicks& recent,
                           Random& random, Messages& messages) {
    // Up to three recent picks are left out below, so a fourth card is needed for a choice to
    // remain.
    if (list.countCards() <= 3) {
        errorBox(messages, tooFewForRandomText);
        return nullptr;
    }
    // The draw is over the cards themselves, recent picks left out, so one draw
    // always ends it whatever holes the list has.
    std::vector<Card*> candidates;
    candidates.reserve(static_cast<std::size_t>(list.countCards()));
    list.forEach([&](Card& c) {
        if (std::find(recent.cards.begin(), recent.cards.end(), &c) == recent.cards.end())
            candidates.push_back(&c);
    });
    // Only a list holding one card in several slots can get here empty.
    if (candidates.empty()) candidates = list.cards();
    const Card* pick = nullptr;
    // Each pass either picks a card or drops one candidate, so the loop ends after at most as many
    // draws as there are candidates.
    while (pick == nullptr) {
        if (candidates.empty()) {
            errorBox(messages, tooFewForRandomText);
            return nullptr;
        }
        const std::size_t drawn = randomBelow(random, candidates.size());
        if (holding.containsCard(candidates[drawn])) {
            pick = candidates[drawn];
        } else {
            candidates[drawn] = candidates.back();
            candidates.pop_back();
        }
    }
    // A ring of three slots, written 0, 1, 2, 0; a failed pick has returned by now and leaves it
    // untouched.
    recent.cards[static_cast<std::size_t>(recent.writePosition)] = pick;
    recent.writePosition = (recent.writePosition + 1) % 3;
    return pick;
}

namespace {

struct Keyed {
    std::uint32_t rank;  // ascending rank = descending key
    std::uint32_t node;  // storage index of the node
};

// One stable counting pass on 16 bits of the rank; skipped when all agree there.
void radixPass(std::vector<Keyed>& items, std::vector<Keyed>& scratch,
               std::vector<std::uint32_t>& counts, int shift) {
    std::fill(counts.begin(), counts.end(), 0);
    // Counted one slot up, so that the sums turn counts[b] into the first output place of value b:
    // two items of value 0 and three of value 1 give starts 0 and 2.
    for (const Keyed& k : items) ++counts[((k.rank >> shift) & 0xffffU) + 1];
    if (std::find(counts.begin(), counts.end(), items.size()) != counts.end()) return;
    for (std::size_t b = 1; b < counts.size(); ++b) counts[b] += counts[b - 1];
    scratch.resize(items.size());
    for (const Keyed& k : items) scratch[counts[(k.rank >> shift) & 0xffffU]++] = k;
    items.swap(scratch);
}

}  // namespace

void shuffleByLevel(CardQueue& queue, Random& random, std::int32_t maxLevel) {
    // MAXLEVEL 0 or below would divide by zero.
    const std::int64_t divisor = std::max<std::int32_t>(maxLevel, 1);
    const std::int64_t band = 32767 / divisor;
    QueueNode* const base = queue.nodes().data();
    const std::size_t n = queue.length();
    // Filled from the last node to the first, so that the stable sort by key puts
    // the later node first among equal keys.
    std::vector<Keyed> items(n);
    std::size_t back = n;
    for (QueueNode* node = queue.first(); node != nullptr && back > 0; node = node->next) {
        const std::int64_t r = std::abs(static_cast<std::int64_t>(random.next()));
        // With maxLevel 10 the band is 3276; level 2 and r 16000 give 32767 - 6552 - 1600 = 24615.
        // For draws up to 32767 the random part is at most one band, so neighbouring levels meet
        // only in a tie.
        const std::int64_t key = std::clamp<std::int64_t>(
            32767 - band * node->card->level - r / divisor,
            std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max());
        node->shuffleKey = static_cast<std::int32_t>(key);
        // The offset maps the signed range onto the unsigned one in the same order; the complement
        // below reverses it for the ascending sort.
        const auto biased = static_cast<std::uint32_t>(key + 0x80000000LL);
        items[--back] = {~biased, static_cast<std::uint32_t>(node - base)};
    }
    std::vector<Keyed> scratch;
    std::vector<std::uint32_t> counts(65537);
    // The low half goes first: the stable second pass keeps this order among equal high halves.
    radixPass(items, scratch, counts, 0);
    radixPass(items, scratch, counts, 16);
    std::vector<std::uint32_t> order(n);
    for (std::size_t i = 0; i < n; ++i) order[i] = items[i].node;
    queue.layOut(order);
}

int requeueDistance(const Card& card, int length) {
    const std::int64_t b = card.lastWrongAt;
    const std::int64_t c = card.lastAskedAt;
    const int fifth = length / 5;
    // The latest asking was answered wrong: 5 if no answer was ever right, 10 if just one was.
    if (b == c && b != 0) {
        if (card.wrongCount == card.answerCount) return 5;
        if (static_cast<std::int64_t>(card.wrongCount) ==
            static_cast<std::int64_t>(card.answerCount) - 1)
            return 10;
        return fifth;
    }
    // Questions since the last wrong answer. For length 50, a gap of 2 gives 20, 3 gives 30, 4 or
    // 5 gives 40, and more gives 50.
    const std::int64_t since = c - b;
    if (since <= 2) return 2 * fifth;
    if (since == 3) return 3 * fifth;
    if (since <= 5) return 4 * fifth;
    return length;
}

void requeueCard(CardQueue& queue, Messages& messages) {
    const int length = static_cast<int>(queue.length());
    // Passing this check also means that there is a first node to read and that the fixed
    // distances 5 and 10 are shorter than the queue.
    if (length <= systematicMinimum) {
        errorBox(messages, systematicTooFewText);
        return;
    }
    queue.moveFirstBack(requeueDistance(*queue.first()->card, length), messages);
}

}  // namespace glossik
