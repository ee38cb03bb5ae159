#include "store/sort.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstddef>
#include <initializer_list>
#include <memory>
#include <new>
#include <stdexcept>
#include <utility>
#include <vector>

#include "base/huge_pages.h"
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

// comparePrefix(a, b, key) == 0, by equality, which mostly ends at the lengths.
[[gnu::always_inline]] inline bool sameClass(const Card* a, const Card* b, SortKey key) {
    auto sameTexts = [&] { return a->question == b->question && a->answer == b->answer; };
    switch (key) {
        case SortKey::question:
            return sameTexts();
        case SortKey::answer:
            return a->answer == b->answer;
        case SortKey::level:
            return a->level == b->level && sameTexts();
        case SortKey::lesson:
            return a->lesson == b->lesson && sameTexts();
        case SortKey::id:
            break;
    }
    return true;
}

// Fresh memory for n elements, left unset. A large block goes in huge pages:
// faulting it in page by page costs more than the sort's own work on it.
template <class T>
std::unique_ptr<T[]> scratch(std::size_t n) {
    auto block = std::make_unique_for_overwrite<T[]>(n);
    adviseHugePages(block.get(), n * sizeof(T));
    return block;
}
template <class T>
void sizeFresh(std::vector<T>& v, std::size_t n, const T& value = T{}) {
    v.reserve(n);
    adviseHugePages(v.data(), n * sizeof(T));
    v.assign(n, value);
}

// Room for several arrays in one block, each on a line of its own; the block is
// sized for the arrays it is told of, then handed out in that order.
class Arena {
public:
    struct Part {
        std::size_t count;
        std::size_t size;
    };
    Arena(std::initializer_list<Part> parts) {
        for (const Part& p : parts) bytes_ += roundUp(p.count * p.size);
        block_ = scratch<std::byte>(bytes_);
    }
    template <class T>
    T* take(std::size_t count) {
        T* at = reinterpret_cast<T*>(block_.get() + used_);
        used_ += roundUp(count * sizeof(T));
        if (used_ > bytes_) throw std::logic_error("arena overrun");
        return at;
    }

private:
    static std::size_t roundUp(std::size_t bytes) { return (bytes + 63) / 64 * 64; }
    std::unique_ptr<std::byte[]> block_;
    std::size_t bytes_ = 0;
    std::size_t used_ = 0;
};

struct Entry {
    Card* card;
    std::uint32_t position;  // in list order
};

// Next occupied position at or after a given one, in a few word steps: one bit
// per position, and above each level a bit per non-empty word of the level below.
class PositionSet {
public:
    static constexpr std::size_t none = static_cast<std::size_t>(-1);

    explicit PositionSet(std::size_t size) {
        do {
            size = (size + 63) / 64;
            levels_.emplace_back(size, 0);
        } while (size > 1);
    }
    void insert(std::size_t p) {
        for (auto& level : levels_) {
            level[p / 64] |= std::uint64_t{1} << (p % 64);
            p /= 64;
        }
    }
    bool contains(std::size_t p) const { return (levels_[0][p / 64] >> (p % 64) & 1) != 0; }
    std::size_t next(std::size_t p) const {
        std::size_t level = 0;
        for (;; ++level) {
            if (level == levels_.size() || p / 64 >= levels_[level].size()) return none;
            const std::uint64_t bits = levels_[level][p / 64] & (~std::uint64_t{0} << (p % 64));
            if (bits != 0) {
                p = p / 64 * 64 + static_cast<std::size_t>(std::countr_zero(bits));
                break;
            }
            p = p / 64 + 1;
        }
        while (level-- > 0) p = p * 64 + static_cast<std::size_t>(std::countr_zero(levels_[level][p]));
        return p;
    }
    // The last occupied position at or before a given one.
    std::size_t previous(std::size_t p) const {
        std::size_t level = 0;
        for (;; ++level) {
            if (level == levels_.size()) return none;
            const std::uint64_t bits = levels_[level][p / 64] & (~std::uint64_t{0} >> (63 - p % 64));
            if (bits != 0) {
                p = p / 64 * 64 + 63 - static_cast<std::size_t>(std::countl_zero(bits));
                break;
            }
            if (p < 64) return none;
            p = p / 64 - 1;
        }
        while (level-- > 0) p = p * 64 + 63 - static_cast<std::size_t>(std::countl_zero(levels_[level][p]));
        return p;
    }

private:
    std::vector<std::vector<std::uint64_t>> levels_;
};

// What each card of a class with duplicates brings to the tree, by list position,
// so that the tree is built by reading it in order; other cards have no entry.
constexpr std::uint32_t noEntry = 0xffffffffu;
struct Arrival {
    std::uint32_t entry;
    std::uint32_t inClass;        // among the classes with duplicates
    std::uint32_t firstOfNumber;  // the first entry with the same number
    std::int32_t number;
};
struct Arrivals {
    std::unique_ptr<Arrival[]> at;
    std::vector<std::size_t> begin;  // of each class with duplicates, by entries
    std::vector<std::size_t> end;
};

Arrivals arrivalsOf(const std::vector<Entry>& sorted, const std::vector<std::int32_t>& ids,
                    const std::vector<bool>& classHasDuplicates,
                    const std::vector<std::size_t>& classBegin) {
    const std::size_t n = sorted.size();
    Arrivals a{scratch<Arrival>(n), {}, {}};
    const auto dupClasses = static_cast<std::size_t>(
        std::count(classHasDuplicates.begin(), classHasDuplicates.end(), true));
    if (dupClasses + 1 < classBegin.size()) std::fill_n(a.at.get(), n, Arrival{noEntry, 0, 0, 0});
    for (std::size_t c = 0; c + 1 < classBegin.size(); ++c) {
        if (!classHasDuplicates[c]) continue;
        std::uint32_t first = 0;
        for (std::size_t e = classBegin[c]; e < classBegin[c + 1]; ++e) {
            if (e == classBegin[c] || ids[e - 1] != ids[e]) first = static_cast<std::uint32_t>(e);
            a.at[sorted[e].position] = {static_cast<std::uint32_t>(e),
                                        static_cast<std::uint32_t>(a.begin.size()), first, ids[e]};
        }
        a.begin.push_back(classBegin[c]);
        a.end.push_back(classBegin[c + 1]);
    }
    return a;
}

