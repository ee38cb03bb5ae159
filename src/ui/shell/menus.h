// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>

#include "store/undo_history.h"
#include "ui/qt_ui_context.h"

namespace glossik {

// The menus in the order of the menu bar; none for the main-window buttons that
// stand for no menu item.
enum class Menu { none, file, edit, examination, cards, specialExamination, help };

struct MenuTitle {
    Menu menu;
    const char* title;  // in the translation context "Menu"
};

// The platform's standard key of a command of that meaning, where it has one
// (the window takes it from the desktop, so the menus show what users know).
enum class Shortcut {
    none,
    newDocument,
    open,
    close,
    save,
    saveAs,
    print,
    quit,
    preferences,
    help,
    statistics,  // no desktop key means statistics: Ctrl+T
    undo,
    redo,
    newCards     // nor new cards: Ctrl+Shift+N, beside New's Ctrl+N
};

// One menu item or main-window button. A row either opens its window or runs the
// core's command of that number; the command state decides whether it is enabled.
struct MenuRow {
    int command;  // the QAction's objectName
    Menu menu = Menu::none;
    const char* text = nullptr;  // in the context "Menu"; nullptr: the numbered text
    int textNumber = 0;
    Shortcut shortcut = Shortcut::none;
    int button = 0;  // the main-window button that runs it too, 0 for none
    bool separatorBefore = false;
    void (*opens)(UiContext&) = nullptr;  // nullptr: the core runs it, if it knows it
    bool recentLists = false;  // the submenu of the lists opened last
};

// The text of Undo or Redo naming the step it would undo or redo, in the context
// "Menu"; the row's own text while there is none.
const char* undoText(ChangeKind kind);
const char* redoText(ChangeKind kind);

// Every menu item in menu order, then the buttons of no menu item.
std::span<const MenuRow> menuRows();
std::span<const MenuTitle> menuTitles();

}  // namespace glossik
