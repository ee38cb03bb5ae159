// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/shell/main_window.h"

#include <QAccessible>
#include <QMenu>
#include <QMimeData>
#include <QUrl>
#include <QPainter>
#include <QStyle>
#include <QStyleFactory>
#include <QSysInfo>
#include <QSvgRenderer>
#include <QTextBrowser>
#include <QTest>
#include <filesystem>
#include <functional>
#include <iterator>
#include <set>

#include "ui/editing/modify_card_dialog.h"
#include "ui/exam/exam_dialog.h"
#include "ui/editing/new_card_dialog.h"
#include "ui/editing/overview_dialog.h"
#include "ui/qt_application.h"
#include "ui/shell/help_window.h"
#include "ui/qt_dialog_units.h"
#include "ui/qt_editing_widgets.h"
#include "ui/qt_pictures.h"
#include "ui/shell_fixture.h"

namespace glossik::testing {
namespace {

// Drives the whole main window as a user would, through menu actions, buttons, keys and drops, and
// checks what then shows: enabled commands, counters, title, tooltips, bytes on disk. A command
// runs its modal dialogs before it returns, so a test queues the answers first, in the order the
// dialogs will come, and triggers the command afterwards. The window and the state behind it come
// from the fixture and are shared by the helpers here. The plain tests in between check pictures,
// menu rows and the out-of-memory exit without that fixture.
class MainWindowTest : public ShellFixture {
protected:
    // Only what mirroredCommands() lists is looked at, so comparing the result with an exact set
    // says nothing about a command outside that list. Within it the comparison works both ways: a
    // command wrongly on fails as surely as one wrongly grayed.
    std::set<int> enabled() {
        std::set<int> on;
        for (int c : mirroredCommands())
            if (action(c)->isEnabled()) on.insert(c);
        return on;
    }
    // The list and examination buttons are not among the mirrored ones: the start test finds this
    // set empty while both of them are enabled. They need checks of their own.
    std::set<int> enabledButtons() {
        std::set<int> on;
        for (int b : mirroredButtons())
            if (button(b)->isEnabled()) on.insert(b);
        return on;
    }
    // A list with changes brings up the save prompt inside this call, so the caller queues the
    // answer with expectBox beforehand. An unchanged list closes without asking.
    void closeList() { action(cmd::closeList)->trigger(); }
    // The modify window, opened on a list of three cards and showing the first.
    ModifyCardDialog* modifyWindowOnFirstCard() {
        openList(writeFile("three.glk", listFileBytes(3, 0)), 3, 0);
        button(button::modifyCard)->click();
        auto* modify = window->findChild<ModifyCardDialog*>();
        // The caller makes the fatal check: a gtest ASSERT can't stand in a function that returns
        // a value, so null is handed back and tested there with ASSERT_NE.
        if (modify == nullptr) return nullptr;
        // The search button opens a modal dialog and returns only when that is done, so the script
        // that types q1 and presses Search has to be queued before the button is pressed.
        modal.expect([](QDialog& d) {
            control<QLineEdit>(d, searchDialog::field)->setText(QStringLiteral("q1"));
            return pressButton(d, searchDialog::search);
        });
        pressButton(*modify, modifyCardDialog::searchQuestion);
        return modify;
    }
};

// The expected sets are exact, so a command added to the mirrored ones and enabled without a list
// has to be added here too. The same four commands must be left again after a list is closed.
TEST_F(MainWindowTest, StartsEmptyWithFourCommandsAndTheEmptyBox) {
    EXPECT_EQ(counter(counterLabel::cards), QStringLiteral("0"));
    EXPECT_EQ(counter(counterLabel::knownCards), QStringLiteral("0"));
    EXPECT_EQ(enabled(), (std::set<int>{cmd::newList, cmd::openList, cmd::preferences, cmd::quit}));
    EXPECT_TRUE(enabledButtons().empty());
    EXPECT_TRUE(button(button::listButton)->isEnabled());
    EXPECT_TRUE(button(button::examButton)->isEnabled());
    EXPECT_FALSE(window->windowIcon().isNull());
    EXPECT_TRUE(showsPicture(button(button::listButton), picture::emptyBox));
    EXPECT_TRUE(showsPicture(button(button::examButton), picture::questionMarks));
    EXPECT_EQ(button(button::listButton)->toolTip(), QStringLiteral("Open a list"));
    EXPECT_EQ(button(button::examButton)->toolTip(), QStringLiteral("Start the best examination"));
    // The menus themselves stay enabled even while their items are grayed, so the user can always
    // open one and see what it holds.
    for (QMenu* menu : window->findChildren<QMenu*>()) EXPECT_TRUE(menu->isEnabled());
    // Nothing to undo yet; the Edit menu's other items run nothing.
    for (int c : {cmd::undo, cmd::redo, cmd::cut, cmd::copy, cmd::paste, cmd::clear,
                  cmd::selectAll})
        EXPECT_FALSE(action(c)->isEnabled()) << c;
    EXPECT_EQ(plainText(button(button::orderExam)->text()),
              QStringLiteral("Examintation in Order"));
    EXPECT_EQ(plainText(action(cmd::levelOrderExam)->text()),
              QStringLiteral("Stufe  nach Reihenfolge..."));

    // The empty list button opens a list.
    expectFileDialog(QStringLiteral("Open a list:"), {});
    // The click runs the dialog before it returns. The empty path queued above stands for a dialog
    // that the user cancels, so no list is opened and the window ends as it began.
    button(button::listButton)->click();
}

// Each picture is drawn afresh for the pixel ratio it is shown at, never a 1x
// picture scaled up: it matches the SVG rendered straight at that many pixels.
TEST(Pictures, AreSharpAtEveryPixelRatio) {
    // Each number is paired with the SVG it has to be drawn from, so the reference image below is
    // made without going through loadPicture.
    const std::pair<int, QString> files[] = {
        {picture::fullBox, QStringLiteral(":/pictures/card_box_full.svg")},
        {picture::emptyBox, QStringLiteral(":/pictures/card_box_empty.svg")},
        {picture::questionMarks, QStringLiteral(":/pictures/question_marks.svg")},
    };
    for (const auto& [number, file] : files) {
        const QIcon icon = loadPicture(number);
        ASSERT_FALSE(icon.isNull()) << number;
        for (qreal ratio : {1.0, 1.5, 2.0, 3.0}) {
            const QPixmap shown = icon.pixmap(picture::size, ratio);
            // The size is scaled in floating point and rounded only at the end. A side of 33 at
            // ratio 1.5 gives 49.5 and so 50 pixels, where cutting off the fraction would give 49.
            const QSize pixels = (QSizeF(picture::size) * ratio).toSize();
            EXPECT_EQ(shown.size(), pixels) << number << " at " << ratio;
            EXPECT_EQ(shown.devicePixelRatio(), ratio);
            QImage direct(pixels, QImage::Format_ARGB32_Premultiplied);
            // A new QImage holds undefined pixels. Without this fill, whatever the SVG leaves
            // unpainted would differ at random from the transparent parts of the picture.
            direct.fill(Qt::transparent);
            QPainter painter(&direct);
            QSvgRenderer(file).render(&painter);
            // Painting has to be finished before the image is read for the comparison.
            painter.end();
            // Two QImages of different formats do not count as equal even when they look alike, so
            // the pixmap's image is first brought to the format of the reference.
            EXPECT_EQ(shown.toImage().convertToFormat(direct.format()), direct)
                << number << " at " << ratio;
        }
    }
    // A number without a picture gives a null icon, not some default picture. The program's icon
    // obeys the pixel ratio as well: 48 by 48 at ratio 2 has to come out as 96 by 96.
    EXPECT_TRUE(loadPicture(0).isNull());
    EXPECT_EQ(programIcon().pixmap(QSize(48, 48), 2.0).size(), QSize(96, 96));
}

// Some styles mark no focus on a flat button; the picture buttons then draw their
// own. Where the style marks it, a picture button looks as a plain flat button does.
TEST_F(MainWindowTest, PictureButtonsShowTheirFocusInEveryStyle) {
    // A widget gets the keyboard focus only in the active window. Without this wait, the focus
    // checks below could fail just because the window had not been activated yet.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    const QStringList styles = QStyleFactory::keys();
    // Which styles there are depends on the machine. With none at all, the loop would run zero
    // times and the test would pass without having checked anything.
    ASSERT_FALSE(styles.isEmpty());
    for (const QString& key : styles) {
        // setStyle does not take ownership, so this pointer keeps the style alive for both
        // buttons. It must outlive their use of it, which is why the window's own button drops the
        // style at the end of each inner round.
        std::unique_ptr<QStyle> style(QStyleFactory::create(key));
        for (int number : {button::listButton, button::examButton}) {
            QPushButton* b = button(number);
            QPushButton flat(b->parentWidget());
            flat.setFlat(true);
            // An auto-default button in a dialog becomes the default button once it has the focus,
            // and a style may draw that differently. Turned off, the reference shows the focus
            // mark and nothing more.
            flat.setAutoDefault(false);
            flat.setIcon(b->icon());
            flat.setIconSize(b->iconSize());
            flat.setGeometry(b->geometry());
            flat.lower();
            // A hidden widget can't take the focus, so the reference has to be shown. It lies
            // beneath the real button at the same place and of the same size.
            flat.show();
            for (QPushButton* shown : {b, &flat}) shown->setStyle(style.get());
            // Takes the picture while the button has the focus and gives the focus up again before
            // returning. The focus comes as if by the Tab key, since some styles mark it only when
            // it was moved by keyboard.
            const auto focused = [](QPushButton& shown) {
                shown.setFocus(Qt::TabFocusReason);
                EXPECT_TRUE(shown.hasFocus());
                const QImage image = shown.grab().toImage();
                shown.clearFocus();
                return image;
            };
            // The button may already have the focus from the window's activation or from the round
            // before. The plain picture has to be taken without it, or the comparison with the
            // focused one would find no difference.
            b->clearFocus();
            const QImage plain = b->grab().toImage();
            const QImage withFocus = focused(*b);
            EXPECT_NE(withFocus, plain) << key.toStdString() << " " << number;
            // Once the focus has gone, the button must look exactly as before, with no trace of
            // the mark left behind.
            EXPECT_EQ(b->grab().toImage(), plain) << key.toStdString() << " " << number;
            const QImage flatWithFocus = focused(flat);
            // If the reference looks the same with and without focus, this style marks nothing on
            // a flat button, and the check above that focus changes the picture is all that is
            // asked. If it does differ, the picture button must match it pixel for pixel.
            if (flatWithFocus != flat.grab().toImage()) {
                EXPECT_EQ(withFocus, flatWithFocus) << key.toStdString() << " " << number;
            }
            // The button outlives the style, which is destroyed at the end of the outer round.
            // Null puts it back on the style it would use by default, so it never points to a
            // deleted one.
            b->setStyle(nullptr);
        }
    }
}

// The style draws the picture buttons; in every style and state a picture must
// look as the style draws a flat button's icon.
TEST_F(MainWindowTest, PictureButtonsDrawTheirPictureAsTheStyleWould) {
    const QStringList styles = QStyleFactory::keys();
    ASSERT_FALSE(styles.isEmpty());
    for (const QString& key : styles) {
        std::unique_ptr<QStyle> style(QStyleFactory::create(key));
        for (int number : {button::listButton, button::examButton}) {
            QPushButton* b = button(number);
            b->clearFocus();
            QPushButton plain(b->parentWidget());
            // Nothing here needs the focus, so the reference can stay hidden: grab and render draw
            // a widget whether or not it is on the screen.
            plain.hide();
            plain.setFlat(true);
            plain.setAutoDefault(false);
            plain.setIcon(b->icon());
            plain.setIconSize(b->iconSize());
            plain.setGeometry(b->geometry());
            for (QPushButton* shown : {b, &plain}) shown->setStyle(style.get());
            // Every style is tried in three states. Grayed means disabled, and pressed means
            // enabled and held down; disabled and down together is left out, as a user can't bring
            // it about.
            const struct {
                const char* name;
                bool enabled, down;
            } looks[] = {{"normal", true, false}, {"grayed", false, false}, {"pressed", true, true}};
            for (const auto& look : looks) {
                for (QPushButton* shown : {b, &plain}) {
                    shown->setEnabled(look.enabled);
                    shown->setDown(look.down);
                }
                EXPECT_EQ(b->grab().toImage(), plain.grab().toImage())
                    << key.toStdString() << " " << number << " " << look.name;
                // Drawn for a device of another pixel ratio, as printing does.
                const auto rendered = [](QWidget& w) {
                    // Twice the pixels with a device pixel ratio of 2 leave the logical size as it
                    // was: a widget of 100 by 50 is drawn into 200 by 100 pixels and fills them
                    // exactly.
                    QImage image(w.size() * 2, QImage::Format_ARGB32_Premultiplied);
                    image.setDevicePixelRatio(2);
                    image.fill(Qt::transparent);
                    w.render(&image);
                    return image;
                };
                EXPECT_EQ(rendered(*b), rendered(plain))
                    << key.toStdString() << " " << number << " " << look.name << " at 2x";
            }
            // This is the window's own button, not a copy, and it goes on into the next style. It
            // is given back up, enabled and without the style that is about to be destroyed.
            b->setDown(false);
            b->setEnabled(true);
            b->setStyle(nullptr);
        }
    }
}

// The expected places are worked out from the window's own font, so the test holds on a desktop
// with any font. For the list button only the size is compared, not where it stands.
TEST_F(MainWindowTest, ButtonsSitAtTheirDialogUnits) {
    const QRect list = button(button::listButton)->geometry();
    const QRect fresh = dialogUnitsRect(*window, 7, 7, 135, 102);
    EXPECT_EQ(list.size(), fresh.size());
    EXPECT_EQ(button(button::exchange)->geometry(), dialogUnitsRect(*window, 207, 153, 100, 14));
    window->resize(window->size() + QSize(200, 100));  // the frame resizes, the controls stay
    EXPECT_EQ(button(button::exchange)->geometry(), dialogUnitsRect(*window, 207, 153, 100, 14));
}

// At the desktop's font every caption fits its place at the desktop's size: one only
// a little too wide sets its letters closer instead of looking smaller than the rest.
TEST_F(MainWindowTest, CaptionsFitAtTheDesktopsSize) {
    for (int number : {button::systematicExam, button::orderExam, button::randomExam,
                       button::wrongWordsExam, button::newCard, button::modifyCard,
                       button::exchange}) {
        const QPushButton* b = button(number);
        EXPECT_EQ(b->font().pointSizeF(), window->font().pointSizeF()) << b->text().toStdString();
        // The button's own font is measured, so letters set closer count at their real width. The
        // caption has to leave ten pixels over: one of 90 pixels needs a button at least 100 wide.
        EXPECT_LE(QFontMetrics(b->font()).horizontalAdvance(plainText(b->text())) + 10, b->width())
            << b->text().toStdString();
    }
}

// Dialog units follow each widget's own font, whichever was measured last.
TEST_F(MainWindowTest, DialogUnitsFollowTheWidgetsFont) {
    // Works out the size a second time, independently of the code under test: a horizontal unit is
    // a quarter of the average letter width, a vertical one an eighth of the font's height. With
    // an average of 7 and a height of 16, 100 by 80 units make 175 by 160 pixels.
    const auto expected = [](const QWidget& w, int x, int y) {
        const QFontMetrics fm(w.font());
        // The average stays a fraction. Letters adding up to 370 pixels give 370 / 52.0, about
        // 7.12, so 100 units come to 178 pixels; a whole-number division would give 7 and only
        // 175.
        const double average =
            fm.horizontalAdvance(QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ")) /
            52.0;
        return QSize(qRound(x * average / 4.0), qRound(y * fm.height() / 8.0));
    };
    QWidget small, large, bold;
    large.setFont(QFont(small.font().family(), 14));
    QFont heavy = small.font();
    heavy.setBold(true);
    bold.setFont(heavy);
    // The order matters: small comes again after large, and large and bold again after each other.
    // A measure kept from the widget before, instead of taken from this one's font, would give a
    // wrong size at one of these steps.
    for (const QWidget* w : {&small, &large, &small, &bold, &large, &bold})
        EXPECT_EQ(dialogUnitsToPixels(*w, 100, 80), expected(*w, 100, 80)) << w->font().key().toStdString();
    // Makes sure the fonts really lead to different sizes. If they did not, the loop above would
    // pass even with one measure used for every widget.
    EXPECT_NE(expected(small, 100, 80), expected(large, 100, 80));
}

TEST_F(MainWindowTest, OpenListSetsTheTableOnTheRealCommands) {
    // These are the mirrored commands expected for any open list, whatever cards it holds. What
    // depends on the cards is added per case, as the known-words examination is just below.
    const std::set<int> always = {
        cmd::newList,         cmd::openList,
        cmd::closeList,       cmd::saveList,      cmd::saveListAs, cmd::exportCards,
        cmd::exportQuestions, cmd::exportAnswers, cmd::exportCsv,  cmd::exportKvtml,
        cmd::exportAnkiText,  cmd::preferences,   cmd::quit,       cmd::newCards,
        cmd::overview,        cmd::listLanguages, cmd::statistics,  cmd::exportHistory};
    // Only known cards: the commands that need cards stay grayed, no examination starts.
    openList(writeFile("known.glk", listFileBytes(0, 5)), 0, 5);
    // With five known cards and none left to learn, the known-words examination is the only
    // mirrored command to join the common ones. Of the mirrored buttons only New Card is on.
    std::set<int> expected = always;
    expected.insert(cmd::knownWordsExam);
    EXPECT_EQ(enabled(), expected);
    EXPECT_EQ(enabledButtons(), std::set<int>{button::newCard});
    EXPECT_EQ(counter(counterLabel::knownCards), QStringLiteral("5"));
    EXPECT_TRUE(showsPicture(button(button::listButton), picture::fullBox));
    EXPECT_EQ(button(button::listButton)->toolTip(), QStringLiteral("Save the list"));
    EXPECT_EQ(button(button::listButton)->accessibleName(), QStringLiteral("Save the list"));
    expectMirrored();
    // Nothing was changed, so closing asks nothing and no answer is queued for a prompt.
    closeList();

    // Three cards: no examination, order and random on, systematic grayed.
    openList(writeFile("three.glk", listFileBytes(3, 0)), 3, 0);
    EXPECT_TRUE(action(cmd::orderExam)->isEnabled());
    EXPECT_TRUE(action(cmd::randomExam)->isEnabled());
    EXPECT_FALSE(action(cmd::systematicExam)->isEnabled());
    EXPECT_EQ(enabledButtons(),
              (std::set<int>{button::orderExam, button::randomExam, button::newCard,
                             button::modifyCard, button::exchange}));
    EXPECT_EQ(counter(counterLabel::cards), QStringLiteral("3"));
    expectMirrored();
    closeList();

    // Closing must bring back just what an empty window starts with: the same four commands, no
    // mirrored button, a zero counter and the empty box.
    EXPECT_EQ(enabled(), (std::set<int>{cmd::newList, cmd::openList, cmd::preferences, cmd::quit}));
    EXPECT_TRUE(enabledButtons().empty());
    EXPECT_EQ(counter(counterLabel::cards), QStringLiteral("0"));
    EXPECT_TRUE(showsPicture(button(button::listButton), picture::emptyBox));
}

TEST_F(MainWindowTest, OpenOfTwentyFiveCardsStartsTheSystematicExamination) {
    openList(writeFile("many.glk", listFileBytes(25, 0)), 25, 0);
    // Grayed here means that the examination is already running, unlike with three cards, where
    // there is no examination at all. The ones in order and at random can still be chosen
    // meanwhile.
    EXPECT_FALSE(action(cmd::systematicExam)->isEnabled());
    EXPECT_FALSE(button(button::systematicExam)->isEnabled());
    EXPECT_TRUE(action(cmd::orderExam)->isEnabled());
    EXPECT_TRUE(button(button::randomExam)->isEnabled());
    expectMirrored();
    // Close List closes the examination; its command ends grayed.
    closeList();
    EXPECT_FALSE(action(cmd::systematicExam)->isEnabled());
    // The open examination was entered among the dialogs. It has to be gone from there once its
    // list is closed, or it would go on asking about cards that no longer exist.
    EXPECT_TRUE(state.dialogs.dialogs().empty());
}

TEST_F(MainWindowTest, UnchangedListIsSavedByteForByteFromTheListButton) {
    const std::string bytes = listFileBytes(3, 1) + "";
    const std::string path = writeFile("keep.glk", bytes);
    openList(path, 3, 1);
    // With the file removed, the bytes read back below can only come from the save. Left in place,
    // it would satisfy the comparison even if the button did nothing.
    std::filesystem::remove(path);
    // Cards present: Save List, no file dialog and no document information.
    button(button::listButton)->click();
    EXPECT_EQ(readBytes(path), bytes);
    // The note counts both kinds together: three cards to learn and one known make four.
    EXPECT_EQ(control<QLabel>(*window, noteLineControl)->text(),
              QStringLiteral("Saved 4 cards to keep.glk"));
}

TEST_F(MainWindowTest, SavePromptYesWritesTheListToItsOwnFileThenCloses) {
    const std::string path = writeFile("own.glk", listFileBytes(2, 0));
    openList(path, 2, 0);
    button(button::exchange)->click();  // a change that the prompt must not lose
    expectBox(QStringLiteral("You have entered new cards"), QMessageBox::Yes);
    // Saved straight to its file: no file dialog, no document information.
    closeList();
    EXPECT_EQ(counter(counterLabel::cards), QStringLiteral("0"));
    // Exchange has swapped question and answer, so the first card is now written as a0 before q0.
    // Finding that in the file proves that the change was saved, not just the list as it was
    // opened.
    EXPECT_NE(readBytes(path).find("a0\tq0\t"), std::string::npos);

    // Sort through the menu is a change too.
    openList(path, 2, 0);
    action(cmd::sort)->trigger();
    expectBox(QStringLiteral("You have entered new cards"), QMessageBox::Cancel);
    closeList();
    // The two cards are still counted, so Cancel stopped the closing and did not merely skip the
    // save.
    EXPECT_EQ(counter(counterLabel::cards), QStringLiteral("2"));
}

TEST_F(MainWindowTest, SavePromptKeepsTheListWhenTheSaveIsCancelledOrFails) {
    listOf(state.store, state.store.allCards, {{"dog", "Hund"}});  // typed in, no file yet
    // The folder named here is not created by the test, so writing the file must fail. The path is
    // absolute because the error box is expected to show it in full.
    const std::string missing =
        QDir::current().absoluteFilePath(QStringLiteral("gone/dog.glk")).toStdString();
    // Quit, then the close box: Yes, and the save dialog (proposing "UNTITLED") is cancelled.
    for (bool closeBox : {false, true}) {
        // Both ways of leaving bring the same two dialogs in the same order: first the prompt,
        // then, as the list has no file yet, the save dialog. Cancelling the second has to call
        // off the quit, not only the save.
        expectBox(QStringLiteral("You have entered new cards"), QMessageBox::Yes);
        expectSaveDialog(QStringLiteral("UNTITLED.glk"), {});
        if (closeBox)
            window->close();
        else
            action(cmd::quit)->trigger();
        EXPECT_FALSE(window->quitDone());
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(state.store.allCards.countCards(), 1);
    }
    // The save fails: the box says why and where, no document information, nothing closes.
    expectBox(QStringLiteral("You have entered new cards"), QMessageBox::Yes);
    expectSaveDialog(QStringLiteral("UNTITLED.glk"), missing);
    // This box is scripted by hand because three parts of its text are checked: its opening, the
    // path and the system's reason. The cast to a reference throws if any other kind of dialog
    // comes up, so a wrong one can't pass unnoticed.
    modal.expect([missing](QDialog& d) {
        auto& box = dynamic_cast<QMessageBox&>(d);
        EXPECT_TRUE(
            box.text().startsWith(QStringLiteral("There was an error while saving cards.")));
        EXPECT_TRUE(box.text().contains(QString::fromStdString(missing)))
            << box.text().toStdString();
        EXPECT_TRUE(box.text().contains(QStringLiteral("No such file or directory")));
        box.button(QMessageBox::Ok)->click();
        return box.result();
    });
    action(cmd::quit)->trigger();
    EXPECT_FALSE(window->quitDone());
    EXPECT_EQ(state.store.allCards.countCards(), 1);
    // A failed save must not leave its mark: the list keeps its old name, not that of the file
    // that could not be written, and still counts as changed, so the next attempt to quit asks
    // again.
    EXPECT_EQ(state.currentFileName, "UNTITLED");
    EXPECT_TRUE(state.store.listModified());
}

TEST_F(MainWindowTest, SaveAsOverAnExistingFileAsksAndNoGoesBackToTheDialog) {
    const std::string path = writeFile("mine.glk", listFileBytes(2, 0));
    const std::string other = writeFile("other.glk", "keep me");
    openList(path, 2, 0);
    expectSaveDialog(QString::fromStdString(path), other);  // proposes the list's own file
    modal.expect([other](QDialog& d) {
        auto& box = dynamic_cast<QMessageBox&>(d);
        EXPECT_TRUE(box.text().startsWith(QStringLiteral("This file already exists.")));
        EXPECT_TRUE(box.text().contains(QString::fromStdString(other)));
        // No is the default button, so a Return pressed without reading does not overwrite the
        // file.
        EXPECT_EQ(box.defaultButton(), box.button(QMessageBox::No));
        box.button(QMessageBox::No)->click();
        return box.result();
    });
    // After No the save dialog comes back and proposes the name just refused, so the user can
    // alter it. Cancelled this time, it has to leave both the other file and the list's own name
    // as they were.
    expectSaveDialog(QString::fromStdString(other), {});
    action(cmd::saveListAs)->trigger();
    EXPECT_EQ(readBytes(other), "keep me");
    EXPECT_EQ(state.currentFileName, path);
}

TEST_F(MainWindowTest, ImportedTextIsSavedUnderAListNameOfItsOwn) {
    const std::string text = writeFile("words.txt", "dog\tHund\r\ncat\tKatze\r\n");
    const std::string list =
        QDir::current().absoluteFilePath(QStringLiteral("words.glk")).toStdString();
    // The list comes from a text file, so Save List does not write back to it. It proposes the
    // same name with the ending glk and then shows the document information, which a list that
    // already has its own file is spared.
    openList(text, 2, 0);
    expectSaveDialog(QString::fromStdString(list), list);
    expectDocumentInfo(2, 0);
    button(button::listButton)->click();  // Save List
    EXPECT_EQ(readBytes(text), "dog\tHund\r\ncat\tKatze\r\n");
    // The source is still the text it was, while the new file starts with the byte 0x7f, where the
    // text started with a letter. The save therefore wrote the list format, not a copy of the
    // text.
    EXPECT_EQ(readBytes(list).substr(0, 1), "\x7f");
    EXPECT_EQ(state.currentFileName, list);
}

TEST_F(MainWindowTest, CountersShowEveryDigitOfTenMillionCards) {
    for (const Control& number : {counterLabel::cards, counterLabel::knownCards}) {
        auto* count = control<QLabel>(*window, number);
        // The text is set straight on the label, so the width can be tried with eight digits
        // without making ten million cards.
        count->setText(QStringLiteral("10000000"));
        const QRect shown = count->contentsRect();
        // The contents rectangle leaves out the label's frame and margins, so this compares the
        // digits with the room they really have.
        EXPECT_GE(shown.width(), count->fontMetrics().horizontalAdvance(count->text()))
            << number.name;
        // Its label stands beside it, not over its digits.
        for (QLabel* label : count->parentWidget()->findChildren<QLabel*>()) {
            // The search through the parent's labels finds the counter itself too, and that one
            // always overlaps its own place.
            if (label == count) continue;
            EXPECT_FALSE(label->geometry().intersects(count->geometry()))
                << number.name << " " << label->text().toStdString();
        }
    }
}

TEST_F(MainWindowTest, DeletingACardCountsOneLess) {
    ModifyCardDialog* modify = modifyWindowOnFirstCard();
    ASSERT_NE(modify, nullptr);
    // Deleting asks first, within the button press below, so the Yes has to be waiting before the
    // button is pressed.
    expectBox(QStringLiteral("You are trying to delete a card."), QMessageBox::Yes);
    pressButton(*modify, modifyCardDialog::deleteCard);
    EXPECT_EQ(counter(counterLabel::cards), QStringLiteral("2"));
    modify->close();
}

// After Close List the modify window shows no card of the list that is gone.
TEST_F(MainWindowTest, CloseListEmptiesTheModifyWindowsCard) {
    ModifyCardDialog* modify = modifyWindowOnFirstCard();
    ASSERT_NE(modify, nullptr);
    auto* question = control<QLineEdit>(*modify, modifyCardDialog::question);
    ASSERT_EQ(question->text(), QStringLiteral("q1"));
    // The list goes while the modify window stays open, so the pointers to its fields remain good
    // and show what has become of the card.
    closeList();
    EXPECT_EQ(question->text(), QString());
    EXPECT_EQ(control<QLineEdit>(*modify, modifyCardDialog::answer)->text(), QString());
    // The card number falls back to 0, while question and answer become empty.
    EXPECT_EQ(control<QLineEdit>(*modify, modifyCardDialog::cardId)->text(), QStringLiteral("0"));
    modify->close();
}

// Edit > Undo and Redo name their step, answer Ctrl+Z and Ctrl+Shift+Z, wait for an
// examination, clear the change mark at the saved state and put the modify window's
// card back as it was.
TEST_F(MainWindowTest, EditMenuUndoesAndRedoesTheListsChanges) {
    ModifyCardDialog* modify = modifyWindowOnFirstCard();
    ASSERT_NE(modify, nullptr);
    auto* question = control<QLineEdit>(*modify, modifyCardDialog::question);
    // With nothing to undo, the item carries the bare word. Once there is a step, its name
    // follows, as in Undo Delete Card below.
    EXPECT_EQ(plainText(action(cmd::undo)->text()), QStringLiteral("Undo"));
    EXPECT_EQ(action(cmd::undo)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Z));
    // Undo's first shortcut is compared exactly, but for Redo it is enough that this key is among
    // the shortcuts, as a platform may put another one ahead of it.
    EXPECT_TRUE(action(cmd::redo)->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)));
    expectBox(QStringLiteral("You are trying to delete a card."), QMessageBox::Yes);
    pressButton(*modify, modifyCardDialog::deleteCard);
    EXPECT_EQ(counter(counterLabel::cards), QStringLiteral("2"));
    EXPECT_TRUE(window->isWindowModified());
    EXPECT_TRUE(action(cmd::undo)->isEnabled());
    EXPECT_EQ(plainText(action(cmd::undo)->text()), QStringLiteral("Undo Delete Card"));
    EXPECT_FALSE(action(cmd::redo)->isEnabled());

