// SPDX-License-Identifier: GPL-3.0-or-later
#include <QLineEdit>
#include <filesystem>
#include <iterator>
#include <map>

#include "ui/shell_fixture.h"

namespace glossik::testing {
namespace {

constexpr int cardsInFile = 25;

// One file line as the writer puts it.
std::string cardLine(int i, int level) {
    return "q" + std::to_string(i) + "\ta" + std::to_string(i) + "\tL1\t-\t" +
           std::to_string(level) + "\t" + std::to_string(i) + "\r\n";
}

std::string fileWith(const std::map<int, int>& levels, int knownCard) {
    std::string bytes(listFileHeader);
    for (const auto& [i, level] : levels)
        if (i != knownCard) bytes += cardLine(i, level);
    bytes += "\r\n";
    if (knownCard >= 0) bytes += cardLine(knownCard, levels.at(knownCard));
    return bytes;
}

class AppFlowTest : public ShellFixture {
protected:
    AppFlowTest() : ShellFixture(true) {}

    QDialog* exam() {
        return window->findChild<QDialog*>(QString::fromLatin1(examWindow::dialog.name));
    }
    int shownCard() {
        const QString q = control<QLineEdit>(*exam(), examWindow::question)->text();
        EXPECT_TRUE(q.startsWith(u'q')) << q.toStdString();
        return q.mid(1).toInt();
    }

    enum class Answer { right, wrong, wrongOverruled };
    // Answers the shown card and scripts the prompts that follow; keeps the
    // expected level of every card. A card reaching level 5 answered right the
    // first time moves to the known cards, later ones are kept.
    void answer(Answer how) {
        const int card = shownCard();
        int& level = levels[card];
        const bool right = how != Answer::wrong;
        if (how != Answer::right) {
            modal.expect([how](QDialog& d) {
                EXPECT_EQ(d.windowTitle(), QStringLiteral("Is your answer right?"));
                return pressButton(
                    d, how == Answer::wrong ? answerDiffersDialog::no : answerDiffersDialog::yes);
            });
        }
        level = right ? level + 1 : 0;
        if (right && level >= 5) {
            const bool move = knownCard < 0;
            modal.expect([move](QDialog& d) {
                EXPECT_EQ(d.windowTitle(), QStringLiteral("Do you really know that word?"));
                return pressButton(d, move ? knownWordDialog::knownCards : knownWordDialog::keepIt);
            });
            if (move)
                knownCard = card;
            else
                level = 3;
        }
        control<QLineEdit>(*exam(), examWindow::answerField)
            ->setText(right && how == Answer::right ? QStringLiteral("a%1").arg(card)
                                                    : QStringLiteral("wrong"));
        pressButton(*exam(), examWindow::ok);
    }

    std::map<int, int> levels;
    int knownCard = -1;
};

TEST_F(AppFlowTest, OpenExamineSaveAndCloseAList) {
    for (int i = 0; i < cardsInFile; ++i) levels[i] = 4;  // one right answer from known
    const std::string path = writeFile("words.glk", fileWith(levels, -1));

    // Open through the file dialog: the document information, then the systematic
    // examination starts by itself.
    openList(path, cardsInFile, 0);
    ASSERT_NE(exam(), nullptr);
    EXPECT_EQ(exam()->windowTitle(), QStringLiteral("Systematic examination"));
    EXPECT_FALSE(action(cmd::systematicExam)->isEnabled());
    EXPECT_EQ(counter(counterLabel::cards), QStringLiteral("25"));

    answer(Answer::right);  // level 5: moved to the known cards
    ASSERT_GE(knownCard, 0);
    EXPECT_EQ(counter(counterLabel::cards), QStringLiteral("24"));
    EXPECT_EQ(counter(counterLabel::knownCards), QStringLiteral("1"));
    EXPECT_TRUE(action(cmd::knownWordsExam)->isEnabled());
    answer(Answer::wrong);
    EXPECT_TRUE(action(cmd::wrongWordsExam)->isEnabled());
    EXPECT_TRUE(button(button::wrongWordsExam)->isEnabled());
    answer(Answer::wrongOverruled);
    EXPECT_EQ(tone.played.size(), 2u);  // each wrong judgement beeps

    // Save writes to the opened file at once and says so on the note line alone.
    action(cmd::saveList)->trigger();
    EXPECT_EQ(readBytes(path), fileWith(levels, knownCard));
    EXPECT_EQ(control<QLabel>(*window, noteLineControl)->text(),
              QStringLiteral("Saved %1 cards to words.glk").arg(cardsInFile));

    // One more change; closing asks, Yes saves to the list's own file.
    answer(Answer::wrong);
    expectBox(QStringLiteral("You have entered new cards"), QMessageBox::Yes);
    action(cmd::closeList)->trigger();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(exam(), nullptr);
    EXPECT_EQ(readBytes(path), fileWith(levels, knownCard));
    EXPECT_EQ(counter(counterLabel::cards), QStringLiteral("0"));
    EXPECT_TRUE(action(cmd::openList)->isEnabled());
    EXPECT_FALSE(action(cmd::wrongWordsExam)->isEnabled());
}

}  // namespace
}  // namespace glossik::testing
