// SPDX-License-Identifier: GPL-3.0-or-later
// Card lists of any field lengths and numbers, in both lists and with holes, are
// written by writeListFile and read back by readListFile card for card and field
// for field.
#include <fuzzer/FuzzedDataProvider.h>

#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "files/list_file.h"
#include "scratch_file.h"
#include "support/silent_messages.h"

namespace {

using glossik::Card;
using glossik::CardList;

// A text of up to max bytes, often exactly max; TAB, line end and NUL cannot stand
// in a list file's text, so they become other bytes. Most texts repeat one byte,
// so that a short input makes many long lines.
template <std::size_t Max>
void fill(glossik::CardText<Max>& text, FuzzedDataProvider& in) {
    const auto how = in.ConsumeIntegral<std::uint8_t>();
    const std::size_t length =
        (how & 1) != 0 ? Max : in.ConsumeIntegralInRange<std::size_t>(0, Max);
    std::string bytes = (how & 2) != 0
                            ? in.ConsumeBytesAsString(length)
                            : std::string(length, static_cast<char>(how | 0x20));
    for (char& c : bytes)
        if (c == '\t' || c == '\n' || c == '\0') c = static_cast<char>(c + 0x80);
    text.assign(bytes);
}

std::int32_t number(FuzzedDataProvider& in) {
    switch (in.ConsumeIntegralInRange(0, 3)) {
        case 0:
            return INT32_MIN;
        case 1:
            return INT32_MAX;
        default:
            return in.ConsumeIntegral<std::int32_t>();
    }
}

bool sameCard(const Card& a, const Card& b) {
    return a.question == b.question && a.answer == b.answer && a.lesson == b.lesson &&
           a.info == b.info && a.level == b.level && a.id == b.id;
}

bool sameList(const CardList& written, const CardList& read) {
    const std::vector<Card*> a = written.cards(), b = read.cards();
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (!sameCard(*a[i], *b[i])) return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const glossik::fuzzing::ScratchFolder folder;
    static const std::string path = folder.file("list.glk");
    // One store for every input: closing it keeps the per-input cost small.
    static glossik::CardStore store;
    static glossik::CardStore back;
    store.closeCardStore();
    back.closeCardStore();
    glossik::testing::SilentMessages messages;

    FuzzedDataProvider in(data, size);
    std::vector<Card*> made;
    while (in.remaining_bytes() > 0 && made.size() < 5000) {
        const auto op = in.ConsumeIntegral<std::uint8_t>();
        if (op % 8 == 7 && !made.empty()) {
            // A hole, which a later card may fill.
            const Card* gone = made[in.ConsumeIntegralInRange<std::size_t>(0, made.size() - 1)];
            store.allCards.removeCard(gone);
            store.knownCards.removeCard(gone);
            continue;
        }
        Card* card = store.createCard();
        fill(card->question, in);
        fill(card->answer, in);
        fill(card->lesson, in);
        fill(card->info, in);
        card->level = number(in);
        card->id = number(in);
        ((op & 1) != 0 ? store.knownCards : store.allCards).addCard(card);
        made.push_back(card);
    }

    glossik::FileResult written;
    glossik::writeListFile(store, messages, path, written);
    const bool empty = store.allCards.countCards() == 0 && store.knownCards.countCards() == 0;
    if (empty) {
        if (written.status != 1) std::abort();  // nothing to save is refused
        return 0;
    }
    if (written.status != 0 || written.cardCount != store.allCards.countCards() ||
        written.knownCount != store.knownCards.countCards())
        std::abort();

    glossik::FileResult read;
    glossik::readListFile(back, messages, path, read);
    if (read.status != 0 || read.damagedLines != 0 || read.cutTexts != 0) std::abort();
    if (!sameList(store.allCards, back.allCards) || !sameList(store.knownCards, back.knownCards))
        std::abort();
    return 0;
}