    window->activateWindow();
    // Shortcuts reach the window only while it is active, and the modify window was opened over
    // it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(counter(counterLabel::cards), QStringLiteral("3"));
    // Deleting was the only change since the list was opened, so undoing it leads back to the
    // saved state and the change mark has to go. It was also the only step, so Undo is grayed
    // again.
    EXPECT_FALSE(window->isWindowModified());
    EXPECT_EQ(question->text(), QString()) << "the deleted card was no longer chosen";
    EXPECT_FALSE(action(cmd::undo)->isEnabled());
    EXPECT_EQ(plainText(action(cmd::redo)->text()), QStringLiteral("Redo Delete Card"));
    EXPECT_FALSE(action(cmd::modifyCards)->isEnabled()) << "the modify window is still open";

    // Redo deletes the card again without asking: no second answer is queued for the delete box.
    QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(counter(counterLabel::cards), QStringLiteral("2"));
    EXPECT_TRUE(window->isWindowModified());
    EXPECT_EQ(plainText(action(cmd::redo)->text()), QStringLiteral("Redo"));

    action(cmd::orderExam)->trigger();
    auto* exam = window->findChild<Abfragedialog*>();
    ASSERT_NE(exam, nullptr);
    EXPECT_FALSE(action(cmd::undo)->isEnabled()) << "undo waits for the examination";
    // Undo is grayed only as long as the examination is open. The step itself is kept and can be
    // undone again afterwards.
    exam->close();
    EXPECT_TRUE(action(cmd::undo)->isEnabled());
    expectMirrored();
    modify->close();
    expectBox(QStringLiteral("You have entered new cards"), QMessageBox::No);
    closeList();
    EXPECT_FALSE(action(cmd::undo)->isEnabled());
}

