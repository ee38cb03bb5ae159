// The plain two-column import on any bytes: no crash, no hang, no read out of bounds.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "files/list_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    glossik::CardStore store;
    glossik::FileResult result;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    glossik::readPlainTextBytes(store, bytes, result);
    if (result.cardCount != store.allCards.countCards()) std::abort();
    store.allCards.forEach([](const glossik::Card& c) {
        if (c.question.size() > 99 || c.answer.size() > 99) std::abort();
        if (c.answer.view().find('\n') != std::string_view::npos) std::abort();
    });
    return 0;
}
