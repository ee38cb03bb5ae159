// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/sort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "base/texts.h"
#include "support/fakes.h"

namespace glossik {
namespace {

using testing::FakeMessages;
using testing::ProgramExit;

struct Row {
    std::string question;
    std::string answer;
    std::string lesson = "-";
    std::int32_t level = 0;
    std::int32_t id = 0;
};

// Builds the cards into allCards in the given order; lastAskedAt tags each card
// with its index so that two stores built from the same rows can be compared.
void build(CardStore& store, const std::vector<Row>& rows, std::int32_t nextCardId) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Row& s = rows[i];
        Card* c = store.addNewCard(store.allCards, s.question, s.answer, s.lesson, "-");
        c->level = s.level;
        c->id = s.id;
        c->lastAskedAt = static_cast<std::int32_t>(i);
    }
    store.nextCardId = nextCardId;
}

// (tag, id) of the cards in list order.
std::vector<std::pair<int, int>> tagsAndIds(const CardList& list) {
    std::vector<std::pair<int, int>> out;
    for (const Card* c : list.cards()) out.emplace_back(c->lastAskedAt, c->id);
    return out;
}

// The plain unbalanced tree, as simple as it gets: insert in list order with
// compareCards, read back in order.
struct Node {
    Card* card;
    std::unique_ptr<Node> before;
    std::unique_ptr<Node> after;
};

void walk(const Node* node, std::vector<Card*>& out) {
    if (node == nullptr) return;
    walk(node->before.get(), out);
    out.push_back(node->card);
    walk(node->after.get(), out);
}

void referenceSort(CardStore& store, SortKey key) {
    std::unique_ptr<Node> root;
    for (Card* c : store.allCards.cards()) {
        std::unique_ptr<Node>* at = &root;
        while (*at)
            at = compareCards(*c, *(*at)->card, key, store.nextCardId) < 0 ? &(*at)->before
                                                                           : &(*at)->after;
        *at = std::make_unique<Node>(Node{c, nullptr, nullptr});
    }
    std::vector<Card*> out;
    walk(root.get(), out);
    store.allCards.clearList();
    for (Card* c : out) store.allCards.addCard(c);
}

// Sorts the same list with sortCards and with the reference; both must agree on
// order, numbers and counter.
void expectSameAsTree(const std::vector<Row>& rows, std::int32_t next, SortKey key,
                      const std::string& what) {
    CardStore fast;
    CardStore tree;
    build(fast, rows, next);
    build(tree, rows, next);
    FakeMessages messages;
    sortCards(fast, fast.allCards, key, messages);
    referenceSort(tree, key);
    ASSERT_TRUE(messages.boxes.empty()) << what;
    ASSERT_EQ(tagsAndIds(fast.allCards), tagsAndIds(tree.allCards))
        << what << " key " << static_cast<int>(key);
    ASSERT_EQ(fast.nextCardId, tree.nextCardId) << what;
}

constexpr SortKey allKeys[] = {SortKey::question, SortKey::answer, SortKey::level, SortKey::lesson,
                               SortKey::id};

std::vector<Row> randomRows(std::mt19937& rng, int n, std::int32_t next) {
    static const std::vector<std::string> questions = {"a", "b", "ab", "B", "\xe4", ""};
    static const std::vector<std::string> answers = {"0", "1", "1 ", "\xff"};
    static const std::vector<std::string> lessons = {"L1", "L2", "-", ""};
    static const std::vector<std::int32_t> levels = {INT_MIN, -1, 0, 1, 3, INT_MAX};
    // Few distinct texts so classes get large; sometimes just one of each.
    const int variety = std::uniform_int_distribution<int>(1, 4)(rng);
    auto pick = [&](const auto& from) {
        const int limit = std::min<int>(variety, static_cast<int>(from.size()));
        return from[static_cast<std::size_t>(
            std::uniform_int_distribution<int>(0, limit - 1)(rng))];
    };
    const int idMode = std::uniform_int_distribution<int>(0, 3)(rng);
    std::vector<Row> rows;
    for (int i = 0; i < n; ++i) {
        Row s{pick(questions), pick(answers), pick(lessons), pick(levels)};
        switch (idMode) {
            case 0:  // small numbers, below the counter or around it
                s.id = std::uniform_int_distribution<int>(0, 8)(rng);
                break;
            case 1:  // around and above the counter, where new numbers meet old ones
                s.id = static_cast<std::int32_t>(
                    static_cast<std::uint32_t>(next) +
                    std::uniform_int_distribution<unsigned>(0, 6)(rng) - 2u);
                break;
            case 2:  // extremes mixed in
                s.id = std::vector<std::int32_t>{INT_MIN, -1, 0, 3, next, INT_MAX}
                    [std::uniform_int_distribution<std::size_t>(0, 5)(rng)];
                break;
            default:
                s.id = std::uniform_int_distribution<int>(0, n * 2)(rng);
        }
        rows.push_back(s);
    }
    return rows;
}