// A list file dropped on the window opens as Open List opens it; an open list with
// changes asks first, and Cancel keeps it. Other drops are refused.
TEST_F(MainWindowTest, ADroppedListFileOpensAfterTheSavePrompt) {
    // Plays a whole drag: the entering first, and the drop only if that was accepted, as Qt sends
    // no drop to a widget that refused the drag. The result says whether the drag was taken, not
    // whether a list was opened: it is true as well when the user cancels the save prompt.
    const auto drop = [this](const std::vector<std::string>& paths) {
        QMimeData data;
        QList<QUrl> urls;
        for (const std::string& p : paths) urls.append(QUrl::fromLocalFile(QString::fromStdString(p)));
        data.setUrls(urls);
        const QPoint at = window->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window.get(), &enter);
        if (!enter.isAccepted()) return false;
        QDropEvent dropped(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window.get(), &dropped);
        return true;
    };
    const std::string three = writeFile("three.glk", listFileBytes(3, 0));
    const std::string two = writeFile("two.csv", "dog;Hund\r\ncat;Katze\r\n");
    EXPECT_FALSE(drop({three, two})) << "one file at a time";
    expectDocumentInfo(3, 0);
    EXPECT_TRUE(drop({three}));
    EXPECT_EQ(counter(counterLabel::cards), QStringLiteral("3"));
    // Qt puts the change mark where the title has [*] and shows nothing there while the window is
    // unmodified. The title text therefore stays the same for both, and the mark is read through
    // isWindowModified.
    EXPECT_EQ(window->windowTitle(), QStringLiteral("three.glk[*] - Glossik"));

    button(button::exchange)->click();
    expectBox(QStringLiteral("You have entered new cards"), QMessageBox::Cancel);
    EXPECT_TRUE(drop({two}));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("three.glk[*] - Glossik"));
    EXPECT_TRUE(window->isWindowModified());

    // Three dialogs answer this one drop, in this order: the prompt for the old list, the report
    // on the import and the document information of the new list. Queued in another order, the
    // steps would meet the wrong dialogs.
    expectBox(QStringLiteral("You have entered new cards"), QMessageBox::No);
    expectBox(QString(), QMessageBox::Ok);  // how many cards were read
    expectDocumentInfo(2, 0);
    EXPECT_TRUE(drop({two}));
    EXPECT_EQ(counter(counterLabel::cards), QStringLiteral("2"));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("two.csv[*] - Glossik"));
    expectMirrored();
    // Nothing was edited since the drop, yet closing asks: cards read from a CSV file count as
    // changes not yet saved.
    expectBox(QStringLiteral("You have entered new cards"), QMessageBox::No);
    closeList();
}

