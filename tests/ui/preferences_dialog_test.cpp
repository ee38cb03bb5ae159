// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/editing/preferences_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "editing_ui.h"
#include "exam/exam_prompts.h"
#include "ui/qt_editing_widgets.h"
#include "ui/qt_messages.h"

namespace glossik {
namespace {

using testing::control;
using testing::pressButton;
using testing::pressCancel;
using testing::pressOk;

// Runs the preferences dialog against the settings in state and checks what it shows, what it
// refuses and what it writes back. Each test sets the settings, queues a step in modal that works
// the dialog, then calls runPreferencesDialog, which blocks until that step has finished the
// dialog. With realBoxes on, a warning appears as a real QMessageBox and needs a queued step of
// its own. Tests that go through several cases build a new EditingUi for each, so that no setting
// carries over.
struct PreferencesUi : ::testing::Test, testing::EditingUi {
    PreferencesUi() : EditingUi({.realBoxes = true}) {}

    Settings& settings() { return state.settings; }
};

QLineEdit* maxLevel(QDialog& d) {
    return control<QLineEdit>(d, prefs::maxLevel);
}
// The control number of the chosen answer mode, or 0 if none is checked.
int checkedRadio(QDialog& d) {
    for (const Control& radio : {prefs::exactOrder, prefs::allMeanings, prefs::anyMeaning})
        if (control<QRadioButton>(d, radio)->isChecked()) return radio.number;
    return 0;
}

TEST_F(PreferencesUi, OpensWithTheSettingsAndTheLayoutsTexts) {
    // A level outside 1 to 100 is shown as it stands and survives Cancel; the range matters only
    // when OK is pressed.
    settings().MAXLEVEL = -4;
    settings().showInfo = 1;
    settings().exactOrder = true;
    modal.expect([](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Preferences"));
        EXPECT_EQ(d.objectName(), QString::fromLatin1(prefs::dialog.name));
        // The texts are compared character by character, so a change of wording in the dialog
        // needs the same change here.
        const std::pair<Control, const char*> texts[] = {
            {prefs::ok, "OK"},
            {prefs::cancel, "Cancel"},
            {prefs::defaultValues, "Default Values"},
            {prefs::showInfo, "Show additional information during an examination"},
            {prefs::exactOrder, "Meanings (answers) have to be entered int the right order."},
            {prefs::allMeanings,
             "The meanings do not need to be entered in the right order, but you have to enter "
             "all words."},
            {prefs::anyMeaning, "You do not need to enter all meanings of a word"},
        };
        for (const auto& [n, text] : texts)
            EXPECT_EQ(plainText(control<QAbstractButton>(d, n)->text()), QString::fromUtf8(text))
                << n.name;
        // As the default button, OK is what Enter in the level field presses.
        EXPECT_TRUE(control<QPushButton>(d, standardButton::ok)->isDefault());
        const auto labels = d.findChildren<QLabel*>();
        EXPECT_EQ(labels.size(), 1);
        EXPECT_EQ(plainText(labels.value(0)->text()),
                  QStringLiteral("MAXLEVEL: You have to enter your word so often correctly as "
                                 "you choose here:"));
        // the radio buttons share one group box without caption
        auto* group =
            qobject_cast<QGroupBox*>(control<QRadioButton>(d, prefs::allMeanings)->parentWidget());
        EXPECT_TRUE(group != nullptr && group->title().isEmpty());
        // Radio buttons exclude each other only among children of one parent, so all three modes
        // have to sit in the same group.
        EXPECT_EQ(control<QRadioButton>(d, prefs::exactOrder)->parentWidget(), group);

        EXPECT_EQ(maxLevel(d)->text(), QStringLiteral("-4"));
        EXPECT_TRUE(control<QCheckBox>(d, prefs::showInfo)->isChecked());
        EXPECT_EQ(checkedRadio(d), prefs::exactOrder.number);
        return pressCancel(d);
    });
    runPreferencesDialog(ui);
    EXPECT_TRUE(modal.steps.empty());
    // cancelled, yet opening marked the file for writing at Quit
    EXPECT_EQ(settings().MAXLEVEL, -4);
    EXPECT_EQ(settings().showInfo, 1);
    EXPECT_TRUE(settings().exactOrder);
    EXPECT_TRUE(settings().prefsChanged);
}

// One step covers two attempts: OK with 150 is refused, then Enter with 12 is accepted. The step
// for the warning is queued second but runs in the middle of the first, while the click on OK is
// waiting for the box.
TEST_F(PreferencesUi, AnOutOfRangeLevelWarnsOnceAndKeepsTheDialogOpen) {
    settings().MAXLEVEL = -4;
    QString warning;
    bool stayedOpen = false;
    modal.expect([&](QDialog& d) {
        // The step shows and activates the dialog itself, because the focus checks below need an
        // active window.
        d.show();
        d.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&d));
        // Changed before the refused OK, so that showInfo staying 0 below proves that a refusal
        // saves nothing, not even the valid fields.
        control<QCheckBox>(d, prefs::showInfo)->setChecked(true);
        maxLevel(d)->setFocus();
        // Without the selection the digits would be added to the "-4" already there.
        maxLevel(d)->selectAll();
        QTest::keyClicks(maxLevel(d), QStringLiteral("150"));
        control<QPushButton>(d, standardButton::ok)->setFocus();  // as a mouse click on OK would
        control<QPushButton>(d, standardButton::ok)->click();
        // A result of 0 is also what a rejected dialog has, so visibility is tested with it.
        stayedOpen = d.isVisible() && d.result() == 0;
        EXPECT_EQ(QApplication::focusWidget(), maxLevel(d));
        EXPECT_EQ(maxLevel(d)->selectedText(), QStringLiteral("150"));
        EXPECT_EQ(settings().MAXLEVEL, -4);
        EXPECT_EQ(settings().showInfo, 0);
        // the whole text is selected, so typing replaces it
        QTest::keyClicks(maxLevel(d), QStringLiteral("12"));
        QTest::keyClick(maxLevel(d), Qt::Key_Return);  // Enter presses OK
        // Passes on the result that the accepted OK has set.
        return d.result();
    });
    modal.expect([&](QDialog& box) {
        // The cast relies on the second dialog being the message box, which holds only in this
        // order of steps and with realBoxes on.
        warning = static_cast<QMessageBox&>(box).text();
        EXPECT_EQ(static_cast<QMessageBox&>(box).icon(), QMessageBox::Warning);
        return static_cast<int>(QMessageBox::Ok);
    });
    runPreferencesDialog(ui);
    EXPECT_TRUE(modal.steps.empty());
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(warning, QStringLiteral("Please enter an integer between 1 and 100."));
    // Both changes arrive with the second OK: the new level, and the check mark set before the
    // refusal.
    EXPECT_EQ(settings().MAXLEVEL, 12);
    EXPECT_EQ(settings().showInfo, 1);
}

