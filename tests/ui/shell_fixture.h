// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <fstream>
#include <memory>
#include <string>

#include "exam/exam_prompts.h"
#include "session/command_table.h"
#include "support/fakes.h"
#include "support/files.h"
#include "support/qt_widget_support.h"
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
#include "ui/exam/qt_exam_prompts.h"
#include "ui/qt_messages.h"
#include "ui/qt_pictures.h"
#include "ui/shell/main_window.h"

namespace glossik::testing {

// A current-format list file of n cards and k known cards, question "qI", answer "aI".
inline std::string listFileBytes(int n, int k) {
    std::string bytes(listFileHeader);
    int id = 0;
    auto line = [&](const std::string& q, const std::string& a) {
        bytes += q + "\t" + a + "\tL1\t-\t0\t" + std::to_string(id++) + "\r\n";
    };
    for (int i = 0; i < n; ++i) line("q" + std::to_string(i), "a" + std::to_string(i));
    bytes += "\r\n";
    for (int i = 0; i < k; ++i) line("known" + std::to_string(i), "k" + std::to_string(i));
    return bytes;
}

inline bool showsPicture(QPushButton* button, int number) {
    return button->icon().pixmap(picture::size).toImage() ==
           loadPicture(number).pixmap(picture::size).toImage();
}

// The real main window over scripted modal windows, in the fresh current folder.
class ShellFixture : public ::testing::Test {
protected:
    // With realPrompts the examinations ask through their own dialogs.
    explicit ShellFixture(bool realPrompts = false) {
        window = std::make_unique<MainWindow>(
            state, messages, tone, random,
            realPrompts ? QtExamPrompts::maker(modal, codec, messages) : promptsOf(prompts), modal,
            codec);
        window->show();
    }
    ~ShellFixture() override {
        window.reset();
        EXPECT_TRUE(modal.steps.empty()) << modal.steps.size() << " scripted windows not shown";
    }

    // The menu item of that command.
    QAction* action(int command) {
        auto* a = window->findChild<QAction*>(QString::number(command));
        EXPECT_NE(a, nullptr) << command;
        return a;
    }
    QPushButton* button(int number) {
        auto* b = control<QPushButton>(*window, mainWindowButton(number));
        EXPECT_NE(b, nullptr) << number;
        return b;
    }
    QString counter(const Control& c) { return control<QLabel>(*window, c)->text(); }

    static std::string writeFile(const std::string& name, const std::string& bytes) {
        std::ofstream(name, std::ios::binary) << bytes;
        return QDir::current().absoluteFilePath(QString::fromStdString(name)).toStdString();
    }

    // Outside the tests the desktop's dialog is shown, and it offers every file.
    static void expectDesktopDialog(const QFileDialog& dialog) {
        EXPECT_FALSE(dialog.testOption(QFileDialog::DontUseNativeDialog));
        // The last filter's pattern is "*", whatever language its label is in.
        EXPECT_TRUE(dialog.nameFilters()
                        .value(dialog.nameFilters().size() - 1)
                        .endsWith(QStringLiteral(") (*)")));
    }
    // The next file dialog: checks its title and picks the path (empty: cancel).
    void expectFileDialog(const QString& title, const std::string& path) {
        modal.expect([title, path](QDialog& d) {
            auto& dialog = dynamic_cast<QFileDialog&>(d);
            EXPECT_EQ(dialog.windowTitle(), title);
            expectDesktopDialog(dialog);
            if (path.empty()) {
                dialog.reject();
            } else {
                dialog.selectFile(QString::fromStdString(path));
                static_cast<QDialog&>(dialog).accept();  // QFileDialog hides it
            }
            return dialog.result();
        });
    }
    // The next save dialog: checks the name it proposes (a path, or a bare name in
    // whatever folder it starts in) and picks the path (empty: cancel).
    void expectSaveDialog(const QString& proposed, const std::string& path) {
        modal.expect([proposed, path](QDialog& d) {
            auto& dialog = dynamic_cast<QFileDialog&>(d);
            EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Save this file as:"));
            expectDesktopDialog(dialog);
            const QString shown = dialog.selectedFiles().value(0);
            if (proposed.startsWith(QLatin1Char('/')))
                EXPECT_EQ(shown, proposed);
            else
                EXPECT_TRUE(shown.endsWith(QLatin1Char('/') + proposed)) << shown.toStdString();
            if (path.empty()) {
                dialog.reject();
            } else {
                dialog.selectFile(QString::fromStdString(path));
                static_cast<QDialog&>(dialog).accept();
            }
            return dialog.result();
        });
    }
    // The next document information: checks the two counts and presses OK.
    void expectDocumentInfo(int cards, int known) {
        modal.expect([cards, known](QDialog& d) {
            EXPECT_EQ(d.windowTitle(), QStringLiteral("Document - Information"));
            EXPECT_EQ(control<QLineEdit>(d, documentInfoDialog::cardCount)->text(),
                      QString::number(cards));
            EXPECT_EQ(control<QLineEdit>(d, documentInfoDialog::knownCount)->text(),
                      QString::number(known));
            return pressOk(d);
        });
    }
    // The next message box: checks that its text begins with the given one and
    // presses the standard button.
    void expectBox(const QString& text, QMessageBox::StandardButton press) {
        modal.expect([text, press](QDialog& d) {
            auto& box = dynamic_cast<QMessageBox&>(d);
            EXPECT_TRUE(box.text().startsWith(text)) << box.text().toStdString();
            box.button(press)->click();
            return box.result();
        });
    }
    void openList(const std::string& path, int cards, int known) {
        expectFileDialog(QStringLiteral("Open a list:"), path);
        expectDocumentInfo(cards, known);
        action(cmd::openList)->trigger();
    }
    // Every QAction and button shows what the command state says.
    void expectMirrored() {
        for (int c : mirroredCommands())
            EXPECT_EQ(action(c)->isEnabled(), state.commands.command(c)) << "command " << c;
        for (int b : mirroredButtons())
            EXPECT_EQ(button(b)->isEnabled(), state.commands.button(b)) << "button " << b;
    }

    AppState state;
    ScriptedModalRunner modal;
    QtMessages messages{modal};
    FakeTone tone;
    FakeRandom random;
    NoExamPrompts prompts;
    TextCodec codec;
    std::unique_ptr<MainWindow> window;
};

}  // namespace glossik::testing
