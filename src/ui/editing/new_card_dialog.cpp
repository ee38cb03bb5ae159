// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/editing/new_card_dialog.h"

#include <QLabel>
#include <QPushButton>

#include "session/command_table.h"
#include "ui/qt_character_row.h"
#include "ui/qt_dialog_units.h"
#include "ui/qt_editing_widgets.h"

namespace glossik {

// Builds the window in which new cards are typed and passes what is typed on to the vocabulary
// list. Both entering and closing first read the fields as one Typed value in the list's encoding
// and hand its texts to a function outside the dialog, which decides whether the card is taken or
// the window may go. After a refusal the window stays open. openNewCardDialog changes the command
// state before it builds a window and closing changes it back, so the two steps belong together.
NewCardDialog::NewCardDialog(UiContext& ui)
    : ModelessDialog(ui.mainWindow,
                     Qt::Dialog | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      ui_(ui) {
    setWindowTitle(tr("New vocabulary card"));
    // The special characters' row has its room under the answer field even while the
    // list has none, so that the fields stay where they are when the first one comes.
    setFixedSize(dialogUnitsToPixels(*this, 345, 182));

    auto* enter = new QPushButton(tr("&Enter this word"), this);
    nameControl(*enter, newCardDialog::enter);
    enter->setDefault(true);
    placeInDialogUnits(*enter, 280, 40, 58, 14);
    connect(enter, &QPushButton::clicked, this, &NewCardDialog::enterThisWord);
    auto* close = new QPushButton(tr("&Close"), this);
    nameControl(*close, newCardDialog::close);
    close->setAutoDefault(false);
    placeInDialogUnits(*close, 147, 158, 50, 14);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);

    auto* intro = new QLabel(
        tr("Please enter the question and the answer of the new card.( Glossik will ask you the "
           "question and you will have to enter the answer)"),
        this);
    intro->setWordWrap(true);
    placeInDialogUnits(*intro, 7, 7, 331, 26);

    question_ = addField(newCardDialog::question, tr("&Question"), 40, newCardLimit::question);
    answer_ = addField(newCardDialog::answer, tr("&Answer"), 62, newCardLimit::answer);
    row_ = new CharacterRow(ui_, *answer_, this);
    placeInDialogUnits(*row_, 105, 78, 170, 14);
    info_ = addField(newCardDialog::info, tr("Additional &Information"), 100, newCardLimit::info);
    lesson_ = addField(newCardDialog::lesson, tr("&Lesson"), 122, newCardLimit::lesson);
    // Each call puts its second widget right after its first, so the calls have to run in this
    // order to form one chain.
    setTabOrder(enter, close);
    setTabOrder(close, question_);
    setTabOrder(question_, answer_);
    setTabOrder(answer_, info_);
    setTabOrder(info_, lesson_);
}

// Label and field share one row: the label is 8 units high and the field 14, so the label starts
// (14 - 8) / 2 = 3 units lower to sit at mid-height.
QLineEdit* NewCardDialog::addField(const Control& control, const QString& label, int y, int limit) {
    auto* text = new QLabel(label, this);
    placeInDialogUnits(*text, 7, y + 3, 96, 8);
    auto* field = new QLineEdit(this);
    nameControl(*field, control);
    field->setValidator(new ByteLimitValidator(ui_.codec, limit, field));
    cutPastesToFit(*field, ui_.messages);
    placeInDialogUnits(*field, 105, y, 170, 14);
    text->setBuddy(field);
    return field;
}

// A text that the codec cannot convert comes out as an empty string and so counts as missing.
NewCardDialog::Typed NewCardDialog::typed() const {
    auto bytes = [this](const QLineEdit* field) {
        return ui_.codec.fromUnicode(field->text()).value_or(std::string());
    };
    return {bytes(question_), bytes(answer_), bytes(lesson_), bytes(info_)};
}

// An empty question comes first. Otherwise the focus goes to the answer, even if that is filled in
// and the card was refused for another reason.
void NewCardDialog::focusMissingField(const Typed& typed) {
    (typed.question.empty() ? question_ : answer_)->setFocus(Qt::OtherFocusReason);
}

void NewCardDialog::enterThisWord() {
    const Typed card = typed();
    if (!enterNewCard(ui_.state, ui_.messages, ui_.shell, card.texts())) {
        focusMissingField(card);
        return;
    }
    // The lesson is left as it is, so that several cards of one lesson can be typed in a row.
    question_->clear();
    answer_->clear();
    info_->clear();
    row_->refresh();
    question_->setFocus();
}

void NewCardDialog::reject() {
    const Typed card = typed();
    if (!mayCloseNewCardWindow(ui_.state, ui_.messages, ui_.shell, card.texts())) {
        // With both texts there the focus stays where it was, since no field is missing.
        if (card.question.empty() || card.answer.empty()) focusMissingField(card);
        return;
    }
    ModelessDialog::reject();
}

void NewCardDialog::closing() {
    applyNewCardDialogClosed(ui_.state.commands);
}

void openNewCardDialog(UiContext& ui) {
    const auto opened = openOrRaise<NewCardDialog>(ui.mainWindow, [&ui] {
        applyNewCardDialogOpened(ui.state.commands);
        return new NewCardDialog(ui);
    });
    // Only a new window starts in the question field; one brought forward keeps its focus. The
    // field is found by its object name because question_ is private.
    if (opened.made)
        opened.window->findChild<QLineEdit*>(QString::fromLatin1(newCardDialog::question.name))
            ->setFocus();
}

}  // namespace glossik
