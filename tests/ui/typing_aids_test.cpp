// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "editing/preferences.h"
#include "editing_ui.h"
#include "ui/editing/languages_dialog.h"
#include "ui/editing/preferences_dialog.h"
#include "ui/exam/answer_differs_dialog.h"
#include "ui/exam/exam_dialog.h"
#include "ui/exam/qt_exam_prompts.h"
#include "ui/qt_character_row.h"

namespace glossik {
namespace {

using namespace glossik::testing;

// Speaks nothing: says what it was asked, and why it cannot when told to.
class FakeSpeech final : public Speech {
public:
    // Handed out unchanged by unavailableReason(). While it is set, the exam window grays its
    // Speak button and shows this text as the tool tip.
    QString reason;
    QList<QLocale> voices;
    // Text and language of each say() call, in the order of the calls.
    std::vector<std::pair<QString, QString>> said;
    QString unavailableReason() override { return reason; }
    QList<QLocale> languages() override { return voices; }
    void say(const QString& text, const QString& language) override {
        said.emplace_back(text, language);
    }
};

// Takes the state, the scripted modal runner and the recorded messages and tones from EditingUi,
// so the tests use them as their own members.
class TypingAidsTest : public ::testing::Test, public EditingUi {
protected:
    // With the real prompts a wrong answer opens the true dialog, which a queued modal step then
    // receives.
    TypingAidsTest() : EditingUi({.realPrompts = true}) {}

    // The tests put their lists straight into the store, so the examination commands and the
    // button are switched on by hand.
    void SetUp() override {
        for (int c : {cmd::orderExam, cmd::randomExam, cmd::systematicExam})
            state.commands.setCommand(c, true);
        state.commands.setButton(button::orderExam, true);
    }
    // Runs after each test: a step still queued means that an expected dialog never opened.
    void TearDown() override { EXPECT_TRUE(modal.steps.empty()) << "modal steps left over"; }