// The place of a number among a class's own numbers: the first entry at or above
// it. New numbers mostly come in rising order, so a search starts where the
// class's last one ended and widens its step from there.
class Ranks {
public:
    Ranks(const std::vector<std::int32_t>& ids, const Arrivals& classes) : ids_(ids), classes_(classes) {
        for (std::size_t b : classes.begin) cursor_.push_back({b, std::int64_t{INT32_MIN} - 1});
    }
    std::size_t of(std::size_t k, std::int32_t number) {
        Cursor& c = cursor_[k];
        std::size_t from = classes_.begin[k];
        std::size_t to = classes_.end[k];
        if (number >= c.number) {
            // Every own number before c.rank is below c.number, so below this one.
            from = c.rank;
            std::size_t at = from;
            for (std::size_t step = 1; at < to && ids_[at] < number; step *= 2) {
                from = at + 1;
                at = from + step;
            }
            to = std::min(to, at);
        }
        const auto rank = static_cast<std::size_t>(
            std::lower_bound(ids_.begin() + static_cast<std::ptrdiff_t>(from),
                             ids_.begin() + static_cast<std::ptrdiff_t>(to), number) -
            ids_.begin());
        c = {rank, number};
        return rank;
    }

private:
    struct Cursor {
        std::size_t rank;
        std::int64_t number;
    };
    const std::vector<std::int32_t>& ids_;
    const Arrivals& classes_;
    std::vector<Cursor> cursor_;
};

