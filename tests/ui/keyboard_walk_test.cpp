// SPDX-License-Identifier: GPL-3.0-or-later
// Walks every window of the program as a keyboard and screen-reader user meets
// it: unique mnemonics, labels tied to their fields, a name for every control
// that takes the focus, and the desktop's font throughout.

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QFileDialog>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QTextEdit>
#include <functional>
#include <map>
#include <set>
#include <typeindex>

#include "ui/editing/lesson_dialog.h"
#include "ui/editing/level_dialog.h"
#include "ui/editing/modify_card_dialog.h"
#include "ui/editing/new_card_dialog.h"
#include "ui/editing/overview_dialog.h"
#include "ui/editing/preferences_dialog.h"
#include "ui/editing/print_dialog.h"
#include "ui/editing/search_dialog.h"
#include "ui/exam/answer_differs_dialog.h"
#include "ui/exam/exam_dialog.h"
#include "ui/exam/known_word_dialog.h"
#include "ui/exam/practice_window.h"
#include "ui/exam/qt_exam_prompts.h"
#include "ui/qt_messages.h"
#include "ui/qt_texts.h"
#include "ui/shell/about_dialog.h"
#include "ui/shell/document_info_dialog.h"
#include "ui/shell/help_window.h"
#include "ui/shell/main_window.h"
#include "ui/shell_fixture.h"

namespace glossik::testing {
namespace {

// The Alt key that a text's '&' gives; empty without one.
QString mnemonic(const QString& text) {
    return QKeySequence::mnemonic(text).toString();
}

// What a screen reader says for the control.
QString accessibleName(QWidget* w) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
    return a != nullptr ? a->text(QAccessible::Name) : QString();
}

std::string describe(const QWidget* w) {
    const QString text = qobject_cast<const QAbstractButton*>(w) != nullptr
                             ? static_cast<const QAbstractButton*>(w)->text()
                             : QString();
    return std::string(w->metaObject()->className()) + " " + w->objectName().toStdString() +
           " \"" + text.toStdString() + "\"";
}

// The controls a window shows, not those of the windows it owns.
std::vector<QWidget*> controlsOf(QWidget& window) {
    std::vector<QWidget*> out;
    for (QWidget* w : window.findChildren<QWidget*>())
        if (w->window() == &window && w->isVisibleTo(&window)) out.push_back(w);
    return out;
}

// Keys must be unique within one menu, and every item needs one.
void checkMenu(QMenu& menu, const std::string& where) {
    std::map<QString, QString> taken;
    for (QAction* item : menu.actions()) {
        if (item->isSeparator() || item->text().isEmpty()) continue;
        const QString key = mnemonic(item->text());
        const std::string in = where + " > " + menu.title().toStdString();
        EXPECT_FALSE(key.isEmpty()) << in << ": no mnemonic in \"" << item->text().toStdString()
                                    << "\"";
        if (key.isEmpty()) continue;
        const auto [it, fresh] = taken.emplace(key, item->text());
        EXPECT_TRUE(fresh) << in << ": " << key.toStdString() << " is both \""
                           << it->second.toStdString() << "\" and \""
                           << item->text().toStdString() << "\"";
        if (item->menu() != nullptr) checkMenu(*item->menu(), in);
    }
}

// One window's Alt keys: menu titles, buttons, check and radio boxes and field
// labels share them, so no two may have the same; every menu title and button
// needs one.
void checkMnemonics(QWidget& window, const std::string& where) {
    std::map<QString, QString> taken;
    const auto take = [&](const QString& text, bool required) {
        const QString key = mnemonic(text);
        EXPECT_TRUE(!key.isEmpty() || !required)
            << where << ": no mnemonic in \"" << text.toStdString() << "\"";
        if (key.isEmpty()) return;
        const auto [it, fresh] = taken.emplace(key, text);
        EXPECT_TRUE(fresh) << where << ": " << key.toStdString() << " is both \""
                           << it->second.toStdString() << "\" and \"" << text.toStdString()
                           << "\"";
    };
    for (QWidget* w : controlsOf(window)) {
        if (auto* bar = qobject_cast<QMenuBar*>(w)) {
            for (QAction* title : bar->actions()) {
                take(title->text(), true);
                if (title->menu() != nullptr) checkMenu(*title->menu(), where);
            }
        } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            if (!b->text().isEmpty()) take(b->text(), true);
        } else if (auto* l = qobject_cast<QLabel*>(w)) {
            if (l->buddy() != nullptr) take(l->text(), false);
        } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
            take(g->title(), false);
        }
    }
}

