#include "exam/exam_variants.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <limits>
#include <vector>

#include "shell/texts.h"

namespace glossik {

const ExamVariant* variantForCommand(int command) {
    for (const ExamVariant* v : examVariants)
        if (v->command == command) return v;
    return nullptr;
}

CardList& examinedList(CardStore& store, ExamList list) {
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
            break;
    }
    return store.allCards;
}

const Card* pickRandomCard(const CardList& list, RecentPicks& recent, Random& random,
                           Messages& messages) {
    if (list.countCards() <= 3) {
        errorBox(messages, 112);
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
    const auto drawn = static_cast<std::size_t>(std::abs(random.next())) % candidates.size();
    const Card* pick = candidates[drawn];
    recent.cards[static_cast<std::size_t>(recent.writePosition)] = pick;
    recent.writePosition = (recent.writePosition + 1) % 3;
    return pick;
}

void shuffleByLevel(CardQueue& queue, Random& random, std::int32_t maxLevel) {
    // MAXLEVEL 0 or below would divide by zero.
    const std::int64_t divisor = std::max<std::int32_t>(maxLevel, 1);
    const std::int64_t band = 32767 / divisor;
    std::vector<QueueNode*> linked;
    linked.reserve(queue.length());
    for (QueueNode* node = queue.first(); node != nullptr; node = node->next)
        linked.push_back(node);
    // Key and queue position in one word: sorting it descending gives descending
    // keys and, among equal keys, the later node first.
    std::vector<std::uint64_t> order(linked.size());
    for (std::size_t p = 0; p < linked.size(); ++p) {
        const std::int64_t r = std::abs(static_cast<std::int64_t>(random.next()));
        const std::int64_t key = std::clamp<std::int64_t>(
            32767 - band * linked[p]->card->level - r / divisor,
            std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max());
        linked[p]->shuffleKey = static_cast<std::int32_t>(key);
        order[p] = (static_cast<std::uint64_t>(key + 0x80000000LL) << 32) | p;
    }
    std::sort(order.begin(), order.end(), std::greater<>());
    std::vector<QueueNode*> sorted(linked.size());
    for (std::size_t i = 0; i < order.size(); ++i) sorted[i] = linked[order[i] & 0xffffffffU];
    queue.layOut(sorted);
}

int requeueDistance(const Card& card, int length) {
    const std::int64_t b = card.lastWrongAt;
    const std::int64_t c = card.lastAskedAt;
    const int fifth = length / 5;
    if (b == c && b != 0) {
        if (card.wrongCount == card.answerCount) return 5;
        if (static_cast<std::int64_t>(card.wrongCount) ==
            static_cast<std::int64_t>(card.answerCount) - 1)
            return 10;
        return fifth;
    }
    const std::int64_t since = c - b;
    if (since <= 2) return 2 * fifth;
    if (since == 3) return 3 * fifth;
    if (since <= 5) return 4 * fifth;
    return length;
}

void requeueCard(CardQueue& queue, Messages& messages) {
    const int length = static_cast<int>(queue.length());
    if (length <= systematicMinimum) {
        errorBox(messages, 103);
        return;
    }
    queue.moveFirstBack(requeueDistance(*queue.first()->card, length), messages);
}

}  // namespace glossik