TEST(SortAgainstTree, RandomListsGiveTheTreeOrderAndNumbers) {
    static const std::vector<std::int32_t> counters = {0, 3, 5, 12, 40, INT_MAX - 3, INT_MIN};
    for (unsigned seed = 0; seed < 3000; ++seed) {
        std::mt19937 rng(seed);
        const int n = seed % 10 == 0 ? 300 : std::uniform_int_distribution<int>(1, 40)(rng);
        const std::int32_t next = counters[seed % counters.size()];
        const std::vector<Row> rows = randomRows(rng, n, next);
        const SortKey key = allKeys[seed % 5];
        expectSameAsTree(rows, next, key, "seed " + std::to_string(seed));
    }
}

TEST(SortAgainstTree, SortedAndReversedInputs) {
    // Already ordered input makes the tree a chain; the result must not change.
    for (unsigned seed = 0; seed < 200; ++seed) {
        std::mt19937 rng(seed);
        const std::int32_t next = static_cast<std::int32_t>(seed % 20);
        std::vector<Row> rows = randomRows(rng, 120, next);
        const SortKey key = allKeys[seed % 5];
        CardStore once;
        build(once, rows, next);
        FakeMessages messages;
        sortCards(once, once.allCards, key, messages);
        std::vector<Row> sorted;
        for (const Card* c : once.allCards.cards())
            sorted.push_back({std::string(c->question.view()), std::string(c->answer.view()),
                              std::string(c->lesson.view()), c->level, c->id});
        expectSameAsTree(sorted, once.nextCardId, key, "sorted seed " + std::to_string(seed));
        // With the numbers as they were before the sort, so duplicates remain.
        for (std::size_t i = 0; i < sorted.size(); ++i)
            sorted[i].id =
                rows[static_cast<std::size_t>(once.allCards.cards()[i]->lastAskedAt)].id;
        expectSameAsTree(sorted, next, key, "sorted, old numbers, seed " + std::to_string(seed));
        std::reverse(sorted.begin(), sorted.end());
        expectSameAsTree(sorted, next, key, "reversed seed " + std::to_string(seed));
    }
}

TEST(SortAgainstTree, InputsThatRenumberMany) {
    // The shapes that grow long inner paths in the tree: one number throughout,
    // a list saved after a sort that renumbered, numbers descending in pairs.
    const int n = 1500;
    std::mt19937 rng(7);
    std::vector<Row> random = randomRows(rng, n, n);
    for (Row& r : random) r.id = std::uniform_int_distribution<int>(0, 2 * n)(rng);
    auto oneNumber = [&](std::int32_t id) {
        std::vector<Row> rows(static_cast<std::size_t>(n), Row{"q", "a"});
        for (Row& r : rows) r.id = id;
        return rows;
    };
    auto descendingPairs = [&] {
        std::vector<Row> rows;
        for (int i = 0; i < n; ++i) rows.push_back({"q", "a", "-", 0, (n - 1 - i) / 2});
        return rows;
    };
    auto savedAfterSort = [&](SortKey key) {
        CardStore store;
        build(store, random, n);
        FakeMessages messages;
        sortCards(store, store.allCards, key, messages);
        std::vector<Row> rows;
        for (const Card* c : store.allCards.cards())
            rows.push_back({std::string(c->question.view()), std::string(c->answer.view()),
                            std::string(c->lesson.view()), c->level, c->id});
        return rows;  // read back, the counter is the number of cards
    };
    struct Input {
        std::string name;
        std::vector<Row> rows;
        std::int32_t next;
    };
    for (SortKey key : allKeys) {
        const std::vector<Input> inputs = {
            {"one number above the counter", oneNumber(n / 2), 0},
            {"one number below the counter", oneNumber(3), n},
            {"one number, counter about to wrap", oneNumber(5), INT_MAX - n / 3},
            {"one number at the top, counter about to wrap", oneNumber(INT_MAX), INT_MAX - 20},
            {"saved after a sort", savedAfterSort(key), n},
            {"saved after a sort by number", savedAfterSort(SortKey::id), n},
            {"descending pairs, low counter", descendingPairs(), 0},
            {"descending pairs, counter amid them", descendingPairs(), n / 4},
            {"descending pairs, counter about to wrap", descendingPairs(), INT_MAX - n / 2},
            {"random numbers", random, n},
        };
        for (const Input& in : inputs) {
            expectSameAsTree(in.rows, in.next, key, in.name);
            std::vector<Row> reversed(in.rows.rbegin(), in.rows.rend());
            expectSameAsTree(reversed, in.next, key, in.name + ", reversed");
        }
    }
}

