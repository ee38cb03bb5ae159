// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/sort.h"

#include <algorithm>
#include <cstdint>
#include <cstddef>
#include <map>
#include <new>
#include <utility>
#include <vector>

#include "base/texts.h"

namespace glossik {
namespace {

constexpr int emptyListText = nothingToSortText;
constexpr int noMemoryText = sortNoMemoryText;
constexpr int sameCardTwiceText = sortSameCardText;
constexpr int tooLongText = sortTooLongText;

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

struct Entry {
    Card* card;
    std::uint32_t position;  // in list order
};

// A stretch of the sorted entries, [begin, end).
struct Range {
    std::size_t begin;
    std::size_t end;
};

// Exact replay of the tree, for the classes (cards equal but for their numbers)
// where a new number can meet an old one. Cards of different classes never meet
// in the tree, so each class gets a tree of its own; the classes share the
// counter, so their cards go in list order.
//
// The tree is kept as its in-order chain (a gap lies between two neighbours and
// belongs to the one inserted later) together with what a search from the root
// sees: the numbers a search can stop at (a node whose number lies within the
// bounds its ancestors set), each with the gap just below it. A card with its own
// number searches from the root. A renumbered card searches the left subtree of
// the node it met: with a number inside that subtree's bounds the search from the
// root takes the same path; outside them, the number is above every original
// number there and above (before the counter wraps) or below (after) every earlier
// new number, so its path is fixed by the kind of each node and found by a
// union-find of such paths, or it is the subtree's last gap.
void replayTree(std::vector<Entry>& sorted, const std::vector<Range>& classes,
                std::int32_t& nextCardId) {
    constexpr std::int64_t below = std::int64_t{INT32_MIN} - 1;
    constexpr std::int64_t above = std::int64_t{INT32_MAX} + 1;
    enum Kind : std::uint8_t { own, renumbered, renumberedAfterWrap };
    // Paths that go left at the nodes of some kinds and right at the others:
    // 0 left at own numbers, 1 left at numbers from before the wrap, 2 at both;
    // a union-find over each, whose root knows the path's last node.
    constexpr int pathKinds = 3;
    auto goesLeft = [](int path, Kind kind) {
        return path == 0 ? kind == own : path == 1 ? kind == renumbered : kind != renumberedAfterWrap;
    };
    struct PathLink {
        std::int32_t parent;
        std::int32_t last;
    };
    // Nodes by entry; n + 2k and n + 2k + 1 are the two ends of class k's chain.
    struct Node {
        std::int64_t low = below;  // the bounds the ancestors set, exclusive
        std::int64_t high = above;
        std::int32_t highNode = -1;  // the node that sets high, -1 for none
        std::int32_t prev = -1;
        std::int32_t next = -1;
        std::int32_t left = -1;
        std::int32_t time = -1;  // list position; -1 for the two ends of a chain
        std::int32_t number = 0;
        std::int32_t gapBelow = -1;  // of a node a search can stop at
        Kind kind = own;
        PathLink path[pathKinds] = {};
    };
    const std::size_t n = sorted.size();
    std::vector<Node> node(n + 2 * classes.size());
    std::vector<std::int32_t> topGap(classes.size());  // the gap above every stopping number
    using Stops = std::map<std::int32_t, std::int32_t>;  // number -> node
    std::vector<Stops> stops(classes.size());
    // What each card of these classes brings, by list position.
    constexpr std::uint32_t none = 0xffffffffu;
    struct Arrival {
        std::uint32_t entry = none;
        std::uint32_t inClass = 0;
        std::int32_t number = 0;
    };
    std::vector<Arrival> arrivals(n);
    for (std::size_t k = 0; k < classes.size(); ++k) {
        const auto head = static_cast<std::int32_t>(n + 2 * k);
        node[static_cast<std::size_t>(head)].next = head + 1;
        node[static_cast<std::size_t>(head) + 1].prev = head;
        topGap[k] = head + 1;
        for (std::size_t e = classes[k].begin; e < classes[k].end; ++e)
            arrivals[sorted[e].position] = {static_cast<std::uint32_t>(e), static_cast<std::uint32_t>(k),
                                            sorted[e].card->id};
    }

    auto findPath = [&](int p, std::int32_t x) {
        while (node[static_cast<std::size_t>(x)].path[p].parent != x) {
            std::int32_t& up = node[static_cast<std::size_t>(x)].path[p].parent;
            up = node[static_cast<std::size_t>(up)].path[p].parent;
            x = up;
        }
        return x;
    };
    // The gap below a stopping node, or above them all.
    auto gapOf = [&](std::size_t k, Stops::iterator stop) {
        return stop == stops[k].end() ? topGap[k] : node[static_cast<std::size_t>(stop->second)].gapBelow;
    };

    // Puts node x with the number into the gap just before node r; the stops at or
    // above the number start at the hint, if it is known.
    auto insert = [&](std::size_t pos, std::size_t k, std::int32_t x, std::int32_t number, Kind kind,
                      std::int32_t r, Stops::iterator hint) {
        Node& after = node[static_cast<std::size_t>(r)];
        const std::int32_t p = after.prev;
        Node& before = node[static_cast<std::size_t>(p)];
        Node& self = node[static_cast<std::size_t>(x)];
        const bool onLeft = before.time <= after.time;
        const std::int32_t owner = onLeft ? r : p;
        Node& o = onLeft ? after : before;
        if (o.time >= 0) {
            self.low = o.low;
            self.high = o.high;
            self.highNode = o.highNode;
            if (!onLeft) {
                self.low = std::max<std::int64_t>(o.low, o.number);
            } else {
                if (o.number < o.high) {
                    self.high = o.number;
                    self.highNode = owner;
                }
                o.left = x;
            }
        }
        before.next = x;
        after.prev = x;
        self.prev = p;
        self.next = r;
        self.number = number;
        self.kind = kind;
        self.time = static_cast<std::int32_t>(pos);
        if (self.low < number && number < self.high) {
            self.gapBelow = x;
            stops[k].emplace_hint(hint, number, x);
        } else if (number >= self.high && self.low < self.high) {
            (self.highNode < 0 ? topGap[k] : node[static_cast<std::size_t>(self.highNode)].gapBelow) = x;
        }
        for (int path = 0; path < pathKinds; ++path) {
            self.path[path] = {x, x};
            if (o.time >= 0 && onLeft == goesLeft(path, o.kind)) {
                const std::int32_t root = findPath(path, owner);
                self.path[path].parent = root;
                node[static_cast<std::size_t>(root)].path[path].last = x;
            }
        }
        sorted[static_cast<std::size_t>(x)].card->id = number;
    };

    bool wrapped = false;
    for (std::size_t pos = 0; pos < n; ++pos) {
        const auto [entry, k, number] = arrivals[pos];
        if (entry == none) continue;
        const auto x = static_cast<std::int32_t>(entry);
        // The stop with the least number at or above the card's.
        auto stop = stops[k].lower_bound(number);
        if (stop == stops[k].end() || stop->first != number) {
            insert(pos, k, x, number, own, gapOf(k, stop), stop);
            continue;
        }
        std::int32_t met = stop->second;
        for (;;) {
            const std::int32_t taken = nextCardId;
            const Kind kind = wrapped ? renumberedAfterWrap : renumbered;
            if (taken == INT32_MAX) wrapped = true;
            nextCardId = nextNumber(nextCardId);
            const Node& m = node[static_cast<std::size_t>(met)];
            const std::int64_t low = m.low;
            const std::int64_t high = std::min<std::int64_t>(m.high, m.number);
            const std::int32_t subtree = m.left;
            if (subtree < 0) {
                insert(pos, k, x, taken, kind, met, stops[k].end());
                break;
            }
            if (low < taken && taken < high) {
                stop = stops[k].lower_bound(taken);
                if (stop != stops[k].end() && stop->first == taken) {
                    met = stop->second;
                    continue;
                }
                insert(pos, k, x, taken, kind, gapOf(k, stop), stop);
                break;
            }
            // Outside the bounds the card meets no number on its way down.
            if (taken >= high && kind == renumbered) {
                insert(pos, k, x, taken, kind, met, stops[k].end());  // the subtree's last gap
                break;
            }
            const int path = taken >= high ? 1 : kind == renumbered ? 0 : 2;
            const std::int32_t last = node[static_cast<std::size_t>(findPath(path, subtree))].path[path].last;
            const Node& l = node[static_cast<std::size_t>(last)];
            insert(pos, k, x, taken, kind, goesLeft(path, l.kind) ? last : l.next, stops[k].end());
            break;
        }
    }

    std::vector<Entry> order;
    for (std::size_t k = 0; k < classes.size(); ++k) {
        order.clear();
        const auto tail = static_cast<std::int32_t>(n + 2 * k + 1);
        for (std::int32_t at = node[n + 2 * k].next; at != tail; at = node[static_cast<std::size_t>(at)].next)
            order.push_back(sorted[static_cast<std::size_t>(at)]);
        std::copy(order.begin(), order.end(), sorted.begin() + static_cast<std::ptrdiff_t>(classes[k].begin));
    }
}

// The tree without building it, for a counter that does not wrap, so that every
// new number is above every earlier one. The numbers a search from the root can
// stop at are each held by one card, a member; every other card stands directly
// beside a member. A card that meets member s, whose number x it has, takes the
// new number c and searches s's left subtree, which holds the members between low
// (the member just below s when s joined) and x, and cards beside them:
// - c >= x: all there is lower; the card goes to the end, directly before s;
// - c <= low: the members there are higher and the other cards lower, so the
//   card goes to the start, directly after low and the cards put there before;
// - otherwise c searches as from the root: it meets the member holding c and goes
//   on from there, or becomes a member itself.
// A card meeting a member whose number came from the counter has a higher number,
// so only members with their own number are asked for their low; and of the
// members below x only those with their own number can lie at or above c. That
// low is thus the next lower number of the class whose first card came earlier.
void settleWithoutWrap(std::vector<Entry>& sorted, const std::vector<Range>& classes,
                       std::int32_t& nextCardId) {
    constexpr std::int32_t none = -1;
    const std::size_t n = sorted.size();
    struct Side {
        std::int32_t first = none;
        std::int32_t last = none;
    };
    // By entry. A number's place is the entry of its first card, which the sort put
    // first among the cards with that number; the fields after place are those of
    // a place.
    struct Slot {
        std::int32_t id;  // as it was
        std::int32_t place;
        std::int32_t nextBeside = none;
        std::int32_t holder = none;  // the member holding the place's number
        std::int32_t low = none;     // a place
        Side before;                 // the cards directly before the member
        Side after;                  // and directly after it, in list order
    };
    std::vector<Slot> slot(n);
    std::vector<std::vector<std::int32_t>> newMembers(classes.size());  // with numbers of no place, rising
    constexpr std::uint32_t noEntry = 0xffffffffu;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> arrivals(n, {noEntry, 0});  // entry, class
    std::vector<std::int32_t> earlier;  // places of rising list position, for the lows
    for (std::size_t k = 0; k < classes.size(); ++k) {
        earlier.clear();
        for (std::size_t e = classes[k].begin; e < classes[k].end; ++e) {
            Slot& self = slot[e];
            self.id = sorted[e].card->id;
            arrivals[sorted[e].position] = {static_cast<std::uint32_t>(e), static_cast<std::uint32_t>(k)};
            if (e > classes[k].begin && self.id == slot[e - 1].id) {
                self.place = slot[e - 1].place;
                continue;
            }
            self.place = static_cast<std::int32_t>(e);
            while (!earlier.empty() && sorted[static_cast<std::size_t>(earlier.back())].position > sorted[e].position)
                earlier.pop_back();
            if (!earlier.empty()) self.low = earlier.back();
            earlier.push_back(static_cast<std::int32_t>(e));
        }
    }
    auto putBeside = [&](Side& side, std::int32_t e) {
        (side.first == none ? side.first : slot[static_cast<std::size_t>(side.last)].nextBeside) = e;
        side.last = e;
    };
    // The place of a number among the class's own ones, none if it has none.
    auto placeOf = [&](std::size_t k, std::int32_t number) {
        const auto from = slot.begin() + static_cast<std::ptrdiff_t>(classes[k].begin);
        const auto to = slot.begin() + static_cast<std::ptrdiff_t>(classes[k].end);
        const auto at = std::lower_bound(from, to, number, [](const Slot& a, std::int32_t v) { return a.id < v; });
        return at != to && at->id == number ? static_cast<std::int32_t>(at - slot.begin()) : none;
    };

    for (std::size_t pos = 0; pos < n; ++pos) {
        const auto [entry, k] = arrivals[pos];
        if (entry == noEntry) continue;
        const auto e = static_cast<std::int32_t>(entry);
        Slot* met = &slot[static_cast<std::size_t>(slot[entry].place)];
        if (met->holder == none) {
            met->holder = e;
            continue;
        }
        std::int32_t x = slot[entry].id;
        for (;;) {
            const std::int32_t c = nextCardId;
            nextCardId = nextNumber(nextCardId);
            sorted[entry].card->id = c;
            if (c >= x) {
                putBeside(met->before, e);
                break;
            }
            if (met->low != none && c <= slot[static_cast<std::size_t>(met->low)].id) {
                putBeside(slot[static_cast<std::size_t>(met->low)].after, e);
                break;
            }
            const std::int32_t at = placeOf(k, c);
            if (at == none) {
                newMembers[k].push_back(e);
                break;
            }
            met = &slot[static_cast<std::size_t>(at)];
            if (met->holder == none) {
                met->holder = e;
                break;
            }
            x = c;
        }
    }

    std::vector<Entry> order;
    for (std::size_t k = 0; k < classes.size(); ++k) {
        order.clear();
        auto putSide = [&](const Side& side) {
            for (std::int32_t x = side.first; x != none; x = slot[static_cast<std::size_t>(x)].nextBeside)
                order.push_back(sorted[static_cast<std::size_t>(x)]);
        };
        std::size_t nextNew = 0;
        auto putNewBelow = [&](std::int64_t bound) {
            for (; nextNew < newMembers[k].size(); ++nextNew) {
                const Entry& m = sorted[static_cast<std::size_t>(newMembers[k][nextNew])];
                if (m.card->id >= bound) break;
                order.push_back(m);
            }
        };
        for (std::size_t f = classes[k].begin; f < classes[k].end; ++f) {
            const Slot& p = slot[f];
            if (p.place != static_cast<std::int32_t>(f)) continue;
            putNewBelow(p.id);
            putSide(p.before);
            order.push_back(sorted[static_cast<std::size_t>(p.holder)]);
            putSide(p.after);
        }
        putNewBelow(std::int64_t{INT32_MAX} + 1);
        std::copy(order.begin(), order.end(), sorted.begin() + static_cast<std::ptrdiff_t>(classes[k].begin));
    }
}

// Puts the entries (given in list order) into the tree's order, renumbering as
// the tree does. One instance per key, so that the comparisons fold to the key's
// own chain.
template <SortKey key>
void sortEntries(std::vector<Entry>& sorted, std::int32_t& nextCardId, Messages& messages) {
    auto sameClass = [](const Entry& a, const Entry& b) { return comparePrefix(*a.card, *b.card, key) == 0; };
    // Stable, so that cards equal in the whole chain stand in list order.
    std::stable_sort(sorted.begin(), sorted.end(), [](const Entry& a, const Entry& b) {
        if (const int c = comparePrefix(*a.card, *b.card, key); c != 0) return c < 0;
        return a.card->id < b.card->id;
    });
    const std::size_t n = sorted.size();

    // Runs of cards equal in the whole chain, numbers included: only they renumber.
    std::vector<Range> runs;
    for (std::size_t b = 0; b < n;) {
        std::size_t e = b + 1;
        while (e < n && sorted[e].card->id == sorted[b].card->id && sameClass(sorted[b], sorted[e])) ++e;
        if (e - b > 1) runs.push_back({b, e});
        b = e;
    }
    if (runs.empty()) return;

    // The same card twice would be compared with itself in the tree. It can only
    // stand twice within one run, so a run marks its cards and looks for a mark.
    for (const auto [b, e] : runs) {
        const std::int32_t number = sorted[b].card->id;
        for (std::size_t i = b; i < e; ++i) {
            if (sorted[i].card->id != number) fatalError(messages, sameCardTwiceText);
            sorted[i].card->id = ~number;
        }
        for (std::size_t i = b; i < e; ++i) sorted[i].card->id = number;
    }

    // The classes that hold runs.
    std::vector<Range> classes;
    for (const auto [b, e] : runs) {
        if (classes.empty() || b >= classes.back().end) {
            std::size_t from = b;
            while (from > 0 && sameClass(sorted[from - 1], sorted[b])) --from;
            std::size_t to = e;
            while (to < n && sameClass(sorted[b], sorted[to])) ++to;
            classes.push_back({from, to});
        }
    }

    // A sort takes at most two new numbers a card (one for each number it meets,
    // which no other card meets with it, and one for its place). Where the counter
    // cannot wrap, the tree follows without being built: at 200,000 cards sorted
    // by number that takes 35 ms where the replay takes 90.
    if (std::int64_t{nextCardId} + 2 * static_cast<std::int64_t>(n) > INT32_MAX)
        replayTree(sorted, classes, nextCardId);
    else
        settleWithoutWrap(sorted, classes, nextCardId);
}

void sortEntries(std::vector<Entry>& sorted, SortKey key, std::int32_t& nextCardId, Messages& messages) {
    switch (key) {
        case SortKey::question:
            return sortEntries<SortKey::question>(sorted, nextCardId, messages);
        case SortKey::answer:
            return sortEntries<SortKey::answer>(sorted, nextCardId, messages);
        case SortKey::level:
            return sortEntries<SortKey::level>(sorted, nextCardId, messages);
        case SortKey::lesson:
            return sortEntries<SortKey::lesson>(sorted, nextCardId, messages);
        case SortKey::id:
            break;
    }
    return sortEntries<SortKey::id>(sorted, nextCardId, messages);
}

}  // namespace

int compareCards(Card& a, const Card& b, SortKey key, std::int32_t& nextCardId) {
    if (const int c = comparePrefix(a, b, key); c != 0) return c;
    if (a.id != b.id) return a.id < b.id ? -1 : 1;
    a.id = nextCardId;
    nextCardId = nextNumber(nextCardId);
    return -1;
}

bool sortCards(CardStore& store, CardList& list, SortKey key, Messages& messages) {
    if (list.countCards() == 0) {
        errorBox(messages, emptyListText);
        return false;
    }
    try {
        std::vector<Card*> cards = list.cards();
        if (!std::all_of(cards.begin(), cards.end(), [](const Card* c) { return isValidCard(c); })) {
            errorBox(messages, tooLongText);
            return false;
        }
        std::vector<Entry> sorted(cards.size());
        for (std::size_t i = 0; i < cards.size(); ++i) sorted[i] = {cards[i], static_cast<std::uint32_t>(i)};
        sortEntries(sorted, key, store.nextCardId, messages);
        for (std::size_t i = 0; i < cards.size(); ++i) cards[i] = sorted[i].card;
        list.assign(std::move(cards));
        // The new order (and, by number, the new numbers) is what Save writes.
        store.setListModified(true);
    } catch (const std::bad_alloc&) {
        fatalError(messages, noMemoryText);
    }
    return true;
}

void reverseCards(CardStore& store, CardList& list) {
    std::vector<Card*> cards = list.cards();
    std::reverse(cards.begin(), cards.end());
    list.assign(std::move(cards));
    store.setListModified(true);
}

}  // namespace glossik
