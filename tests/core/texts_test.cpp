#include "base/texts.h"

#include <gtest/gtest.h>

#include "support/fakes.h"

namespace glossik {
namespace {

using testing::FakeMessages;
using testing::ShownBox;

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
        EXPECT_EQ(m.boxes[0].text.rfind("Error in the error-handling. Please mail us this error "
                                        "IMMEDIATELY! (", 0),
                  0u);
        EXPECT_EQ(m.boxes[1], (ShownBox{BoxKind::error, "An error occured", ""}));
    }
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
        FAIL() << "fatalError returned";
    } catch (const testing::ProgramExit& e) {
        EXPECT_EQ(e.status, 8);
    }
    ASSERT_EQ(m.boxes.size(), 1u);
    EXPECT_EQ(m.boxes[0].text, loadText(104));
}

TEST(Texts, FieldWarningsCarryTheirBounds) {
    EXPECT_EQ(rangeWarning(0, 100), "Please enter an integer between 0 and 100.");
    EXPECT_EQ(lengthWarning(59), "Please enter no more than 59 characters.");
}

}  // namespace
}  // namespace glossik
