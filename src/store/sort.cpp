#include "store/sort.h"

#include <algorithm>
#include <cstddef>
#include <new>
#include <utility>
#include <vector>

#include "base/texts.h"

namespace glossik {
namespace {

constexpr int emptyListText = 1;
constexpr int noMemoryText = 18;
constexpr int sameCardTwiceText = 36;
constexpr int tooLongText = 37;

// The counter wraps like a 32-bit register instead of overflowing.
std::int32_t nextNumber(std::int32_t n) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(n) + 1u);
}

int compareQuestionChain(const Card& a, const Card& b) {
    if (const int c = compareBytes(a.question.view(), b.question.view()); c != 0) return c;
    return compareBytes(a.answer.view(), b.answer.view());
}

// The key chain without its final comparison of card numbers.
[[gnu::always_inline]] inline int comparePrefix(const Card& a, const Card& b, SortKey key) {
    switch (key) {
        case SortKey::question:
            return compareQuestionChain(a, b);
        case SortKey::answer:
            return compareBytes(a.answer.view(), b.answer.view());
        case SortKey::level:
            if (a.level != b.level) return a.level < b.level ? -1 : 1;
            return compareQuestionChain(a, b);
        case SortKey::lesson:
            if (const int c = compareBytes(a.lesson.view(), b.lesson.view()); c != 0) return c;
            return compareQuestionChain(a, b);
        case SortKey::id:
            break;
    }
    return 0;
}

[[gnu::always_inline]] inline bool sameClass(const Card* a, const Card* b, SortKey key) {
    return comparePrefix(*a, *b, key) == 0;
}

struct Entry {
    Card* card;
    std::uint32_t position;  // in list order
};

// Exact replay of the tree, for lists where a new number can meet an old one.
// Cards of different prefix never meet in the tree, so every prefix class that
// holds a duplicate number gets a tree of its own; the classes share the counter,
// so their cards are fed in list order. Classes without duplicates are already in
// their final order. Ordered input runs down the tree's outer paths, which are
// searched, not walked; a tree that grows a long inner path (say, numbers
// descending below a renumbered card) is still walked node by node, so this is
// quadratic at worst.
void replayTree(const std::vector<Card*>& cards, std::vector<Entry>& sorted,
                const std::vector<bool>& classHasDuplicates,
                const std::vector<std::size_t>& classBegin, std::int32_t& nextCardId) {
    const std::size_t n = sorted.size();
    struct Node {
        std::int32_t id = 0;
        std::int32_t before = -1;
        std::int32_t after = -1;
    };
    std::vector<Node> nodes(n);
    std::vector<Card*> cardOf(n);
    constexpr std::uint32_t none = 0xffffffffu;
    std::vector<std::uint32_t> entryAt(n, none);  // by list position
    std::vector<std::int32_t> root(classBegin.size() - 1, -1);
    std::vector<std::uint32_t> classOf(n);
    for (std::size_t c = 0; c + 1 < classBegin.size(); ++c) {
        if (!classHasDuplicates[c]) continue;
        for (std::size_t e = classBegin[c]; e < classBegin[c + 1]; ++e) {
            entryAt[sorted[e].position] = static_cast<std::uint32_t>(e);
            classOf[e] = static_cast<std::uint32_t>(c);
            cardOf[e] = sorted[e].card;
        }
    }

    // The outer paths of each tree, with running extremes of their numbers, let
    // ordered input skip down a path in one search instead of a step per node:
    // a card passes every node of the before path while its number stays below
    // them, and every node of the after path while it stays above them.
    struct Spine {
        std::vector<std::int32_t> nodes;
        std::vector<std::int32_t> extreme;  // min (before path) or max (after path) so far
    };
    std::vector<Spine> beforeSpine(root.size());
    std::vector<Spine> afterSpine(root.size());

    for (std::size_t pos = 0; pos < n; ++pos) {
        if (entryAt[pos] == none) continue;
        const auto index = static_cast<std::int32_t>(entryAt[pos]);
        Card* card = cards[pos];  // list order is usually memory order
        std::int32_t id = card->id;
        const std::uint32_t tree = classOf[static_cast<std::size_t>(index)];
        Spine& low = beforeSpine[tree];
        Spine& high = afterSpine[tree];
        std::int32_t& top = root[tree];
        std::int32_t parent = -1;
        bool before = false;
        if (top < 0) {
            top = index;
        } else {
            std::int32_t at = top;
            const std::int32_t rootId = nodes[static_cast<std::size_t>(top)].id;
            if (id != rootId) {
                Spine& spine = id < rootId ? low : high;
                // First node on the path that does not send the card on along it.
                const auto stop =
                    id < rootId ? std::partition_point(spine.extreme.begin(), spine.extreme.end(),
                                                       [id](std::int32_t m) { return m > id; })
                                : std::partition_point(spine.extreme.begin(), spine.extreme.end(),
                                                       [id](std::int32_t m) { return m < id; });
                if (stop == spine.extreme.end()) {
                    parent = spine.nodes.back();
                    before = id < rootId;
                    at = -1;
                } else {
                    at = spine.nodes[static_cast<std::size_t>(stop - spine.extreme.begin())];
                }
            }
            for (; at >= 0;) {
                Node& node = nodes[static_cast<std::size_t>(at)];
                before = id < node.id;
                if (id == node.id) {
                    id = nextCardId;
                    nextCardId = nextNumber(nextCardId);
                    before = true;
                }
                parent = at;
                at = before ? node.before : node.after;
            }
            Node& node = nodes[static_cast<std::size_t>(parent)];
            (before ? node.before : node.after) = index;
        }
        card->id = id;
        nodes[static_cast<std::size_t>(index)].id = id;
        if (parent < 0 || (before && parent == low.nodes.back())) {
            low.nodes.push_back(index);
            low.extreme.push_back(low.extreme.empty() ? id : std::min(low.extreme.back(), id));
        }
        if (parent < 0 || (!before && parent == high.nodes.back())) {
            high.nodes.push_back(index);
            high.extreme.push_back(high.extreme.empty() ? id : std::max(high.extreme.back(), id));
        }
    }

    // In-order walk with an explicit stack, since the tree may be as deep as its class.
    std::vector<std::int32_t> stack;
    for (std::size_t c = 0; c < root.size(); ++c) {
        std::size_t out = classBegin[c];
        for (std::int32_t at = root[c]; at >= 0 || !stack.empty();) {
            if (at >= 0) {
                stack.push_back(at);
                at = nodes[static_cast<std::size_t>(at)].before;
                continue;
            }
            const auto index = static_cast<std::size_t>(stack.back());
            stack.pop_back();
            sorted[out++].card = cardOf[index];
            at = nodes[index].after;
        }
    }
}

