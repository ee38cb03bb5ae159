// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/editing/print_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "base/texts.h"
#include "editing_ui.h"
#include "exam/exam_prompts.h"
#include "ui/qt_dialog_units.h"
#include "ui/qt_editing_widgets.h"
#include "ui/qt_messages.h"

namespace glossik {
namespace {

using testing::control;
using testing::pressButton;

// Runs pdftotext over the file: the text of each page.
QStringList pdfPages(const QString& pdf) {
    // Needs the pdftotext program in the search path. The last argument, "-", sends the text to
    // standard output, and -layout keeps what stands side by side on one line.
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    // A program that is missing, too slow or failing gives an empty list, which the callers notice
    // as a wrong page count.
    if (!p.waitForFinished(30000) || p.exitCode() != 0) return {};
    // pdftotext ends each page with a form feed, so two pages split into three parts, the last of
    // them blank. That part is dropped below; a blank page in the middle would still count.
    QStringList pages = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\f'));
    if (!pages.isEmpty() && pages.back().trimmed().isEmpty()) pages.removeLast();
    return pages;
}

// Prints cards through the real dialogs into PDF files and reads the files back with command-line
// tools. Steps are queued in the order in which the dialogs appear: the choice of cards, then the
// print dialog or preview, with message boxes where they arise. Then printCards or previewCards
// runs through them. Texts of boxes answered by expectBox collect in boxTexts, and an empty
// modal.steps at the end shows that each expected dialog came.
struct PrintUi : ::testing::Test, testing::EditingUi {
    PrintUi() : EditingUi({.realBoxes = true}) {}
    std::vector<QString> boxTexts;