// Exact replay of the tree, for prefix classes where a new number can meet an old
// one. Cards of different prefix never meet in the tree, so each such class gets a
// tree of its own; the classes share the counter, so their cards go in list order.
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
// union-find of such paths, or it is the subtree's last gap. Before the wrap a new
// number is above every earlier one, so its search never stops at one of them.
void replayTree(const std::vector<Card*>& cards, std::vector<Entry>& sorted,
                const std::vector<std::int32_t>& ids, const Arrivals& arrived,
                std::int32_t& nextCardId) {
    constexpr std::int64_t below = std::int64_t{INT32_MIN} - 1;
    constexpr std::int64_t above = std::int64_t{INT32_MAX} + 1;
    enum Kind : std::uint8_t { own, renumbered, renumberedAfterWrap };
    // Paths that go left at the nodes of some kinds and right at the others:
    // 0 left at own numbers, 1 left at numbers from before the wrap, 2 at both;
    // a union-find over each, whose root knows the path's last node.
    struct PathLink {
        std::int32_t parent;
        std::int32_t last;
    };
    // 32 bytes, so that neighbours in the chain, which are mostly neighbours by
    // entry too, share cache lines. Nodes n + 2k and n + 2k + 1 are the two ends of
    // class k's chain.
    enum Flags : std::uint8_t {
        noLow = 1,
        noHigh = 2,
        ownsGapBefore = 4,  // the gap to its prev is its left child (else prev's right)
    };
    struct Node {
        std::int32_t low;  // the bounds the ancestors set, exclusive; see the flags
        std::int32_t high;
        std::int32_t highNode;  // the node that sets high, -1 for none
        std::int32_t prev;
        std::int32_t next;
        std::int32_t left;
        std::int32_t number;
        Kind kind;
        std::uint8_t flags;
    };
    static_assert(sizeof(Node) == 32);
    // For a node a search can stop at: its number and the gap just below it, kept
    // apart from the nodes since every search reads them.
    struct StopAt {
        std::int32_t number;
        std::int32_t gapBelow;
    };
    struct Place {
        std::int32_t first;
        std::int32_t last;
        std::int32_t firstNumber;
        std::int32_t lastNumber;
    };
    const std::size_t n = sorted.size();

    const std::vector<std::size_t>& begin = arrived.begin;
    const std::vector<std::size_t>& end = arrived.end;
    const Arrival* const arrivals = arrived.at.get();
    const std::size_t classes = begin.size();
    // The big arrays are left unset where every slot is written before it is read:
    // setting them first was a good part of the replay's time.
    const bool canWrap = std::int64_t{nextCardId} + 2 * static_cast<std::int64_t>(n) > INT32_MAX;
    const int pathKinds = canWrap ? 3 : 1;
    // One block for the large arrays, so that together they fill huge pages.
    Arena arena({{n + 2 * classes, sizeof(Node)},
                 {n, sizeof(StopAt)},
                 {n + classes, sizeof(Place)},
                 {n, sizeof(PathLink)},
                 {n, sizeof(PathLink)},  // the later two only where the counter can wrap;
                 {n, sizeof(PathLink)}});  // untouched, they cost no pages
    auto lowOf = [](const Node& v) -> std::int64_t { return (v.flags & noLow) != 0 ? below : v.low; };
    auto highOf = [](const Node& v) -> std::int64_t { return (v.flags & noHigh) != 0 ? above : v.high; };
    Node* const node = arena.take<Node>(n + 2 * classes);
    StopAt* const stopAt = arena.take<StopAt>(n);
    std::vector<std::int32_t> topGap(classes);  // the gap above every stopping number
    for (std::size_t k = 0; k < classes; ++k) {
        const auto head = static_cast<std::int32_t>(n + 2 * k);
        node[static_cast<std::size_t>(head)] = {0, 0, -1, -1, head + 1, -1, 0, own, 0};
        node[static_cast<std::size_t>(head) + 1] = {0, 0, -1, head, -1, -1, 0, own, ownsGapBefore};
        topGap[k] = head + 1;
    }

    // Stopping nodes with their own number, by entry. Renumbered ones from before the
    // wrap by the place of their number among the class's own numbers (shifted by
    // the class, so that each class has one place above all its numbers): within
    // one place they come in rising order, so the first is the least.
    PositionSet ownStops(n);
    PositionSet newStops(n + classes);
    Place* const places = arena.take<Place>(n + classes);  // read only where newStops holds it
    std::vector<std::int32_t> leastNew(classes, -1);
    std::vector<std::vector<std::pair<std::int32_t, std::int32_t>>> afterWrap;  // number, node

    if (canWrap) afterWrap.resize(classes);
    auto goesLeft = [](int path, Kind kind) {
        return path == 0 ? kind == own : path == 1 ? kind == renumbered : kind != renumberedAfterWrap;
    };
    PathLink* paths[3] = {};
    for (int p = 0; p < pathKinds; ++p) paths[p] = arena.take<PathLink>(n);
    auto link = [&](int p, std::int32_t x) -> PathLink& { return paths[p][static_cast<std::size_t>(x)]; };
    auto findPath = [&](int p, std::int32_t x) {
        while (link(p, x).parent != x) {
            const std::int32_t up = link(p, link(p, x).parent).parent;
            link(p, x).parent = up;
            x = up;
        }
        return x;
    };

    Ranks ranks(ids, arrived);
    auto rankOf = [&](std::size_t k, std::int32_t number) { return ranks.of(k, number); };
    struct Stop {
        std::int32_t at = -1;  // -1: none
        std::int64_t number = above;
        void offer(std::int32_t node, std::int64_t value) {
            if (value < number) {
                at = node;
                number = value;
            }
        }
    };
    auto laterStops = [&](Stop& stop, std::size_t k, std::int32_t number) {
        if (!canWrap) return;
        const auto& late = afterWrap[k];
        const auto s = std::lower_bound(
            late.begin(), late.end(), number,
            [](const std::pair<std::int32_t, std::int32_t>& a, std::int32_t v) { return a.first < v; });
        if (s != late.end()) stop.offer(s->second, s->first);
    };
    auto ownStopFrom = [&](Stop& stop, std::size_t k, std::size_t rank) {
        if (const std::size_t p = ownStops.next(rank); p != PositionSet::none && p < end[k])
            stop.offer(static_cast<std::int32_t>(p), stopAt[p].number);
    };
    // The first stopping node at or above a card's own number, which is ids[rank].
    auto stopForOwn = [&](std::size_t k, std::int32_t number, std::size_t rank) {
        Stop stop;
        ownStopFrom(stop, k, rank);
        const std::size_t place = rank + k;
        if (newStops.contains(place) && places[place].lastNumber == number) {
            stop.offer(places[place].last, number);
        } else if (const std::size_t q = newStops.next(place + 1);
                   q != PositionSet::none && q <= end[k] + k) {
            stop.offer(places[q].first, places[q].firstNumber);
        }
        laterStops(stop, k, number);
        return stop.at;
    };
    // The same for a number just taken from the counter.
    auto stopForNew = [&](std::size_t k, std::int32_t number, Kind kind, std::size_t rank) {
        Stop stop;
        ownStopFrom(stop, k, rank);
        if (kind == renumberedAfterWrap) {
            if (leastNew[k] >= 0) stop.offer(leastNew[k], node[static_cast<std::size_t>(leastNew[k])].number);
            laterStops(stop, k, number);
        }
        return stop.at;
    };
    auto gapOf = [&](std::size_t k, std::int32_t stop) {
        return stop < 0 ? topGap[k] : stopAt[static_cast<std::size_t>(stop)].gapBelow;
    };

    // Puts node x with the number into the gap just before node r.
    auto insert = [&](std::size_t pos, std::size_t k, std::int32_t x, std::int32_t number,
                      Kind kind, std::int32_t r, std::size_t rank) {
        Node& after = node[static_cast<std::size_t>(r)];
        const std::int32_t p = after.prev;
        Node& before = node[static_cast<std::size_t>(p)];
        Node& self = node[static_cast<std::size_t>(x)];
        const bool onLeft = (after.flags & ownsGapBefore) != 0;
        const std::int32_t owner = onLeft ? r : p;
        Node& o = onLeft ? after : before;
        const bool hasParent = static_cast<std::size_t>(owner) < n;
        std::int64_t low = below;
        std::int64_t high = above;
        std::int32_t highNode = -1;
        if (hasParent) {
            low = lowOf(o);
            high = highOf(o);
            highNode = o.highNode;
            if (!onLeft) {
                low = std::max<std::int64_t>(low, o.number);
            } else {
                if (o.number < high) {
                    high = o.number;
                    highNode = owner;
                }
                o.left = x;
            }
        }
        // Both gaps beside the new node are its children.
        after.flags = static_cast<std::uint8_t>(after.flags & ~ownsGapBefore);
        before.next = x;
        after.prev = x;
        self = {static_cast<std::int32_t>(low), static_cast<std::int32_t>(high), highNode, p, r, -1, number,
                kind,
                static_cast<std::uint8_t>(ownsGapBefore | (low == below ? noLow : 0) |
                                          (high == above ? noHigh : 0))};
        if (low < number && number < high) {
            stopAt[static_cast<std::size_t>(x)] = {number, x};
            if (kind == own) {
                ownStops.insert(static_cast<std::size_t>(x));
            } else if (kind == renumbered) {
                const std::size_t place = (rank == PositionSet::none ? rankOf(k, number) : rank) + k;
                Place& at = places[place];
                if (!newStops.contains(place)) {
                    at.first = x;
                    at.firstNumber = number;
                    newStops.insert(place);
                }
                at.last = x;
                at.lastNumber = number;
                if (leastNew[k] < 0) leastNew[k] = x;
            } else {
                afterWrap[k].emplace_back(number, x);
            }
        } else if (number >= high && low < high) {
            (highNode < 0 ? topGap[k] : stopAt[static_cast<std::size_t>(highNode)].gapBelow) = x;
        }
        for (int path = 0; path < pathKinds; ++path) {
            link(path, x) = {x, x};
            if (hasParent && onLeft == goesLeft(path, o.kind)) {
                const std::int32_t root = findPath(path, owner);
                link(path, x).parent = root;
                link(path, root).last = x;
            }
        }
        if (kind != own) cards[pos]->id = number;
    };

    // The visits are cache misses in a row; asking for what a card a few places on
    // in list order will most likely read hides most of them.
    // Three steps: the card's own slots and its likely stop; the node after the
    // stop's gap; that node's neighbour and their paths.
    constexpr std::size_t farAhead = 16;
    constexpr std::size_t midAhead = 8;
    constexpr std::size_t nearAhead = 3;
    auto likelyGap = [&](const Arrival& a) {
        const std::size_t p = ownStops.next(a.firstOfNumber);
        return p != PositionSet::none && p < end[a.inClass] ? stopAt[p].gapBelow : topGap[a.inClass];
    };
    bool wrapped = false;
    for (std::size_t pos = 0; pos < n; ++pos) {
        if (pos + farAhead < n) {
            if (const Arrival& f = arrivals[pos + farAhead]; f.entry != noEntry) {
                __builtin_prefetch(&node[f.entry], 1);
                __builtin_prefetch(&stopAt[f.entry], 1);
                __builtin_prefetch(&paths[0][f.entry], 1);
                if (const std::size_t p = ownStops.next(f.firstOfNumber); p < end[f.inClass])
                    __builtin_prefetch(&stopAt[p]);
            }
        }
        if (pos + midAhead < n) {
            if (const Arrival& f = arrivals[pos + midAhead]; f.entry != noEntry)
                __builtin_prefetch(&node[static_cast<std::size_t>(likelyGap(f))]);
        }
        if (pos + nearAhead < n) {
            if (const Arrival& f = arrivals[pos + nearAhead]; f.entry != noEntry) {
                const auto r = static_cast<std::size_t>(likelyGap(f));
                const auto prev = static_cast<std::size_t>(node[r].prev);
                __builtin_prefetch(&node[prev]);
                if (r < n) __builtin_prefetch(&paths[0][r]);
                if (prev < n) __builtin_prefetch(&paths[0][prev]);
            }
        }
        const Arrival a = arrivals[pos];
        if (a.entry == noEntry) continue;
        const auto x = static_cast<std::int32_t>(a.entry);
        const std::size_t k = a.inClass;
        const std::int32_t number = a.number;
        std::int32_t met = stopForOwn(k, number, a.firstOfNumber);
        if (met < 0 || stopAt[static_cast<std::size_t>(met)].number != number) {
            insert(pos, k, x, number, own, gapOf(k, met), PositionSet::none);
            continue;
        }
        for (;;) {
            const std::int32_t taken = nextCardId;
            const Kind kind = wrapped ? renumberedAfterWrap : renumbered;
            if (taken == INT32_MAX) wrapped = true;
            nextCardId = nextNumber(nextCardId);
            const Node& m = node[static_cast<std::size_t>(met)];
            const std::int64_t low = lowOf(m);
            const std::int64_t high = std::min<std::int64_t>(highOf(m), m.number);
            const std::int32_t subtree = m.left;
            if (subtree < 0) {
                insert(pos, k, x, taken, kind, met, PositionSet::none);
                break;
            }
            if (low < taken && taken < high) {
                const std::size_t rank = rankOf(k, taken);
                met = stopForNew(k, taken, kind, rank);
                if (met >= 0 && stopAt[static_cast<std::size_t>(met)].number == taken) continue;
                insert(pos, k, x, taken, kind, gapOf(k, met), rank);
                break;
            }
            // Outside the bounds the card meets no number on its way down.
            if (taken >= high && kind == renumbered) {
                insert(pos, k, x, taken, kind, met, PositionSet::none);  // the subtree's last gap
                break;
            }
            const int path = taken >= high ? 1 : kind == renumbered ? 0 : 2;
            const std::int32_t last = link(path, findPath(path, subtree)).last;
            const Node& l = node[static_cast<std::size_t>(last)];
            insert(pos, k, x, taken, kind, goesLeft(path, l.kind) ? last : l.next, PositionSet::none);
            break;
        }
    }

    std::vector<Card*> order;
    std::size_t largest = 0;
    for (std::size_t k = 0; k < classes; ++k) largest = std::max(largest, end[k] - begin[k]);
    order.reserve(largest);
    adviseHugePages(order.data(), largest * sizeof(Card*));
    for (std::size_t k = 0; k < classes; ++k) {
        order.clear();
        const auto tail = static_cast<std::int32_t>(n + 2 * k + 1);
        for (std::int32_t at = node[n + 2 * k].next; at != tail;
             at = node[static_cast<std::size_t>(at)].next)
            order.push_back(sorted[static_cast<std::size_t>(at)].card);
        for (std::size_t i = 0; i < order.size(); ++i) sorted[begin[k] + i].card = order[i];
    }
}

