#pragma once

#include <cstdint>
#include <string>

namespace glossik {

// How an examination judges and progresses; written only by the preferences.
struct Settings {
    std::int32_t MAXLEVEL = 5;
    std::int32_t showInfo = 0;  // 1 shows the additional information; other values do not
    bool allMeanings = true;
    bool exactOrder = false;
    bool prefsChanged = false;
    std::int32_t reservedNumber = 0;
    std::string reservedText;  // at most 50 bytes, no white space

    bool operator==(const Settings&) const = default;
};

}  // namespace glossik