// File > Recent Lists: the lists opened last, newest first, each with its digit and
// its path as the tooltip; one gone since is grayed.
TEST_F(MainWindowTest, RecentListsOpenTheListsOpenedLast) {
    QAction* recent = action(cmd::recentLists);
    ASSERT_NE(recent->menu(), nullptr);
    // The entries are made when the menu is about to show, so the signal is sent by hand before
    // they are read. Each call may replace them, so a test that uses several of them keeps the
    // list from one call.
    const auto items = [recent] {
        Q_EMIT recent->menu()->aboutToShow();
        return recent->menu()->actions();
    };
    // Before any list was opened, the menu holds a single grayed entry instead of being empty.
    ASSERT_EQ(items().size(), 1);
    EXPECT_FALSE(items()[0]->isEnabled());
    const std::string three = writeFile("three.glk", listFileBytes(3, 0));
    const std::string four = writeFile("four.glk", listFileBytes(4, 0));
    openList(three, 3, 0);
    expectDocumentInfo(4, 0);
    window->commands().openList(four);
    // Four cards start an examination on opening, whereas three do not. Exactly one examination
    // window shows that the second list was really opened and that the first had left none.
    EXPECT_EQ(window->findChildren<Abfragedialog*>().size(), 1u);
    QList<QAction*> shown = items();
    ASSERT_EQ(shown.size(), 2);
    // The ampersand makes the digit the key that picks the entry while the menu is open. The list
    // opened last gets 1, so three.glk has moved to 2.
    EXPECT_EQ(shown[0]->text(), QStringLiteral("&1 four.glk"));
    EXPECT_EQ(shown[1]->text(), QStringLiteral("&2 three.glk"));
    EXPECT_EQ(shown[1]->toolTip().toStdString(), three);
    expectDocumentInfo(3, 0);
    shown[1]->trigger();
    EXPECT_EQ(counter(counterLabel::cards), QStringLiteral("3"));
    std::filesystem::remove(four);
    // Opening three.glk again moved it to the front, so the removed four.glk now stands second and
    // is the one to be grayed.
    shown = items();
    ASSERT_EQ(shown.size(), 2);
    EXPECT_TRUE(shown[0]->isEnabled());
    EXPECT_FALSE(shown[1]->isEnabled()) << "four.glk is gone";
    // The lost list is shown grayed just once. At the next opening of the menu it has been
    // dropped, and one entry remains.
    EXPECT_EQ(items().size(), 1);
    closeList();
}