// The button writes the check box and the answer mode straight into the settings, so Escape does
// not take them back. The level is different: the field shows 5, but MAXLEVEL stays 9 because only
// OK stores it.
TEST_F(PreferencesUi, DefaultValuesHoldEvenWhenCancelled) {
    settings().MAXLEVEL = 9;
    settings().showInfo = 1;
    settings().allMeanings = false;
    settings().exactOrder = true;
    modal.expect([](QDialog& d) {
        pressButton(d, prefs::defaultValues);
        EXPECT_EQ(maxLevel(d)->text(), QStringLiteral("5"));
        EXPECT_FALSE(control<QCheckBox>(d, prefs::showInfo)->isChecked());
        EXPECT_EQ(checkedRadio(d), prefs::allMeanings.number);
        // Escape rejects the dialog, the same way out as Cancel.
        QTest::keyClick(&d, Qt::Key_Escape);
        return d.result();
    });
    runPreferencesDialog(ui);
    EXPECT_EQ(settings().MAXLEVEL, 9);
    EXPECT_EQ(settings().showInfo, 0);
    EXPECT_TRUE(settings().allMeanings);
    EXPECT_FALSE(settings().exactOrder);
}

TEST_F(PreferencesUi, OkAppliesTheChosenModeAndLevel) {
    struct Case {
        QString level;
        Control radio;
        // The level expected in the settings afterwards, which is not always the level typed.
        std::int32_t maxLevel;
        bool allMeanings, exactOrder;
    };
    const Case cases[] = {
        {QStringLiteral("99"), prefs::anyMeaning, 99, false, false},
        // 100 leaves MAXLEVEL and allMeanings
        {QStringLiteral("100"), prefs::exactOrder, 7, false, true},
        {QStringLiteral("1"), prefs::allMeanings, 1, true, false},
    };
    for (const auto& c : cases) {
        testing::EditingUi fresh({.realBoxes = true});
        // The starting 7 differs from the level typed in each row, so a level that was not stored
        // can be told from one that was: after typing 100 it is still 7.
        fresh.state.settings.MAXLEVEL = 7;
        fresh.state.settings.allMeanings = false;
        fresh.modal.expect([&](QDialog& d) {
            maxLevel(d)->setText(c.level);
            // click sends the signals of a real click; setChecked would not send clicked.
            control<QRadioButton>(d, c.radio)->click();
            return pressOk(d);
        });
        runPreferencesDialog(fresh.ui);
        EXPECT_EQ(fresh.state.settings.MAXLEVEL, c.maxLevel) << c.radio.name;
        EXPECT_EQ(fresh.state.settings.allMeanings, c.allMeanings) << c.radio.name;
        EXPECT_EQ(fresh.state.settings.exactOrder, c.exactOrder) << c.radio.name;
        EXPECT_TRUE(fresh.modal.steps.empty());
    }
}