    // Answers one message box and keeps its text. The cast requires that the dialog due at this
    // place in the queue really is a message box.
    void expectBox() {
        modal.expect([this](QDialog& d) {
            boxTexts.push_back(static_cast<QMessageBox&>(d).text());
            return static_cast<int>(QMessageBox::Ok);
        });
    }
    // Chooses a radio button, presses Print and checks that the dialog closed.
    void expectChoice(const Control& radio) {
        // The control is captured by value, as the step runs long after this function has
        // returned.
        modal.expect([radio](QDialog& d) {
            control<QRadioButton>(d, radio)->click();
            return pressButton(d, printChoice::print);
        });
    }
    // Accepts the print dialog with PDF output to the file.
    void expectPrintToPdf(const QString& file) {
        modal.expect([file](QDialog& d) {
            auto* dialog = qobject_cast<QPrintDialog*>(&d);
            EXPECT_NE(dialog, nullptr);
            // Returning 0 rejects the dialog, so a wrong dialog ends the printing instead of
            // crashing the lines below.
            if (dialog == nullptr) return 0;
            // Page range and selection are not offered, while printing to a file has to be.
            EXPECT_FALSE(dialog->testOption(QAbstractPrintDialog::PrintPageRange));
            EXPECT_FALSE(dialog->testOption(QAbstractPrintDialog::PrintSelection));
            EXPECT_TRUE(dialog->testOption(QAbstractPrintDialog::PrintToFile));
            // The step sets up the dialog's printer directly instead of working its widgets;
            // accepting then sends the pages to that file.
            dialog->printer()->setOutputFormat(QPrinter::PdfFormat);
            dialog->printer()->setOutputFileName(file);
            return static_cast<int>(QDialog::Accepted);
        });
    }
    QString text(int number) { return QString::fromStdString(loadText(number)); }
};

TEST_F(PrintUi, TheChoiceOpensWithAllCardsChosenAtItsPositions) {
    modal.expect([](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Choose a list..."));
        EXPECT_EQ(d.objectName(), QString::fromLatin1(printChoice::dialog.name));
        // Sizes and places are given in dialog units, which depend on the font, so they are
        // converted for this dialog before being compared with pixels.
        EXPECT_EQ(d.size(), dialogUnitsToPixels(d, 270, 149));
        struct Expected {
            Control control;
            const char* text;
            int x, y, w, h;
        };
        using namespace printChoice;
        const Expected controls[] = {
            {allCards, "Print all cards", 20, 47, 58, 10},
            {level, "Print cards on level", 20, 67, 76, 10},
            {lesson, "Prin cards of lesson", 20, 85, 77, 10},
            {wrongCards, "Print all cards you entered wrong during this examination", 20, 101, 243,
             10},
            {knownCards, "Print all known cards", 20, 119, 81, 10},
            {print, "Print", 213, 7, 50, 14},
            {cancel, "Cancel", 213, 26, 50, 14},
        };
        for (const auto& c : controls) {
            // The common base class lets one loop cover radio buttons and push buttons.
            auto* b = control<QAbstractButton>(d, c.control);
            EXPECT_EQ(plainText(b->text()), QString::fromUtf8(c.text));
            EXPECT_EQ(b->geometry(), dialogUnitsRect(d, c.x, c.y, c.w, c.h)) << c.control.name;
            // True for allCards alone. The push buttons pass as well, since a button that is not
            // checkable reports false.
            EXPECT_EQ(b->isChecked(), c.control.number == allCards.number) << c.control.name;
        }
        EXPECT_TRUE(control<QPushButton>(d, printChoice::print)->isDefault());
        EXPECT_EQ(control<QLineEdit>(d, printChoice::levelEdit)->text(), QStringLiteral("0"));
        EXPECT_EQ(control<QLineEdit>(d, printChoice::levelEdit)->geometry(),
                  dialogUnitsRect(d, 104, 67, 40, 14));
        EXPECT_TRUE(control<QLineEdit>(d, printChoice::lessonEdit)->text().isEmpty());
        EXPECT_EQ(control<QLineEdit>(d, printChoice::lessonEdit)->geometry(),
                  dialogUnitsRect(d, 104, 85, 40, 14));
        EXPECT_EQ(d.findChild<QLabel*>()->text(),
                  QStringLiteral("Please choose the list to print"));
        return pressButton(d, printChoice::cancel);
    });
    printCards(ui);
    EXPECT_TRUE(modal.steps.empty());
}

// Typing into the level or lesson field chooses its option; a choice without cards
// says so and keeps the window open.
TEST_F(PrintUi, TypingChoosesItsOptionAndAnEmptyChoiceSaysSo) {
    // The store holds no cards, so both attempts to print bring up a box. Each press of Print
    // waits until its box has been answered by one of the steps queued below.
    modal.expect([](QDialog& d) {
        const auto checked = [&d](const Control& radio) {
            return control<QRadioButton>(d, radio)->isChecked();
        };
        QTest::keyClicks(control<QLineEdit>(d, printChoice::levelEdit), QStringLiteral("3"));
        EXPECT_TRUE(checked(printChoice::level));
        EXPECT_FALSE(checked(printChoice::allCards));
        QTest::keyClicks(control<QLineEdit>(d, printChoice::lessonEdit), QStringLiteral("L9"));
        EXPECT_TRUE(checked(printChoice::lesson));
        EXPECT_FALSE(checked(printChoice::level));
        pressButton(d, printChoice::print);  // no card of lesson L9
        // Still 0, so the dialog was not accepted and the next choice can be tried in the same
        // window.
        EXPECT_EQ(d.result(), 0);
        control<QRadioButton>(d, printChoice::knownCards)->click();
        pressButton(d, printChoice::print);  // no known cards
        EXPECT_EQ(d.result(), 0);
        QTest::keyClick(&d, Qt::Key_Escape);
        return d.result();
    });
    // These two steps run inside the step above, one for each refused choice.
    expectBox();
    expectBox();
    printCards(ui);
    EXPECT_TRUE(modal.steps.empty());  // no print dialog
    EXPECT_EQ(boxTexts, (std::vector<QString>(2, QStringLiteral("There are no cards to print."))));
}

TEST_F(PrintUi, RefusedEditsWarnAndSelectTheField) {
    modal.expect([](QDialog& d) {
        d.show();
        d.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&d));
        auto* lesson = control<QLineEdit>(d, printChoice::lessonEdit);
        // Eleven characters are typed, and the field does not take the last one.
        QTest::keyClicks(lesson, QStringLiteral("L1234567890"));
        EXPECT_EQ(lesson->text(), QStringLiteral("L123456789"));  // ten bytes at most
        auto* level = control<QLineEdit>(d, printChoice::levelEdit);
        // One above the allowed range of 0 to 100, so the value is refused when Print is pressed.
        level->setText(QStringLiteral("101"));
        control<QRadioButton>(d, printChoice::level)->click();
        // Moves the focus away first; otherwise the check below could not tell whether the refusal
        // brought it back to the field.
        control<QPushButton>(d, printChoice::print)->setFocus();
        pressButton(d, printChoice::print);
        EXPECT_EQ(d.result(), 0);
        EXPECT_EQ(QApplication::focusWidget(), level);
        EXPECT_EQ(level->selectedText(), QStringLiteral("101"));
        return pressButton(d, printChoice::cancel);
    });
    QString warning;
    // Runs while Print is being pressed above, between that press and the check of the result.
    modal.expect([&](QDialog& d) {
        warning = static_cast<QMessageBox&>(d).text();
        return static_cast<int>(QMessageBox::Ok);
    });
    printCards(ui);
    EXPECT_TRUE(modal.steps.empty());
    EXPECT_EQ(warning, QStringLiteral("Please enter an integer between 0 and 100."));
}