// The sorted order of the cards (given in list order), renumbering as the tree does.
// One instance per key, so that the comparisons fold to the key's own chain.
template <SortKey key>
std::vector<Entry> sortedOrder(const std::vector<Card*>& cards, std::int32_t& nextCardId,
                               Messages& messages) {
    const std::size_t n = cards.size();
    std::vector<Entry> sorted(n);
    for (std::size_t i = 0; i < n; ++i) sorted[i] = {cards[i], static_cast<std::uint32_t>(i)};
    if constexpr (key == SortKey::id) {
        // Numbers alone: sort number and position packed in one word, which keeps
        // equal numbers in list order without touching the cards again.
        std::vector<std::uint64_t> packed(n);
        for (std::size_t i = 0; i < n; ++i)
            packed[i] =
                (std::uint64_t{static_cast<std::uint32_t>(cards[i]->id) ^ 0x80000000u} << 32) | i;
        std::sort(packed.begin(), packed.end());
        for (std::size_t i = 0; i < n; ++i) {
            const auto position = static_cast<std::uint32_t>(packed[i]);
            sorted[i] = {cards[position], position};
        }
    } else {
        std::stable_sort(sorted.begin(), sorted.end(), [](const Entry& a, const Entry& b) {
            if (const int c = comparePrefix(*a.card, *b.card, key); c != 0) return c < 0;
            return a.card->id < b.card->id;
        });
    }

    // Runs of cards equal in the whole chain, numbers included: only they renumber.
    // Within a run the cards stand in list order.
    std::vector<std::pair<std::size_t, std::size_t>> runs;
    for (std::size_t b = 0; b < n;) {
        std::size_t e = b + 1;
        while (e < n && sorted[e].card->id == sorted[b].card->id &&
               sameClass(sorted[b].card, sorted[e].card, key))
            ++e;
        if (e - b > 1) runs.emplace_back(b, e);
        b = e;
    }
    if (runs.empty()) return sorted;

    // The same card twice would be compared with itself in the tree.
    std::vector<const Card*> members;
    std::vector<Entry> renumbered;  // the later cards of each run
    for (const auto& [b, e] : runs) {
        members.clear();
        for (std::size_t i = b; i < e; ++i) members.push_back(sorted[i].card);
        std::sort(members.begin(), members.end());
        if (std::adjacent_find(members.begin(), members.end()) != members.end())
            fatalError(messages, sameCardTwiceText);
        renumbered.insert(renumbered.end(), sorted.begin() + static_cast<std::ptrdiff_t>(b + 1),
                          sorted.begin() + static_cast<std::ptrdiff_t>(e));
    }

    // The later cards of a run collide with its first one, in list order. While
    // each new number is above the number it replaces, a renumbered card lands
    // directly before the first card of its run and never meets another card.
    std::sort(renumbered.begin(), renumbered.end(),
              [](const Entry& a, const Entry& b) { return a.position < b.position; });
    std::int32_t next = nextCardId;
    bool newAboveOld = true;
    for (const Entry& r : renumbered) {
        if (next <= r.card->id) {
            newAboveOld = false;
            break;
        }
        next = nextNumber(next);
    }
    if (newAboveOld) {
        for (const Entry& r : renumbered) {
            r.card->id = nextCardId;
            nextCardId = nextNumber(nextCardId);
        }
        for (const auto& [b, e] : runs)
            std::rotate(sorted.begin() + static_cast<std::ptrdiff_t>(b),
                        sorted.begin() + static_cast<std::ptrdiff_t>(b + 1),
                        sorted.begin() + static_cast<std::ptrdiff_t>(e));
        return sorted;
    }

    std::vector<std::size_t> classBegin{0};
    std::vector<bool> classHasDuplicates;
    std::size_t run = 0;
    for (std::size_t b = 0; b < n;) {
        std::size_t e = b + 1;
        while (e < n && sameClass(sorted[b].card, sorted[e].card, key)) ++e;
        bool duplicates = false;
        for (; run < runs.size() && runs[run].first < e; ++run) duplicates = true;
        classHasDuplicates.push_back(duplicates);
        classBegin.push_back(e);
        b = e;
    }
    replayTree(cards, sorted, classHasDuplicates, classBegin, nextCardId);
    return sorted;
}

