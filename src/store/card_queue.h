// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "base/ports.h"
#include "store/card_list.h"

namespace glossik {

struct QueueNode {
    Card* card = nullptr;
    QueueNode* next = nullptr;
    QueueNode* previous = nullptr;
    std::int32_t shuffleKey = 0;
};

// A doubly linked sequence of the cards of a list, holes left out. It owns its
// nodes, never its cards; destroying it frees every node.
class CardQueue {
public:
    explicit CardQueue(std::size_t length);
    QueueNode* first() const { return first_; }
    void setFirst(QueueNode* node) { first_ = node; }
    // The last node as the queue's own moves left it.
    QueueNode* last() const { return last_; }
    std::size_t length() const { return nodes_.size(); }
    std::vector<QueueNode>& nodes() { return nodes_; }

    // Links the nodes in storage order, first to last.
    void linkInStorageOrder();
    // Moves the nodes in place so that storage order is the given order (storage
    // indices, a permutation) and links them so; walks then run through memory.
    void layOut(const std::vector<std::uint32_t>& order);
    // reinsertFirst on this queue's first node, keeping first() and last(); the
    // move to the very end needs no walk.
    void moveFirstBack(int n, Messages& messages);

private:
    std::vector<QueueNode> nodes_;
    QueueNode* first_ = nullptr;
    QueueNode* last_ = nullptr;
};

// One node per card of the list, in list order; nullptr and text 117 when the
// list holds no card (or no memory is left for the nodes).
std::unique_ptr<CardQueue> buildQueue(const CardList& list, Messages& messages);
int queueLength(const QueueNode* node);
// Moves the first node back so that n-1 other nodes precede it; the former second
// node becomes the first. An n beyond the queue is fatal (text 104, exit 8).
void reinsertFirst(QueueNode* first, int n, Messages& messages);

}  // namespace glossik
