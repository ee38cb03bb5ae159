// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "session/commands.h"
#include "session/dialog_registry.h"
#include "base/ports.h"
#include "store/card_store.h"

namespace glossik {

// The search text may hold no more bytes than this.
inline constexpr int searchTextLimit = 59;

// "Search" of the search dialog: false, with the length warning, when the text is
// too long, so the dialog stays open.
bool acceptSearchText(std::string_view text, Messages& messages);

// The leading decimal integer of a text: white space skipped, an optional sign,
// digits; 0 without leading digits. Clamped to the 32-bit range.
std::int32_t leadingInteger(std::string_view text);

// The logic of the modify-card dialog: its four texts, the shown id and level and
// the chosen card. The chosen card is forgotten as soon as the store closes its
// cards, so it never outlives them.
class ModifyCard {
public:
    enum class Field { none, question, answer, lesson, info };

    struct Texts {
        std::string question;
        std::string answer;
        std::string lesson;
        std::string info;
    };

    // exams: the open examinations, which show a changed card anew.
    explicit ModifyCard(CardStore& store, DialogRegistry* exams = nullptr)
        : store_(store), exams_(exams) {}

    // Gray "Modify Cards..." and its button while the dialog is open.
    static void opened(CommandState& commands);
    static void closed(CommandState& commands);

    // What the fields show.
    const Texts& texts() const { return texts_; }
    std::int32_t shownId() const { return id_; }
    std::int32_t shownLevel() const { return level_; }
    // The chosen card, or nullptr; nullptr too once its list was closed.
    Card* chosenCard() const;

    // The list was closed or another one read: a card chosen from the old one goes,
    // and its texts, number and level with it. True when the fields changed.
    bool followStore();
    // Undo or Redo changed the cards: the chosen card shows as it is now, or goes
    // when it left allCards. True when the fields changed.
    bool followUndo();

    // The fields as read from the dialog before each button's work.
    void readFields(Texts texts) { texts_ = std::move(texts); }

    // Repeated searches run on past the shown id and then start over from the top.
    void searchQuestion(std::string_view text, Messages& messages);
    void searchAnswer(std::string_view text, Messages& messages);
    // Starting text of the id search: the shown id in decimal.
    std::string idSearchStart() const { return std::to_string(id_); }
    void searchId(std::string_view text, Messages& messages);

    // OK: writes the texts into the chosen card, marks the list modified, beeps and
    // notes it in the view. A text too long for the card is refused with the length
    // warning; the field to focus is returned. Field::none when nothing needs the focus.
    Field ok(Messages& messages, Tone& tone, NoteView& view);
    // Closing with fields the user edited since they were last shown or taken over:
    // text 254 asks first. Yes runs OK, and a refused change keeps the window open
    // with its field to focus; No drops the changes; Cancel keeps the window.
    struct Closing {
        bool closes;
        Field refocus;
    };
    Closing close(bool edited, Messages& messages, Tone& tone, NoteView& view);
    // Delete Card...: asks first; on Yes the card leaves allCards, the fields empty
    // and the main window's counters follow.
    void deleteCard(Messages& messages, ShellView& shell);

private:
    void search(std::string_view text, bool byQuestion, Messages& messages);
    void choose(Card* card);
    void notFound(Messages& messages);

    CardStore& store_;
    DialogRegistry* exams_;
    Texts texts_;
    std::int32_t id_ = 0;
    std::int32_t level_ = 0;
    Card* chosen_ = nullptr;
    std::uint64_t chosenGeneration_ = 0;
};

}  // namespace glossik
