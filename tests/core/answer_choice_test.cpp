// SPDX-License-Identifier: GPL-3.0-or-later
#include "exam/answer_choice.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "support/fakes.h"

namespace glossik {
namespace {

using namespace glossik::testing;

// Checks how the answers of a multiple-choice question are drawn and when a list has enough
// different ones. Each case turns a table of entries into a card store whose first card is asked,
// then draws with a fake random source. Scripted random values pin the exact order; unscripted
// ones, started at different points, check the rules that hold for any draw.
struct Entry {
    std::string answer;
    std::string lesson;
    bool known = false;
};

struct Choosing {
    CardStore store;
    Card* asked = nullptr;

    // The first card of the entries is the one asked.
    explicit Choosing(const std::vector<Entry>& entries) {
        for (const Entry& e : entries) {
            // Each card gets the same question "q", so cards of a case differ by answer, lesson
            // and list alone.
            Card* c = store.addNewCard(e.known ? store.knownCards : store.allCards, "q", e.answer,
                                       e.lesson, "-");
            // With no entries this stays null, and the caller must test it before asking.
            if (asked == nullptr) asked = c;
        }
    }
};

// Being a set, it merges equal texts: a size of three proves three different wrong answers, not
// just three filled places.
std::set<std::string> othersOf(const AnswerChoice& choice) {
    std::set<std::string> out;
    for (std::size_t i = 0; i < choice.answers.size(); ++i)
        if (static_cast<int>(i) != choice.right) out.insert(choice.answers[i]);
    return out;
}

TEST(AnswerChoice, OthersComeFromTheLessonFirstAndNeverTwiceTheSameText) {
    struct Case {
        const char* what;
        std::vector<Entry> entries;
        std::set<std::string> allowed;  // where the three others may come from
        std::set<std::string> required;  // what must be among them
    };
    const Case cases[] = {
        {"lesson has enough",
         {{"Hund", "L1"}, {"Katze", "L1"}, {"Maus", "L1"}, {"Kuh", "L1"}, {"Pferd", "L1"},
          {"Haus", "L2"}, {"Tisch", "L2"}, {"Stuhl", "L2"}},
         {"Katze", "Maus", "Kuh", "Pferd"},
         {}},
        {"lesson has two: both, and one of the list",
         {{"Hund", "L1"}, {"Katze", "L1"}, {"Maus", "L1"}, {"Haus", "L2"}, {"Tisch", "L2"}},
         {"Katze", "Maus", "Haus", "Tisch"},
         {"Katze", "Maus"}},
        {"equal texts count once, the card's own not at all",
         {{"Hund", "L1"}, {"Hund", "L1"}, {"Katze", "L1"}, {"Katze", "L1"}, {"Maus", "L1"},
          {"Kuh", "L2"}},
         {"Katze", "Maus", "Kuh"},
         {"Katze", "Maus", "Kuh"}},
        {"known cards are of the list too",
         {{"Hund", "L1"}, {"Katze", "L2", true}, {"Maus", "L2", true}, {"Kuh", "L1", true}},
         {"Katze", "Maus", "Kuh"},
         {"Katze", "Maus", "Kuh"}},
    };
    for (const Case& c : cases) {
        // Several draws, so that a rule broken only by some draws shows.
        for (int seed = 0; seed < 40; seed += 7) {
            Choosing choosing(c.entries);
            FakeRandom random;
            // Skipping values starts the draw at another point of the sequence; the loop gives 0,
            // 7, 14, 21, 28 and 35.
            for (int i = 0; i < seed; ++i) random.next();
            const auto choice = chooseAnswers(*choosing.asked, choosing.store, random);
            ASSERT_TRUE(choice.has_value()) << c.what;
            // "Hund" is the first entry of each case, so it is the right answer wherever it was
            // placed.
            EXPECT_EQ(choice->answers[static_cast<std::size_t>(choice->right)], "Hund") << c.what;
            const std::set<std::string> others = othersOf(*choice);
            EXPECT_EQ(others.size(), 3u) << c.what;
            EXPECT_EQ(others.count("Hund"), 0u) << c.what;
            for (const std::string& o : others) EXPECT_EQ(c.allowed.count(o), 1u) << c.what << " " << o;
            for (const std::string& r : c.required) EXPECT_EQ(others.count(r), 1u) << c.what << " " << r;
        }
    }
}

TEST(AnswerChoice, TheRandomPortPlacesTheRightAnswer) {
    const std::vector<Entry> entries = {{"a", "-"}, {"b", "-"}, {"c", "-"}, {"d", "-"}};
    for (int place = 0; place < 4; ++place) {
        Choosing choosing(entries);
        // Three draws from pools of 3, 2 and 1, then the place among four.
        FakeRandom random{0, 0, 0, place + 4};
        const auto choice = chooseAnswers(*choosing.asked, choosing.store, random);
        ASSERT_TRUE(choice.has_value());
        // The last value lies beyond the four places and must be reduced to one of them: for place
        // 1 it is 5, and 5 modulo 4 is 1.
        EXPECT_EQ(choice->right, place);
        EXPECT_EQ(choice->answers[static_cast<std::size_t>(place)], "a");
    }
    // The first draw from {b, c, d} takes its second, the next the last of {b, d}.
    Choosing choosing(entries);
    FakeRandom random{1, 1, 0, 0};
    const auto choice = chooseAnswers(*choosing.asked, choosing.store, random);
    ASSERT_TRUE(choice.has_value());
    // With c and d taken, the third draw can give b alone. The last value 0 puts the right answer
    // in front, and the others keep the order they were drawn in.
    EXPECT_EQ(choice->answers, (std::array<std::string, 4>{"a", "c", "d", "b"}));
}

TEST(AnswerChoice, TooFewDifferentAnswersGiveNoChoice) {
    struct Case {
        std::vector<Entry> entries;
        bool enough;
    };
    // Texts count, not cards: the third case has five cards but three texts. In the last, "c "
    // differs from "c" by its blank and is the fourth.
    const Case cases[] = {
        {{}, false},
        {{{"a", "-"}, {"b", "-"}, {"c", "-"}}, false},
        {{{"a", "-"}, {"b", "-"}, {"c", "-"}, {"a", "x"}, {"b", "y"}}, false},
        {{{"a", "-"}, {"b", "-"}, {"c", "-"}, {"d", "-", true}}, true},
        {{{"a", "-"}, {"b", "-"}, {"c", "-"}, {"c ", "-"}}, true},
    };
    for (const Case& c : cases) {
        Choosing choosing(c.entries);
        EXPECT_EQ(enoughAnswersToChoose(choosing.store), c.enough) << c.entries.size();
        if (choosing.asked == nullptr) continue;
        FakeRandom random;
        // The check on the whole store and the actual draw must agree, or a question could be
        // offered that can't be built.
        EXPECT_EQ(chooseAnswers(*choosing.asked, choosing.store, random).has_value(), c.enough)
            << c.entries.size();
    }
}

}  // namespace
}  // namespace glossik