// The tree without building it, for as long as the counter does not wrap; false
// where it would have to.
//
// The numbers a search from the root can stop at form a set S, each held by one
// card (a member); the tree is a search tree of S with the other cards passed
// through. A card that meets member s, whose number x it has, takes the new
// number c and searches s's left subtree, which holds the members between low
// (the member just below s when s joined) and x, and cards attached to them.
// Every earlier new number is below c, so:
// - c >= x: all there is lower; c goes to its end, directly before s.
// - c <= low: every member there is higher, and none of them has a card of the
//   first kind (its number would be at or above the member's and below c); c goes
//   to its start, directly after low and the cards attached there before.
// - otherwise c searches as from the root: it meets the member with its number
//   (and goes on from there) or joins S between its neighbours.
// A search from the root passes a card of the first kind to the left (it came
// left past s) and one of the second kind to the right (it came right past low),
// so each member keeps its place in S. The order is that of S, each member with
// the cards of the first kind before it and of the second after it, in list order.
// Each card's new number is final once given, and is written at once, in list
// order, where the cards mostly lie in memory too.
bool settleBySet(const std::vector<Card*>& cards, std::vector<Entry>& sorted,
                 const std::vector<std::int32_t>& ids, const Arrivals& arrived,
                 std::int32_t& nextCardId) {
    constexpr std::int32_t none = -1;
    const std::size_t n = sorted.size();
    const std::size_t classes = arrived.begin.size();
    // The places of S: per class, two per entry (the gap below its number, then the
    // number) and the gap above all. A number's place holds one member, a gap's the
    // new numbers in it; only a member in a number's place can be met.
    auto placeOf = [](std::size_t k, std::size_t entry, bool number) {
        return 2 * (entry + k) + (number ? 1 : 0);
    };
    PositionSet taken(2 * (n + classes) + 1);
    // By entry, set when the card arrives. The cards on either side of a member are
    // kept latest first.
    struct Slot {
        std::int32_t number;  // final
        std::int32_t low;     // of a member: the member just below when it joined
        std::int32_t before;  // of a member: the latest card directly before it
        std::int32_t after;   // and directly after it
        std::int32_t next;    // of an attached card: the one attached before it; of a
                              // member in a gap: the next such member of its class
    };
    Arena arena({{n, sizeof(Slot)}, {n + classes, sizeof(std::int32_t)}, {n + classes, sizeof(std::int32_t)}});
    Slot* const slot = arena.take<Slot>(n);
    std::int32_t* const holder = arena.take<std::int32_t>(n + classes);   // by the place of a number
    std::int32_t* const gapLast = arena.take<std::int32_t>(n + classes);  // by the place of a gap
    std::vector<std::int32_t> gapFirst(classes, none);  // of the class, rising
    std::vector<std::int32_t> gapTail(classes, none);
    auto memberAt = [&](std::size_t at) { return at % 2 == 1 ? holder[at / 2] : gapLast[at / 2]; };
    auto attach = [&](std::int32_t& latest, std::int32_t e) {
        slot[static_cast<std::size_t>(e)].next = latest;
        latest = e;
    };
    auto join = [&](std::size_t k, std::int32_t e, std::size_t at, std::int32_t number) {
        Slot& m = slot[static_cast<std::size_t>(e)];
        m = {number, none, none, none, none};
        if (at % 2 == 0) {
            (gapFirst[k] == none ? gapFirst[k] : slot[static_cast<std::size_t>(gapTail[k])].next) = e;
            gapTail[k] = e;
            gapLast[at / 2] = e;
            taken.insert(at);
            return;
        }
        if (const std::size_t start = placeOf(k, arrived.begin[k], false); at > start) {
            if (const std::size_t below = taken.previous(at - 1); below != PositionSet::none && below >= start)
                m.low = memberAt(below);
        }
        holder[at / 2] = e;
        taken.insert(at);
    };
    Ranks ranks(ids, arrived);

    std::int32_t next = nextCardId;
    bool wrapped = false;
    for (std::size_t pos = 0; pos < n; ++pos) {
        const Arrival a = arrived.at[pos];
        if (a.entry == noEntry) continue;
        const std::size_t k = a.inClass;
        const auto e = static_cast<std::int32_t>(a.entry);
        std::size_t at = placeOf(k, a.firstOfNumber, true);
        if (!taken.contains(at)) {
            join(k, e, at, a.number);
            continue;
        }
        std::int32_t met = holder[at / 2];
        std::int32_t x = a.number;
        for (;;) {
            if (wrapped) return false;
            const std::int32_t number = next;
            if (next == INT32_MAX) wrapped = true;
            next = nextNumber(next);
            Slot& m = slot[static_cast<std::size_t>(met)];
            if (number >= x) {
                attach(m.before, e);
                slot[static_cast<std::size_t>(e)].number = number;
                break;
            }
            if (m.low != none && number <= slot[static_cast<std::size_t>(m.low)].number) {
                attach(slot[static_cast<std::size_t>(m.low)].after, e);
                slot[static_cast<std::size_t>(e)].number = number;
                break;
            }
            const std::size_t rank = ranks.of(k, number);
            const bool isOwn = rank < arrived.end[k] && ids[rank] == number;
            at = placeOf(k, rank, isOwn);
            if (isOwn && taken.contains(at)) {
                met = holder[at / 2];
                x = number;
                continue;
            }
            join(k, e, at, number);
            break;
        }
        cards[pos]->id = slot[static_cast<std::size_t>(e)].number;
    }
    nextCardId = next;

    std::vector<Card*> order;
    for (std::size_t k = 0; k < classes; ++k) {
        const std::size_t from = arrived.begin[k];
        order.clear();
        order.reserve(arrived.end[k] - from);
        auto side = [&](std::int32_t latest) {
            const std::size_t start = order.size();
            for (std::int32_t x = latest; x != none; x = slot[static_cast<std::size_t>(x)].next)
                order.push_back(sorted[static_cast<std::size_t>(x)].card);
            std::reverse(order.begin() + static_cast<std::ptrdiff_t>(start), order.end());
        };
        auto put = [&](std::int32_t member) {
            const Slot& m = slot[static_cast<std::size_t>(member)];
            side(m.before);
            order.push_back(sorted[static_cast<std::size_t>(member)].card);
            side(m.after);
        };
        std::int32_t inGap = gapFirst[k];
        auto putGapsBelow = [&](std::int64_t bound) {
            for (; inGap != none && slot[static_cast<std::size_t>(inGap)].number < bound;
                 inGap = slot[static_cast<std::size_t>(inGap)].next)
                put(inGap);
        };
        for (std::size_t f = from; f < arrived.end[k]; ++f) {
            if (!taken.contains(placeOf(k, f, true))) continue;
            putGapsBelow(ids[f]);
            put(holder[placeOf(k, f, true) / 2]);
        }
        putGapsBelow(std::int64_t{INT32_MAX} + 1);
        for (std::size_t i = 0; i < order.size(); ++i) sorted[from + i].card = order[i];
    }
    return true;
}

