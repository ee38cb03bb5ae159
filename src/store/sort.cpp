#include "store/sort.h"

#include <algorithm>
#include <cstddef>
#include <new>
#include <unordered_map>
#include <utility>
#include <vector>

#include "shell/texts.h"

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
int comparePrefix(const Card& a, const Card& b, SortKey key) {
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

bool sameClass(const Card* a, const Card* b, SortKey key) {
    return comparePrefix(*a, *b, key) == 0;
}

// Exact replay of the tree for lists where a new number can meet an old one.
// Cards of different prefix never meet in the tree, so each prefix class gets a
// tree of its own; the classes share the counter, so they are fed in list order.
std::vector<Card*> replayTree(const std::vector<Card*>& cards, SortKey key,
                              std::int32_t& nextCardId) {
    const std::size_t n = cards.size();
    std::vector<std::pair<Card*, std::size_t>> entries(n);  // card, list position
    for (std::size_t i = 0; i < n; ++i) entries[i] = {cards[i], i};
    std::stable_sort(entries.begin(), entries.end(), [key](const auto& a, const auto& b) {
        return comparePrefix(*a.first, *b.first, key) < 0;
    });

    struct Node {
        Card* card = nullptr;
        std::int32_t id = 0;
        std::int32_t before = -1;
        std::int32_t after = -1;
    };
    struct Tree {
        std::size_t begin;  // first entry of the class
        std::size_t size;
        std::int32_t root = -1;
        std::size_t fed = 0;
    };
    std::vector<Node> nodes(n);
    std::vector<Tree> trees;
    std::vector<std::int32_t> treeAt(n, -1);  // by list position
    std::vector<std::int32_t> ids;
    for (std::size_t b = 0; b < n;) {
        std::size_t e = b + 1;
        while (e < n && sameClass(entries[b].first, entries[e].first, key)) ++e;
        ids.clear();
        for (std::size_t i = b; i < e; ++i) ids.push_back(entries[i].first->id);
        std::sort(ids.begin(), ids.end());
        if (std::adjacent_find(ids.begin(), ids.end()) == ids.end()) {
            // Distinct numbers never collide: the tree is a plain search tree.
            std::sort(entries.begin() + static_cast<std::ptrdiff_t>(b),
                      entries.begin() + static_cast<std::ptrdiff_t>(e),
                      [](const auto& x, const auto& y) { return x.first->id < y.first->id; });
        } else {
            const auto t = static_cast<std::int32_t>(trees.size());
            trees.push_back({b, e - b});
            for (std::size_t i = b; i < e; ++i) treeAt[entries[i].second] = t;
        }
        b = e;
    }

    for (std::size_t pos = 0; pos < n; ++pos) {
        if (treeAt[pos] < 0) continue;
        Tree& tree = trees[static_cast<std::size_t>(treeAt[pos])];
        const std::size_t slot = tree.begin + tree.fed++;
        const auto index = static_cast<std::int32_t>(slot);
        Card* card = entries[slot].first;
        std::int32_t id = card->id;
        if (tree.root < 0) {
            tree.root = index;
        } else {
            for (std::int32_t at = tree.root;;) {
                Node& node = nodes[static_cast<std::size_t>(at)];
                bool before = id < node.id;
                if (id == node.id) {
                    id = nextCardId;
                    nextCardId = nextNumber(nextCardId);
                    before = true;
                }
                std::int32_t& link = before ? node.before : node.after;
                if (link < 0) {
                    link = index;
                    break;
                }
                at = link;
            }
        }
        card->id = id;
        nodes[slot] = {card, id, -1, -1};
    }

    // In-order walk with an explicit stack: a sorted class makes a tree as deep as
    // the class is long.
    std::vector<std::int32_t> stack;
    for (const Tree& tree : trees) {
        std::size_t out = tree.begin;
        for (std::int32_t at = tree.root; at >= 0 || !stack.empty();) {
            if (at >= 0) {
                stack.push_back(at);
                at = nodes[static_cast<std::size_t>(at)].before;
                continue;
            }
            const Node& node = nodes[static_cast<std::size_t>(stack.back())];
            stack.pop_back();
            entries[out++].first = node.card;
            at = node.after;
        }
    }

    std::vector<Card*> sorted(n);
    for (std::size_t i = 0; i < n; ++i) sorted[i] = entries[i].first;
    return sorted;
}

// The sorted order of the cards (given in list order), renumbering as the tree does.
std::vector<Card*> sortedOrder(const std::vector<Card*>& cards, SortKey key,
                               std::int32_t& nextCardId, Messages& messages) {
    std::vector<Card*> sorted = cards;
    std::stable_sort(sorted.begin(), sorted.end(), [key](const Card* a, const Card* b) {
        if (const int c = comparePrefix(*a, *b, key); c != 0) return c < 0;
        return a->id < b->id;
    });

    // Runs of cards equal in the whole chain, numbers included: only they renumber.
    std::vector<std::pair<std::size_t, std::size_t>> runs;
    const std::size_t n = sorted.size();
    for (std::size_t b = 0; b < n;) {
        std::size_t e = b + 1;
        while (e < n && sorted[e]->id == sorted[b]->id && sameClass(sorted[b], sorted[e], key)) ++e;
        if (e - b > 1) runs.emplace_back(b, e);
        b = e;
    }
    if (runs.empty()) return sorted;

    // The same card twice would be compared with itself in the tree.
    std::unordered_map<const Card*, std::size_t> later;
    std::vector<const Card*> members;
    for (const auto& [b, e] : runs) {
        members.assign(sorted.begin() + static_cast<std::ptrdiff_t>(b),
                       sorted.begin() + static_cast<std::ptrdiff_t>(e));
        std::sort(members.begin(), members.end());
        if (std::adjacent_find(members.begin(), members.end()) != members.end())
            fatalError(messages, sameCardTwiceText);
        for (std::size_t i = b + 1; i < e; ++i) later.emplace(sorted[i], i);
    }

    // The later cards of a run collide with its first one, in list order. While
    // each new number is above the number it replaces, a renumbered card lands
    // directly before the first card of its run and never meets another card.
    std::vector<Card*> renumbered;
    renumbered.reserve(later.size());
    for (Card* c : cards)
        if (later.count(c) != 0) renumbered.push_back(c);
    std::int32_t next = nextCardId;
    for (const Card* c : renumbered) {
        if (next <= c->id) return replayTree(cards, key, nextCardId);
        next = nextNumber(next);
    }
    for (Card* c : renumbered) {
        c->id = nextCardId;
        nextCardId = nextNumber(nextCardId);
    }
    for (const auto& [b, e] : runs)
        std::rotate(sorted.begin() + static_cast<std::ptrdiff_t>(b),
                    sorted.begin() + static_cast<std::ptrdiff_t>(b + 1),
                    sorted.begin() + static_cast<std::ptrdiff_t>(e));
    return sorted;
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
        const std::vector<Card*> sorted =
            sortedOrder(list.cards(), key, store.nextCardId, messages);
        list.clearList();
        list.reserve(static_cast<int>(sorted.size()));
        for (Card* c : sorted) list.addCard(c);
    } catch (const std::bad_alloc&) {
        fatalError(messages, noMemoryText);
    }
}

}  // namespace glossik
