#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace glossik {

// Memory for the XML trees one thread builds and frees together. While an arena is
// set on a thread, what the XML library asks for there comes from the arena's
// blocks, on huge pages where the system has them, and a free of it costs nothing:
// the blocks go in one piece with the arena. Elsewhere the library's memory comes
// from malloc, as without arenas. Memory of either kind may be freed on any thread;
// a tree built in an arena must be freed (reset) before the arena goes.
class XmlArena {
public:
    // The first block holds blockSize bytes; the arena grows by blocks as large.
    explicit XmlArena(std::size_t blockSize);
    ~XmlArena();
    XmlArena(const XmlArena&) = delete;
    XmlArena& operator=(const XmlArena&) = delete;

    // size bytes from the arena, or null where no block can be had.
    void* take(std::size_t size) noexcept;
    std::size_t blocks() const { return blocks_.size(); }

private:
    std::vector<std::unique_ptr<char[]>> blocks_;
    char* next_ = nullptr;
    char* end_ = nullptr;
    std::size_t blockSize_;
    XmlArena* outer_;  // set again when this one goes
};

// Routes the XML library's memory through the arenas. Called before any document
// is made, as every function that makes one does: memory the library took before
// could not be freed through the routing.
void routeXmlMemory();

}  // namespace glossik
