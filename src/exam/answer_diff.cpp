// SPDX-License-Identifier: GPL-3.0-or-later
#include "exam/answer_diff.h"

#include <algorithm>

#include "exam/check_answer.h"

namespace glossik {
namespace {

struct Span {
    std::size_t begin;
    std::size_t length;
};

std::vector<Span> characters(std::string_view text, TextEncoding encoding) {
    std::vector<Span> out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t n = characterLength(text, i, encoding);
        out.push_back({i, n});
        i += n;
    }
    return out;
}

// Asking whether an answer would be taken must not show the meaning limit's box: the
// judging proper shows it.
class NoMessages final : public Messages {
public:
    void showBox(BoxKind, const Text&, const Text&) override {}
    Reply askYesNoCancel(const Text&, const Text&) override { return Reply::cancel; }
    Reply askYesNo(const Text&, const Text&) override { return Reply::no; }
    void fieldWarning(const Text&) override {}
    void endProgram(int) override {}
};

// The stored answer's meanings as the judging cuts them, empty ones left out; none
// past the meaning limit, where only the whole answer is judged.
std::vector<std::string_view> storedMeanings(std::string_view stored) {
    std::vector<std::string_view> meanings;
    MeaningWalk walk(stored);
    std::string_view meaning;
    for (int taken = 0; walk.next(meaning);) {
        if (!meaning.empty()) meanings.push_back(meaning);
        if (++taken == maxMeanings && walk.more()) return {};
    }
    return meanings;
}

}  // namespace

int characterCount(std::string_view text, TextEncoding encoding) {
    int count = 0;
    for (std::size_t i = 0; i < text.size(); i += characterLength(text, i, encoding)) ++count;
    return count;
}

AnswerDiff alignAnswer(std::string_view typed, std::string_view expected, TextEncoding encoding) {
    const std::vector<Span> t = characters(typed, encoding);
    const std::vector<Span> e = characters(expected, encoding);
    const std::size_t rows = t.size() + 1;
    const std::size_t cols = e.size() + 1;
    const auto same = [&](std::size_t i, std::size_t j) {
        return typed.substr(t[i].begin, t[i].length) == expected.substr(e[j].begin, e[j].length);
    };
    // cost[i * cols + j]: edits between the typed characters from i on and the expected
    // ones from j on. Walked from the start, matches come first and the edits as late as
    // they can: "gehenn" has its extra n at the end.
    std::vector<int> cost(rows * cols);
    const std::size_t n = t.size();
    const std::size_t m = e.size();
    for (std::size_t i = 0; i <= n; ++i) cost[i * cols + m] = static_cast<int>(n - i);
    for (std::size_t j = 0; j <= m; ++j) cost[n * cols + j] = static_cast<int>(m - j);
    for (std::size_t i = n; i-- > 0;)
        for (std::size_t j = m; j-- > 0;)
            cost[i * cols + j] = std::min({cost[(i + 1) * cols + j + 1] + (same(i, j) ? 0 : 1),
                                           cost[(i + 1) * cols + j] + 1, cost[i * cols + j + 1] + 1});

    std::vector<DiffMark> marks;
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < n || j < m) {
        const int here = cost[i * cols + j];
        if (i < n && j < m && same(i, j) && here == cost[(i + 1) * cols + j + 1]) {
            marks.push_back(DiffMark::same);
            ++i, ++j;
        } else if (i < n && j < m && here == cost[(i + 1) * cols + j + 1] + 1) {
            marks.push_back(DiffMark::replaced);
            ++i, ++j;
        } else if (i < n && here == cost[(i + 1) * cols + j] + 1) {
            marks.push_back(DiffMark::extra);
            ++i;
        } else {
            marks.push_back(DiffMark::missing);
            ++j;
        }
    }

    AnswerDiff diff{std::string(typed), std::string(expected), {}, cost[0]};
    std::size_t ti = 0;
    std::size_t ej = 0;
    for (const DiffMark mark : marks) {
        const bool takesTyped = mark != DiffMark::missing;
        const bool takesExpected = mark != DiffMark::extra;
        const std::size_t typedAt = ti < t.size() ? t[ti].begin : typed.size();
        const std::size_t expectedAt = ej < e.size() ? e[ej].begin : expected.size();
        if (diff.parts.empty() || diff.parts.back().mark != mark)
            diff.parts.push_back({mark, typedAt, 0, expectedAt, 0});
        DiffPart& part = diff.parts.back();
        if (takesTyped) part.typedLength += t[ti].length;
        if (takesExpected) part.expectedLength += e[ej].length;
        if (takesTyped) ++ti;
        if (takesExpected) ++ej;
    }
    return diff;
}

AnswerDiff closestMeaningDiff(std::string_view typed, std::string_view storedAnswer,
                              TextEncoding encoding) {
    const std::vector<std::string_view> meanings = storedMeanings(storedAnswer);
    AnswerDiff best = alignAnswer(typed, storedAnswer, encoding);
    if (meanings.size() < 2) return best;
    for (const std::string_view meaning : meanings) {
        AnswerDiff diff = alignAnswer(typed, meaning, encoding);
        // Typed exactly, one meaning is right and the others are what is missing.
        if (diff.distance == 0) return best;
        if (diff.distance < best.distance) best = std::move(diff);
    }
    return best;
}

bool isNearMiss(const Card& card, std::string_view typed, const Settings& settings,
                TextEncoding encoding) {
    NoMessages silent;
    if (typed.empty() || checkAnswer(card, typed, settings, silent)) return false;
    const std::string_view stored = card.answer.view();
    std::vector<std::string_view> candidates{stored};
    for (const std::string_view meaning : storedMeanings(stored)) candidates.push_back(meaning);
    for (const std::string_view candidate : candidates) {
        if (candidate.empty() || !checkAnswer(card, candidate, settings, silent)) continue;
        const int length = characterCount(candidate, encoding);
        const int slips = length > 12 ? 2 : 1;
        const int distance = alignAnswer(typed, candidate, encoding).distance;
        // At least one character typed right, or it is another word.
        if (distance >= 1 && distance <= slips && distance < length) return true;
    }
    return false;
}

}  // namespace glossik
