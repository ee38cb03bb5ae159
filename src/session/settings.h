// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace glossik {

// The voices' languages of a list's questions and of its answers, as locale names
// ("fr_FR"); empty for the desktop's own.
struct ListLanguages {
    std::string question;
    std::string answer;
    bool operator==(const ListLanguages&) const = default;
};

// How an examination judges and progresses; written only by the preferences.
struct Settings {
    std::int32_t MAXLEVEL = 5;
    std::int32_t showInfo = 0;  // 1 shows the additional information; other values do not
    bool allMeanings = true;
    bool exactOrder = false;
    bool prefsChanged = false;
    std::int32_t reservedNumber = 0;
    std::string reservedText;  // at most 50 bytes, no white space
    // Beside the preferences file, whose one line has no room for them:
    bool typoRetry = false;     // a near miss may be typed again once before it is judged
    bool characterRow = true;   // the buttons of the list's special characters
    bool speakAloud = false;    // the question when it is shown, the right answer after judging
    bool examOnOpen = true;     // an examination starts when a list opens
    std::map<std::string, ListLanguages> listLanguages;  // by the list file's path

    bool operator==(const Settings&) const = default;
};

}  // namespace glossik