// The overview and the examinations reopen where they stood, and so does the main
// window after Quit; the places are kept beside the preferences.
TEST_F(MainWindowTest, WindowsReopenWhereTheyStoodLast) {
    openList(writeFile("three.glk", listFileBytes(3, 0)), 3, 0);
    struct Case {
        int command;
        // The two windows are of different classes, so each case brings its own search and the
        // steps below can treat both as plain dialogs.
        std::function<QDialog*()> find;
    };
    const Case cases[] = {
        {cmd::overview, [this] { return window->findChild<OverviewDialog*>(); }},
        {cmd::orderExam, [this] { return window->findChild<Abfragedialog*>(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        action(c.command)->trigger();
        QDialog* first = c.find();
        ASSERT_NE(first, nullptr);
        // Forty pixels wider than the window opens by itself. Without the change, a window that
        // remembered nothing would have the right size too.
        const QSize size = first->size() + QSize(40, 0);
        first->resize(size);
        first->move(30, 20);
        // The position is read back rather than taken as 30, 20, since the platform may place the
        // window a little differently from what was asked.
        const QPoint at = first->pos();
        first->close();
        // A closed window is deleted only when its deferred-delete event is handled. Sending that
        // event here makes sure that the window found next is a new one, and not the old one still
        // lying at its old place.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_EQ(c.find(), nullptr);
        action(c.command)->trigger();
        QDialog* again = c.find();
        ASSERT_NE(again, nullptr);
        EXPECT_EQ(again->pos(), at);
        EXPECT_EQ(again->size(), size);
        again->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    window->move(50, 60);
    const QPoint main = window->pos();
    action(cmd::quit)->trigger();
    // The places are read from the file again after Quit, so this shows that they were written,
    // not merely remembered. An examination's entry carries the name of its variant.
    const WindowPlaces kept = loadWindowPlaces(state.prefsFile);
    ASSERT_EQ(kept.count("main"), 1u);
    EXPECT_EQ(QPoint(kept.at("main").x, kept.at("main").y), main);
    EXPECT_EQ(kept.count("overview"), 1u);
    EXPECT_EQ(kept.count("examination OrderExam"), 1u);
}

TEST_F(MainWindowTest, NewListLeftWithoutACardCanStillBeOpenedOrStarted) {
    action(cmd::newList)->trigger();
    // A new list without a card counts as no list yet: Open List and New List stay available while
    // the new-card window is open and after it closes, and Close List has nothing to close.
    EXPECT_TRUE(action(cmd::openList)->isEnabled());
    EXPECT_TRUE(action(cmd::newList)->isEnabled());
    auto* cards = window->findChild<NewCardDialog*>();
    ASSERT_NE(cards, nullptr);
    cards->close();
    EXPECT_TRUE(action(cmd::newList)->isEnabled());
    EXPECT_TRUE(action(cmd::openList)->isEnabled());
    EXPECT_FALSE(action(cmd::closeList)->isEnabled());
    expectMirrored();
    expectFileDialog(QStringLiteral("Open a list:"), {});
    action(cmd::openList)->trigger();
}

TEST_F(MainWindowTest, TitleBarShowsTheListsFileAndAChangeMark) {
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Glossik"));
    const std::string path = writeFile("three.glk", listFileBytes(3, 0));
    openList(path, 3, 0);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("three.glk[*] - Glossik"));
    // The title has only the file's name, while the window's file path keeps the whole of it.
    EXPECT_EQ(window->windowFilePath().toStdString(), path);
    EXPECT_FALSE(window->isWindowModified());
    button(button::exchange)->click();
    EXPECT_TRUE(window->isWindowModified());
    // The list has a file of its own, so the save runs without a dialog and then clears the mark.
    action(cmd::saveList)->trigger();
    EXPECT_FALSE(window->isWindowModified());
    // A change made outside the main window's commands shows too.
    state.store.setListModified(true);
    EXPECT_TRUE(window->isWindowModified());
    expectBox(QStringLiteral("You have entered new cards"), QMessageBox::No);
    closeList();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Glossik"));
    EXPECT_FALSE(window->isWindowModified());
}

TEST_F(MainWindowTest, FileDialogsStartInTheFolderUsedLast) {
    QDir().mkdir(QStringLiteral("lists"));
    const std::string path = writeFile("lists/two.glk", listFileBytes(2, 0));
    openList(path, 2, 0);
    // The list is closed before the dialog opens, so the folder can't be taken from an open list's
    // path; it has to be remembered from the last use.
    closeList();
    modal.expect([](QDialog& d) {
        EXPECT_EQ(dynamic_cast<QFileDialog&>(d).directory().absolutePath(),
                  QDir::current().absoluteFilePath(QStringLiteral("lists")));
        d.reject();
        return d.result();
    });
    action(cmd::openList)->trigger();
}

TEST_F(MainWindowTest, PathsOfAnyLengthAreOpenedAndSavedWhole) {
    std::filesystem::path folder = std::filesystem::current_path();
    // Twelve nested folders of fifty letters, named from a to l, make 612 characters with their
    // separators, before the start of the path and the file name are added. Each single name stays
    // short enough for ordinary file systems, so only the whole path is long.
    for (int i = 0; i < 12; ++i) folder /= std::string(50, static_cast<char>('a' + i));
    std::filesystem::create_directories(folder);
    const std::string path = (folder / "long.glk").string();
    ASSERT_GT(path.size(), 600u);
    // The stream is a temporary and is closed at the end of this statement, so the file is
    // complete before it is opened below.
    std::ofstream(path, std::ios::binary) << listFileBytes(2, 0);
    openList(path, 2, 0);
    EXPECT_EQ(state.currentFileName, path);

    const std::string copy = (folder / "copy.glk").string();
    expectFileDialog(QStringLiteral("Save this file as:"), copy);
    // The path in the document information has to be the whole one; a cut-off path would still
    // open the dialog but fail here.
    modal.expect([&copy](QDialog& d) {
        EXPECT_EQ(control<QLineEdit>(d, documentInfoDialog::fileName)->text().toStdString(), copy);
        return pressOk(d);
    });
    action(cmd::saveListAs)->trigger();
    EXPECT_EQ(state.currentFileName, copy);
    EXPECT_EQ(readBytes(copy), listFileBytes(2, 0));
}

TEST_F(MainWindowTest, EncodingAndDamagedLinesFollowTheOpenedList) {
    std::string bytes = listFileBytes(2, 0);
    // The byte 0xe4 opens a sequence of several bytes in UTF-8, but a plain q follows it. The file
    // therefore can't be read as UTF-8 and has to be taken as Windows-1252.
    bytes.insert(bytes.find("q1"), "\xe4");  // a Windows-1252 umlaut
    // Looked up only after the insertion above, which moves everything behind it by one byte. The
    // six bytes are replaced by six others, so just the one digit changes.
    const std::size_t at = bytes.find("\t0\t1\r\n");
    bytes.replace(at, 6, "\tx\t1\r\n");  // the second card's level is no number
    const std::string path = writeFile("old.glk", bytes);
    expectFileDialog(QStringLiteral("Open a list:"), path);
    expectBox(QStringLiteral("Some card lines of this file were damaged"), QMessageBox::Ok);
    // The damaged line does not cost the card: both are still counted after the warning.
    expectDocumentInfo(2, 0);
    action(cmd::openList)->trigger();
    EXPECT_EQ(codec.encoding(), TextCodec::Encoding::windows1252);
    closeList();
    // The encoding belongs to the list, so closing it goes back to UTF-8 and the next list does
    // not inherit Windows-1252.
    EXPECT_EQ(codec.encoding(), TextCodec::Encoding::utf8);
}

TEST_F(MainWindowTest, ExaminationButtonBeepsWhenNoExaminationIsEnabled) {
    button(button::examButton)->click();
    // The recorder holds each tone as a pair of numbers. Comparing the whole list shows that there
    // was exactly one.
    EXPECT_EQ(tone.played, (std::vector<std::pair<int, int>>{{400, 100}}));
    // Without sound the user still learns why nothing happened; the next command
    // takes the line away.
    auto* note = control<QLabel>(*window, noteLineControl);
    EXPECT_EQ(note->text(),
              QStringLiteral("No examination can start: there are no cards to examine."));
    EXPECT_TRUE(note->isVisible());
    // isVisible stays true for a label that is covered or cut off by its parent. The visible
    // region is empty in that case, so this shows that the user can really see the line.
    EXPECT_FALSE(note->visibleRegion().isEmpty());
    expectFileDialog(QStringLiteral("Open a list:"), {});
    action(cmd::openList)->trigger();
    // The dialog was cancelled, so it is the command itself that takes the note away, not a list
    // being opened.
    EXPECT_TRUE(note->text().isEmpty());
}

// Ctrl+O and Ctrl+N answer while a list is open: the open list is closed first, with
// its save prompt, and Cancel there keeps it with everything in it.
TEST_F(MainWindowTest, OpenAndNewListCloseTheOpenListFirst) {
    const std::string first = writeFile("first.glk", listFileBytes(3, 0));
    const std::string second = writeFile("second.glk", listFileBytes(2, 1));
    openList(first, 3, 0);
    button(button::exchange)->click();  // a change to ask about
    EXPECT_EQ(action(cmd::newCards)->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+N")));
    // Activates the window before each key, since the dialogs and windows opened in between may
    // have taken the activation away.
    const auto press = [this](Qt::Key key) {
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        QTest::keyClick(window.get(), key, Qt::ControlModifier);
    };

    // The file is chosen first and the prompt about the open list comes after it. Cancel in the
    // prompt therefore throws away a choice already made, and the old list stays with its change
    // mark.
    expectFileDialog(QStringLiteral("Open a list:"), second);
    expectBox(QStringLiteral("You have entered new cards"), QMessageBox::Cancel);
    press(Qt::Key_O);
    EXPECT_EQ(counter(counterLabel::cards), QStringLiteral("3"));
    EXPECT_TRUE(window->isWindowModified());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("first.glk[*] - Glossik"));

    expectFileDialog(QStringLiteral("Open a list:"), second);
    expectBox(QStringLiteral("You have entered new cards"), QMessageBox::No);
    expectDocumentInfo(2, 1);
    press(Qt::Key_O);
    // Only the second list holds a known card, so a 1 here shows that it has replaced the first.
    EXPECT_EQ(counter(counterLabel::knownCards), QStringLiteral("1"));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("second.glk[*] - Glossik"));
    EXPECT_EQ(readBytes(first), listFileBytes(3, 0));  // No saved nothing

    // New List on an unchanged list asks nothing: the list closes, the new-card window opens.
    press(Qt::Key_N);
    EXPECT_EQ(counter(counterLabel::knownCards), QStringLiteral("0"));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Glossik"));
    auto* cards = window->findChild<NewCardDialog*>();
    ASSERT_NE(cards, nullptr);
    EXPECT_TRUE(cards->isVisible());
    cards->close();
    expectMirrored();
}

// The overview follows what other windows do to the list, without Refresh List.
TEST_F(MainWindowTest, TheOverviewFollowsChangesMadeInOtherWindows) {
    openList(writeFile("three.glk", listFileBytes(3, 0)), 3, 0);
    action(cmd::overview)->trigger();
    auto* overview = window->findChild<OverviewDialog*>();
    ASSERT_NE(overview, nullptr);
    // The same model is looked at through the whole test. The window has to update it in place as
    // cards are added, exchanged and removed.
    const QAbstractItemModel& rows = overview->model();
    EXPECT_EQ(rows.rowCount(), 3);

    action(cmd::newCards)->trigger();
    auto* cards = window->findChild<NewCardDialog*>();
    ASSERT_NE(cards, nullptr);
    control<QLineEdit>(*cards, newCardDialog::question)->setText(QStringLiteral("owl"));
    control<QLineEdit>(*cards, newCardDialog::answer)->setText(QStringLiteral("Eule"));
    pressButton(*cards, newCardDialog::enter);
    ASSERT_EQ(rows.rowCount(), 4);
    // The new card comes after the three from the file, in row 3 counted from 0. After Exchange
    // the same row shows Eule, the former answer, in its first column.
    EXPECT_EQ(rows.index(3, 0).data().toString(), QStringLiteral("owl"));
    cards->close();

    button(button::exchange)->click();
    EXPECT_EQ(rows.index(3, 0).data().toString(), QStringLiteral("Eule"));
    expectBox(QStringLiteral("You have entered new cards"), QMessageBox::No);
    closeList();
    EXPECT_EQ(rows.rowCount(), 0);
    overview->close();
}

// Enlarged, the window keeps its designed layout and centres it.
TEST_F(MainWindowTest, AnEnlargedWindowKeepsItsLayoutInItsMiddle) {
    QPushButton* list = button(button::listButton);
    const QRect designed = list->geometry();
    const QPoint before = list->mapTo(window.get(), QPoint(0, 0));
    window->resize(window->width() + 400, window->height() + 300);
    // The resize is worked through here, so that the new place of the controls is settled before
    // it is measured.
    QApplication::processEvents();
    EXPECT_EQ(list->geometry(), designed);  // within its client area, as designed
    const QPoint after = list->mapTo(window.get(), QPoint(0, 0));
    // The window grew by 400, and half of that goes to the left side: 200, with 2 pixels allowed
    // for rounding. Downwards half of 300 would be 150, and more than 100 is asked for.
    EXPECT_NEAR(after.x() - before.x(), 200, 2);
    EXPECT_GT(after.y(), before.y() + 100);
}

// Screen readers meet the main window as a window; a caption set off by a blank is
// read without it.
TEST_F(MainWindowTest, ScreenReadersMeetAWindowAndNamesWithoutLeadingBlanks) {
    // Qt owns the interface it returns here, so the test must not delete it.
    QAccessibleInterface* self = QAccessible::queryAccessibleInterface(window.get());
    ASSERT_NE(self, nullptr);
    // The main window is a QDialog, which Qt would by itself report to screen readers as a dialog.
    EXPECT_EQ(self->role(), QAccessible::Window);
    EXPECT_EQ(self->text(QAccessible::Name), QStringLiteral("Glossik"));
    QAccessibleInterface* exchange = QAccessible::queryAccessibleInterface(button(button::exchange));
    ASSERT_NE(exchange, nullptr);
    EXPECT_EQ(exchange->text(QAccessible::Name), QStringLiteral("Question <-> Answer"));
}

// A button and its menu item are one command: whatever enables or grays the one does
// the same to the other.
TEST_F(MainWindowTest, ButtonsAreEnabledWheneverTheirMenuItemsAre) {
    const std::pair<int, int> pairs[] = {{cmd::wrongWordsExam, button::wrongWordsExam},
                                         {cmd::modifyCards, button::modifyCard},
                                         {cmd::exchange, button::exchange}};
    const auto expectPairsAgree = [&](const char* when) {
        for (const auto& [command, b] : pairs)
            EXPECT_EQ(button(b)->isEnabled(), action(command)->isEnabled())
                << when << ": command " << command;
    };
    enableWrongWordsExam(state.commands);
    // Checked on its own because the comparison of the pairs would also hold if both the button
    // and the menu item had stayed grayed.
    EXPECT_TRUE(button(button::wrongWordsExam)->isEnabled());
    expectPairsAgree("a wrong answer");

    // New List, then a card typed in enables Modify and Exchange with their buttons.
    action(cmd::newList)->trigger();
    auto* cards = window->findChild<NewCardDialog*>();
    ASSERT_NE(cards, nullptr);
    control<QLineEdit>(*cards, newCardDialog::question)->setText(QStringLiteral("dog"));
    control<QLineEdit>(*cards, newCardDialog::answer)->setText(QStringLiteral("Hund"));
    pressButton(*cards, newCardDialog::enter);
    EXPECT_TRUE(button(button::modifyCard)->isEnabled());
    EXPECT_TRUE(button(button::exchange)->isEnabled());
    expectPairsAgree("a card entered");
    cards->close();

    // The modify window grays both while it is open.
    action(cmd::modifyCards)->trigger();
    EXPECT_FALSE(button(button::modifyCard)->isEnabled());
    expectPairsAgree("modify window open");
    // Closing the window has to give both back. The pairs are compared after each step, so the
    // message names the moment at which they part.
    window->findChild<ModifyCardDialog*>()->close();
    EXPECT_TRUE(button(button::modifyCard)->isEnabled());
    expectPairsAgree("modify window closed");

    expectBox(QStringLiteral("You have entered new cards"), QMessageBox::No);
    closeList();
    expectPairsAgree("closed");
    expectMirrored();
}

TEST_F(MainWindowTest, ClosingTheWindowAsksToSaveAndCancelKeepsItRunning) {
    listOf(state.store, state.store.allCards, {{"dog", "Hund"}});
    // Marks the preferences as changed, so that quitting has something to write; the file is
    // looked for at the end.
    state.settings.prefsChanged = true;
    expectBox(QStringLiteral("You have entered new cards"), QMessageBox::Cancel);
    window->close();
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->quitDone());

    // Escape, say after dismissing a menu, neither asks nor quits.
    QTest::keyClick(window.get(), Qt::Key_Escape);
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->quitDone());

    expectBox(QStringLiteral("You have entered new cards"), QMessageBox::No);
    window->close();
    EXPECT_TRUE(window->quitDone());
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(std::filesystem::exists("prefs"));
}