TEST_F(PrintUi, SeventyCardsPrintOnTwoPagesOfAPdfFile) {
    // Numbers from 100 to 169 have three digits throughout, and each question carries the same
    // number as its answer.
    for (int i = 0; i < 70; ++i)
        state.store.addNewCard(state.store.allCards, "q" + std::to_string(100 + i),
                               "a" + std::to_string(100 + i), "L1", "-");
    // The name is looked for in the document's information at the end of the test.
    state.currentFileName = "deck.glk";
    const QString pdf = QDir::current().absoluteFilePath(QStringLiteral("cards.pdf"));
    expectChoice(printChoice::allCards);
    expectPrintToPdf(pdf);
    printCards(ui);
    EXPECT_TRUE(modal.steps.empty());

    const QStringList pages = pdfPages(pdf);
    ASSERT_EQ(pages.size(), 2);
    // Question, answer and lesson have to follow each other with nothing but spaces between them,
    // which is how one printed row comes out with -layout.
    const QRegularExpression card(QStringLiteral("q(\\d+) +a(\\d+) +L1"));
    std::vector<int> perPage;
    // Runs on across the pages, so a card lost, repeated or out of order at the page break shows
    // up.
    int expected = 100;
    for (const QString& page : pages) {
        int n = 0;
        for (auto it = card.globalMatch(page); it.hasNext(); ++n) {
            const auto m = it.next();
            EXPECT_EQ(m.captured(1).toInt(), expected);  // one card a line, question beside answer
            // The increment belongs in the second comparison, because both numbers of a row are
            // compared with the same value.
            EXPECT_EQ(m.captured(2).toInt(), expected++);
        }
        perPage.push_back(n);
    }
    // A page holds 62 rows of one line each, which leaves 70 - 62 = 8 for the second.
    EXPECT_EQ(perPage, (std::vector<int>{62, 8}));

    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {pdf});
    ASSERT_TRUE(info.waitForFinished(30000));
    EXPECT_TRUE(info.readAllStandardOutput().contains("deck.glk"));
}

TEST_F(PrintUi, LongTextsWrapWithinTheirColumn) {
    const std::string question =
        "alpha bravo charlie delta echo golf hotel india juliet kilo lima "
        "mike november oscar papa quebec";
    state.store.addNewCard(state.store.allCards, question, "short", "L1", "-");
    // A second card with a text of its own marks where the wrapped question ends.
    state.store.addNewCard(state.store.allCards, "after", "x", "L1", "-");
    const QString pdf = QDir::current().absoluteFilePath(QStringLiteral("wrap.pdf"));
    expectChoice(printChoice::allCards);
    expectPrintToPdf(pdf);
    printCards(ui);

    const QStringList pages = pdfPages(pdf);
    ASSERT_EQ(pages.size(), 1);
    // Blank lines are dropped, so the indices below count only lines with text.
    QStringList lines = pages[0].split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_GE(lines.size(), 3);
    // the first line holds the start of the question beside the answer and the lesson
    EXPECT_TRUE(lines[0].trimmed().startsWith(QStringLiteral("alpha bravo")));
    EXPECT_TRUE(lines[0].contains(QStringLiteral("short")));
    EXPECT_TRUE(lines[0].trimmed().endsWith(QStringLiteral("L1")));
    EXPECT_FALSE(lines[0].contains(QStringLiteral("quebec")));
    // every word once, in order, and the next card below the last question line
    QString joined;
    // Stays -1 if the second card is not found, and the comparison with 2 below then fails.
    int afterLine = -1;
    for (int i = 0; i < lines.size(); ++i) {
        if (lines[i].contains(QStringLiteral("after"))) {
            afterLine = i;
            break;
        }
        // Takes what stands before "short". On the first line this cuts off the answer and lesson
        // columns; a line without that word is kept whole.
        joined += lines[i].section(QStringLiteral("short"), 0, 0).trimmed() + QLatin1Char(' ');
    }
    EXPECT_GE(afterLine, 2);
    // simplified turns each run of spaces into one, so the pieces join up to the original text if
    // no word was lost, doubled or split.
    EXPECT_EQ(joined.simplified().remove(QStringLiteral("L1")).simplified().toStdString(),
              question);
}

