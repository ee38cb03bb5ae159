// SPDX-License-Identifier: GPL-3.0-or-later
// Whatever a file holds, the reader must not crash, hang or read out of bounds,
// and what it reads must survive the format's own writer.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "exchange_fuzz.h"
#include "files/kvtml_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    glossik::fuzz::checkImport(glossik::ExchangeFormat::kvtml,
                               std::string_view(reinterpret_cast<const char*>(data), size),
                               glossik::kvtmlBytes);
    return 0;
}