TEST_F(MainWindowTest, QuitWithoutChangesEndsAtOnce) {
    action(cmd::quit)->trigger();
    EXPECT_TRUE(window->quitDone());
    // Quit ends the dialog as accepted, so whoever ran it can tell this from a rejected one.
    EXPECT_EQ(window->result(), QDialog::Accepted);
}

// The help is the README's "Using it", taken whole at build time.
TEST_F(MainWindowTest, HelpWindowShowsHowTheProgramIsUsedOnceAtATime) {
    openHelpWindow(window.get());
    auto* help = window->findChild<HelpWindow*>();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    EXPECT_FALSE(help->isModal());
    const QString text = control<QTextBrowser>(*help, HelpWindow::helpText)->toPlainText();
    EXPECT_TRUE(text.startsWith(QStringLiteral("Using it"))) << text.left(40).toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("The card box opens a list while none is open")));
    EXPECT_TRUE(text.contains(QStringLiteral("A list opened and saved unchanged keeps every")));
    // This heading belongs to another part of the README, so the help has to stop at the end of
    // its own section.
    EXPECT_FALSE(text.contains(QStringLiteral("Set-up on a fresh Debian")));
    openHelpWindow(window.get());
    // The second call finds the window already open and must not make another one.
    EXPECT_EQ(window->findChildren<HelpWindow*>().size(), 1);
    pressButton(*help, HelpWindow::closeButton);
    // The closed window is deleted by a deferred event, so that event is sent before the search
    // that must find nothing.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(window->findChild<HelpWindow*>(), nullptr);
}