TEST_F(PrintUi, AFailedDocumentStartShowsText139) {
    state.store.addNewCard(state.store.allCards, "q", "a", "L1", "-");
    expectChoice(printChoice::allCards);
    // The folder does not exist, so the file cannot be created and the print job fails at its
    // start, after both dialogs have been accepted.
    expectPrintToPdf(QDir::current().absoluteFilePath(QStringLiteral("missing/folder/x.pdf")));
    expectBox();
    printCards(ui);
    EXPECT_TRUE(modal.steps.empty());
    EXPECT_EQ(boxTexts, std::vector<QString>{text(139)});
}

// Reads the page count from what pdfinfo prints; -1 if the program does not finish or prints no
// such line.
int pdfPageCount(const QString& pdf) {
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {pdf});
    if (!info.waitForFinished(30000)) return -1;
    const auto m = QRegularExpression(QStringLiteral("Pages: +(\\d+)"))
                       .match(QString::fromUtf8(info.readAllStandardOutput()));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// Print Preview asks the same choice first, then draws the same pages as Print:
// as many as the printed PDF has.
TEST_F(PrintUi, PreviewShowsThePagesOfThePrintedPdf) {
    int cards = 0;
    // Chosen around the page limit of 62 rows: 1 and 62 cards fill one page, 63 need two and 200
    // need four.
    for (int total : {1, 62, 63, 200}) {
        // The store keeps its cards from one round to the next, so only the difference is added:
        // 61 cards in the second round, a single one in the third.
        for (; cards < total; ++cards)
            state.store.addNewCard(state.store.allCards, "q" + std::to_string(cards),
                                   "a" + std::to_string(cards), "L1", "-");
        // A file for each total, so that the count cannot come from the round before.
        const QString pdf = QDir::current().absoluteFilePath(QString::number(total) + QStringLiteral(".pdf"));
        expectChoice(printChoice::allCards);
        expectPrintToPdf(pdf);
        printCards(ui);

        // Stays -1 if the preview never opens or has no preview widget.
        int shown = -1;
        modal.expect([](QDialog& d) {
            EXPECT_EQ(d.objectName(), QString::fromLatin1(printChoice::dialog.name));
            control<QRadioButton>(d, printChoice::allCards)->click();
            return pressButton(d, printChoice::print);
        });
        modal.expect([&shown](QDialog& d) {
            EXPECT_NE(qobject_cast<QPrintPreviewDialog*>(&d), nullptr);
            auto* pages = d.findChild<QPrintPreviewWidget*>();
            if (pages == nullptr) return 0;
            // Has the pages drawn before they are counted, so the count belongs to the current
            // cards.
            pages->updatePreview();
            shown = pages->pageCount();
            // Closes the preview without printing.
            return static_cast<int>(QDialog::Rejected);
        });
        previewCards(ui);
        EXPECT_TRUE(modal.steps.empty());
        EXPECT_EQ(shown, pdfPageCount(pdf)) << total << " cards";
        // Rounds up to whole pages: 62 cards give 123 / 62 = 1, and 63 give 124 / 62 = 2. It also
        // fails when neither count could be read, as -1 on both sides would pass the comparison
        // above.
        EXPECT_EQ(shown, (total + 61) / 62) << total << " cards";
    }
    EXPECT_TRUE(boxTexts.empty());
}

TEST_F(PrintUi, CancellingTheChoiceShowsNoPreview) {
    state.store.addNewCard(state.store.allCards, "q", "a", "L1", "-");
    // The only step queued, since no preview may follow a cancelled choice.
    modal.expect([](QDialog& d) { return pressButton(d, printChoice::cancel); });
    previewCards(ui);
    EXPECT_TRUE(modal.steps.empty());
}

TEST_F(PrintUi, CancellingThePrintDialogPrintsNothing) {
    state.store.addNewCard(state.store.allCards, "q", "a", "L1", "-");
    expectChoice(printChoice::allCards);
    // The print dialog does open, but it is rejected before a file has been set.
    modal.expect([](QDialog&) { return static_cast<int>(QDialog::Rejected); });
    printCards(ui);
    EXPECT_TRUE(modal.steps.empty());
    // Looks for any file at all, so the test relies on the current folder holding none when it
    // starts.
    EXPECT_TRUE(QDir::current().entryList(QDir::Files).isEmpty());
}

}  // namespace
}  // namespace glossik
