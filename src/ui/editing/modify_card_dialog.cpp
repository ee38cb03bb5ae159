// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/editing/modify_card_dialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/qt_editing_widgets.h"
#include "ui/editing/search_dialog.h"
#include "ui/qt_character_row.h"
#include "ui/qt_dialog_units.h"
#include "ui/qt_texts.h"

namespace glossik {
namespace {

// The fields carry no limit of their own: a text too long for the card is refused
// at OK, where the user sees why.
constexpr int unlimited = 32767;

QLineEdit* readOnlyNumber(QWidget& parent, const Control& control) {
    auto* field = new QLineEdit(&parent);
    nameControl(*field, control);
    field->setReadOnly(true);
    field->setFrame(false);
    // Neither a click nor the Tab key can put the cursor into a field that takes no input.
    field->setFocusPolicy(Qt::NoFocus);
    // Shown like a label: no frame, no field background.
    QPalette palette = field->palette();
    // Base is what a line edit paints behind its text; giving it the window's colour makes the
    // field blend into the dialog.
    palette.setColor(QPalette::Base, palette.color(QPalette::Window));
    field->setPalette(palette);
    field->setFixedWidth(dialogUnitsToPixels(parent, 50, 0).width());
    field->setText(QStringLiteral("0"));
    return field;
}

}  // namespace

ModifyCardDialog::ModifyCardDialog(UiContext& ui)
    : ModelessDialog(ui.mainWindow, titleBarFlags), ui_(ui), logic_(ui.state.store, &ui.state.dialogs) {
    setWindowTitle(tr("Change that card"));
    setFixedSize(dialogUnitsToPixels(*this, 341, 154));

    auto* ok = namedButton(*this, modifyCardDialog::ok, tr("&OK"));
    ok->setDefault(true);
    auto* close = namedButton(*this, modifyCardDialog::close, tr("&Close"));
    auto* byId = namedButton(*this, modifyCardDialog::searchId, tr("Search &ID..."));
    auto* byQuestion =
        namedButton(*this, modifyCardDialog::searchQuestion, tr("&Search Question..."));
    auto* byAnswer = namedButton(*this, modifyCardDialog::searchAnswer, tr("Search Ans&wer..."));
    auto* remove = namedButton(*this, modifyCardDialog::deleteCard, tr("&Delete Card..."));
    // Push buttons in a dialog are auto-default unless told otherwise, and Enter would then press
    // whichever of them has the focus. Switched off here, Enter stays with OK.
    for (QPushButton* b : {close, byId, byQuestion, byAnswer, remove}) b->setAutoDefault(false);
    connect(ok, &QPushButton::clicked, this, &ModifyCardDialog::ok);
    // reject is virtual, so this ends in ModifyCardDialog::reject, the same way the Escape key
    // takes. Text typed but not yet taken over is therefore dealt with in one place.
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    connect(byId, &QPushButton::clicked, this, &ModifyCardDialog::searchId);
    connect(byQuestion, &QPushButton::clicked, this, &ModifyCardDialog::searchQuestion);
    connect(byAnswer, &QPushButton::clicked, this, &ModifyCardDialog::searchAnswer);
    connect(remove, &QPushButton::clicked, this, &ModifyCardDialog::deleteCard);

    question_ = namedField(*this, modifyCardDialog::question, ui_.codec, unlimited);
    answer_ = namedField(*this, modifyCardDialog::answer, ui_.codec, unlimited);
    lesson_ = namedField(*this, modifyCardDialog::lesson, ui_.codec, unlimited);
    info_ = namedField(*this, modifyCardDialog::info, ui_.codec, unlimited);
    id_ = readOnlyNumber(*this, modifyCardDialog::cardId);
    level_ = readOnlyNumber(*this, modifyCardDialog::level);

    auto* intro = new QLabel(
        tr("Please press 'search ID', 'search question' or 'search answer' to look for a card "
           "in the database. Then you can modify it and enter your answer by clicking OK."),
        this);
    intro->setWordWrap(true);

    auto* numbers = new QHBoxLayout;
    auto* idLabel = new QLabel(tr("Card Number (ID)"), this);
    idLabel->setBuddy(id_);
    numbers->addWidget(idLabel);
    numbers->addWidget(id_);
    auto* levelLabel = new QLabel(tr("Level"), this);
    levelLabel->setBuddy(level_);
    numbers->addWidget(levelLabel);
    numbers->addWidget(level_);
    numbers->addStretch();

    auto* fields = new QGridLayout;
    const int fieldWidth = dialogUnitsToPixels(*this, 170, 0).width();
    int row = 0;
    for (auto [label, field] :
         {std::pair{tr("&Question"), question_}, std::pair{tr("&Answer"), answer_},
          std::pair{tr("&Lesson"), lesson_}, std::pair{tr("Additional In&formation"), info_}}) {
        auto* text = new QLabel(label, this);
        text->setBuddy(field);
        fields->addWidget(text, row, 0);
        field->setFixedWidth(fieldWidth);
        fields->addWidget(field, row++, 1);
        // The answer takes two grid rows, the second for the character buttons that belong to it.
        // Hence the counter instead of fixed numbers: question 0, answer 1, characters 2, lesson
        // 3, information 4.
        if (field == answer_) fields->addWidget(new CharacterRow(ui_, *answer_, this), row++, 1);
    }

    auto* left = new QVBoxLayout;
    left->addWidget(intro);
    left->addLayout(numbers);
    left->addLayout(fields);
    left->addStretch();
    auto* buttons = new QVBoxLayout;
    // Close is left out of this column, as it gets a place of its own at the bottom.
    for (QPushButton* b : {ok, byId, byQuestion, byAnswer, remove}) buttons->addWidget(b);
    buttons->addStretch();
    auto* top = new QHBoxLayout;
    top->addLayout(left, 1);
    top->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    note_ = noteLine(*this);
    layout->addWidget(note_);
    layout->addWidget(close, 0, Qt::AlignHCenter);

    QWidget* order[] = {ok,     close,     byId,    byQuestion, byAnswer,
                        remove, question_, answer_, lesson_,    info_};
    // setTabOrder links just two widgets, so the pairs have to be joined from front to back: ten
    // widgets take nine calls.
    for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
    question_->setFocus(Qt::OtherFocusReason);
}

// Copies the four fields into logic_, which knows nothing of the widgets. The button handlers call
// it before they use logic_, or the work would be done on the texts of an earlier call.
void ModifyCardDialog::readFields() {
    note_->clear();  // each button's work starts here
    logic_.readFields({fieldBytes(ui_.codec, *question_), fieldBytes(ui_.codec, *answer_),
                       fieldBytes(ui_.codec, *lesson_), fieldBytes(ui_.codec, *info_)});
}

// The way back from logic_ to the widgets. It overwrites whatever the fields hold, so typed text
// survives only if readFields took it over before. setText also clears a field's modified mark, so
// edited() is false afterwards until the user types again.
void ModifyCardDialog::showFields() {
    const auto& t = logic_.texts();
    question_->setText(ui_.codec.toUnicode(t.question));
    answer_->setText(ui_.codec.toUnicode(t.answer));
    lesson_->setText(ui_.codec.toUnicode(t.lesson));
    info_->setText(ui_.codec.toUnicode(t.info));
    id_->setText(QString::number(logic_.shownId()));
    level_->setText(QString::number(logic_.shownLevel()));
}

void ModifyCardDialog::showNote(const Text& text) {
    note_->setText(translatedText(text));
}

// The search dialog starts with the question as logic_ holds it, so readFields has to come first.
// The fields are refreshed whatever the search gave. searchAnswer works the same way with the
// answer.
void ModifyCardDialog::searchQuestion() {
    readFields();
    const std::string text = runSearchDialog(ui_, this, 167, logic_.texts().question);
    logic_.searchQuestion(text, ui_.messages);
    showFields();
}

void ModifyCardDialog::searchAnswer() {
    readFields();
    const std::string text = runSearchDialog(ui_, this, 168, logic_.texts().answer);
    logic_.searchAnswer(text, ui_.messages);
    showFields();
}

void ModifyCardDialog::searchId() {
    readFields();
    // The start comes from logic_ and not from the ID field, which is read-only and not among the
    // fields that readFields copies.
    const std::string text = runSearchDialog(ui_, this, 169, logic_.idSearchStart());
    logic_.searchId(text, ui_.messages);
    showFields();
}

// Takes the path of a search by ID, with the number written out as if it had been typed: 42
// becomes "42". An ID that no card has is thus treated as in such a search.
void ModifyCardDialog::showCard(std::int32_t cardId) {
    readFields();
    logic_.searchId(std::to_string(cardId), ui_.messages);
    showFields();
}

// The fields are rewritten only when logic_ reports that they must be; doing it every time would
// wipe out text being typed whenever the store changes.
void ModifyCardDialog::followStore() {
    if (logic_.followStore()) showFields();
}

// There is no readFields here: when logic_ returns true, its texts replace those in the fields,
// typed ones included.
void ModifyCardDialog::followUndo() {
    if (logic_.followUndo()) {
        showFields();
        takenOver();
    }
}

// Field::none gives a null pointer, which ok and reject take to mean that no field needs the
// focus. The switch has no default, so that a compiler can warn when a new field is not handled.
QLineEdit* ModifyCardDialog::fieldOf(ModifyCard::Field field) const {
    switch (field) {
        case ModifyCard::Field::question:
            return question_;
        case ModifyCard::Field::answer:
            return answer_;
        case ModifyCard::Field::lesson:
            return lesson_;
        case ModifyCard::Field::info:
            return info_;
        case ModifyCard::Field::none:
            break;
    }
    return nullptr;
}

// Asks whether the user has typed, not whether the texts differ from the card: a letter added and
// removed again with Backspace still counts.
bool ModifyCardDialog::edited() const {
    return question_->isModified() || answer_->isModified() || lesson_->isModified() ||
           info_->isModified();
}

// Leaves the texts as they are and only drops their modified marks, so that reject passes typed as
// false until the next edit.
void ModifyCardDialog::takenOver() {
    for (QLineEdit* field : {question_, answer_, lesson_, info_}) field->setModified(false);
}

void ModifyCardDialog::ok() {
    readFields();
    // logic_.ok names the field it refuses. After a refusal the modified marks stay set, so a
    // later close still counts the text as typed.
    if (QLineEdit* refused = fieldOf(logic_.ok(ui_.messages, ui_.tone, *this)))
        refocusField(*refused);
    else
        takenOver();
}

void ModifyCardDialog::reject() {
    const bool typed = edited();
    readFields();
    // logic_ decides whether the dialog may close. If not, the return below comes before
    // ModelessDialog::reject, and the dialog stays open, with the focus moved only if a field was
    // named.
    const ModifyCard::Closing closing = logic_.close(typed, ui_.messages, ui_.tone, *this);
    if (!closing.closes) {
        if (QLineEdit* refused = fieldOf(closing.refocus)) refocusField(*refused);
        return;
    }
    ModelessDialog::reject();
}

void ModifyCardDialog::deleteCard() {
    readFields();
    logic_.deleteCard(ui_.messages, ui_.shell);
    // Done whatever became of the request, so the fields show what logic_ holds after it.
    showFields();
}

// The counterpart of ModifyCard::opened in openModifyCardDialog; both work on the program's
// commands, so the two calls must stay paired.
void ModifyCardDialog::closing() {
    ModifyCard::closed(ui_.state.commands);
}

void openModifyCardDialog(UiContext& ui, std::optional<std::int32_t> cardId) {
    // At most one: a second request only brings the open one forward.
    ModifyCardDialog* dialog = openOrRaise<ModifyCardDialog>(ui.mainWindow, [&ui] {
                                   // Called only where a dialog is really created. Bringing the
                                   // open one forward must not announce it again, as closing()
                                   // will answer only once.
                                   ModifyCard::opened(ui.state.commands);
                                   return new ModifyCardDialog(ui);
                               }).window;
    // Stands outside the creation, so that a dialog already open also goes to the card asked for.
    // Without an ID it keeps what it shows.
    if (cardId) dialog->showCard(*cardId);
}

}  // namespace glossik