// Every control that takes the focus has a name; a field has its label as buddy,
// or a name of its own where no label stands beside it.
void checkNames(QWidget& window, const std::string& where) {
    std::set<const QWidget*> buddies;
    for (QWidget* w : controlsOf(window))
        if (auto* l = qobject_cast<QLabel*>(w); l != nullptr && l->buddy() != nullptr)
            buddies.insert(l->buddy());
    for (QWidget* w : controlsOf(window)) {
        // What only shows a value is no Tab stop, in every window alike.
        if (auto* shown = qobject_cast<QLineEdit*>(w); shown != nullptr && shown->isReadOnly()) {
            EXPECT_FALSE(shown->focusPolicy() & Qt::TabFocus) << where << ": " << describe(w);
        }
        if (w->focusPolicy() == Qt::NoFocus || w->focusProxy() != nullptr) continue;
        EXPECT_FALSE(accessibleName(w).trimmed().isEmpty())
            << where << ": " << describe(w) << " has no accessible name";
        const QString name = accessibleName(w);
        EXPECT_TRUE(name.isEmpty() || !name.front().isSpace())
            << where << ": " << describe(w) << " is read with a blank first";
        const bool field = qobject_cast<QLineEdit*>(w) != nullptr ||
                           qobject_cast<QAbstractItemView*>(w) != nullptr ||
                           qobject_cast<QTextEdit*>(w) != nullptr;
        if (field) {
            EXPECT_TRUE(buddies.count(w) > 0 || !w->accessibleName().isEmpty())
                << where << ": " << describe(w) << " is no label's buddy";
        }
    }
}

// The desktop's font reaches every control; only a caption that would not fit
// its fixed place may set its letters closer or take a smaller size.
void checkFont(QWidget& window, const std::string& where) {
    const QFont desktop = QApplication::font();
    EXPECT_EQ(window.font(), desktop) << where;
    for (QWidget* w : controlsOf(window)) {
        if (!w->testAttribute(Qt::WA_SetFont)) continue;
        EXPECT_EQ(w->font().family(), desktop.family()) << where << ": " << describe(w);
        EXPECT_TRUE(w->font().letterSpacing() < 0 || w->font().pointSizeF() < desktop.pointSizeF())
            << where << ": " << describe(w);
    }
}

class WalkRunner final : public ModalRunner {
public:
    std::function<int(QDialog&)> onDialog;

protected:
    int exec(QDialog& dialog) override { return onDialog(dialog); }
};

// In English and in German: the translations keep their mnemonics unique too.
class KeyboardWalk : public ::testing::TestWithParam<QLocale::Language> {
protected:
    KeyboardWalk() : translations_(QLocale(GetParam())) {
        QFont big = previousFont_;
        big.setPointSizeF(14);
        QApplication::setFont(big);
        modal.onDialog = [this](QDialog& d) { return answer(d); };
        window = std::make_unique<MainWindow>(
            state, messages, tone, random, QtExamPrompts::maker(modal, codec, messages), modal,
            codec);
        window->show();
    }
    ~KeyboardWalk() override {
        window.reset();
        QApplication::setFont(previousFont_);
    }