// The standard keys reach their commands and stand beside them in the menus.
TEST_F(MainWindowTest, StandardShortcutsRunTheirCommands) {
    const std::pair<int, QKeySequence::StandardKey> keys[] = {
        {cmd::newList, QKeySequence::New},       {cmd::openList, QKeySequence::Open},
        {cmd::closeList, QKeySequence::Close},   {cmd::saveList, QKeySequence::Save},
        {cmd::saveListAs, QKeySequence::SaveAs}, {cmd::print, QKeySequence::Print},
        {cmd::quit, QKeySequence::Quit},         {cmd::help, QKeySequence::HelpContents},
    };
    for (const auto& [command, key] : keys) {
        // Even a platform without a standard key for the command has to get some shortcut; only
        // where it has keys are they compared one for one.
        EXPECT_FALSE(action(command)->shortcut().isEmpty()) << command;
        // The desktop's keys where it has them.
        if (!QKeySequence::keyBindings(key).isEmpty()) {
            EXPECT_EQ(action(command)->shortcuts(), QKeySequence::keyBindings(key)) << command;
        }
    }
    EXPECT_EQ(action(cmd::openList)->shortcut(), QKeySequence(QStringLiteral("Ctrl+O")));
    EXPECT_EQ(action(cmd::saveListAs)->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+S")));
    EXPECT_EQ(action(cmd::quit)->shortcut(), QKeySequence(QStringLiteral("Ctrl+Q")));
    // Preferences may have no key at all on a platform, and then both sides are empty. It is
    // therefore kept out of the table above, which demands one.
    EXPECT_EQ(action(cmd::preferences)->shortcuts(),
              QKeySequence::keyBindings(QKeySequence::Preferences));
    EXPECT_EQ(action(cmd::help)->shortcut(), QKeySequence(Qt::Key_F1));

    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    expectFileDialog(QStringLiteral("Open a list:"), {});
    QTest::keyClick(window.get(), Qt::Key_O, Qt::ControlModifier);
    // The queued step is gone, so the shortcut really opened the dialog. A key that did nothing
    // would leave it waiting.
    EXPECT_TRUE(modal.steps.empty());

    QTest::keyClick(window.get(), Qt::Key_N, Qt::ControlModifier);
    QDialog* cards = nullptr;
    for (QDialog* d : window->findChildren<QDialog*>())
        if (d->windowTitle() == QStringLiteral("New vocabulary card")) cards = d;
    ASSERT_NE(cards, nullptr);
    // F1 helps from any window of the program, here the new-card window.
    cards->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(cards));
    QTest::keyClick(cards, Qt::Key_F1);
    EXPECT_NE(window->findChild<HelpWindow*>(), nullptr);
    cards->close();

    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QTest::keyClick(window.get(), Qt::Key_Q, Qt::ControlModifier);
    EXPECT_TRUE(window->quitDone());
}

// The menus are whole from the start: a key or a menu that comes before the first
// frame finds every command.
TEST_F(MainWindowTest, MenuCommandsAreThereBeforeTheFirstFrame) {
    // Each action has its command number as its object name, which lets it be found without the
    // helper of the fixture.
    const auto openListAction = [this] {
        return window->findChild<QAction*>(QString::number(cmd::openList));
    };
    ASSERT_NE(openListAction(), nullptr);
    EXPECT_TRUE(openListAction()->isEnabled());
    EXPECT_FALSE(window->findChild<QAction*>(QString::number(cmd::closeList))->isEnabled());

    // No frame drawn yet: the shortcut still opens a list.
    const auto undrawn = [this] {
        auto w = std::make_unique<MainWindow>(state, messages, tone, random, promptsOf(prompts),
                                              modal, codec);
        // Updates are switched off before the window is shown, so it gets no chance to paint and
        // the state before the first frame lasts as long as the test needs.
        w->setUpdatesEnabled(false);
        w->show();
        return w;
    };
    // The new window is built before the assignment destroys the old one, so for a moment both
    // stand on the same state.
    window = undrawn();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    expectFileDialog(QStringLiteral("Open a list:"), {});
    QTest::keyClick(button(button::listButton), Qt::Key_O, Qt::ControlModifier);
    EXPECT_TRUE(modal.steps.empty());

    // A fresh window again, since the one before has already handled a key.
    window = undrawn();
    QMenu* file = window->findChild<QMenuBar*>()->actions().at(0)->menu();
    file->popup(QPoint());
    ASSERT_NE(openListAction(), nullptr);
    EXPECT_TRUE(file->actions().contains(openListAction()));
    file->close();
}

