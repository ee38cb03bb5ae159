// SPDX-License-Identifier: GPL-3.0-or-later
// Whatever a file holds, opening it must not crash, hang or read out of bounds.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "files/list_file.h"
#include "scratch_file.h"
#include "support/silent_messages.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const glossik::fuzzing::ScratchFolder folder;
    static const std::string path = folder.file("list.glk");
    glossik::fuzzing::putFile(path, data, size);

    glossik::CardStore store;
    glossik::testing::SilentMessages messages;
    glossik::FileResult result;
    glossik::readListFile(store, messages, path, result);
    if (result.status != 0) {
        if (store.allCards.countCards() != 0 || store.knownCards.countCards() != 0) std::abort();
        return 0;
    }
    if (result.cardCount != store.allCards.countCards()) std::abort();
    if (result.knownCount != store.knownCards.countCards()) std::abort();
    if (store.nextCardId != result.cardCount + result.knownCount) std::abort();
    // What was read can be written and read again with the same number of cards,
    // as long as no text holds a TAB or a line end.
    bool plain = true;
    for (const glossik::CardList* list : {&store.allCards, &store.knownCards})
        list->forEach([&](const glossik::Card& c) {
            for (std::string_view t :
                 {c.question.view(), c.answer.view(), c.lesson.view(), c.info.view()})
                if (t.find_first_of("\t\r\n") != std::string_view::npos) plain = false;
        });
    if (plain && result.cardCount > 0) {
        glossik::CardStore again;
        glossik::FileResult second;
        glossik::readListBytes(again, messages, glossik::listFileBytes(store), second);
        if (second.cardCount != result.cardCount || second.knownCount != result.knownCount ||
            second.damagedLines != 0)
            std::abort();
    }
    return 0;
}
