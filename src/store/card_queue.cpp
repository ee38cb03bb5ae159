// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/card_queue.h"

#include <new>

#include "base/texts.h"

namespace glossik {

// Strings the cards of a list into a doubly linked queue and moves its front node to a later
// place. All nodes sit in one vector sized at construction, and the links point into it, so it
// must not be resized afterwards. A new queue has no first node until linkInStorageOrder has run,
// which buildQueue sees to. The code after each fatalError relies on that call not returning.
CardQueue::CardQueue(std::size_t length) : nodes_(length) {}

void CardQueue::linkInStorageOrder() {
    const std::size_t n = nodes_.size();
    for (std::size_t i = 0; i < n; ++i) {
        nodes_[i].previous = i == 0 ? nullptr : &nodes_[i - 1];
        nodes_[i].next = i + 1 == n ? nullptr : &nodes_[i + 1];
    }
    first_ = n == 0 ? nullptr : &nodes_.front();
    last_ = n == 0 ? nullptr : &nodes_.back();
}

void CardQueue::layOut(const std::vector<std::uint32_t>& order) {
    // Follows each cycle of the permutation, so no second set of nodes is needed.
    std::vector<bool> placed(nodes_.size(), false);
    for (std::size_t i = 0; i < order.size(); ++i) {
        if (placed[i]) continue;
        // The cycle's first node is saved because its place is overwritten first. With nodes A, B,
        // C and order 2, 0, 1, place 0 takes C, place 2 takes B and place 1 takes the saved A,
        // giving C, A, B.
        const QueueNode start = nodes_[i];
        std::size_t j = i;
        while (true) {
            placed[j] = true;
            const std::size_t from = order[j];
            if (from == i) {
                nodes_[j] = start;
                break;
            }
            nodes_[j] = nodes_[from];
            j = from;
        }
    }
    // The copied nodes still carry links from their old places, so every link is set anew.
    linkInStorageOrder();
}

void CardQueue::moveFirstBack(int n, Messages& messages) {
    QueueNode* moved = first_;
    if (moved == nullptr || n < 2 || static_cast<std::size_t>(n) > nodes_.size())
        fatalError(messages, queueBrokenText);
    QueueNode* second = moved->next;
    if (static_cast<std::size_t>(n) == nodes_.size()) {
        // Straight to the tail: the walk would only arrive there.
        second->previous = nullptr;
        moved->previous = last_;
        moved->next = nullptr;
        last_->next = moved;
        last_ = moved;
    } else {
        // Here n is below the length, so at least one node still follows the moved one and last_
        // stays right.
        reinsertFirst(moved, n, messages);
    }
    first_ = second;
}

std::unique_ptr<CardQueue> buildQueue(const CardList& list, Messages& messages) {
    if (list.countCards() == 0) {
        errorBox(messages, tooLittleMemoryText);
        return nullptr;
    }
    try {
        auto queue = std::make_unique<CardQueue>(static_cast<std::size_t>(list.countCards()));
        std::size_t i = 0;
        // The index stays within the nodes because countCards equals the number of occupied slots
        // that forEach visits.
        list.forEach([&](Card& card) { queue->nodes()[i++].card = &card; });
        queue->linkInStorageOrder();
        return queue;
    } catch (const std::bad_alloc&) {
        errorBox(messages, tooLittleMemoryText);
        return nullptr;
    }
}

int queueLength(const QueueNode* node) {
    int n = 0;
    for (; node != nullptr; node = node->next) ++n;
    return n;
}

void reinsertFirst(QueueNode* first, int n, Messages& messages) {
    if (first == nullptr || n < 2) fatalError(messages, queueBrokenText);
    QueueNode* target = first;
    // Stops at the n-th node: for A, B, C, D and n = 3 that is C, and the result is B, C, A, D.
    for (int step = 1; step < n; ++step) {
        if (target->next == nullptr) fatalError(messages, queueBrokenText);
        target = target->next;
    }
    QueueNode* second = first->next;
    second->previous = nullptr;
    first->previous = target;
    // Must read target->next before it is overwritten below, or the rest of the queue would be
    // lost.
    first->next = target->next;
    if (target->next != nullptr) target->next->previous = first;
    target->next = first;
}

}  // namespace glossik