// The same as settleBySet for the lists where no card goes to the start of a
// subtree: each card that meets its number takes a new one at or above it, or
// below it but above every member below it. No member needs its low then, and
// members in gaps and in numbers' places come in one rising list, so it keeps
// less per card, which on lists of falling repeated numbers (where it applies)
// saves about half the time. False where a card breaks that shape; the numbers
// given up to it are the tree's.
bool settleSimply(const std::vector<Card*>& cards, std::vector<Entry>& sorted,
                 const std::vector<std::int32_t>& ids, const Arrivals& arrived,
                 std::int32_t& nextCardId) {
    constexpr std::int32_t none = -1;
    const std::size_t n = sorted.size();
    const std::size_t classes = arrived.begin.size();
    // By entry; a card's slot is set once it arrives.
    struct Slot {
        std::int32_t first;   // of a member: the first card renumbered upwards at it
        std::int32_t last;
        std::int32_t next;    // the next card renumbered at the same member; of a
                              // member with a new number, the next such member of its class
        std::int32_t number;  // a renumbered card's new number
    };
    std::unique_ptr<std::int32_t[]> holder = scratch<std::int32_t>(n);  // at the first entry of
    for (std::size_t k = 0; k < classes; ++k)                           // a number: its member
        std::fill(holder.get() + arrived.begin[k], holder.get() + arrived.end[k], none);
    std::unique_ptr<Slot[]> slot = scratch<Slot>(n);
    PositionSet ownMembers(n);  // the first entries of numbers held by a card of their own
    std::vector<std::int32_t> newFirst(classes, none);  // members with new numbers, rising
    std::vector<std::int32_t> newLast(classes, none);
    Ranks ranks(ids, arrived);

    std::int32_t next = nextCardId;
    bool wrapped = false;
    for (std::size_t pos = 0; pos < n; ++pos) {
        const Arrival a = arrived.at[pos];
        if (a.entry == noEntry) continue;
        const auto e = static_cast<std::int32_t>(a.entry);
        Slot& self = slot[a.entry];
        const std::int32_t met = holder[a.firstOfNumber];
        if (met == none) {
            holder[a.firstOfNumber] = e;
            self.first = none;
            ownMembers.insert(a.firstOfNumber);
            continue;
        }
        if (wrapped) return false;
        const std::int32_t number = next;
        if (next == INT32_MAX) wrapped = true;
        next = nextNumber(next);
        self.number = number;
        self.next = none;
        if (number >= a.number) {
            Slot& m = slot[static_cast<std::size_t>(met)];
            (m.first == none ? m.first : slot[static_cast<std::size_t>(m.last)].next) = e;
            m.last = e;
            cards[pos]->id = number;
            continue;
        }
        const std::size_t k = a.inClass;
        const std::size_t rank = ranks.of(k, number);
        if (ownMembers.next(rank) < a.firstOfNumber) return false;
        cards[pos]->id = number;
        self.first = none;
        (newFirst[k] == none ? newFirst[k] : slot[static_cast<std::size_t>(newLast[k])].next) = e;
        newLast[k] = e;
        if (rank < arrived.end[k] && ids[rank] == number) holder[rank] = e;
    }
    nextCardId = next;

    std::vector<Card*> order;
    for (std::size_t k = 0; k < classes; ++k) {
        const std::size_t from = arrived.begin[k];
        const std::size_t to = arrived.end[k];
        order.clear();
        order.reserve(to - from);
        auto put = [&](std::size_t member) {
            for (std::int32_t x = slot[member].first; x != none; x = slot[static_cast<std::size_t>(x)].next)
                order.push_back(sorted[static_cast<std::size_t>(x)].card);
            order.push_back(sorted[member].card);
        };
        std::int32_t renumbered = newFirst[k];
        auto putNewBelow = [&](std::int64_t bound) {
            for (; renumbered != none && slot[static_cast<std::size_t>(renumbered)].number < bound;
                 renumbered = slot[static_cast<std::size_t>(renumbered)].next) {
                put(static_cast<std::size_t>(renumbered));
            }
        };
        for (std::size_t f = from; f < to; ++f) {
            if (holder[f] != static_cast<std::int32_t>(f)) continue;  // not held by its own card
            putNewBelow(ids[f]);
            put(f);
        }
        putNewBelow(std::int64_t{INT32_MAX} + 1);
        for (std::size_t i = 0; i < order.size(); ++i) sorted[from + i].card = order[i];
    }
    return true;
}

