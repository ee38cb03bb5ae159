// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/integer_field.h"

#include <limits>

#include "base/texts.h"

namespace glossik {
namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

}  // namespace

std::optional<std::int32_t> parseIntegerField(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && isBlank(text[i])) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    const std::size_t digitsStart = i;
    std::int64_t value = 0;
    // One past the largest 32-bit value, 2147483648, so that the digits of the smallest one,
    // -2147483648, still fit before the sign is applied.
    constexpr std::int64_t ceiling = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 + (text[i] - '0');
        // Clamping after each digit keeps the next multiplication by ten far inside 64 bits,
        // however long the field is.
        if (value > ceiling) value = ceiling;
    }
    // An empty field, blanks alone or a lone sign end here.
    if (i == digitsStart) return std::nullopt;
    while (i < text.size() && isBlank(text[i])) ++i;
    if (i != text.size()) return std::nullopt;
    if (negative) value = -value;
    // Only the positive side can be one too large: "2147483648" becomes 2147483647, while
    // "-2147483648" stands.
    if (value > std::numeric_limits<std::int32_t>::max())
        value = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(value);
}

std::optional<std::int32_t> takeIntegerField(std::string_view text, std::int32_t low,
                                             std::int32_t high, Messages& messages) {
    const auto value = parseIntegerField(text);
    if (!value) {
        messages.fieldWarning(enterIntegerText);
        return std::nullopt;
    }
    // Both bounds are allowed values, and one call shows at most one of the two warnings.
    if (*value < low || *value > high) {
        messages.fieldWarning(rangeWarning(low, high));
        return std::nullopt;
    }
    return value;
}

}  // namespace glossik
