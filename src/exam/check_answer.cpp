/*
 * Judges a typed answer against the stored one, first as a whole and then, unless exactOrder is
 * set, by cutting the stored answer into meanings and looking for the first typed one among them.
 */
#include "exam/check_answer.h"

#include <array>

#include "base/texts.h"

namespace glossik {
namespace {

bool isSeparator(char c) {
    return c == ',' || c == ';';
}

}  // namespace

bool checkAnswer(const Card& card, std::string_view typedAnswer, const Settings& settings,
                 Messages& messages) {
    const std::string_view stored = card.answer.view();
    if (typedAnswer == stored) return true;
    if (settings.exactOrder) return false;

    std::array<std::string_view, maxMeanings> meanings;
    int count = 0;
    std::size_t begin = 0;
    for (std::size_t i = 0; i < stored.size(); ++i) {
        if (!isSeparator(stored[i])) continue;
        meanings[static_cast<std::size_t>(count++)] = stored.substr(begin, i - begin);
        if (count == maxMeanings) {
            errorBox(messages, tooManyMeaningsText);
            return false;
        }
        // Exactly one blank after a separator belongs to nobody.
        if (i + 1 < stored.size() && stored[i + 1] == ' ') ++i;
        begin = i + 1;
    }
    // The tenth separator has already returned above, so at most nine meanings are stored here and
    // the last one still has a place.
    meanings[static_cast<std::size_t>(count++)] = stored.substr(begin);

    const std::size_t cut = typedAnswer.find_first_of(",;");
    const bool typedSeveral = cut != std::string_view::npos;
    const std::string_view typedFirst = typedAnswer.substr(0, cut);

    for (int m = 0; m < count; ++m) {
        if (meanings[static_cast<std::size_t>(m)] != typedFirst) continue;
        if (typedSeveral || !settings.allMeanings) return true;
        // For the stored answer "house, home", typing "home" alone is right only with allMeanings
        // off, since count is 2.
        return count == 1;
    }
    return false;
}

}  // namespace glossik
