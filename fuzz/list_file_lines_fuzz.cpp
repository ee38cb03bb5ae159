// SPDX-License-Identifier: GPL-3.0-or-later
// A CR inside a text changes nothing of the later card lines: the same bytes read
// alike after a first line that is plain and after one with a CR in its question.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "files/list_file.h"
#include "support/files.h"
#include "support/silent_messages.h"

namespace {

struct Read {
    glossik::CardStore store;
    glossik::FileResult result;
};

void read(Read& r, std::string_view firstLine, std::string_view body) {
    glossik::testing::SilentMessages messages;
    std::string bytes(glossik::testing::listFileHeader);
    bytes.append(firstLine).append(body);
    glossik::readListBytes(r.store, messages, bytes, r.result);
}

bool sameCard(const glossik::Card& a, const glossik::Card& b) {
    return a.question == b.question && a.answer == b.answer && a.lesson == b.lesson &&
           a.info == b.info && a.level == b.level && a.id == b.id;
}

bool sameCards(const glossik::CardList& a, const glossik::CardList& b, int from) {
    if (a.countCards() != b.countCards()) return false;
    const auto x = a.cards();
    const auto y = b.cards();
    for (std::size_t i = static_cast<std::size_t>(from); i < x.size(); ++i)
        if (!sameCard(*x[i], *y[i])) return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view body(reinterpret_cast<const char*>(data), size);
    Read asTheyStand, crsDropped;
    read(asTheyStand, "xy\t-\t-\t-\t0\t0\r\n", body);
    read(crsDropped, "x\r\t-\t-\t-\t0\t0\r\n", body);
    // Bytes that are no list (a NUL among them) are refused either way.
    if (asTheyStand.result.status != crsDropped.result.status) std::abort();
    if (asTheyStand.result.status != 0) return 0;
    if (asTheyStand.result.damagedLines != crsDropped.result.damagedLines) std::abort();
    if (asTheyStand.store.allCards.cards()[0]->question != "xy") std::abort();
    if (crsDropped.store.allCards.cards()[0]->question != "x\r") std::abort();
    if (!sameCards(asTheyStand.store.allCards, crsDropped.store.allCards, 1)) std::abort();
    if (!sameCards(asTheyStand.store.knownCards, crsDropped.store.knownCards, 0)) std::abort();
    return 0;
}