TEST(SortAgainstTree, NewNumbersJustAboveOrBelowTheNextLowerNumber) {
    // A repeated number (20) over the next lower number of its class (u): a new
    // number above u passes every card below the run, one at or below u can meet
    // u's card or others. Counters on both sides of u, of 20 and of the wrap, and
    // two classes for the keys that have them.
    for (SortKey key : allKeys) {
        for (const std::int32_t u : {10, 19}) {
            const std::vector<std::int32_t> numbers = {20, u, 20, 20, 3, 20, 30, u, 20, 31, 20, 3, 20};
            std::vector<Row> rows;
            for (std::size_t i = 0; i < numbers.size(); ++i)
                rows.push_back({i % 3 == 0 ? "b" : "a", "x", "-", 0, numbers[i]});
            for (const std::int32_t next : {u - 1, u, u + 1, 19, 20, 21, 25, 29, 30, INT_MAX - 2}) {
                const std::string what = "u " + std::to_string(u) + ", counter " + std::to_string(next);
                expectSameAsTree(rows, next, key, what);
                std::vector<Row> oneClass = rows;
                for (Row& r : oneClass) r.question = "a";
                expectSameAsTree(oneClass, next, key, what + ", one class");
                std::vector<Row> reversed(rows.rbegin(), rows.rend());
                expectSameAsTree(reversed, next, key, what + ", reversed");
            }
        }
    }
}

TEST(SortAgainstTree, NumbersRisingInListOrderAndNearly) {
    // Numbers that never fall in list order put every renumbered card right before
    // the first card of its run, whatever the counter; one fall anywhere in a
    // class, or a wrap of the counter, and new numbers can meet older cards.
    const std::vector<std::int32_t> rising = {1, 1, 2, 4, 4, 4, 5, 7, 7, 9, 9, 12, 12, 12};
    auto rowsOf = [](const std::vector<std::int32_t>& numbers) {
        std::vector<Row> rows;
        for (std::size_t i = 0; i < numbers.size(); ++i)
            rows.push_back({i % 2 == 0 ? "a" : "b", "x", "-", 0, numbers[i]});
        return rows;
    };
    std::vector<std::vector<std::int32_t>> lists = {rising};
    for (std::size_t i = 0; i + 1 < rising.size(); ++i) {
        if (rising[i] == rising[i + 1]) continue;
        std::vector<std::int32_t> fall = rising;
        std::swap(fall[i], fall[i + 1]);
        lists.push_back(fall);
        if (i + 2 < rising.size()) {  // the same fall within one class of two
            fall = rising;
            std::swap(fall[i], fall[i + 2]);
            lists.push_back(fall);
        }
    }
    for (SortKey key : allKeys)
        for (const auto& numbers : lists)
            for (const std::int32_t next : {0, 1, 3, 4, 5, 8, 9, 10, 13, INT_MAX - 3, INT_MAX}) {
                std::string what = "counter " + std::to_string(next) + ", numbers";
                for (const std::int32_t v : numbers) what += " " + std::to_string(v);
                expectSameAsTree(rowsOf(numbers), next, key, what);
            }
}

