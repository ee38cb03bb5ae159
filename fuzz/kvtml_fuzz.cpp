// Whatever a file holds, the reader must not crash, hang or read out of bounds,
// and what it reads must survive the format's own writer. Read in small parts on
// several threads, as large files are, it must give what one reading gives.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "exchange_fuzz.h"
#include "files/kvtml_file.h"

namespace {

void checkParts(std::string_view bytes) {
    using glossik::ImportedCards;
    ImportedCards whole, parts;
    glossik::ImportResult wholeResult, partsResult;
    glossik::readKvtmlBytes(bytes, whole, wholeResult);
    glossik::readKvtmlBytes(bytes, parts, partsResult, 16);
    if (wholeResult.status != partsResult.status ||
        wholeResult.errorText != partsResult.errorText ||
        wholeResult.errorLine != partsResult.errorLine)
        std::abort();
    if (wholeResult.status != 0) return;
    if (wholeResult.rowsSkipped != partsResult.rowsSkipped ||
        !glossik::fuzz::sameCards(whole, parts))
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    glossik::fuzz::checkImport(glossik::ExchangeFormat::kvtml, bytes, glossik::kvtmlBytes);
    checkParts(bytes);
    return 0;
}
