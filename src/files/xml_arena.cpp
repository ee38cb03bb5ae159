/*
 * Serves the XML library's memory from the current thread's arena, or from malloc when there is
 * none or it cannot grow. The library calls allocate and deallocate once routeXmlMemory has
 * installed them; allocate finds the arena through a thread-local pointer that the XmlArena
 * constructor sets and its destructor puts back. Arenas on a thread therefore nest, and must go in
 * reverse order of their making.
 */
#include "files/xml_arena.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <new>
#include <pugixml.hpp>
#include <utility>

#include "base/huge_pages.h"

namespace glossik {
namespace {

thread_local XmlArena* threadArena = nullptr;

// Each piece of memory starts with a header that says where it came from, so that
// it is freed right on whichever thread frees it.
constexpr std::size_t headerSize = alignof(std::max_align_t);
constexpr unsigned char fromMalloc = 0;
constexpr unsigned char fromArena = 1;

void* allocate(std::size_t size) {
    // Room for two headers: one is added below, and take may round up by nearly another, so
    // neither sum wraps.
    if (size > SIZE_MAX - 2 * headerSize) return nullptr;
    if (threadArena != nullptr) {
        if (auto* p = static_cast<unsigned char*>(threadArena->take(size + headerSize))) {
            p[0] = fromArena;
            return p + headerSize;
        }
    }
    auto* p = static_cast<unsigned char*>(std::malloc(size + headerSize));
    if (p == nullptr) return nullptr;
    p[0] = fromMalloc;
    return p + headerSize;
}

void deallocate(void* memory) {
    if (memory == nullptr) return;
    unsigned char* p = static_cast<unsigned char*>(memory) - headerSize;
    if (p[0] == fromMalloc) std::free(p);
    // Arena memory goes with its arena.
}

}  // namespace

XmlArena::XmlArena(std::size_t blockSize) : blockSize_(blockSize), outer_(threadArena) {
    threadArena = this;
}

XmlArena::~XmlArena() {
    threadArena = outer_;
}

void* XmlArena::take(std::size_t size) noexcept {
    // Rounding to whole headers keeps the next piece aligned: with a header of 16 bytes, 20
    // becomes 32.
    const std::size_t need = (size + headerSize - 1) / headerSize * headerSize;
    if (static_cast<std::size_t>(end_ - next_) < need) {
        // What is left of the old block stays unused. A request above blockSize_ gets a block of
        // its own size.
        const std::size_t room = std::max(blockSize_, need);
        try {
            // Reserved first, so that push_back below cannot throw once next_ points into the new
            // block.
            blocks_.reserve(blocks_.size() + 1);
        } catch (const std::bad_alloc&) {
            return nullptr;
        }
        std::unique_ptr<char[]> block(new (std::nothrow) char[room]);
        if (!block) return nullptr;
        adviseHugePages(block.get(), room);
        next_ = block.get();
        end_ = next_ + room;
        blocks_.push_back(std::move(block));
    }
    void* p = next_;
    next_ += need;
    return p;
}

void routeXmlMemory() {
    static std::once_flag routed;
    std::call_once(routed, [] { pugi::set_memory_management_functions(allocate, deallocate); });
}

}  // namespace glossik