TEST(SortAgainstTree, FallingNumbersThatMeetNewOnes) {
    // Numbers falling in list order, repeated, with the counter below them: new
    // numbers first fall between the old ones, then the old ones meet them. Near
    // misses: a number that rises once, an old number waiting between a new number
    // and the number it replaces, the counter reaching the wrap (also with numbers
    // at the top), a second class.
    auto falling = [](int values, int repeat) {
        std::vector<std::int32_t> numbers;
        for (int v = values - 1; v >= 0; --v)
            for (int r = 0; r < repeat; ++r) numbers.push_back(3 * v / 2);
        return numbers;
    };
    std::vector<std::vector<std::int32_t>> lists = {falling(12, 2), falling(9, 3), falling(16, 2)};
    const std::vector<std::int32_t> pairs = falling(12, 2);
    for (std::size_t i = 1; i < pairs.size(); i += 5) {
        std::vector<std::int32_t> rise = pairs;
        std::swap(rise[i - 1], rise[i + 1 < rise.size() ? i + 1 : i]);
        lists.push_back(rise);
        std::vector<std::int32_t> early = pairs;
        early.insert(early.begin() + static_cast<std::ptrdiff_t>(i), pairs[pairs.size() - 1 - i]);
        lists.push_back(early);
    }
    for (std::size_t i = 0, count = lists.size(); i < count; ++i) {  // the same at the top end
        std::vector<std::int32_t> top = lists[i];
        const std::int32_t shift = INT_MAX - *std::max_element(top.begin(), top.end());
        for (std::int32_t& v : top) v += shift;
        lists.push_back(top);
    }
    for (SortKey key : allKeys)
        for (const auto& numbers : lists)
            for (const std::int32_t next : {0, 1, 2, 5, 8, 13, 17, INT_MAX - 9, INT_MAX - 4, INT_MAX})
                for (const bool twoClasses : {false, true}) {
                    std::vector<Row> rows;
                    for (std::size_t i = 0; i < numbers.size(); ++i)
                        rows.push_back({twoClasses && i % 3 == 1 ? "b" : "a", "x", "-", 0, numbers[i]});
                    std::string what = "counter " + std::to_string(next) + ", numbers";
                    for (const std::int32_t v : numbers) what += " " + std::to_string(v);
                    expectSameAsTree(rows, next, key, what + (twoClasses ? ", two classes" : ""));
                }
}

struct EdgeCase {
    const char* name;
    SortKey key;
    std::vector<Row> rows;
    std::int32_t next;
    std::vector<std::pair<int, int>> expected;  // (index in rows, final number)
    std::int32_t expectedNext;
};

TEST(SortCards, EdgeCases) {
    const std::vector<EdgeCase> cases = {
        {"equal questions go by answer",
         SortKey::question,
         {{"b", "2", "-", 0, 0}, {"a", "1", "-", 0, 1}, {"a", "0", "-", 0, 2}},
         3,
         {{2, 2}, {1, 1}, {0, 0}},
         3},
        {"equal cards at one level go by number",
         SortKey::level,
         {{"q", "a", "-", 3, 8}, {"q", "a", "-", 3, 4}},
         9,
         {{1, 4}, {0, 8}},
         9},
        {"level, then question",
         SortKey::level,
         {{"b", "x", "-", 1, 0},
          {"c", "x", "-", 0, 1},
          {"a", "x", "-", 1, 2},
          {"a", "x", "-", 0, 3}},
         4,
         {{3, 3}, {1, 1}, {2, 2}, {0, 0}},
         4},
        {"extreme levels do not overflow",
         SortKey::level,
         {{"a", "x", "-", INT_MAX, 0}, {"a", "x", "-", INT_MIN, 1}, {"a", "x", "-", -1, 2}},
         3,
         {{1, 1}, {2, 2}, {0, 0}},
         3},
        {"extreme numbers do not overflow",
         SortKey::id,
         {{"a", "x", "-", 0, INT_MAX}, {"a", "x", "-", 0, INT_MIN}, {"a", "x", "-", 0, 0}},
         3,
         {{1, INT_MIN}, {2, 0}, {0, INT_MAX}},
         3},
        {"bytes above 127 after ASCII",
         SortKey::question,
         {{"\xe4pfel", "x", "-", 0, 0}, {"zebra", "x", "-", 0, 1}, {"Zebra", "x", "-", 0, 2}},
         3,
         {{2, 2}, {1, 1}, {0, 0}},
         3},
        {"lesson, then question",
         SortKey::lesson,
         {{"b", "x", "L2", 0, 0}, {"a", "x", "L2", 0, 1}, {"z", "x", "L1", 0, 2}},
         3,
         {{2, 2}, {1, 1}, {0, 0}},
         3},
        {"duplicate number renumbered, stands before its twin",
         SortKey::id,
         {{"a", "x", "-", 0, 7},
          {"a", "x", "-", 0, 5},
          {"a", "x", "-", 0, 1},
          {"a", "x", "-", 0, 5}},
         12,
         {{2, 1}, {3, 12}, {1, 5}, {0, 7}},
         13},
        {"new number below the card its twin passed on the right stands just after that card",
         SortKey::id,
         {{"a", "x", "-", 0, 1}, {"a", "x", "-", 0, 5}, {"a", "x", "-", 0, 5}},
         0,
         {{0, 1}, {2, 0}, {1, 5}},
         1},
        {"new number meets an old one and moves on",
         SortKey::id,
         {{"a", "x", "-", 0, 3}, {"a", "x", "-", 0, 2}, {"a", "x", "-", 0, 3}},
         2,
         {{2, 3}, {1, 2}, {0, 3}},
         4},
    };
    for (const EdgeCase& c : cases) {
        CardStore store;
        build(store, c.rows, c.next);
        FakeMessages messages;
        sortCards(store, store.allCards, c.key, messages);
        EXPECT_TRUE(messages.boxes.empty()) << c.name;
        EXPECT_EQ(tagsAndIds(store.allCards), c.expected) << c.name;
        EXPECT_EQ(store.nextCardId, c.expectedNext) << c.name;
        expectSameAsTree(c.rows, c.next, c.key, c.name);
    }
}