// Stable radix sort on the high word, eleven bits at a time, with the counts of
// every digit taken in one pass; a digit that is the same in every key costs no pass.
void sortByHighWord(std::unique_ptr<std::uint64_t[]>& keys, std::size_t n) {
    constexpr int bits = 11;
    constexpr std::size_t radix = std::size_t{1} << bits;
    constexpr int digits = 3;
    std::vector<std::uint32_t> count(digits * radix);
    for (std::size_t i = 0; i < n; ++i) {
        const auto h = static_cast<std::uint32_t>(keys[i] >> 32);
        ++count[h & (radix - 1)];
        ++count[radix + (h >> bits & (radix - 1))];
        ++count[2 * radix + (h >> 2 * bits)];
    }
    std::unique_ptr<std::uint64_t[]> other;
    for (int d = 0; d < digits; ++d) {
        std::uint32_t* c = &count[static_cast<std::size_t>(d) * radix];
        const int shift = 32 + d * bits;
        if (n == 0 || c[(keys[0] >> shift) & (radix - 1)] == n) continue;
        if (!other) other = scratch<std::uint64_t>(n);
        std::uint32_t start = 0;
        for (std::size_t b = 0; b < radix; ++b) start += std::exchange(c[b], start);
        for (std::size_t i = 0; i < n; ++i) other[c[(keys[i] >> shift) & (radix - 1)]++] = keys[i];
        keys.swap(other);
    }
}

