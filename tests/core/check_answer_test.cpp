// SPDX-License-Identifier: GPL-3.0-or-later
#include "exam/check_answer.h"

#include <gtest/gtest.h>

#include <string>

#include "base/texts.h"
#include "support/fakes.h"

namespace glossik {
namespace {

using testing::FakeMessages;

enum Mode { exact, all, any };

Settings settingsFor(Mode mode) {
    Settings s;
    s.exactOrder = mode == exact;
    s.allMeanings = mode == all;
    return s;
}

struct Row {
    const char* stored;
    const char* typed;
    bool exact, all, any;  // right in each mode
};

// Worked examples and edge cases; W = wrong, R = right.
constexpr bool R = true, W = false;
const Row rows[] = {
    {"gehen, laufen", "gehen, laufen", R, R, R},
    {"gehen, laufen", "laufen, gehen", W, R, R},
    {"gehen, laufen", "gehen;laufen", W, R, R},
    {"gehen, laufen", "laufen", W, W, R},
    {"gehen, laufen", "gehen", W, W, R},
    {"gehen, laufen", "laufen, fliegen", W, W, W},
    {"gehen, laufen", "laufen,", W, W, R},
    {"gehen, laufen", "fliegen, laufen", W, W, W},
    {"gehen, laufen", " laufen", W, W, W},
    {"gehen, laufen", "Laufen", W, W, W},
    // Only one blank after a separator is dropped; blanks before one stay.
    {"gehen,  laufen", "laufen", W, W, W},
    {"gehen,  laufen", " laufen", W, W, R},
    {"gehen ,laufen", "gehen", W, W, W},
    {"gehen ,laufen", "laufen", W, W, R},
    {"gehen,\tlaufen", "laufen", W, W, W},
    // Every typed meaning must be stored, in both modes that cut meanings.
    {"cow, cattle", "cow, banana", W, W, W},
    {"cow, cattle", "banana, cow", W, W, W},
    {"gehen, laufen", "gehen, laufen, fliegen", W, W, W},
    {"gehen, laufen", "gehen, gehen", W, W, R},
    {"gehen, laufen", "laufen, gehen, laufen", W, R, R},
    {"gehen, laufen, rennen", "rennen; gehen, laufen", W, R, R},
    {"gehen, laufen, rennen", "rennen, gehen", W, W, R},
    {"gehen, gehen", "gehen", W, R, R},
    // The typed answer is cut as a stored one: one blank after a separator goes.
    {"gehen, laufen", "laufen,  gehen", W, W, W},
    {"gehen, laufen", "laufen ,gehen", W, W, W},
    {"gehen,  laufen", "gehen,  laufen", R, R, R},
    {"gehen,  laufen", " laufen, gehen", W, R, R},
    // Empty meanings, typed or stored, are left out.
    {"gehen,", "", W, W, W},
    {"gehen, ", "", W, W, W},
    {"a,,b", "", W, W, W},
    {"gehen,", "gehen", W, R, R},
    {"a,,b", "b,,a", W, R, R},
    {"gehen, laufen", "laufen,,gehen,", W, R, R},
    {"gehen, laufen", ",", W, W, W},
    {"gehen", "", W, W, W},
    {"", "", R, R, R},
    {"", "x", W, W, W},
    {"gehen, laufen, rennen", "laufen,", W, W, R},
    {"gehen, laufen, rennen", "rennen", W, W, R},
    // Semicolons cut like commas, but the whole comparison is byte for byte.
    {"gehen; laufen", "laufen", W, W, R},
    {"gehen; laufen", "gehen, laufen", W, R, R},
    {"gehen, laufen", "gehen; laufen", W, R, R},
    // Ten meanings are cut without a box; the tenth can match.
    {"a,b,c,d,e,f,g,h,i,j", "j", W, W, R},
    {"a,b,c,d,e,f,g,h,i,j", "j,", W, W, R},
    {"a,b,c,d,e,f,g,h,i,j", "j,i,h,g,f,e,d,c,b,a", W, R, R},
    // The typed answer has no limit of its own.
    {"a,b,c,d,e,f,g,h,i,j", "a,b,c,d,e,f,g,h,i,j,a", W, R, R},
    // Eleven meanings still match when typed whole.
    {"a,b,c,d,e,f,g,h,i,j,k", "a,b,c,d,e,f,g,h,i,j,k", R, R, R},
};

TEST(CheckAnswer, TableOfAnswersInEveryMode) {
    for (const Row& row : rows) {
        Card card;
        card.answer.assign(row.stored);
        const bool expected[] = {row.exact, row.all, row.any};
        for (Mode mode : {exact, all, any}) {
            FakeMessages messages;
            EXPECT_EQ(checkAnswer(card, row.typed, settingsFor(mode), messages), expected[mode])
                << "stored '" << row.stored << "' typed '" << row.typed << "' mode " << mode;
            EXPECT_TRUE(messages.boxes.empty()) << row.stored;
        }
    }
}

TEST(CheckAnswer, EleventhMeaningSaysSoAndJudgesWrong) {
    Card card;
    card.answer.assign("a,b,c,d,e,f,g,h,i,j,k");
    for (Mode mode : {all, any}) {
        FakeMessages messages;
        EXPECT_FALSE(checkAnswer(card, "a", settingsFor(mode), messages));
        EXPECT_EQ(messages.boxes, (std::vector<testing::ShownBox>{
                                      {BoxKind::error, "An error occured",
                                       loadText(tooManyMeaningsText)}}))
            << mode;
    }
    // The exact mode never cuts, so it shows nothing.
    FakeMessages messages;
    EXPECT_FALSE(checkAnswer(card, "a", settingsFor(exact), messages));
    EXPECT_TRUE(messages.boxes.empty());
}

}  // namespace
}  // namespace glossik