TEST(SortCards, HolesCloseAndFlagsStay) {
    CardStore store;
    build(store, {{"d", "x"}, {"c", "x"}, {"b", "x"}, {"a", "x"}}, 0);
    for (int i = 0; i < 12; ++i) store.addNewCard(store.allCards, "z", "z", "-", "-")->id = 100 + i;
    for (int id = 100; id < 111; ++id) store.allCards.removeById(id);
    store.allCards.removeById(0);
    store.knownCards.addCard(store.allCards.cardAt(1));
    store.knownCards.addCard(store.allCards.cardAt(2));
    store.setListModified(false);
    FakeMessages messages;
    sortCards(store, store.allCards, SortKey::question, messages);
    EXPECT_EQ(store.allCards.countCards(), 4);
    EXPECT_EQ(store.allCards.slotCount(), 10);
    std::vector<std::string> order;
    for (int p = 0; p < 4; ++p) order.emplace_back(store.allCards.slot(p)->question.view());
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "c", "z"}));
    EXPECT_TRUE(store.listModified());  // the new order is a change to save
    EXPECT_EQ(store.knownCards.cardAt(0)->question, "c");  // knownCards keeps its order
}

TEST(SortCards, EmptyOrTooLongShowsItsTextAndChangesNothing) {
    {
        CardStore store;
        FakeMessages messages;
        sortCards(store, store.allCards, SortKey::question, messages);
        EXPECT_EQ(messages.texts(), std::vector<std::string>{loadText(nothingToSortText)});
        EXPECT_EQ(store.allCards.countCards(), 0);
    }
    // A lesson cannot hold more than ten bytes, so only question and answer can be too long.
    for (const Row& tooLong : {Row{std::string(61, 'q'), "a"}, Row{"q", std::string(61, 'a')}}) {
        CardStore store;
        build(store, {{"b", "x", "-", 0, 4}, tooLong, {"a", "x", "-", 0, 4}}, 0);
        store.allCards.removeById(4);
        const auto before = tagsAndIds(store.allCards);
        store.setListModified(false);
        FakeMessages messages;
        sortCards(store, store.allCards, SortKey::id, messages);
        EXPECT_FALSE(store.listModified());
        ASSERT_EQ(messages.boxes.size(), 1u);
        EXPECT_EQ(messages.boxes[0].kind, BoxKind::error);
        EXPECT_EQ(messages.boxes[0].text, loadText(sortTooLongText));
        EXPECT_EQ(tagsAndIds(store.allCards), before);
        EXPECT_EQ(store.allCards.slot(0), nullptr);  // the hole stays too
        EXPECT_EQ(store.nextCardId, 0);
    }
    // Exactly at the limits is still sortable.
    CardStore store;
    build(store, {{std::string(60, 'q'), std::string(60, 'a'), std::string(10, 'l')}, {"a", "b"}},
          0);
    FakeMessages messages;
    sortCards(store, store.allCards, SortKey::question, messages);
    EXPECT_TRUE(messages.boxes.empty());
    EXPECT_EQ(store.allCards.cardAt(0)->question, "a");
}

