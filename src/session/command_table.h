// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>

#include "session/commands.h"
#include "store/undo_history.h"

namespace glossik {

// The commands and buttons whose state this table decides; every other command
// (Help, the about box, the list and examination buttons) is always there.
std::span<const int> stateCommands();
std::span<const int> stateButtons();

// The command-state table: what each event of the open list enables and grays.
// n is the number of cards in allCards after the event, k in knownCards.
void applyStartState(CommandState& s);
// What New List sets itself before the new-card dialog opens.
void applyNewListState(CommandState& s);
void applyOpenListState(CommandState& s, int n, int k);
void applyCardEnteredState(CommandState& s, int n);
void applyCloseListState(CommandState& s);
// Undo and Redo while there is a step to undo or redo and no examination is open.
void applyUndoState(CommandState& s, const UndoHistory& history);
// After an undo or redo, which no examination is open for: what depends on the
// counts. The windows open then gray their own commands again.
void applyListRestoredState(CommandState& s, int n, int k, int wrong);
// The new-card dialog grays New Cards while it is open; on closing it gives it back,
// and a New List that brought no card leaves the state as after Close List.
// New List and Open List are never grayed: they close the open list first.
void applyNewCardDialogOpened(CommandState& s);
void applyNewCardDialogClosed(CommandState& s);

}  // namespace glossik