// Sets the list position of the entries in the given ranges (at least two), through
// a table of their cards; each stands once, the same card twice was refused before.
void findPositions(const std::vector<Card*>& cards, std::vector<Entry>& sorted,
                   const std::vector<std::pair<std::size_t, std::size_t>>& ranges) {
    std::size_t members = 0;
    for (const auto& [from, to] : ranges) members += to - from;
    const std::size_t size = std::bit_ceil(2 * members);
    const int shift = 64 - std::countr_zero(size);
    auto slotOf = [&](const Card* c) {
        const auto h = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(c)) * 0x9e3779b97f4a7c15u;
        return static_cast<std::size_t>(h >> shift);
    };
    std::vector<std::pair<const Card*, std::uint32_t>> table(size, {nullptr, 0});
    for (const auto& [from, to] : ranges) {
        for (std::size_t i = from; i < to; ++i) {
            std::size_t s = slotOf(sorted[i].card);
            while (table[s].first != nullptr) s = (s + 1) & (size - 1);
            table[s] = {sorted[i].card, static_cast<std::uint32_t>(i)};
        }
    }
    for (std::size_t p = 0; p < cards.size(); ++p) {
        for (std::size_t s = slotOf(cards[p]); table[s].first != nullptr; s = (s + 1) & (size - 1)) {
            if (table[s].first == cards[p]) {
                sorted[table[s].second].position = static_cast<std::uint32_t>(p);
                break;
            }
        }
    }
}

