// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QTest>

#include "ui/editing/lesson_dialog.h"
#include "ui/editing/modify_card_dialog.h"
#include "ui/editing/new_card_dialog.h"
#include "ui/editing/overview_dialog.h"
#include "ui/exam/practice_window.h"
#include "base/texts.h"
#include "ui/qt_texts.h"
#include "ui/shell_fixture.h"

namespace glossik::testing {
namespace {

// What a user sees of a text: mnemonic marks are not drawn.
QString shownText(QString text) {
    // A double ampersand stands for a drawn one, so it is parked as \x01 while the single marks
    // are removed: "A && &B" becomes "A & B". Removing the marks first would lose the real
    // ampersand too.
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

// Why the control's text does not show whole, or empty when it does.
QString clipped(QWidget& w) {
    const QFontMetrics fm = w.fontMetrics();
    // Whatever a control shows must lie inside its window, not past the window's edge.
    const QRect inWindow(w.mapTo(w.window(), QPoint(0, 0)), w.size());
    auto* button = qobject_cast<QAbstractButton*>(&w);
    auto* label = qobject_cast<QLabel*>(&w);
    // Labels set to rich text, and widgets that are neither label nor button, give an empty text
    // here and pass unmeasured.
    const QString text = button ? shownText(button->text())
                         : label && label->textFormat() != Qt::RichText ? shownText(label->text())
                                                                        : QString();
    if (text.isEmpty()) return {};
    if (!w.window()->rect().contains(inWindow)) return QStringLiteral("past the window's edge");

    QRect room;
    bool wraps = false;
    if (label != nullptr) {
        room = label->contentsRect();
        wraps = label->wordWrap();
    } else if (auto* push = qobject_cast<QPushButton*>(&w)) {
        // The style knows how much of a push button its frame and margins take, so it is asked for
        // the rectangle left for the contents. That rectangle is shared with the icon, whose width
        // and a gap of 4 px are taken off below.
        QStyleOptionButton option;
        option.initFrom(push);
        option.text = push->text();
        room = w.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &w);
        if (!push->icon().isNull()) room.setWidth(room.width() - push->iconSize().width() - 4);
    } else if (qobject_cast<QCheckBox*>(&w) != nullptr || qobject_cast<QRadioButton*>(&w) != nullptr) {
        QStyleOptionButton option;
        option.initFrom(&w);
        option.text = button->text();
        const bool radio = qobject_cast<QRadioButton*>(&w) != nullptr;
        room = w.style()->subElementRect(
            radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &option, &w);
        // A button that draws its text wrapped says so with a height hint of two lines.
        wraps = w.sizeHint().height() >= 2 * fm.lineSpacing();
    } else {
        // Other kinds of button, such as tool buttons, are not measured beyond the check against
        // the window's edge.
        return {};
    }
    // Wrapped text is laid out in the room's width with practically unlimited height, so a lack of
    // space shows up as too many lines. Its width exceeds the room only when a single word does.
    // Unwrapped text is measured as it stands, with its own line breaks.
    const QRect needed =
        wraps ? fm.boundingRect(QRect(0, 0, room.width(), 100000), Qt::TextWordWrap, text)
              : QRect(QPoint(0, 0), fm.size(0, text));
    // One pixel of rounding is allowed: in a room 80 px wide, 81 px pass and 82 px are reported.
    if (needed.width() > room.width() + 1)
        return QStringLiteral("needs %1 px wide, has %2").arg(needed.width()).arg(room.width());
    if (needed.height() > room.height() + 1)
        return QStringLiteral("needs %1 px high, has %2").arg(needed.height()).arg(room.height());
    return {};
}

// Every label, button, check box and radio button of the window shows its whole text.
void expectWholeTexts(QWidget& window) {
    // Layouts give the controls their final sizes only when the window is shown and its events
    // have been handled; measuring earlier would judge provisional sizes.
    window.show();
    QApplication::processEvents();
    for (QWidget* w : window.findChildren<QWidget*>()) {
        // Controls hidden on purpose have no text to show and may never have been laid out.
        if (!w->isVisibleTo(&window)) continue;
        const QString why = clipped(*w);
        const QString text = qobject_cast<QAbstractButton*>(w)
                                 ? qobject_cast<QAbstractButton*>(w)->text()
                                 : qobject_cast<QLabel*>(w) ? qobject_cast<QLabel*>(w)->text()
                                                            : QString();
        EXPECT_TRUE(why.isEmpty()) << window.windowTitle().toStdString() << ": \""
                                   << text.toStdString() << "\" " << why.toStdString();
    }
}

// The walk runs with the desktop font of the parameter (0: the platform's own), in
// English or in a translation.
struct FitCase {
    int pointSize;
    const char* language;  // empty: untranslated
};

// Uses the real examination prompts, because their dialogs are measured as well. The base
// constructor has already built a window before SetUp runs, so a case that changes font or
// language must replace it.
class TextFitTest : public ShellFixture, public ::testing::WithParamInterface<FitCase> {
protected:
    TextFitTest() : ShellFixture(true) {}
    // Keeps the font from before the first case, since each later case and TearDown start from it.
    static void SetUpTestSuite() { platformFont() = QApplication::font(); }
    void SetUp() override {
        const FitCase c = GetParam();
        if (c.pointSize == 0 && *c.language == '\0') return;
        // The translators have to be in place before rebuildWindow(), as the widgets get their
        // texts while they are being built.
        if (*c.language != '\0')
            translations = std::make_unique<Translations>(QLocale(QString::fromLatin1(c.language)));
        QFont font = platformFont();
        if (c.pointSize != 0) font.setPointSize(c.pointSize);
        QApplication::setFont(font);
        rebuildWindow();
    }
    // Font and translators apply to the whole application, so they are put back here or the next
    // test would inherit them.
    void TearDown() override {
        QApplication::setFont(platformFont());
        translations.reset();
    }
    // Being local to the function, the font is created on the first call, from SetUpTestSuite, and
    // not during static initialisation before QApplication exists.
    static QFont& platformFont() {
        static QFont font;
        return font;
    }
    void rebuildWindow() {
        // The old window goes first. Assigning alone would build the new one while the old one
        // still worked on the same state.
        window.reset();
        window = std::make_unique<MainWindow>(state, messages, tone, random,
                                              QtExamPrompts::maker(modal, codec, messages),
                                              modal, codec);
        window->show();
    }
    // The next modal window gets its texts checked, then is closed with Escape's result.
    void expectChecked(int result = QDialog::Rejected) {
        modal.expect([result](QDialog& d) {
            expectWholeTexts(d);
            d.done(result);
            return result;
        });
    }
    std::unique_ptr<Translations> translations;
    // Finds an open window by its type. A reference cannot be null, so a missing window throws,
    // which GoogleTest reports as a failure of the test.
    template <class T>
    T& modeless() {
        auto* d = window->findChild<T*>();
        if (d == nullptr) throw std::runtime_error("window not open");
        return *d;
    }
};

TEST_P(TextFitTest, EveryWindowShowsEveryTextWhole) {
    expectWholeTexts(*window);
    expectChecked();
    action(cmd::about)->trigger();
    expectChecked();
    action(cmd::preferences)->trigger();

    // Five cards, one right answer short of MAXLEVEL: the examination opens at once.
    std::string bytes = listFileBytes(5, 0);
    for (std::size_t at = 0; (at = bytes.find("\tL1\t-\t0\t", at)) != std::string::npos; ++at)
        bytes.replace(at, 8, "\tL1\t-\t4\t");
    expectFileDialog(translatedText(openListTitleText), writeFile("five.glk", bytes));
    expectChecked(QDialog::Accepted);  // the document information
    action(cmd::openList)->trigger();
    QDialog* exam = window->findChild<QDialog*>(QString::fromLatin1(examWindow::dialog.name));
    ASSERT_NE(exam, nullptr);
    expectWholeTexts(*exam);
    expectChecked(knownWordDialog::keepIt.number);  // "Do you really know that word?": Keep It
    control<QLineEdit>(*exam, examWindow::answerField)->setText(QStringLiteral("a0"));
    pressButton(*exam, examWindow::ok);
    modal.expect([](QDialog& d) {  // "Is your answer right?"
        expectWholeTexts(d);
        return pressButton(d, answerDiffersDialog::no);
    });
    control<QLineEdit>(*exam, examWindow::answerField)->setText(QStringLiteral("wrong"));
    pressButton(*exam, examWindow::ok);

    action(cmd::newCards)->trigger();
    expectWholeTexts(modeless<NewCardDialog>());
    button(button::modifyCard)->click();
    auto& modify = modeless<ModifyCardDialog>();
    expectWholeTexts(modify);
    expectChecked();  // the search dialog, searching for its empty text
    modal.expect([](QDialog& d) {
        EXPECT_EQ(dynamic_cast<QMessageBox&>(d).text(), translatedText(cardNotFoundText));
        return QMessageBox::Ok;
    });
    pressButton(modify, modifyCardDialog::searchQuestion);
    action(cmd::overview)->trigger();
    expectWholeTexts(modeless<OverviewDialog>());
    // The five cards as the last lesson choice: the window says they are too few.
    for (Card* card : state.store.allCards.cards()) state.store.lessonSelection.addCard(card);
    action(cmd::chooseLesson)->trigger();
    expectWholeTexts(modeless<LessonDialog>());
    expectChecked();
    action(cmd::chooseLevel)->trigger();
    expectChecked();
    action(cmd::print)->trigger();
    // Both practices over the due cards, the flashcard turned.
    for (int practice : {cmd::flashcards, cmd::multipleChoice}) {
        expectChecked(QDialog::Accepted);
        action(practice)->trigger();
    }
    ASSERT_EQ(window->findChildren<PracticeWindow*>().size(), 2u);
    for (PracticeWindow* w : window->findChildren<PracticeWindow*>()) {
        if (auto* turn = control<QPushButton>(*w, practiceWindow::turnCard)) turn->click();
        expectWholeTexts(*w);
    }

    for (QDialog* d : window->findChildren<QDialog*>(QString(), Qt::FindDirectChildrenOnly))
        d->close();
    state.store.setListModified(false);
}

INSTANTIATE_TEST_SUITE_P(
    DesktopFonts, TextFitTest,
    ::testing::Values(FitCase{0, ""}, FitCase{14, ""}, FitCase{0, "de"}, FitCase{14, "de"}),
    [](const ::testing::TestParamInfo<FitCase>& test) {
        // GoogleTest wants unique names of letters, digits and underscores. The four cases become
        // PlatformFont, 14pt, PlatformFont_de and 14pt_de.
        const std::string font = test.param.pointSize == 0
                                     ? std::string("PlatformFont")
                                     : std::to_string(test.param.pointSize) + "pt";
        return font + (*test.param.language != '\0' ? std::string("_") + test.param.language
                                                    : std::string());
    });

}  // namespace
}  // namespace glossik::testing
