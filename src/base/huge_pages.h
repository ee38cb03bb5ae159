#pragma once

#include <cstddef>

namespace glossik {

inline constexpr std::size_t hugePageSize = std::size_t{2} << 20;

// Asks the system to hold a large buffer in huge pages, before its first touch:
// filling fresh memory page by page costs more than copying a file into it. Only
// the whole huge pages inside the buffer: those at its ends may be shared with
// other blocks, or be used only in part.
void adviseHugePages(void* buffer, std::size_t size);

}  // namespace glossik
