// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/texts.h"

#include <gtest/gtest.h>

#include "support/fakes.h"

namespace glossik {
namespace {

using testing::FakeMessages;
using testing::ShownBox;

// Checks how numbered and keyed texts become English and how the box functions hand them to a
// Messages port. The box cases build a FakeMessages, call errorBox, infoBox or fatalError with a
// text number and compare the boxes it noted, whose texts the fake has already resolved with
// english(). The last two cases need no port and look at Text values directly: placeholders,
// appended detail and the bounds in field warnings.
TEST(Texts, ErrorBoxShowsOneBoxWithCaptionAndErrorKind) {
    FakeMessages m;
    errorBox(m, 111);
    ASSERT_EQ(m.boxes.size(), 1u);
    EXPECT_EQ(m.boxes[0], (ShownBox{BoxKind::error, "An error occured",
                                    "An error occured while opening a file. No vocabulary has "
                                    "been read."}));
}

TEST(Texts, InfoBoxUsesMessageCaption) {
    FakeMessages m;
    infoBox(m, 133);
    ASSERT_EQ(m.boxes.size(), 1u);
    EXPECT_EQ(m.boxes[0],
              (ShownBox{BoxKind::information, "Message:", "You reached the end of the list."}));
}

TEST(Texts, MissingTextReportsText132ThenAnEmptyBoxOfTheAskedKind) {
    for (const int missing : {1, 4, 18, 36, 37, 38}) {
        FakeMessages m;
        errorBox(m, missing);
        ASSERT_EQ(m.boxes.size(), 2u) << missing;
        EXPECT_EQ(m.boxes[0].kind, BoxKind::error);
        // rfind with position 0 can match only at the start, so this is a prefix test; what
        // follows the bracket is left open.
        EXPECT_EQ(m.boxes[0].text.rfind("Error in the error-handling. Please mail us this error "
                                        "IMMEDIATELY! (", 0),
                  0u);
        EXPECT_EQ(m.boxes[1], (ShownBox{BoxKind::error, "An error occured", ""}));
    }
    // Through infoBox the report still comes as an error box, while the second box keeps the
    // information kind that was asked for.
    FakeMessages m;
    infoBox(m, 4);
    ASSERT_EQ(m.boxes.size(), 2u);
    EXPECT_EQ(m.boxes[0].kind, BoxKind::error);
    EXPECT_EQ(m.boxes[1], (ShownBox{BoxKind::information, "Message:", ""}));
}

TEST(Texts, FatalErrorShowsTheBoxThenEndsWithStatus8) {
    FakeMessages m;
    try {
        fatalError(m, 104);
        // Reached only if fatalError returns; the fake's endProgram throws ProgramExit, which
        // takes the place of the process ending.
        FAIL() << "fatalError returned";
    } catch (const testing::ProgramExit& e) {
        EXPECT_EQ(e.status, 8);
    }
    ASSERT_EQ(m.boxes.size(), 1u);
    EXPECT_EQ(m.boxes[0].text, loadText(104));
}

TEST(Texts, EnglishFillsInEachValueOnceThenTheDetail) {
    struct Case {
        Text text;
        std::string english;
    };
    // Values are put in once and not scanned again: with {"%2", "x"} the first value stays a
    // literal "%2" instead of turning into "x". A percent sign without a digit is kept. The detail
    // "3" is joined with a space, but one that begins with a line break follows directly.
    const Case cases[] = {
        {Text(coreText("Test", "%2 of %1"), {"one", "two"}), "two of one"},
        {Text(coreText("Test", "%1 and %2"), {"%2", "x"}), "%2 and x"},
        {Text(coreText("Test", "100% sure, %1"), {"yes"}), "100% sure, yes"},
        {Text(coreText("Test", "Damaged lines:"), {}, "3"), "Damaged lines: 3"},
        {Text(coreText("Test", "Not saved."), {}, "\n\n/tmp/a"), "Not saved.\n\n/tmp/a"},
        {Text(), ""},
    };
    for (const Case& c : cases) EXPECT_EQ(c.text.english(), c.english) << c.text.key.source;
    EXPECT_EQ(loadText(132).find("%1"), std::string::npos);
    EXPECT_NE(loadText(132).find(GLOSSIK_CONTACT), std::string::npos);
}

TEST(Texts, FieldWarningsCarryTheirBounds) {
    EXPECT_EQ(rangeWarning(0, 100).english(), "Please enter an integer between 0 and 100.");
    EXPECT_EQ(lengthWarning(59).english(), "Please enter no more than 59 characters.");
}

}  // namespace
}  // namespace glossik
