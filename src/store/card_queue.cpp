#include "store/card_queue.h"

namespace glossik {

// PLACEHOLDER: replaced by the real queue.
CardQueue::CardQueue(std::size_t length) : nodes_(length) {}
std::unique_ptr<CardQueue> buildQueue(const CardList&, Messages&) { return nullptr; }
int queueLength(const QueueNode*) { return 0; }
void reinsertFirst(QueueNode*, int, Messages&) {}

}  // namespace glossik
