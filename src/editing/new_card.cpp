// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/new_card.h"

#include "session/command_table.h"
#include "base/texts.h"

namespace glossik {

bool enterNewCard(AppState& state, Messages& messages, ShellView& shell,
                  const NewCardTexts& texts) {
    // Blanks count as text; only a field with nothing in it is refused.
    if (texts.question.empty() || texts.answer.empty()) {
        errorBox(messages, emptyCardText);
        return false;
    }
    {
        UndoStep step(state.store.history, ChangeKind::newCard);
        state.store.addNewCard(state.store.allCards, texts.question, texts.answer, texts.lesson,
                               texts.info);
    }
    applyCardEnteredState(state.commands, state.store.allCards.countCards());
    shell.refreshMainWindow();
    return true;
}

bool mayCloseNewCardWindow(AppState& state, Messages& messages, ShellView& shell,
                           const NewCardTexts& typed) {
    // The lesson stays in its field from card to card, so it alone is no typed card.
    if (typed.question.empty() && typed.answer.empty()) return true;
    switch (askYesNoCancel(messages, cautionText, cardNotEnteredText)) {
        case Reply::yes:
            return enterNewCard(state, messages, shell, typed);
        case Reply::no:
            return true;
        case Reply::cancel:
            return false;
    }
    return false;
}

}  // namespace glossik
