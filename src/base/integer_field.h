// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "base/ports.h"

namespace glossik {

// An edit field read as an integer: blanks or tabs, a sign, decimal digits, blanks
// or tabs. nullopt for any other text. Values beyond 32 bits are clamped, so they
// fail any range check instead of wrapping into it.
std::optional<std::int32_t> parseIntegerField(std::string_view text);

// Reads the field and checks it against low..high; on failure shows the one field
// warning and returns nullopt.
std::optional<std::int32_t> takeIntegerField(std::string_view text, std::int32_t low,
                                             std::int32_t high, Messages& messages);

}  // namespace glossik