TEST(SortCards, SameCardTwiceIsFatal) {
    // Alone with its copy, or amid other cards with the same number (a long run).
    for (const int twins : {0, 1, 3, 7}) {
        CardStore store;
        std::vector<Row> rows = {{"a", "x"}, {"b", "y"}};
        for (int i = 0; i < twins; ++i) rows.push_back({"a", "x"});
        build(store, rows, 2);
        store.allCards.addCard(store.allCards.cardAt(0));
        FakeMessages messages;
        try {
            sortCards(store, store.allCards, SortKey::lesson, messages);
            ADD_FAILURE() << "sorting went on, twins " << twins;
        } catch (const ProgramExit& e) {
            EXPECT_EQ(e.status, 8);
        }
        EXPECT_EQ(messages.texts(), std::vector<std::string>{loadText(sortSameCardText)});
        EXPECT_EQ(store.allCards.countCards(), 3 + twins);
    }
}

TEST(CompareCards, ChainsAndRenumbering) {
    Card a;
    Card b;
    a.question.assign("x");
    b.question.assign("x");
    a.answer.assign("1");
    b.answer.assign("2");
    std::int32_t next = 50;
    EXPECT_LT(compareCards(a, b, SortKey::question, next), 0);
    EXPECT_GT(compareCards(b, a, SortKey::question, next), 0);
    a.level = INT_MAX;
    b.level = INT_MIN;
    EXPECT_GT(compareCards(a, b, SortKey::level, next), 0);
    EXPECT_LT(compareCards(b, a, SortKey::level, next), 0);
    a.lesson.assign("L1");
    b.lesson.assign("L1");
    EXPECT_LT(compareCards(a, b, SortKey::lesson, next), 0);  // falls to the question chain
    a.id = b.id = 9;
    EXPECT_LT(compareCards(a, b, SortKey::question, next), 0);  // answers differ
    EXPECT_EQ(a.id, 9);
    EXPECT_LT(compareCards(a, b, SortKey::id, next), 0);
    EXPECT_EQ(a.id, 50);
    EXPECT_EQ(next, 51);
    EXPECT_GT(compareCards(a, b, SortKey::id, next), 0);
    EXPECT_EQ(next, 51);
}

TEST(SortCards, LongSortedListsNeedNoDeepRecursion) {
    // The tree of an ordered list is as deep as the list is long.
    CardStore store;
    for (int i = 0; i < 200000; ++i) {
        char q[8];
        std::snprintf(q, sizeof q, "%06d", i);
        store.addNewCard(store.allCards, q, "a", "-", "-");
    }
    store.allCards.cardAt(7)->id = 3;  // one duplicate number
    FakeMessages messages;
    sortCards(store, store.allCards, SortKey::answer, messages);
    EXPECT_EQ(store.nextCardId, 200001);
    EXPECT_EQ(store.allCards.cardAt(3)->id, 200000);
    EXPECT_EQ(store.allCards.cardAt(3)->question, "000007");
    EXPECT_EQ(store.allCards.cardAt(4)->id, 3);
    for (SortKey key : allKeys) sortCards(store, store.allCards, key, messages);
    EXPECT_TRUE(messages.boxes.empty());
    EXPECT_EQ(store.allCards.cardAt(199999)->id, 200000);
    EXPECT_EQ(store.nextCardId, 200001);
    EXPECT_EQ(store.allCards.countCards(), 200000);
}

TEST(SortCards, OrderedNumbersWithDuplicatesAboveTheCounter) {
    // Numbers in order, each twice, and a counter at or below them: new numbers
    // meet old ones, so only the exact replay of the tree applies, on the input
    // that makes the tree a long path.
    auto specsFor = [](int n, bool descending) {
        std::vector<Row> rows;
        for (int i = 0; i < n; ++i) {
            const int v = descending ? (n - 1 - i) / 2 : i / 2;
            rows.push_back({"q", "a", "-", 0, v});
        }
        return rows;
    };
    for (bool descending : {false, true})
        expectSameAsTree(specsFor(300, descending), 0, SortKey::id, "ordered pairs");

    // Each second card meets its twin and takes the counter, which equals the
    // twin's number at that moment: the numbers stay, the counter ends at n/2.
    CardStore store;
    build(store, specsFor(100000, false), 0);
    FakeMessages messages;
    sortCards(store, store.allCards, SortKey::id, messages);
    EXPECT_TRUE(messages.boxes.empty());
    EXPECT_EQ(store.nextCardId, 50000);
    ASSERT_EQ(store.allCards.countCards(), 100000);
    EXPECT_EQ(store.allCards.cardAt(99998)->lastAskedAt, 99999);
    EXPECT_EQ(store.allCards.cardAt(99999)->lastAskedAt, 99998);
    EXPECT_EQ(store.allCards.cardAt(99999)->id, 49999);
}

}  // namespace
}  // namespace glossik
