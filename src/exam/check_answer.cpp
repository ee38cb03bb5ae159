#include "exam/check_answer.h"

#include <algorithm>
#include <array>

#include "base/texts.h"

namespace glossik {
namespace {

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

}  // namespace

bool checkAnswer(const Card& card, std::string_view typedAnswer, const Settings& settings,
                 Messages& messages) {
    const std::string_view stored = card.answer.view();
    if (typedAnswer == stored) return true;
    if (settings.exactOrder) return false;

    // Empty meanings, stored or typed, say nothing about the word and are left out.
    std::array<std::string_view, maxMeanings> meanings;
    std::size_t count = 0;
    MeaningWalk storedWalk(stored);
    std::string_view meaning;
    for (int taken = 0; storedWalk.next(meaning);) {
        if (!meaning.empty()) meanings[count++] = meaning;
        if (++taken == maxMeanings && storedWalk.more()) {
            errorBox(messages, tooManyMeaningsText);
            return false;
        }
    }

    // Every typed meaning must be stored; all meanings also wants every stored one typed.
    std::array<bool, maxMeanings> typed{};
    bool typedAny = false;
    MeaningWalk typedWalk(typedAnswer);
    while (typedWalk.next(meaning)) {
        if (meaning.empty()) continue;
        bool isStored = false;
        for (std::size_t m = 0; m < count; ++m) {
            if (meanings[m] != meaning) continue;
            typed[m] = true;  // both copies of a meaning stored twice
            isStored = true;
        }
        if (!isStored) return false;
        typedAny = true;
    }
    if (!settings.allMeanings) return typedAny;
    return std::all_of(typed.begin(), typed.begin() + count, [](bool t) { return t; });
}

}  // namespace glossik