    static QLineEdit* field(QWidget& w) { return control<QLineEdit>(w, examWindow::answerField); }
    // Clears first, since a near miss leaves its text in the field, and then types through key
    // events as a user would. The click can open a modal dialog before it returns, so the steps
    // for it must be queued beforehand.
    static void answer(QWidget& dialog, const QString& typed) {
        field(dialog)->clear();
        QTest::keyClicks(field(dialog), typed);
        control<QPushButton>(dialog, examWindow::ok)->click();
    }
    static QLabel* label(QWidget& w, const Control& c) { return control<QLabel>(w, c); }
    // Carries out pending deleteLater() calls at once. They would otherwise wait for the event
    // loop, and a closed exam window could live on into the next case.
    static void flushDeletes() { QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
};

TEST_F(TypingAidsTest, TheAnswersDifferencesAreMarkedAndSaidInWords) {
    struct Case {
        const char* stored;
        const char* typed;
        QString typedMarks, expectedMarks, words;
    };
    const auto q = [](const char* text) { return QString::fromUtf8(text); };
    // Red strikes out what was typed wrongly or too much; green, underlined and bold, marks what
    // belongs there.
    const QString cut = QStringLiteral("<s style=\"color:#c0002a\">");
    const QString under = QStringLiteral("<u style=\"color:#00702a\"><b>");
    // "lafen" is one letter away from "laufen" but three from "gehen", so "laufen" is compared;
    // the missing "u" shows as a red underlined blank in the typed line. With "Katzen" the surplus
    // stands only on the typed side, so "Katze" has no mark.
    const Case cases[] = {
        {"Haus", "Maus", cut + q("M</s>aus"), under + q("H</b></u>aus"),
         QStringLiteral("Your answer \"Maus\" differs from \"Haus\": \"M\" typed instead of \"H\".")},
        // The closest of the meanings is compared.
        {"gehen, laufen", "lafen", QStringLiteral("la<u style=\"color:#c0002a\">&nbsp;</u>fen"),
         q("la") + under + q("u</b></u>fen"),
         QStringLiteral("Your answer \"lafen\" differs from \"laufen\": \"u\" missing.")},
        {"\xc4\x8d" "aj", "caj", cut + q("c</s>aj"), under + QStringLiteral("č</b></u>aj"),
         QStringLiteral("Your answer \"caj\" differs from \"čaj\": \"c\" typed instead of \"č\".")},
        {"Katze", "Katzen", q("Katze") + cut + q("n</s>"), QStringLiteral("Katze"),
         QStringLiteral("Your answer \"Katzen\" differs from \"Katze\": \"n\" typed too much.")},
    };
    for (const Case& c : cases) {
        state.store.closeCardStore();
        // The second card keeps the examination going after the wrong answer, so that the feedback
        // can still be read.
        listOf(state.store, state.store.allCards, {{"q", c.stored}, {"next", "x"}});
        // Copied out of the dialog while it is open, and compared after the answer has been dealt
        // with.
        QString prompted, promptedWords;
        modal.expect([&](QDialog& d) {
            QLabel* marks = label(d, answerDiffersDialog::differences);
            EXPECT_NE(marks, nullptr);
            // The step has to return a result even when the label is missing, so the pointer is
            // tested here; an ASSERT would not compile in a function that returns a value.
            if (marks != nullptr) {
                prompted = marks->text();
                promptedWords = marks->accessibleName();
            }
            return pressButton(d, answerDiffersDialog::no);
        });
        QPointer<Abfragedialog> exam = openExam(ui, OrderExam);
        answer(*exam, QString::fromUtf8(c.typed));
        EXPECT_EQ(prompted, q("Your answer: ") + c.typedMarks + q("<br>In the database: ") +
                                c.expectedMarks)
            << c.typed;
        // The marks rely on colour and lines; the accessible name says the same in words for a
        // screen reader.
        EXPECT_EQ(promptedWords, c.words);
        // After the wrong answer the exam window shows the same under its frame.
        QLabel* feedback = label(*exam, examWindow::feedback);
        EXPECT_EQ(feedback->text(), q("Your answer: ") + c.typedMarks + q("<br>Right: ") + c.expectedMarks);
        EXPECT_EQ(feedback->accessibleName(), c.words);
        // A right answer clears it.
        answer(*exam, QStringLiteral("x"));
        // There is no reject() in this test, as "x" answers the second and last card. The window
        // and the recorded boxes are cleared away before the next case.
        flushDeletes();
        messages.boxes.clear();
    }
}

TEST_F(TypingAidsTest, AltDigitsAndTheRowTypeTheListsCharactersAndTheFieldKeepsTheFocus) {
    // The literals are split after the escapes because a hex escape takes in as many hex digits as
    // follow: the "d" of "dchen" or the "a" of "aj" would be read as part of it.
    listOf(state.store, state.store.allCards,
           {{"girl", "M\xc3\xa4" "dchen"}, {"cheese", "K\xc3\xa4" "se"}, {"tea", "\xc4\x8d" "aj"},
            {"oil", "\xc3\x96l"}});
    QPointer<Abfragedialog> exam = openExam(ui, OrderExam);
    auto* row = control<CharacterRow>(*exam, specialCharacters::row);
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->isVisible());
    // "ä" comes in two answers but gets one place. The order counts, for it gives the digits:
    // Alt+1 types "ä" and Alt+3 "č". It is not the order of appearance, in which "č" would come
    // before "Ö".
    EXPECT_EQ(row->characters(), (QStringList{QStringLiteral("ä"), QStringLiteral("Ö"),
                                              QStringLiteral("č")}));
    // A field can have the focus only in the active window, and the focus may arrive late, so the
    // test waits for it before it types.
    QApplication::setActiveWindow(exam);
    QLineEdit* answerField = field(*exam);
    answerField->setFocus();
    QTRY_VERIFY(answerField->hasFocus());
    QTest::keyClicks(answerField, QStringLiteral("M"));
    QTest::keyClick(answerField, Qt::Key_1, Qt::AltModifier);
    QTest::keyClick(answerField, Qt::Key_3, Qt::AltModifier);
    QTest::keyClick(answerField, Qt::Key_9, Qt::AltModifier);  // no ninth: nothing
    EXPECT_EQ(answerField->text(), QStringLiteral("Mäč"));
    for (QToolButton* b : row->findChildren<QToolButton*>())
        if (b->text() == QStringLiteral("Ö")) b->click();
    // The button's character goes in at the cursor, behind what the keys have typed.
    EXPECT_EQ(answerField->text(), QStringLiteral("MäčÖ"));
    EXPECT_TRUE(answerField->hasFocus());
    exam->reject();
    flushDeletes();
}

TEST_F(TypingAidsTest, TheRowIsHiddenWithoutSpecialCharactersOrWhenSwitchedOff) {
    struct Case {
        const char* answer;
        bool rowOn, shown;
    };
    // The row needs both a special character in the answers and the option: "Hund" has none, the
    // first "Käse" has the option off, and only the last case shows the row.
    for (const Case& c : {Case{"Hund", true, false}, Case{"K\xc3\xa4se", false, false},
                          Case{"K\xc3\xa4se", true, true}}) {
        state.store.closeCardStore();
        // Set before the exam opens, as the row is looked at right after opening.
        state.settings.characterRow = c.rowOn;
        listOf(state.store, state.store.allCards, {{"q", c.answer}});
        QPointer<Abfragedialog> exam = openExam(ui, OrderExam);
        EXPECT_EQ(control<CharacterRow>(*exam, specialCharacters::row)->isVisible(), c.shown)
            << c.answer << c.rowOn;
        exam->reject();
        flushDeletes();
    }
}

TEST_F(TypingAidsTest, OtherOpensAPickerWhoseChoiceIsTyped) {
    listOf(state.store, state.store.allCards, {{"q", "K\xc3\xa4se"}});
    QPointer<Abfragedialog> exam = openExam(ui, OrderExam);
    modal.expect([](QDialog& d) {
        auto* list = control<QListWidget>(d, specialCharacters::pickerList);
        // The list holds only "Käse", so "ů" cannot come from the row and has to be found in the
        // picker.
        const auto found = list->findItems(QStringLiteral("ů"), Qt::MatchExactly);
        EXPECT_EQ(found.size(), 1);
        // Closes the picker even when the check has failed, so the test can go on.
        if (found.isEmpty()) return pressCancel(d);
        list->setCurrentItem(found[0]);
        // Return in the list accepts the dialog, whose result is then handed back like that of a
        // pressed button.
        QTest::keyClick(list, Qt::Key_Return);
        return d.result();
    });
    control<QToolButton>(*exam, specialCharacters::other)->click();
    EXPECT_EQ(field(*exam)->text(), QStringLiteral("ů"));
    // Alt+0 from the field opens it too.
    modal.expect([](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Special Characters"));
        return pressCancel(d);
    });
    QApplication::setActiveWindow(exam);
    field(*exam)->setFocus();
    QTRY_VERIFY(field(*exam)->hasFocus());
    QTest::keyClick(field(*exam), Qt::Key_0, Qt::AltModifier);
    // Still a single "ů": the cancelled picker typed nothing, and neither did Alt+0 itself.
    EXPECT_EQ(field(*exam)->text(), QStringLiteral("ů"));
    exam->reject();
    flushDeletes();
}

TEST_F(TypingAidsTest, SpeakIsGrayedWithTheReasonWithoutAVoice) {
    FakeSpeech noVoice;
    noVoice.reason = QStringLiteral("No voice is installed.");
    FakeSpeech voiced;
    voiced.voices = {QLocale(QStringLiteral("fr_FR"))};
    struct Case {
        Speech* speech;
        bool enabled;
        QString tip;
    };
    // The three states in turn: no engine at all, an engine that gives a reason, and one with a
    // voice. Without an engine the window has to supply the reason itself.
    const Case cases[] = {
        {nullptr, false, QStringLiteral("No speech engine is installed.")},
        {&noVoice, false, QStringLiteral("No voice is installed.")},
        {&voiced, true, QStringLiteral("Speaks the question (F5)")},
    };
    // Filled once for the three passes; each new examination begins again with "chat", although
    // the pass before has answered it.
    listOf(state.store, state.store.allCards, {{"chat", "Katze"}, {"chien", "Hund"}});
    for (const Case& c : cases) {
        // Set before the window opens, since the button's state is checked directly after that.
        ui.speech = c.speech;
        QPointer<Abfragedialog> exam = openExam(ui, OrderExam);
        auto* speak = control<QPushButton>(*exam, examWindow::speak);
        EXPECT_EQ(speak->isEnabled(), c.enabled) << c.tip.toStdString();
        EXPECT_EQ(speak->toolTip(), c.tip);
        // Nothing else changes: the examination goes on as ever.
        answer(*exam, QStringLiteral("Katze"));
        EXPECT_EQ(control<QLineEdit>(*exam, examWindow::question)->text(), QStringLiteral("chien"));
        exam->reject();
        flushDeletes();
    }
}

TEST_F(TypingAidsTest, SpeaksInTheListsLanguagesWhenAskedAndWhenTheOptionSaysSo) {
    FakeSpeech speech;
    speech.voices = {QLocale(QStringLiteral("fr_FR")), QLocale(QStringLiteral("de_DE"))};
    ui.speech = &speech;
    // Kept under the list's file name, the question's language first and the answer's second.
    state.settings.listLanguages[state.currentFileName] = {"fr_FR", "de_DE"};
    listOf(state.store, state.store.allCards, {{"chat", "Katze"}, {"chien", "Hund"}});
    using Said = std::vector<std::pair<QString, QString>>;
    const QString fr = QStringLiteral("fr_FR"), de = QStringLiteral("de_DE");

    QPointer<Abfragedialog> exam = openExam(ui, OrderExam);
    EXPECT_TRUE(speech.said.empty());  // the option is off
    control<QPushButton>(*exam, examWindow::speak)->click();
    QApplication::setActiveWindow(exam);
    field(*exam)->setFocus();
    QTRY_VERIFY(field(*exam)->hasFocus());
    QTest::keyClick(field(*exam), Qt::Key_F5);
    // The same question twice: once from the button and once from F5.
    EXPECT_EQ(speech.said, (Said{{QStringLiteral("chat"), fr}, {QStringLiteral("chat"), fr}}));
    exam->reject();
    flushDeletes();

    speech.said.clear();
    // From here on the window speaks by itself. Opening says the question "chat" in French, the
    // answer brings "Katze" in German, and the next question "chien" follows in French.
    state.settings.speakAloud = true;
    exam = openExam(ui, OrderExam);
    answer(*exam, QStringLiteral("Katze"));
    EXPECT_EQ(speech.said, (Said{{QStringLiteral("chat"), fr},
                                 {QStringLiteral("Katze"), de},
                                 {QStringLiteral("chien"), fr}}));
    exam->reject();
    flushDeletes();
}

TEST_F(TypingAidsTest, ANearMissIsGivenBackToBeMendedOnce) {
    state.settings.typoRetry = true;
    // Keeps the first card, so that its level can be read after the answers.
    Card* cat = listOf(state.store, state.store.allCards, {{"cat", "Katze"}, {"dog", "Hund"}})[0];
    QPointer<Abfragedialog> exam = openExam(ui, OrderExam);
    // One letter short of "Katze". No modal step is queued, as the near miss must not open the
    // dialog for differing answers, and no tone may sound.
    answer(*exam, QStringLiteral("Katz"));
    EXPECT_TRUE(tone.played.empty());
    EXPECT_EQ(label(*exam, examWindow::feedback)->text(),
              QStringLiteral("Nearly right: one letter seems wrong. Please correct your answer."));
    EXPECT_EQ(field(*exam)->text(), QStringLiteral("Katz"));
    // The whole text stays selected, so it can be typed over at once.
    EXPECT_EQ(field(*exam)->selectedText(), QStringLiteral("Katz"));
    EXPECT_EQ(control<QLineEdit>(*exam, examWindow::question)->text(), QStringLiteral("cat"));
    answer(*exam, QStringLiteral("Katze"));
    // The mended answer counts as a right one; the slip before it has cost nothing.
    EXPECT_EQ(cat->level, 1);
    EXPECT_EQ(control<QLineEdit>(*exam, examWindow::question)->text(), QStringLiteral("dog"));
    exam->reject();
    flushDeletes();
}

TEST_F(TypingAidsTest, LanguagesAreChosenFromTheVoicesAndKeptByTheListsFile) {
    FakeSpeech speech;
    speech.voices = {QLocale(QStringLiteral("fr_FR")), QLocale(QStringLiteral("cs_CZ"))};
    ui.speech = &speech;
    state.currentFileName = "/home/u/czech.glk";
    modal.expect([](QDialog& d) {
        auto* question = control<QComboBox>(d, languagesDialog::question);
        auto* answerBox = control<QComboBox>(d, languagesDialog::answer);
        EXPECT_EQ(question->count(), 3);  // the desktop's and the two voices
        // isVisibleTo() asks whether the note would show together with the dialog, so the check
        // holds even if the dialog itself is not on screen.
        EXPECT_FALSE(control<QLabel>(d, languagesDialog::note)->isVisibleTo(&d));
        // The entries carry the locale name as data, so the search does not depend on how a
        // language is worded.
        question->setCurrentIndex(question->findData(QStringLiteral("cs_CZ")));
        // The first entry is the desktop's language and is stored as an empty name. The saved line
        // therefore ends in a tab with nothing behind it.
        answerBox->setCurrentIndex(0);
        return pressOk(d);
    });
    runLanguagesDialog(ui);
    EXPECT_EQ(state.settings.listLanguages.at("/home/u/czech.glk"), (ListLanguages{"cs_CZ", ""}));
    EXPECT_TRUE(state.settings.prefsChanged);
    EXPECT_EQ(formatOptions(state.settings).find("languages\t/home/u/czech.glk\tcs_CZ\t\n") !=
                  std::string::npos,
              true);

    // Without an engine no voice offers "cs_CZ", yet the box has to keep it; otherwise a later OK
    // could lose the choice.
    ui.speech = nullptr;
    modal.expect([](QDialog& d) {
        auto* note = control<QLabel>(d, languagesDialog::note);
        EXPECT_TRUE(note->isVisibleTo(&d));
        EXPECT_EQ(note->text(), QStringLiteral("No speech engine is installed."));
        // The choice made before stays shown.
        EXPECT_EQ(control<QComboBox>(d, languagesDialog::question)->currentData().toString(),
                  QStringLiteral("cs_CZ"));
        return pressCancel(d);
    });
    runLanguagesDialog(ui);
}

TEST_F(TypingAidsTest, PreferencesSwitchTheTypingAndSpeakingOptions) {
    modal.expect([](QDialog& d) {
        // Typo retry and the character row are set against their defaults, so the button for the
        // default values has something to turn back below.
        control<QCheckBox>(d, prefs::typoRetry)->setChecked(true);
        control<QCheckBox>(d, prefs::characterRow)->setChecked(false);
        control<QCheckBox>(d, prefs::speakAloud)->setChecked(true);
        return pressButton(d, prefs::ok);
    });
    runPreferencesDialog(ui);
    EXPECT_TRUE(state.settings.typoRetry);
    EXPECT_FALSE(state.settings.characterRow);
    EXPECT_TRUE(state.settings.speakAloud);
    modal.expect([](QDialog& d) {
        EXPECT_TRUE(control<QCheckBox>(d, prefs::typoRetry)->isChecked());
        EXPECT_FALSE(control<QCheckBox>(d, prefs::characterRow)->isChecked());
        // Changes the boxes only; the settings stay as they are until OK, and Cancel drops the
        // change.
        pressButton(d, prefs::defaultValues);
        EXPECT_FALSE(control<QCheckBox>(d, prefs::typoRetry)->isChecked());
        EXPECT_TRUE(control<QCheckBox>(d, prefs::characterRow)->isChecked());
        return pressButton(d, prefs::cancel);
    });
    runPreferencesDialog(ui);
    EXPECT_TRUE(state.settings.typoRetry);  // Cancel changed nothing
}

}  // namespace
}  // namespace glossik
