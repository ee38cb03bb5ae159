#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace glossik {

// A card text: at most Capacity bytes, kept with its length so that every byte a
// list file holds survives a read and a write.
template <std::size_t Capacity>
class CardText {
    static_assert(Capacity < 256);

public:
    static constexpr std::size_t capacity = Capacity;

    CardText() = default;
    CardText(std::string_view text) { assign(text); }  // NOLINT(google-explicit-constructor)

    // Takes at most Capacity bytes of text; the rest is cut.
    void assign(std::string_view text) {
        size_ = static_cast<std::uint8_t>(std::min(text.size(), Capacity));
        std::memcpy(data_.data(), text.data(), size_);
    }
    std::string_view view() const { return {data_.data(), size_}; }
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }

    friend bool operator==(const CardText& a, const CardText& b) { return a.view() == b.view(); }
    friend bool operator==(const CardText& a, std::string_view b) { return a.view() == b; }

private:
    std::uint8_t size_ = 0;
    std::array<char, Capacity> data_{};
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
