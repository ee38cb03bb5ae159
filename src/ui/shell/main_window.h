// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QIcon>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <map>
#include <memory>

#include "session/app_state.h"
#include "session/commands.h"
#include "shell/list_commands.h"
#include "ui/qt_control.h"
#include "ui/qt_file_chooser.h"
#include "ui/qt_ui_context.h"
#include "ui/shell/document_info_dialog.h"
#include "ui/shell/menus.h"

namespace glossik {

// The main window's counters.
namespace counterLabel {
constexpr Control cards{1018, "cardsCounter"};
constexpr Control knownCards{1019, "knownCardsCounter"};
}  // namespace counterLabel

// The main window's buttons, by the numbers the command state knows them by.
inline constexpr Control mainWindowButtons[] = {
    {button::listButton, "listButton"},
    {button::examButton, "examButton"},
    {button::systematicExam, "systematicExam"},
    {button::orderExam, "orderExam"},
    {button::randomExam, "randomExam"},
    {button::wrongWordsExam, "wrongWordsExam"},
    {button::newCard, "newCard"},
    {button::modifyCard, "modifyCard"},
    {button::exchange, "exchange"},
};
// The button of that number; a number of no button is a fault of the caller.
const Control& mainWindowButton(int number);

// The program's one main window: the menu bar, the buttons, the two picture
// buttons and the counters, built from the menu rows. It mirrors the command
// state, opens the windows of its rows and those that the commands ask for.
class MainWindow final : public QDialog,
                         public ShellView,
                         public CommandView,
                         public Launcher,
                         public ListObserver {
    Q_OBJECT
public:
    MainWindow(AppState& state, Messages& messages, Tone& tone, Random& random,
               MakeExamPrompts makePrompts, ModalRunner& modal, TextCodec& codec);
    ~MainWindow() override;

    UiContext& ui() { return ui_; }
    ListCommands& commands() { return commands_; }
    // True once Quit has run to its end.
    bool quitDone() const { return quitDone_; }

    void refreshMainWindow() override;
    void showNote(const Text& text) override;
    void commandEnabled(int command, bool on) override;
    void buttonEnabled(int button, bool on) override;
    void startExam(const ExamVariant& variant) override;
    void openNewCards() override;
    void listLoaded() override;
    void listEmptied() override;
    bool closeEditingWindows() override;
    void quitProgram() override;
    void cardsRestored() override;
    // The list's file name and a change mark in the title bar.
    void listChanged() override;

    // The close box (and Alt+F4) run Quit with its save prompt.
    void reject() override;

protected:
    // Escape does nothing here: dismissing a menu must not end the program.
    void keyPressEvent(QKeyEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void addMenus(QMenuBar& bar);
    // A button at its place in dialog units.
    QPushButton* addButton(QWidget& client, int number, const QString& text, const QRect& place);
    void loadPictures();
    // Every menu item and button: the note of the last one goes first.
    void run(const MenuRow& row);
    void followStore();
    // Undo and Redo as the history allows them, each naming its step.
    void showUndoSteps();
    // File > Recent Lists as the core has them now.
    void showRecentLists();

    AppState& state_;
    TextCodec& codec_;  // the open list's, shared with the examination prompts
    QtFileChooser files_;
    QtDocumentInfo info_;
    UiContext ui_;
    ListCommands commands_;
    std::map<int, QAction*> actions_;
    QMenu* recent_ = nullptr;
    std::map<int, QPushButton*> buttons_;
    QLabel* cardCount_ = nullptr;
    QLabel* knownCount_ = nullptr;
    QLabel* note_ = nullptr;
    QIcon fullBox_, emptyBox_, questionMarks_;
    bool quitDone_ = false;
};

}  // namespace glossik
