// SPDX-License-Identifier: GPL-3.0-or-later
#include "exam/exam_variants.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>

#include "support/fakes.h"

namespace glossik {
namespace {

using namespace glossik::testing;

// Checks the table of examination variants and the rules for choosing cards: random picks that
// avoid the last three, the level-banded shuffle of the queue, and the distance at which an
// answered card is put back. The queue tests fill a CardStore, build a queue from allCards and
// read it back by its links. Random numbers come from a FakeRandom and are used up in the order of
// the draws, so the expected results can be worked out by hand or by the slow reference
// insertionOrder().
TEST(ExamVariants, EveryVariantHasItsTitleCommandAndButton) {
    struct Row {
        int command;
        const ExamVariant* variant;
        int title;
        int button;
    };
    const Row rows[] = {
        {cmd::orderExam, &OrderExam, 152, button::orderExam},
        {cmd::randomExam, &RandomExam, 157, button::randomExam},
        {cmd::systematicExam, &SystematicExam, 159, button::systematicExam},
        {cmd::wrongWordsExam, &WrongWordsExam, 153, button::wrongWordsExam},
        {cmd::knownWordsExam, &KnownWordsExam, 156, 0},
        {cmd::lessonOrderExam, &LessonOrderExam, 155, 0},
        {cmd::lessonRandomExam, &LessonRandomExam, 158, 0},
        {cmd::lessonSystematicExam, &LessonSystematicExam, 160, 0},
        {cmd::levelOrderExam, &LevelOrderExam, 154, 0},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(r.variant->command, r.command);
        EXPECT_EQ(r.variant->title, r.title);
        int button = 0;
        for (const auto& [command, b] : commandButtons)
            if (command == r.variant->command) button = b;
        EXPECT_EQ(button, r.button);
    }
    EXPECT_TRUE(KnownWordsExam.judgesKnownWords);
    EXPECT_FALSE(OrderExam.judgesKnownWords);
}

class RandomPickTest : public ::testing::Test {
protected:
    CardStore store;
    FakeMessages messages;
    RecentPicks recent;
};

TEST_F(RandomPickTest, FourCardsCycleThroughTheOneNotPickedLately) {
    listOf(store, store.allCards, {{"a", "1"}, {"b", "2"}, {"c", "3"}, {"d", "4"}});
    std::mt19937 rng(7);
    FakeRandom random;
    for (int i = 0; i < 40; ++i) random.push(static_cast<int>(rng() % 32768));
    std::vector<const Card*> picks;
    for (int i = 0; i < 40; ++i)
        picks.push_back(pickRandomCard(store.allCards, store.allCards, recent, random, messages));
    // Starts at 4, the first pick with four before it. With four cards and three barred the fourth
    // is forced, so the picks repeat with period four whatever numbers are drawn.
    for (std::size_t i = 4; i < picks.size(); ++i) {
        ASSERT_NE(picks[i], nullptr);
        // Not among the three before it, so it is the fourth card.
        EXPECT_NE(picks[i], picks[i - 1]);
        EXPECT_NE(picks[i], picks[i - 2]);
        EXPECT_NE(picks[i], picks[i - 3]);
        EXPECT_EQ(picks[i], picks[i - 4]) << i;
    }
    EXPECT_TRUE(messages.boxes.empty());
}

TEST_F(RandomPickTest, HolesNeverStopTheDrawAndLaterCardsCanBeDrawn) {
    auto made = listOf(store, store.allCards,
                       {{"a", "1"},
                        {"b", "2"},
                        {"c", "3"},
                        {"d", "4"},
                        {"e", "5"},
                        {"f", "6"},
                        {"g", "7"},
                        {"h", "8"},
                        {"i", "9"},
                        {"j", "10"},
                        {"k", "11"}});
    // Four cards left, the last one in the second block.
    for (int i : {0, 1, 2, 4, 5, 6, 8})
        store.allCards.removeById(made[static_cast<std::size_t>(i)]->id);
    FakeRandom random;  // counts 0, 1, 2, ...
    std::vector<const Card*> picks;
    for (int i = 0; i < 8; ++i)
        picks.push_back(pickRandomCard(store.allCards, store.allCards, recent, random, messages));
    // Cards 3, 7, 9 and 10 are left. Index 10 lies behind a first block full of holes, so a draw
    // limited to as many slots as there are cards would not reach it.
    EXPECT_NE(std::find(picks.begin(), picks.end(), made[10]), picks.end());
    for (std::size_t i = 0; i < picks.size(); ++i) {
        ASSERT_NE(picks[i], nullptr);
        for (std::size_t back = 1; back <= 3 && back <= i; ++back)
            EXPECT_NE(picks[i], picks[i - back]);
    }
}

TEST(RandomBelow, OneDrawWhereItReachesEveryIndexTwoBeyond) {
    struct Case {
        std::vector<int> numbers;
        std::size_t n;
        std::size_t index;
    };
    // A draw lies between 0 and 32767. One is enough up to n 32768: 5 taken modulo 4 is 1. Beyond
    // that two are joined as first * 32768 + second: 1 and 2 give 32770, 6 and 3391 give 196608 +
    // 3391 = 199999, the last index for 200000.
    const Case cases[] = {
        {{5}, 4, 1},
        {{32767}, 32768, 32767},
        {{1, 2}, 200000, 32770},
        {{6, 3391}, 200000, 199999},
    };
    for (const Case& c : cases) {
        FakeRandom random;
        for (int n : c.numbers) random.push(n);
        EXPECT_EQ(randomBelow(random, c.n), c.index) << c.n;
    }
}

TEST_F(RandomPickTest, EveryCardOfAListLongerThanOneDrawCanBeDrawn) {
    // More cards than the 32768 values of one draw, so index 32770 can only come from two joined
    // draws.
    for (int i = 0; i < 40'000; ++i) store.addNewCard(store.allCards, "q", "a", "-", "-");
    const std::vector<Card*> all = store.allCards.cards();
    FakeRandom random{1, 2};  // 1 * 32768 + 2
    EXPECT_EQ(pickRandomCard(store.allCards, store.allCards, recent, random, messages), all[32770]);
}

TEST_F(RandomPickTest, ThreeCardsOrFewerGiveText112AndNoCard) {
    listOf(store, store.allCards, {{"a", "1"}, {"b", "2"}, {"c", "3"}});
    FakeRandom random;
    EXPECT_EQ(pickRandomCard(store.allCards, store.allCards, recent, random, messages), nullptr);
    EXPECT_EQ(messages.texts(), std::vector<std::string>{"Too few words for a random examination"});
}

// The order exactly as first described: insert each node, taken from the last to
// the first, after the last placed node whose key is greater or equal.
std::vector<const Card*> insertionOrder(const std::vector<std::pair<const Card*, int>>& nodes) {
    std::vector<std::pair<const Card*, int>> placed;
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
        // Scans to the end, since at has to follow the last placed key that is not smaller. With
        // keys 2, 1, 2 the third node is placed first, the second after it, and the first between
        // them: equal keys end up with the later node ahead.
        std::size_t at = 0;
        for (std::size_t i = 0; i < placed.size(); ++i)
            if (placed[i].second >= it->second) at = i + 1;
        placed.insert(placed.begin() + static_cast<long>(at), *it);
    }
    std::vector<const Card*> out;
    for (const auto& p : placed) out.push_back(p.first);
    return out;
}

// Reads the queue front to back and checks its ends on the way: nothing before the first node, and
// last() on the node without a next. The queue must not be empty, as first() is dereferenced.
std::vector<const Card*> queueCards(const CardQueue& queue) {
    std::vector<const Card*> out;
    EXPECT_EQ(queue.first()->previous, nullptr);
    for (const QueueNode* n = queue.first(); n != nullptr; n = n->next) {
        out.push_back(n->card);
        if (n->next == nullptr) {
            EXPECT_EQ(queue.last(), n);
        }
    }
    return out;
}

TEST(ShuffleByLevel, KeysFollowTheLevelBands) {
    CardStore store;
    FakeMessages messages;
    listOf(store, store.allCards,
           {{"a", "1", "-", 0},
            {"b", "2", "-", 1},
            {"c", "3", "-", 4},
            {"d", "4", "-", 7},
            {"e", "5", "-", -1}});
    auto queue = buildQueue(store.allCards, messages);
    // One number per node in queue order. With a maximum level of 5 a band is 32767 / 5 = 6553
    // wide, and each number is divided by 5 before it is taken off, so 5 and 9 both take off 1 and
    // 100 takes off 20.
    FakeRandom random{32767, 0, 5, 9, 100};
    shuffleByLevel(*queue, random, 5);
    std::map<std::string, int> keys;
    for (const QueueNode* n = queue->first(); n != nullptr; n = n->next)
        keys[std::string(n->card->question.view())] = n->shuffleKey;
    EXPECT_EQ(keys["a"], 32767 - 6553);          // r 32767: the bottom of level 0's band
    EXPECT_EQ(keys["b"], 32767 - 6553);          // level 1, r 0: its top, where the bands meet
    EXPECT_EQ(keys["c"], 32767 - 4 * 6553 - 1);  // r 5
    EXPECT_EQ(keys["d"], 32767 - 7 * 6553 - 1);  // above MAXLEVEL: below zero
    EXPECT_EQ(keys["e"], 32767 + 6553 - 20);     // a negative level comes first
    // Equal keys: the later node first.
    std::string order;
    for (const Card* c : queueCards(*queue)) order += std::string(c->question.view());
    // From the highest key down: e 39300, then b and a both at 26214 with the later b first, c
    // 6554, d -13105.
    EXPECT_EQ(order, "ebacd");
}

TEST(ShuffleByLevel, SameOrderAsTheInsertionRuleOnManyCards) {
    for (int maxLevel : {5, 1, 0, -3, 100}) {
        CardStore store;
        FakeMessages messages;
        std::mt19937 rng(static_cast<unsigned>(maxLevel + 10));
        for (int i = 0; i < 300; ++i) {
            Card* c = store.addNewCard(store.allCards, "q", "a", "-", "-");
            c->level = static_cast<int>(rng() % 7);
        }
        // A few holes, and coarse random numbers so that keys collide often.
        for (int id : {3, 50, 51, 299}) store.allCards.removeById(id);
        auto queue = buildQueue(store.allCards, messages);
        FakeRandom random;
        std::vector<int> draws;
        for (int i = 0; i < 300; ++i) {
            draws.push_back(static_cast<int>(rng() % 4) * 1000);
            random.push(draws.back());
        }
        shuffleByLevel(*queue, random, maxLevel);
        // A maxLevel below 1 counts as 1, which keeps the division defined for the cases 0 and -3.
        const std::int64_t d = std::max(maxLevel, 1);
        std::vector<std::pair<const Card*, int>> expected;
        std::size_t i = 0;
        // forEach has to visit the cards in the order the queue holds them, because draws[i++]
        // pairs the nth card with the nth number; the numbers left over for the removed cards stay
        // unused.
        store.allCards.forEach([&](Card& c) {
            expected.emplace_back(&c,
                                  static_cast<int>(32767 - (32767 / d) * c.level - draws[i++] / d));
        });
        EXPECT_EQ(queueCards(*queue), insertionOrder(expected)) << maxLevel;
    }
}

TEST(RequeueDistance, WorkedExampleWithThirty) {
    struct Row {
        const char* what;
        int lastWrongAt, lastAskedAt, wrongCount, answerCount, n;
    };
    // n is the place counted from 1 in a queue of 30. A card just answered wrong returns at 5, 10
    // or 6, depending on its earlier answers; one never wrong goes further back the later its
    // question, from 12 to 30; one wrong earlier gets 12. The last row has equal question numbers,
    // but both are 0, so it gets 12 as well.
    const Row rows[] = {
        {"wrong at its first answer", 1, 1, 1, 1, 5},
        {"right once, then wrong", 2, 2, 1, 2, 10},
        {"right twice, then wrong", 3, 3, 1, 3, 6},
        {"never wrong, right at question 1", 0, 1, 0, 1, 12},
        {"never wrong, right at question 2", 0, 2, 0, 1, 12},
        {"never wrong, right at question 3", 0, 3, 0, 1, 18},
        {"never wrong, right at question 4", 0, 4, 0, 2, 24},
        {"never wrong, right at question 5", 0, 5, 0, 2, 24},
        {"never wrong, right at question 6", 0, 6, 0, 3, 30},
        {"never wrong, right at question 7", 0, 7, 0, 3, 30},
        {"right one question after its last wrong", 4, 5, 1, 3, 12},
        {"right two questions after its last wrong", 4, 6, 1, 3, 12},
        {"last wrong later than last asked", 9, 5, 1, 3, 12},
        {"wrong at question 0 counts as not just wrong", 0, 0, 1, 1, 12},
    };
    for (const Row& r : rows) {
        Card card;
        card.lastWrongAt = r.lastWrongAt;
        card.lastAskedAt = r.lastAskedAt;
        card.wrongCount = r.wrongCount;
        card.answerCount = r.answerCount;
        EXPECT_EQ(requeueDistance(card, 30), r.n) << r.what;
    }
}

TEST(RequeueCard, MovesTheFirstCardToItsDistanceAndRefusesShortQueues) {
    CardStore store;
    FakeMessages messages;
    for (int i = 0; i < 30; ++i) store.addNewCard(store.allCards, std::to_string(i), "a", "-", "-");
    auto queue = buildQueue(store.allCards, messages);
    Card* answered = queue->first()->card;
    // The same values as in the first row of the worked example, wrong at its first answer, so the
    // distance is 5.
    answered->lastWrongAt = answered->lastAskedAt = 1;
    answered->wrongCount = answered->answerCount = 1;
    requeueCard(*queue, messages);
    const auto cards = queueCards(*queue);
    EXPECT_EQ(cards.size(), 30u);
    EXPECT_EQ(cards[4], answered);  // four others before it

    CardStore small;
    for (int i = 0; i < 10; ++i) small.addNewCard(small.allCards, "q", "a", "-", "-");
    auto shortQueue = buildQueue(small.allCards, messages);
    const Card* front = shortQueue->first()->card;
    // Ten cards are still too few: a message appears and the front card keeps its place.
    requeueCard(*shortQueue, messages);
    EXPECT_EQ(shortQueue->first()->card, front);
    EXPECT_EQ(messages.boxes.back().text.rfind("The systematic examination has been written", 0),
              0u);
}

}  // namespace
}  // namespace glossik
