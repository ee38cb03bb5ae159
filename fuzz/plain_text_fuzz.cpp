// SPDX-License-Identifier: GPL-3.0-or-later
// The plain two-column import, through the file reading of Open: no crash, no hang,
// no read out of bounds; one card per line, each text cut to fit at a character
// boundary.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "base/text_encoding.h"
#include "files/list_file.h"
#include "scratch_file.h"
#include "support/silent_messages.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    // Files that begin with a list marker are the list-file target's.
    if (!bytes.empty() && (static_cast<unsigned char>(bytes[0]) == glossik::listFileMarker ||
                           static_cast<unsigned char>(bytes[0]) == glossik::oldFormatMarker))
        return 0;
    static const glossik::fuzzing::ScratchFolder folder;
    static const std::string path = folder.file("words.txt");
    glossik::fuzzing::putFile(path, data, size);

    glossik::CardStore store;
    glossik::testing::SilentMessages messages;
    glossik::FileResult result;
    glossik::readListFile(store, messages, path, result);
    if (result.status != 0) {
        if (store.allCards.countCards() != 0) std::abort();
        return 0;
    }
    if (result.cardCount != store.allCards.countCards() || result.knownCount != 0) std::abort();
    std::size_t lines = 0;
    for (char c : bytes) lines += c == '\n';
    if (!bytes.empty() && bytes.back() != '\n') ++lines;
    if (static_cast<std::size_t>(result.cardCount) != lines) std::abort();
    const bool utf8 = glossik::isValidUtf8(bytes);
    std::int32_t cutAtMost = 0;
    store.allCards.forEach([&](const glossik::Card& c) {
        for (std::string_view t : {c.question.view(), c.answer.view()}) {
            if (t.size() > 99 || t.find('\n') != std::string_view::npos) std::abort();
            if (utf8 && !glossik::isValidUtf8(t)) std::abort();
            cutAtMost += t.size() >= 96 ? 1 : 0;
        }
    });
    if (result.cutTexts < 0 || result.cutTexts > cutAtMost) std::abort();
    return 0;
}
