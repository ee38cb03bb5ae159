// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/card_queue.h"

#include <gtest/gtest.h>

#include <string>

#include "support/fakes.h"

namespace glossik {
namespace {

using testing::FakeMessages;
using testing::listOf;
using testing::ProgramExit;

// The questions front to back, after checking that every next/previous pair agrees.
std::string order(const QueueNode* first) {
    std::string out;
    // first must not be null, because its previous is read before the loop tests anything. A
    // broken back link fails the expectation but the string is still built, so both faults show at
    // once.
    EXPECT_EQ(first->previous, nullptr);
    for (const QueueNode* n = first; n != nullptr; n = n->next) {
        if (n->next != nullptr) {
            EXPECT_EQ(n->next->previous, n);
        }
        out += std::string(n->card->question.view());
    }
    return out;
}

class CardQueueTest : public ::testing::Test {
protected:
    CardStore store;
    FakeMessages messages;
    void fillPqrs() {
        listOf(store, store.allCards, {{"P", "p"}, {"Q", "q"}, {"R", "r"}, {"S", "s"}});
    }
};

TEST_F(CardQueueTest, BuildSkipsHolesAndKeepsListOrder) {
    auto made =
        listOf(store, store.allCards, {{"A", "a"}, {"B", "b"}, {"C", "c"}, {"D", "d"}, {"E", "e"}});
    // The five letters and eight fillers take 13 slots, more than the ten of one block, so F lands
    // in the second. The removals come last, so the holes at slots 1 and 3 are still open when the
    // queue is built: 14 cards less B and D leave 12 nodes.
    for (int i = 0; i < 8; ++i) listOf(store, store.allCards, {{"x", "x"}});
    listOf(store, store.allCards, {{"F", "f"}});  // in the second block
    store.allCards.removeById(made[1]->id);
    store.allCards.removeById(made[3]->id);
    auto queue = buildQueue(store.allCards, messages);
    ASSERT_NE(queue, nullptr);
    EXPECT_EQ(order(queue->first()), "ACExxxxxxxxF");
    EXPECT_EQ(queueLength(queue->first()), store.allCards.countCards());
    EXPECT_EQ(queue->last()->card->question, "F");
    EXPECT_TRUE(messages.boxes.empty());
}

TEST_F(CardQueueTest, EmptyListGivesText117AndNoQueue) {
    EXPECT_EQ(buildQueue(store.allCards, messages), nullptr);
    EXPECT_EQ(messages.texts(), std::vector<std::string>{"Too few memory for this operation."});
}

TEST_F(CardQueueTest, LengthOfNoneAndOfTheLastNode) {
    fillPqrs();
    auto queue = buildQueue(store.allCards, messages);
    EXPECT_EQ(queueLength(nullptr), 0);
    EXPECT_EQ(queueLength(queue->last()), 1);
    EXPECT_EQ(queueLength(queue->first()), 4);
}

TEST_F(CardQueueTest, ReinsertFirstMovesBehindNMinusOneNodes) {
    fillPqrs();
    // Each case builds its own queue, since the move relinks the nodes. With n = 3, P goes behind
    // Q and R, which gives QRPS.
    for (auto [n, expected] : {std::pair{2, "QPRS"}, std::pair{3, "QRPS"}, std::pair{4, "QRSP"}}) {
        auto queue = buildQueue(store.allCards, messages);
        QueueNode* p = queue->first();
        // The new front has to be fetched before the move: reinsertFirst is handed a node and not
        // the queue, and afterwards p->next is no longer Q.
        QueueNode* q = p->next;
        reinsertFirst(p, n, messages);
        EXPECT_EQ(order(q), expected) << n;
    }
}

TEST_F(CardQueueTest, MemberMoveKeepsFirstAndLastAlsoAtTheTail) {
    fillPqrs();
    auto queue = buildQueue(store.allCards, messages);
    queue->moveFirstBack(4, messages);  // P to the end without a walk
    EXPECT_EQ(order(queue->first()), "QRSP");
    EXPECT_EQ(queue->last()->card->question, "P");
    // Position 2 moves Q behind R alone, so QRSP becomes RQSP and the last node stays P.
    queue->moveFirstBack(2, messages);
    EXPECT_EQ(order(queue->first()), "RQSP");
    queue->moveFirstBack(4, messages);
    EXPECT_EQ(order(queue->first()), "QSPR");
    EXPECT_EQ(queue->last()->card->question, "R");
}

TEST_F(CardQueueTest, PositionBeyondTheQueueIsFatal) {
    fillPqrs();
    auto queue = buildQueue(store.allCards, messages);
    try {
        // Four nodes allow positions up to 4, so 5 is the first one past the end.
        reinsertFirst(queue->first(), 5, messages);
        FAIL() << "no exit";
    } catch (const ProgramExit& e) {
        EXPECT_EQ(e.status, 8);
    }
    // An ASSERT, because the next check reads boxes[0] and must not run on an empty vector.
    ASSERT_EQ(messages.boxes.size(), 1u);
    EXPECT_EQ(messages.boxes[0].text,
              "Internal fatal error while inserting a card. Please mail us this error. Thanks!");
    // The queue is left as it was.
    EXPECT_EQ(order(queue->first()), "PQRS");
    EXPECT_THROW(queue->moveFirstBack(5, messages), ProgramExit);
}

TEST_F(CardQueueTest, LayOutFollowsTheGivenOrder) {
    fillPqrs();
    auto queue = buildQueue(store.allCards, messages);
    auto& nodes = queue->nodes();
    // The key marks the node of R, which stands at index 2 in list order, so the check after the
    // new layout can tell whether it stayed with its card.
    nodes[2].shuffleKey = 7;
    // The numbers are indexes into the old order PQRS, listed front to back: 2, 0, 3, 1 reads R,
    // P, S, Q.
    queue->layOut({2, 0, 3, 1});
    EXPECT_EQ(order(queue->first()), "RPSQ");
    EXPECT_EQ(queue->first()->shuffleKey, 7);
    EXPECT_EQ(queue->last()->card->question, "Q");
}

}  // namespace
}  // namespace glossik
