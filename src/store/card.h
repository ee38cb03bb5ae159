// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace glossik {

// A card text: at most Capacity bytes, kept with its length so that every byte a
// list file holds survives a read and a write. The card owns it: a short text
// lives in the card itself, a longer one in a block of its own, so that a card
// takes a few dozen bytes, not the room of its longest possible texts.
template <std::size_t Capacity>
class CardText {
    static_assert(Capacity < 256);
    // Up to 23 bytes inside, not 15: most pairs of meanings need no block of their
    // own, which took 1 ms of 15 off opening 200,000 cards for 8 bytes a card more.
    static constexpr std::size_t insideAtMost = 23;
    static constexpr bool alwaysInside = Capacity <= insideAtMost;
    static constexpr std::size_t inside = alwaysInside ? Capacity : insideAtMost;

public:
    static constexpr std::size_t capacity = Capacity;

    CardText() = default;
    CardText(std::string_view text) { assign(text); }  // NOLINT(google-explicit-constructor)
    CardText(const CardText& other) { assign(other.view()); }
    CardText(CardText&& other) noexcept { take(other); }
    CardText& operator=(const CardText& other) {
        if (this != &other) assign(other.view());
        return *this;
    }
    CardText& operator=(CardText&& other) noexcept {
        if (this != &other) {
            release();
            take(other);
        }
        return *this;
    }
    ~CardText() { release(); }

    // Takes at most Capacity bytes of text; the rest is cut. The text may be this
    // one's own: the old bytes go only once the new ones are in place.
    void assign(std::string_view text) {
        const std::size_t n = std::min(text.size(), Capacity);
        if (n <= inside) {
            // A long text's block goes after the copy, which may come from it.
            const char* const block = isLong() ? pointer() : nullptr;
            if (n != 0) std::memmove(bytes_, text.data(), n);
            delete[] block;
        } else {
            char* block = new char[n];
            std::memcpy(block, text.data(), n);
            release();
            point(block);
        }
        size_ = static_cast<std::uint8_t>(n);
    }
    std::string_view view() const {
        if (size_ <= inside) return {bytes_, size_};
        return {pointer(), size_};
    }
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }

    friend bool operator==(const CardText& a, const CardText& b) { return a.view() == b.view(); }
    friend bool operator==(const CardText& a, std::string_view b) { return a.view() == b; }

private:
    // A long text's block is kept in the first bytes.
    const char* pointer() const {
        const char* p = nullptr;
        std::memcpy(&p, bytes_, sizeof p);
        return p;
    }
    void point(const char* p) {
        if constexpr (!alwaysInside) std::memcpy(bytes_, &p, sizeof p);
    }
    bool isLong() const { return !alwaysInside && size_ > inside; }
    void release() {
        if (isLong()) delete[] pointer();
        size_ = 0;
    }
    void take(CardText& other) {
        std::memcpy(bytes_, other.bytes_, sizeof bytes_);
        size_ = other.size_;
        other.size_ = 0;
    }

    alignas(alwaysInside ? 1 : alignof(const char*)) char bytes_[inside == 0 ? 1 : inside] = {};
    std::uint8_t size_ = 0;
};

// Byte-wise order on unsigned values; a text that begins another is the smaller.
inline int compareBytes(std::string_view a, std::string_view b) {
    const std::size_t n = std::min(a.size(), b.size());
    if (n != 0) {
        if (const int c = std::memcmp(a.data(), b.data(), n); c != 0) return c < 0 ? -1 : 1;
    }
    return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}

struct Card {
    CardText<100> question;
    CardText<100> answer;
    CardText<10> lesson;
    CardText<100> info;
    std::int32_t lastAskedAt = 0;
    std::int32_t id = 0;
    std::int32_t level = 0;
    std::int32_t wrongCount = 0;
    std::int32_t answerCount = 0;
    std::int32_t lastWrongAt = 0;
};

}  // namespace glossik