// Tab into the answer modes lands on the one that is chosen, from either side, and
// Tab out of it goes on past the group; the new option is a Tab stop of its own.
TEST_F(PreferencesUi, TabIntoTheAnswerModesLandsOnTheChosenOne) {
    // The flag is the exactOrder setting. When it is off, the mode expected to be chosen is
    // allMeanings, from the settings a new EditingUi starts with.
    const std::pair<bool, Control> cases[] = {{false, prefs::allMeanings},
                                              {true, prefs::exactOrder}};
    for (const auto& [exact, chosen] : cases) {
        testing::EditingUi fresh({.realBoxes = true});
        fresh.state.settings.exactOrder = exact;
        fresh.modal.expect([chosen](QDialog& d) {
            d.show();
            d.activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(&d));
            // Starts on the check box just before the group, so that a single Tab enters it.
            control<QCheckBox>(d, prefs::showInfo)->setFocus(Qt::TabFocusReason);
            // Keys go to whichever widget has the focus at that moment, so the dialog's own Tab
            // order decides where they lead.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            EXPECT_EQ(QApplication::focusWidget(), control<QRadioButton>(d, chosen))
                << chosen.name << " got " << QApplication::focusWidget()->objectName().toStdString();
            // One Tab leaves the group, however many radio buttons it holds.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            EXPECT_EQ(QApplication::focusWidget(), control<QCheckBox>(d, prefs::typoRetry));
            // Going back from the other side has to reach the chosen mode too, not merely the last
            // button of the group.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
            EXPECT_EQ(QApplication::focusWidget(), control<QRadioButton>(d, chosen))
                << chosen.name << " got " << QApplication::focusWidget()->objectName().toStdString();
            // From the chosen mode the first Tab reaches typoRetry and the fourth examOnOpen, so
            // two stops lie between them. Another option in that stretch changes this count.
            for (int i = 0; i < 4; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            EXPECT_EQ(QApplication::focusWidget(), control<QCheckBox>(d, prefs::examOnOpen));
            EXPECT_TRUE(control<QCheckBox>(d, prefs::examOnOpen)->isChecked());
            // The box starts checked, so one click clears it, and the setting has to be false
            // after OK.
            control<QCheckBox>(d, prefs::examOnOpen)->click();
            return pressOk(d);
        });
        runPreferencesDialog(fresh.ui);
        EXPECT_FALSE(fresh.state.settings.examOnOpen);
        EXPECT_TRUE(fresh.modal.steps.empty());
    }
}

}  // namespace
}  // namespace glossik