// The sorted order of the cards (given in list order), renumbering as the tree does;
// false, with nothing changed, when a card is too long to sort. One instance per
// key, so that the comparisons fold to the key's own chain.
template <SortKey key>
bool sortedOrder(const std::vector<Card*>& cards, std::vector<Entry>& sorted, std::int32_t& nextCardId,
                 Messages& messages) {
    const std::size_t n = cards.size();
    sizeFresh(sorted, n);
    std::vector<std::int32_t> ids;  // of the sorted cards, as they were
    sizeFresh(ids, n);
    if constexpr (key == SortKey::id) {
        // Numbers alone: number and position packed in one word, sorted on the number,
        // which keeps equal numbers in list order without touching the cards again.
        auto packed = scratch<std::uint64_t>(n);
        std::uint32_t least = UINT32_MAX;
        std::uint32_t most = 0;
        for (std::size_t i = 0; i < n; ++i) {
            // The cards may lie anywhere; both lines of one a few places on are asked for.
            if (i + 12 < n) {
                __builtin_prefetch(cards[i + 12]);
                __builtin_prefetch(reinterpret_cast<const char*>(cards[i + 12]) + sizeof(Card) - 1);
            }
            if (!isValidCard(cards[i])) return false;
            const std::uint32_t number = static_cast<std::uint32_t>(cards[i]->id) ^ 0x80000000u;
            least = std::min(least, number);
            most = std::max(most, number);
            packed[i] = (std::uint64_t{number} << 32) | i;
        }
        auto numberOf = [](std::uint64_t word) {
            return static_cast<std::int32_t>(static_cast<std::uint32_t>(word >> 32) ^ 0x80000000u);
        };
        if (most - least < 2 * n) {
            // Numbers close together, as in a list read from a file: counted, then
            // each card put in its place in one pass.
            std::vector<std::uint32_t> start;
            sizeFresh(start, std::size_t{most - least} + 2, 0u);
            for (std::size_t i = 0; i < n; ++i) ++start[(packed[i] >> 32) - least + 1];
            for (std::size_t v = 1; v < start.size(); ++v) start[v] += start[v - 1];
            for (std::size_t i = 0; i < n; ++i) {
                const std::uint32_t at = start[(packed[i] >> 32) - least]++;
                sorted[at] = {cards[i], static_cast<std::uint32_t>(i)};
                ids[at] = numberOf(packed[i]);
            }
        } else {
            sortByHighWord(packed, n);
            for (std::size_t i = 0; i < n; ++i) {
                const auto position = static_cast<std::uint32_t>(packed[i]);
                sorted[i] = {cards[position], position};
                ids[i] = numberOf(packed[i]);
            }
        }
    } else {
        // The card references alone, as small as they can be; list positions are
        // needed only where cards renumber, and found there afterwards.
        for (std::size_t i = 0; i < n; ++i)
            if (!isValidCard(cards[i])) return false;
        std::vector<Card*> order = cards;
        std::stable_sort(order.begin(), order.end(), [](const Card* a, const Card* b) {
            if (const int c = comparePrefix(*a, *b, key); c != 0) return c < 0;
            return a->id < b->id;
        });
        for (std::size_t i = 0; i < n; ++i) {
            sorted[i] = {order[i], 0};
            ids[i] = order[i]->id;
        }
    }

    // Runs of cards equal in the whole chain, numbers included: only they renumber.
    // Within a run the cards stand in list order.
    std::vector<std::pair<std::size_t, std::size_t>> runs;
    for (std::size_t b = 0; b < n;) {
        std::size_t e = b + 1;
        while (e < n && ids[e] == ids[b] && sameClass(sorted[b].card, sorted[e].card, key)) ++e;
        if (e - b > 1) runs.emplace_back(b, e);
        b = e;
    }
    if (runs.empty()) return true;

    // The same card twice would be compared with itself in the tree. It can only
    // stand twice within one run. A short run compares its references, which leaves
    // the cards untouched; a long one marks its cards and looks for a mark. Only
    // the first card of a run gets its number back here: every later one is
    // renumbered below, by the tree's rule.
    constexpr std::size_t shortRun = 4;
    for (const auto& [b, e] : runs) {
        if (e - b <= shortRun) {
            for (std::size_t i = b + 1; i < e; ++i)
                for (std::size_t j = b; j < i; ++j)
                    if (sorted[i].card == sorted[j].card) fatalError(messages, sameCardTwiceText);
            continue;
        }
        for (std::size_t i = b; i < e; ++i) {
            if (sorted[i].card->id != ids[b]) fatalError(messages, sameCardTwiceText);
            sorted[i].card->id = ~ids[b];
        }
        sorted[b].card->id = ids[b];
    }

    // The later cards of a run collide with its first one, in list order, and go
    // into its left subtree with a new number. As long as the counter has not
    // wrapped, that number is above every earlier new number there. It lands
    // directly before the first card of its run, meeting no card on the way,
    // when it is also above every number of the class below the one it replaces,
    // or when the class's numbers never fall in list order: then the left subtree
    // of a run's first card holds only that run's earlier cards. No search meets a
    // card renumbered so: its number is above the bounds it lies in, or lies
    // between two neighbouring numbers of the class, or no later search of its
    // class comes into that subtree.
    // The classes (cards equal but for their numbers) that hold runs, by entries.
    std::vector<std::pair<std::size_t, std::size_t>> runClasses;
    std::vector<std::uint32_t> runClass(runs.size());
    for (std::size_t r = 0; r < runs.size(); ++r) {
        const auto [b, e] = runs[r];
        if (runClasses.empty() || b >= runClasses.back().second) {
            std::size_t from = b;
            while (from > 0 && sameClass(sorted[from - 1].card, sorted[b].card, key)) --from;
            std::size_t to = e;
            while (to < n && sameClass(sorted[b].card, sorted[to].card, key)) ++to;
            runClasses.emplace_back(from, to);
        }
        runClass[r] = static_cast<std::uint32_t>(runClasses.size() - 1);
    }
    if constexpr (key != SortKey::id) findPositions(cards, sorted, runClasses);

    constexpr std::uint32_t notRenumbered = 0xffffffffu;
    std::vector<std::uint32_t> runOf;
    sizeFresh(runOf, n, notRenumbered);
    std::vector<std::int64_t> numberBelow(runs.size());  // INT64_MIN where any number does
    std::vector<bool> rising(runClasses.size());  // the class in list order is sorted by number
    for (std::size_t c = 0; c < runClasses.size(); ++c) {
        const auto [from, to] = runClasses[c];
        bool up = true;
        for (std::size_t i = from + 1; i < to && up; ++i) up = sorted[i - 1].position < sorted[i].position;
        rising[c] = up;
    }
    for (std::size_t r = 0; r < runs.size(); ++r) {
        const auto [b, e] = runs[r];
        numberBelow[r] = rising[runClass[r]] || b == runClasses[runClass[r]].first ? INT64_MIN : ids[b - 1];
        for (std::size_t i = b + 1; i < e; ++i) runOf[sorted[i].position] = static_cast<std::uint32_t>(r);
    }
    std::int32_t next = nextCardId;
    bool wrapped = false;
    bool newAboveOld = true;
    for (std::size_t p = 0; p < n && newAboveOld; ++p) {
        if (runOf[p] == notRenumbered) continue;
        newAboveOld = !wrapped && next > numberBelow[runOf[p]];
        if (next == INT32_MAX) wrapped = true;
        next = nextNumber(next);
    }
    if (newAboveOld) {
        for (std::size_t p = 0; p < n; ++p) {
            if (runOf[p] == notRenumbered) continue;
            cards[p]->id = nextCardId;
            nextCardId = nextNumber(nextCardId);
        }
        for (const auto& [b, e] : runs)
            std::rotate(sorted.begin() + static_cast<std::ptrdiff_t>(b),
                        sorted.begin() + static_cast<std::ptrdiff_t>(b + 1),
                        sorted.begin() + static_cast<std::ptrdiff_t>(e));
        return true;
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
    const Arrivals arrived = arrivalsOf(sorted, ids, classHasDuplicates, classBegin);
    // Without the tree where the counter does not wrap, the leaner pass first.
    if (!settleSimply(cards, sorted, ids, arrived, nextCardId) &&
        !settleBySet(cards, sorted, ids, arrived, nextCardId))
        replayTree(cards, sorted, ids, arrived, nextCardId);
    return true;
}

bool sortedFor(const std::vector<Card*>& cards, SortKey key, std::vector<Entry>& sorted,
               std::int32_t& nextCardId, Messages& messages) {
    switch (key) {
        case SortKey::question:
            return sortedOrder<SortKey::question>(cards, sorted, nextCardId, messages);
        case SortKey::answer:
            return sortedOrder<SortKey::answer>(cards, sorted, nextCardId, messages);
        case SortKey::level:
            return sortedOrder<SortKey::level>(cards, sorted, nextCardId, messages);
        case SortKey::lesson:
            return sortedOrder<SortKey::lesson>(cards, sorted, nextCardId, messages);
        case SortKey::id:
            break;
    }
    return sortedOrder<SortKey::id>(cards, sorted, nextCardId, messages);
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
        std::vector<Entry> sorted;
        if (!sortedFor(cards, key, sorted, store.nextCardId, messages)) {
            errorBox(messages, tooLongText);
            return false;
        }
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
