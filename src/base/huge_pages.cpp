#include "base/huge_pages.h"

#include <sys/mman.h>

#include <cstdint>

namespace glossik {

void adviseHugePages(void* buffer, std::size_t size) {
#ifdef MADV_HUGEPAGE
    constexpr std::uintptr_t hugePage = hugePageSize;
    if (size < hugePage) return;
    const auto start = reinterpret_cast<std::uintptr_t>(buffer);
    const auto first = (start + hugePage - 1) & ~(hugePage - 1);
    const auto last = (start + size) & ~(hugePage - 1);
    // Only advice: where the system has no huge pages, the buffer is as before.
    if (last > first) ::madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
#else
    (void)buffer;
    (void)size;
#endif
}

}  // namespace glossik
