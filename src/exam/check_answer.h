// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

#include "session/settings.h"
#include "base/ports.h"
#include "store/card.h"

namespace glossik {

// A stored answer is cut into at most this many meanings; one more separator is
// reported with text 4.
inline constexpr int maxMeanings = 10;

// Walks a text's meanings from the left: the runs between commas or semicolons,
// with exactly one blank after a separator belonging to nobody.
class MeaningWalk {
public:
    explicit MeaningWalk(std::string_view text) : rest_(text) {}

    // The next meaning; false when the text is used up.
    bool next(std::string_view& meaning) {
        if (done_) return false;
        const std::size_t cut = rest_.find_first_of(",;");
        meaning = rest_.substr(0, cut);
        if (cut == std::string_view::npos) {
            done_ = true;
            return true;
        }
        rest_.remove_prefix(cut + 1);
        if (!rest_.empty() && rest_.front() == ' ') rest_.remove_prefix(1);
        return true;
    }
    // A separator stands after the meaning taken last.
    bool more() const { return !done_; }

private:
    std::string_view rest_;
    bool done_ = false;
};

// Whether the typed answer is right for the card under the answer mode of the
// settings as they are now. Only side effect: the box of the meaning limit.
bool checkAnswer(const Card& card, std::string_view typedAnswer, const Settings& settings,
                 Messages& messages);

}  // namespace glossik