// Each command without rules of its own, and each button of one, opens its window
// straight away; the examinations start the variant of their command.
TEST_F(MainWindowTest, EachCommandAndButtonOpensItsWindow) {
    openList(writeFile("twelve.glk", listFileBytes(12, 2)), 12, 2);
    // Fills the wrong cards and the lesson and level selections with the same cards as the list,
    // so that the examinations that draw on them have something to ask.
    for (CardList* list : {&state.store.wrongCards, &state.store.lessonSelection,
                           &state.store.levelSelection})
        for (Card* card : state.store.allCards.cards()) list->addCard(card);
    // Closes only what is visible, since the search also finds hidden dialogs, and then has the
    // closed ones deleted so that the next case can't take an old window for its own.
    const auto closeAll = [this] {
        for (QDialog* d : window->findChildren<QDialog*>())
            if (d->isVisible()) d->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    // Opening twelve cards has started an examination, which would be mistaken for the window of
    // the first case.
    closeAll();

    struct Case {
        int number;  // a command, or a button when clicked
        bool clicked;
        const char* window;
        const ExamVariant* exam = nullptr;
    };
    const Case cases[] = {
        {cmd::newCards, false, "glossik::NewCardDialog"},
        {button::newCard, true, "glossik::NewCardDialog"},
        {cmd::modifyCards, false, "glossik::ModifyCardDialog"},
        {button::modifyCard, true, "glossik::ModifyCardDialog"},
        {cmd::overview, false, "glossik::OverviewDialog"},
        {cmd::chooseLesson, false, "glossik::LessonDialog"},
        {cmd::chooseLevel, false, "glossik::LevelDialog"},
        {cmd::preferences, false, "glossik::PreferencesDialog"},
        {cmd::print, false, "glossik::PrintChoiceDialog"},
        {cmd::printPreview, false, "glossik::PrintChoiceDialog"},
        {cmd::help, false, "glossik::HelpWindow"},
        {cmd::about, false, "glossik::AboutDialog"},
        {cmd::systematicExam, false, "glossik::Abfragedialog", &SystematicExam},
        {button::systematicExam, true, "glossik::Abfragedialog", &SystematicExam},
        {cmd::orderExam, false, "glossik::Abfragedialog", &OrderExam},
        {button::orderExam, true, "glossik::Abfragedialog", &OrderExam},
        {cmd::randomExam, false, "glossik::Abfragedialog", &RandomExam},
        {button::randomExam, true, "glossik::Abfragedialog", &RandomExam},
        {cmd::wrongWordsExam, false, "glossik::Abfragedialog", &WrongWordsExam},
        {button::wrongWordsExam, true, "glossik::Abfragedialog", &WrongWordsExam},
        {cmd::knownWordsExam, false, "glossik::Abfragedialog", &KnownWordsExam},
        {cmd::lessonOrderExam, false, "glossik::Abfragedialog", &LessonOrderExam},
        {cmd::lessonRandomExam, false, "glossik::Abfragedialog", &LessonRandomExam},
        {cmd::lessonSystematicExam, false, "glossik::Abfragedialog", &LessonSystematicExam},
        {cmd::levelOrderExam, false, "glossik::Abfragedialog", &LevelOrderExam},
        {cmd::dueCardsExam, false, "glossik::Abfragedialog", &DueCardsExam},
        {cmd::statistics, false, "glossik::StatisticsWindow"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        // Everything is switched on before each case, whatever the list would allow, because the
        // window opened before may have left some grayed and a grayed button ignores the click.
        for (int command : mirroredCommands()) state.commands.setCommand(command, true);
        for (int b : mirroredButtons()) state.commands.setButton(b, true);
        // A modal window is handed to the runner, a modeless one stays open.
        QString shown;
        // Waits for a modal window and notes its class. If the window is modeless, this step is
        // never used, and that is how the two kinds are told apart below.
        modal.expect([&shown](QDialog& d) {
            shown = QString::fromLatin1(d.metaObject()->className());
            return QDialog::Rejected;
        });
        if (c.clicked)
            button(c.number)->click();
        else
            action(c.number)->trigger();
        if (!modal.steps.empty()) {
            // The unused step is removed, or it would answer a dialog of the next case.
            modal.steps.clear();
            for (QDialog* d : window->findChildren<QDialog*>()) {
                if (!d->isVisible()) continue;
                shown = QString::fromLatin1(d->metaObject()->className());
                if (auto* exam = qobject_cast<Abfragedialog*>(d)) {
                    // The addresses are compared, so the examination has to run the very variant
                    // of the command and not just one that looks like it.
                    EXPECT_EQ(&exam->session().variant(), c.exam);
                }
            }
        }
        EXPECT_EQ(shown, QLatin1String(c.window));
        closeAll();
    }
}

// Every menu item and button has a number of its own, and every menu a title.
TEST(MenuRows, NumbersAndButtonsAreUniqueAndEveryMenuHasATitle) {
    std::set<int> numbers, buttons;
    for (const MenuRow& row : menuRows()) {
        // insert reports false for a number that is already in the set, so a command used by two
        // rows fails at the second one.
        EXPECT_TRUE(numbers.insert(row.command).second) << row.command;
        if (row.button != 0) {
            EXPECT_TRUE(buttons.insert(row.button).second) << row.button;
        }
        // A row that belongs to no menu needs no title. The numbers above are still checked for
        // it.
        if (row.menu == Menu::none) continue;
        int titles = 0;
        // Each match adds one, so the sum also catches a menu that has two titles, not only one
        // that has none.
        for (const MenuTitle& m : menuTitles()) titles += m.menu == row.menu;
        EXPECT_EQ(titles, 1) << row.command;
    }
    // A button number names no other row, so a button runs exactly its own.
    for (const MenuRow& row : menuRows()) {
        if (row.button != 0 && row.button != row.command) {
            EXPECT_EQ(numbers.count(row.button), 0u) << row.button;
        }
    }
}

// Quit answers in an examination's window too, as on the desktop.
TEST_F(MainWindowTest, QuitShortcutWorksFromAnExamination) {
    openList(writeFile("five.glk", listFileBytes(5, 0)), 5, 0);
    QDialog* exam = nullptr;
    for (QDialog* d : window->findChildren<QDialog*>())
        if (d->isVisible() && d->windowTitle() == QStringLiteral("Examination in order")) exam = d;
    ASSERT_NE(exam, nullptr);
    exam->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(exam));
    QTest::keyClick(exam, Qt::Key_Q, Qt::ControlModifier);
    EXPECT_TRUE(window->quitDone());
}

TEST_F(MainWindowTest, AboutBoxIsInTheHelpMenu) {
    EXPECT_EQ(plainText(action(cmd::about)->text()), QStringLiteral("About Glossik 1.1 PC"));
    modal.expect([](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("About Glossik"));
        // The build's version and the system it runs on; no other system, no
        // placeholder address.
        const QString version = QStringLiteral("Glossik Version " GLOSSIK_VERSION ", ") +
                                QSysInfo::prettyProductName();
        bool noted = false;
        for (QLabel* l : d.findChildren<QLabel*>()) {
            // One label with exactly this text is enough, but the forbidden words are looked for
            // in every label.
            noted = noted || l->text() == version;
            for (const char* absent : {"Windows", "Macintosh", "example."})
                EXPECT_FALSE(l->text().contains(QLatin1String(absent))) << l->text().toStdString();
        }
        EXPECT_TRUE(noted);
        return pressOk(d);
    });
    action(cmd::about)->trigger();
}

}  // namespace
}  // namespace glossik::testing

namespace glossik::testing {
namespace {

TEST(OutOfMemoryDeathTest, ShowsText125AndEndsWithStatus8) {
    ::testing::FLAGS_gtest_death_test_style = "threadsafe";
    // Builds its own runner and messages, since all of this runs in a separate process that must
    // end without returning.
    auto run = [] {
        ScriptedModalRunner modal;
        QtMessages messages(modal);
        modal.expect([](QDialog& d) {
            // The child's own verdict: a wrong box ends it with another status.
            if (dynamic_cast<QMessageBox&>(d).text() != QStringLiteral("No more memory. Bye!"))
                std::_Exit(3);
            return QDialog::Accepted;
        });
        GlossikApplication::outOfMemory(&messages);
    };
    // Passes only if the child exits by itself with status 8. A wrong box ends it with 3, and a
    // return from the call fails as well. The empty pattern puts no condition on what it prints.
    EXPECT_EXIT(run(), ::testing::ExitedWithCode(8), "");
}

}  // namespace
}  // namespace glossik::testing
