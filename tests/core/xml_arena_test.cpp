#include "files/xml_arena.h"

#include <gtest/gtest.h>

#include <pugixml.hpp>
#include <sstream>
#include <string>
#include <thread>

namespace glossik {
namespace {

// Larger than the library's pages, so that a tree takes many pieces of memory.
std::string documentOf(int entries) {
    std::string text = "<entries>";
    for (int i = 0; i < entries; ++i)
        text += "<entry id=\"" + std::to_string(i) + "\"><text>w\xC3\xA4rt " + std::to_string(i) +
                "</text></entry>";
    return text + "</entries>";
}

std::string printed(const pugi::xml_document& doc) {
    std::ostringstream out;
    doc.save(out);
    return out.str();
}

// Trees from an arena read the same as from malloc, and each kind of memory is
// freed right wherever it is freed: malloc's while an arena is set, an arena's on
// another thread. A wrong free shows under the sanitizers.
TEST(XmlArenaTest, TreesReadTheSameAndAreFreedRightAnywhere) {
    routeXmlMemory();
    const std::string text = documentOf(5000);
    pugi::xml_document fromMalloc;
    ASSERT_TRUE(fromMalloc.load_string(text.c_str()));
    const std::string expected = printed(fromMalloc);

    for (const std::size_t blockSize : {std::size_t{1}, std::size_t{40000}, std::size_t{1} << 24}) {
        SCOPED_TRACE(blockSize);
        XmlArena arena(blockSize);
        pugi::xml_document inArena;
        ASSERT_TRUE(inArena.load_string(text.c_str()));
        EXPECT_EQ(printed(inArena), expected);
        EXPECT_GE(arena.blocks(), blockSize == 1 ? 2u : 1u);
        std::thread([&] { inArena.reset(); }).join();
    }
    {
        XmlArena arena(1 << 20);
        fromMalloc.reset();  // taken before the arena: goes back to malloc
        EXPECT_EQ(arena.blocks(), 0u);
    }
    // With the arena gone, malloc serves again.
    ASSERT_TRUE(fromMalloc.load_string(text.c_str()));
    EXPECT_EQ(printed(fromMalloc), expected);
}

// An arena set inside another one serves until it goes; then the outer one again.
TEST(XmlArenaTest, InnerArenaGivesWayToTheOuterOne) {
    routeXmlMemory();
    const std::string text = documentOf(100);
    XmlArena outer(1 << 20);
    pugi::xml_document first;
    {
        XmlArena inner(1 << 20);
        ASSERT_TRUE(first.load_string(text.c_str()));
        EXPECT_EQ(inner.blocks(), 1u);
        EXPECT_EQ(outer.blocks(), 0u);
        first.reset();
    }
    ASSERT_TRUE(first.load_string(text.c_str()));
    EXPECT_EQ(outer.blocks(), 1u);
    first.reset();
}

}  // namespace
}  // namespace glossik