std::vector<Entry> sortedFor(const std::vector<Card*>& cards, SortKey key, std::int32_t& nextCardId,
                             Messages& messages) {
    switch (key) {
        case SortKey::question:
            return sortedOrder<SortKey::question>(cards, nextCardId, messages);
        case SortKey::answer:
            return sortedOrder<SortKey::answer>(cards, nextCardId, messages);
        case SortKey::level:
            return sortedOrder<SortKey::level>(cards, nextCardId, messages);
        case SortKey::lesson:
            return sortedOrder<SortKey::lesson>(cards, nextCardId, messages);
        case SortKey::id:
            break;
    }
    return sortedOrder<SortKey::id>(cards, nextCardId, messages);
}

}  // namespace

int compareCards(Card& a, const Card& b, SortKey key, std::int32_t& nextCardId) {
    if (const int c = comparePrefix(a, b, key); c != 0) return c;
    if (a.id != b.id) return a.id < b.id ? -1 : 1;
    a.id = nextCardId;
    nextCardId = nextNumber(nextCardId);
    return -1;
}

void sortCards(CardStore& store, CardList& list, SortKey key, Messages& messages) {
    if (list.countCards() == 0) {
        errorBox(messages, emptyListText);
        return;
    }
    bool sortable = true;
    list.forEach([&sortable](const Card& c) { sortable = sortable && isValidCard(&c); });
    if (!sortable) {
        errorBox(messages, tooLongText);
        return;
    }
    try {
        const std::vector<Entry> sorted = sortedFor(list.cards(), key, store.nextCardId, messages);
        list.clearList();
        list.reserve(static_cast<int>(sorted.size()));
        for (const Entry& e : sorted) list.addCard(e.card);
        // The new order (and, by number, the new numbers) is what Save writes.
        store.listModified = true;
    } catch (const std::bad_alloc&) {
        fatalError(messages, noMemoryText);
    }
}

}  // namespace glossik