    void check(QWidget& w) {
        seen.insert(std::type_index(typeid(w)));
        checked.insert(&w);
        const std::string where = typeid(w).name() + std::string(" \"") +
                                  w.windowTitle().toStdString() + "\"";
        checkMnemonics(w, where);
        checkNames(w, where);
        checkFont(w, where);
    }
    // The windows that opened beside the main window since the last look.
    void checkNewWindows() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && qobject_cast<QMenu*>(w) == nullptr && checked.count(w) == 0)
                check(*w);
    }
    // Every modal window of the program is looked at and closed; Qt's own file
    // and print dialogs and message boxes are Qt's and only answered.
    int answer(QDialog& d) {
        if (auto* files = qobject_cast<QFileDialog*>(&d)) {
            files->selectFile(QString::fromStdString(listPath));
            static_cast<QDialog&>(d).accept();
            return d.result();
        }
        if (qobject_cast<QMessageBox*>(&d) != nullptr) return QMessageBox::No;
        if (qobject_cast<QPrintDialog*>(&d) != nullptr ||
            qobject_cast<QPrintPreviewDialog*>(&d) != nullptr)
            return QDialog::Rejected;
        check(d);
        // The practices open over the selection offered first.
        if (qobject_cast<PracticeChoiceDialog*>(&d) != nullptr)
            d.accept();
        else
            d.reject();
        return d.result();
    }
    void trigger(int command) {
        auto* a = window->findChild<QAction*>(QString::number(command));
        ASSERT_NE(a, nullptr) << command;
        ASSERT_TRUE(a->isEnabled()) << command;
        a->trigger();
        checkNewWindows();
    }

    Translations translations_;
    QFont previousFont_ = QApplication::font();
    AppState state;
    WalkRunner modal;
    QtMessages messages{modal};
    FakeTone tone;
    FakeRandom random;
    TextCodec codec;
    std::unique_ptr<MainWindow> window;
    std::string listPath;
    std::set<std::type_index> seen;
    std::set<const QWidget*> checked;
};

TEST_P(KeyboardWalk, EveryWindowHasUniqueMnemonicsNamedControlsAndTheDesktopFont) {
    ASSERT_TRUE(GetParam() == QLocale::English || translations_.loaded());
    check(*window);
    std::ofstream("walk.glk", std::ios::binary) << listFileBytes(25, 2);
    listPath = QDir::current().absoluteFilePath(QStringLiteral("walk.glk")).toStdString();
    trigger(cmd::openList);  // document information, then the systematic examination

    auto* exam = window->findChild<Abfragedialog*>();
    ASSERT_NE(exam, nullptr);
    control<QLineEdit>(*exam, examWindow::answerField)->setText(QStringLiteral("wrong"));
    pressButton(*exam, examWindow::ok);  // "Is your answer right?"

    for (int command : {cmd::newCards, cmd::modifyCards, cmd::overview, cmd::chooseLesson,
                        cmd::chooseLevel, cmd::preferences, cmd::print, cmd::printPreview,
                        cmd::about, cmd::help, cmd::flashcards, cmd::multipleChoice})
        trigger(command);
    auto* modify = window->findChild<ModifyCardDialog*>();
    ASSERT_NE(modify, nullptr);
    pressButton(*modify, modifyCardDialog::searchId);  // the search dialog
    checkNewWindows();
    KnownWordDialog known(window.get());
    check(known);

    const std::set<std::type_index> every = {
        typeid(MainWindow),        typeid(DocumentInfoDialog), typeid(Abfragedialog),
        typeid(AnswerDiffersDialog), typeid(KnownWordDialog),  typeid(NewCardDialog),
        typeid(ModifyCardDialog),  typeid(SearchDialog),       typeid(OverviewDialog),
        typeid(LessonDialog),      typeid(LevelDialog),        typeid(PreferencesDialog),
        typeid(PrintChoiceDialog), typeid(AboutDialog),        typeid(HelpWindow),
        typeid(PracticeChoiceDialog), typeid(PracticeWindow)};
    EXPECT_EQ(seen, every);
}

INSTANTIATE_TEST_SUITE_P(Languages, KeyboardWalk,
                         ::testing::Values(QLocale::English, QLocale::German));

}  // namespace
}  // namespace glossik::testing
