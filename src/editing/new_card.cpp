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
    state.store.addNewCard(state.store.allCards, texts.question, texts.answer, texts.lesson,
                           texts.info);
    applyCardEnteredState(state.commands, state.store.allCards.countCards());
    shell.refreshMainWindow();
    return true;
}

}  // namespace glossik
