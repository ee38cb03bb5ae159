// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/exam/practice_window.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QVBoxLayout>

#include "ui/exam/card_field_views.h"
#include "ui/qt_editing_widgets.h"
#include "ui/qt_modeless.h"
#include "ui/qt_texts.h"

namespace glossik {
namespace {

// The selections as the choice names them, each with its own key, in the order
// of allExamVariants().
constexpr const char* selectionTexts[] = {
    QT_TRANSLATE_NOOP("PracticeChoiceDialog", "&Due cards"),
    QT_TRANSLATE_NOOP("PracticeChoiceDialog", "&Systematic, all cards"),
    QT_TRANSLATE_NOOP("PracticeChoiceDialog", "&All cards in order"),
    QT_TRANSLATE_NOOP("PracticeChoiceDialog", "All cards in &random order"),
    QT_TRANSLATE_NOOP("PracticeChoiceDialog", "&Wrong cards"),
    QT_TRANSLATE_NOOP("PracticeChoiceDialog", "&Known cards"),
    QT_TRANSLATE_NOOP("PracticeChoiceDialog", "&Lesson in order"),
    QT_TRANSLATE_NOOP("PracticeChoiceDialog", "L&esson in random order"),
    QT_TRANSLATE_NOOP("PracticeChoiceDialog", "Lesson, s&ystematic"),
    QT_TRANSLATE_NOOP("PracticeChoiceDialog", "Le&vel in order"),
};

// The parent owns the field, so the members that keep the returned pointer must not delete it.
QLineEdit* shownField(QWidget& parent, const Control& control) {
    auto* edit = new QLineEdit(&parent);
    nameControl(*edit, control);
    showOnly(*edit);
    return edit;
}

// A button's text that shows an answer as it stands, its '&' included.
QString escapedMnemonics(QString text) {
    // "AT&T" becomes "AT&&T", which a button shows as "AT&T"; a single '&' would vanish and make
    // the T a shortcut.
    return text.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

}  // namespace

// Builds one radio button for each variant, with the variant's index as its id in group_; chosen()
// turns that id back into the variant. The order of selectionTexts must therefore match that of
// allExamVariants(), or a text would stand for another selection.
PracticeChoiceDialog::PracticeChoiceDialog(UiContext& ui, ExamKind kind)
    : QDialog(ui.mainWindow, titleBarFlags) {
    nameControl(*this, practiceChoice::dialog);
    setWindowTitle(kind == ExamKind::flashcards ? tr("Flashcards") : tr("Multiple Choice"));
    auto* frame = new QGroupBox(tr("Which cards do you want to practise?"), this);
    auto* radios = new QVBoxLayout(frame);
    group_ = new QButtonGroup(this);
    const auto variants = allExamVariants();
    static_assert(std::size(selectionTexts) == 10);
    QRadioButton* first = nullptr;
    // Both bounds are checked, so a variant without a text gets no button instead of reading past
    // the array.
    for (std::size_t i = 0; i < variants.size() && i < std::size(selectionTexts); ++i) {
        auto* radio = new QRadioButton(
            QCoreApplication::translate("PracticeChoiceDialog", selectionTexts[i]), frame);
        // The index completes the object name: the first button is "selections0", the tenth
        // "selections9".
        radio->setObjectName(QString::fromLatin1(practiceChoice::selections.name) +
                             QString::number(i));
        radio->setEnabled(variantHasCards(ui.state.store, *variants[i]));
        // Remembers the first selection that has cards. If there is none, first stays null,
        // nothing is checked and OK stays disabled.
        if (first == nullptr && radio->isEnabled()) first = radio;
        group_->addButton(radio, static_cast<int>(i));
        radios->addWidget(radio);
    }
    const auto [ok, cancel] = okCancelButtons(*this);
    ok->setEnabled(first != nullptr);
    if (first != nullptr) {
        first->setChecked(true);
        first->setFocus();
    }
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    buttons->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(frame, 1);
    layout->addLayout(buttons);
}

// checkedId() is -1 while no button is checked, which gives nullptr here; the id is tested before
// the cast, since -1 as an unsigned index would be huge.
const ExamVariant* PracticeChoiceDialog::chosen() const {
    const int id = group_->checkedId();
    const auto variants = allExamVariants();
    return id >= 0 && static_cast<std::size_t>(id) < variants.size()
               ? variants[static_cast<std::size_t>(id)]
               : nullptr;
}

// Builds the widgets for one kind only: answer_, turn_, knewIt_ and didNotKnow_ stay null for
// multiple choice, the choices_ for flashcards. Methods that touch them must keep to the matching
// kind. The session is made last, once the widgets it reports to exist.
PracticeWindow::PracticeWindow(UiContext& ui, const ExamVariant& variant, ExamKind kind)
    : QDialog(ui.mainWindow), ui_(ui), kind_(kind) {
    nameControl(*this, practiceWindow::dialog);
    setModal(false);
    setWindowFlag(Qt::WindowMinimizeButtonHint, true);
    setSizeGripEnabled(true);

    auto* grid = new QGridLayout;
    auto* questionLabel = new QLabel(tr("&Question"), this);
    question_ = shownField(*this, practiceWindow::question);
    questionLabel->setBuddy(question_);
    grid->addWidget(questionLabel, 0, 0);
    grid->addWidget(question_, 0, 1);
    grid->setColumnStretch(1, 1);

    auto* actions = new QHBoxLayout;
    if (kind_ == ExamKind::flashcards) {
        auto* answerLabel = new QLabel(tr("&Answer"), this);
        answer_ = shownField(*this, practiceWindow::answer);
        answerLabel->setBuddy(answer_);
        grid->addWidget(answerLabel, 1, 0);
        grid->addWidget(answer_, 1, 1);
        turn_ = namedButton(*this, practiceWindow::turnCard, tr("&Turn Card"));
        turn_->setDefault(true);
        turn_->setToolTip(tr("Shows the answer (Space or Enter)"));
        // session_ is still null when this is connected. The lambda reads it at the click, which
        // can come only after the window is shown, and by then the session is set.
        connect(turn_, &QPushButton::clicked, this, [this] { session_->turnCard(); });
        knewIt_ = namedButton(*this, practiceWindow::knewIt, tr("I &knew it"));
        knewIt_->setToolTip(tr("Counts as a right answer (1 or Y)"));
        connect(knewIt_, &QPushButton::clicked, this, &PracticeWindow::knew);
        didNotKnow_ = namedButton(*this, practiceWindow::didNotKnow, tr("I did &not"));
        didNotKnow_->setToolTip(tr("Counts as a wrong answer (2 or N)"));
        connect(didNotKnow_, &QPushButton::clicked, this, &PracticeWindow::didNotKnow);
        for (QPushButton* b : {turn_, knewIt_, didNotKnow_}) actions->addWidget(b);
        addKey(QKeySequence(Qt::Key_1), &PracticeWindow::knew);
        addKey(QKeySequence(Qt::Key_Y), &PracticeWindow::knew);
        addKey(QKeySequence(Qt::Key_2), &PracticeWindow::didNotKnow);
        addKey(QKeySequence(Qt::Key_N), &PracticeWindow::didNotKnow);
    } else {
        auto* choicesLabel = new QLabel(tr("Choose the answer:"), this);
        grid->addWidget(choicesLabel, 1, 0, Qt::AlignTop);
        auto* column = new QVBoxLayout;
        for (std::size_t i = 0; i < choices_.size(); ++i) {
            QPushButton* b = namedButton(*this, practiceWindow::choices[i], QString());
            // Focus on a choice must not make it the dialog's default button.
            b->setAutoDefault(false);
            // The lambdas copy place, as i has moved on by the time they run.
            const int place = static_cast<int>(i);
            connect(b, &QPushButton::clicked, this, [this, place] { session_->choose(place); });
            // The digit alone as well as with Alt.
            auto* key = new QShortcut(QKeySequence(Qt::Key_1 + place), this);
            connect(key, &QShortcut::activated, this, [this, place] {
                if (!session_->closed()) session_->choose(place);
            });
            choices_[i] = b;
            column->addWidget(b);
        }
        grid->addLayout(column, 1, 1);
    }
    auto* close = namedButton(*this, practiceWindow::close, tr("&Close"));
    close->setAutoDefault(false);
    connect(close, &QPushButton::clicked, this, &PracticeWindow::reject);
    actions->addStretch();
    actions->addWidget(close);

    auto* frame = new QGroupBox(this);
    auto* details = new QGridLayout(frame);
    // Puts a label in the given column and its field in the next one, so pairs starting at columns
    // 0 and 2 fill columns 0 to 3.
    const auto detail = [&](const QString& text, const Control& control, int row, int column) {
        auto* l = new QLabel(text, frame);
        QLineEdit* f = shownField(*frame, control);
        l->setBuddy(f);
        details->addWidget(l, row, column);
        details->addWidget(f, row, column + 1);
        return f;
    };
    id_ = detail(tr("Card number (ID)"), practiceWindow::cardId, 0, 0);
    level_ = detail(tr("Level"), practiceWindow::level, 0, 2);
    lesson_ = detail(tr("Lesson"), practiceWindow::lesson, 1, 0);
    info_ = detail(tr("Add. Inform."), practiceWindow::info, 1, 2);
    // Column 3 holds the level and information fields, which take the spare width.
    details->setColumnStretch(3, 1);

    feedback_ = new QLabel(this);
    nameControl(*feedback_, practiceWindow::feedback);
    // The feedback quotes card text, so a card containing angle brackets must appear as written
    // and not be taken for rich text.
    feedback_->setTextFormat(Qt::PlainText);
    feedback_->setWordWrap(true);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(actions);
    layout->addWidget(frame);
    layout->addWidget(feedback_);
    layout->addStretch();
    // Takes the larger value in each dimension: with an average character of 7 pixels the width is
    // at least 490, while the 0 leaves the height to the size hint.
    resize(sizeHint().expandedTo(QSize(fontMetrics().averageCharWidth() * 70, 0)));

    // The prompts come first because the session's ports refer to them.
    prompts_ = ui.makePrompts(*this);
    session_ = std::make_unique<ExamSession>(
        ui.state,
        ExamPorts{ui.messages, ui.tone, ui.random, ui.shell, *prompts_, ui.codec.encoding()},
        variant, *this, kind);
    show();
    // Starting comes after session_ is assigned, because the session may call back into this
    // window and reject() and the buttons use that pointer.
    session_->start();
}

// Members are destroyed in reverse order of declaration, so the session goes before the prompts it
// refers to, and both go before the child widgets.
PracticeWindow::~PracticeWindow() = default;

// The shortcut has Qt's default window-wide context, so the key does not depend on a particular
// button having the focus. The window owns it.
void PracticeWindow::addKey(const QKeySequence& key, void (PracticeWindow::*act)()) {
    auto* shortcut = new QShortcut(key, this);
    connect(shortcut, &QShortcut::activated, this, act);
}

// Shared by the button and the keys 1 and Y. A key can still arrive after the session has closed,
// and then does nothing.
void PracticeWindow::knew() {
    if (!session_->closed()) session_->cardKnown(true);
}

void PracticeWindow::didNotKnow() {
    if (!session_->closed()) session_->cardKnown(false);
}

void PracticeWindow::setTitle(const Text& title) {
    setWindowTitle(kind_ == ExamKind::flashcards
                       ? tr("Flashcards: %1").arg(translatedText(title))
                       : tr("Multiple choice: %1").arg(translatedText(title)));
}

// Resets the window for the next card. For a flashcard the old answer is cleared and the judging
// buttons are disabled until cardTurned() enables them.
void PracticeWindow::showFields(const ExamFields& fields) {
    const TextCodec& codec = ui_.codec;
    CardFieldViews{question_, id_, level_, info_, lesson_}.show(fields, codec);
    if (kind_ == ExamKind::flashcards) {
        answer_->clear();
        turn_->setEnabled(true);
        knewIt_->setEnabled(false);
        didNotKnow_->setEnabled(false);
        // Qt ignores setFocus() on a disabled widget, so turn_ has to be enabled before this.
        turn_->setFocus();
        return;
    }
    for (std::size_t i = 0; i < choices_.size(); ++i) {
        // With fewer answers than buttons, the remaining ones show just their number.
        const QString text =
            i < fields.choices.size() ? codec.toUnicode(fields.choices[i]) : QString();
        // The number goes in first, so a "%1" inside an answer is not replaced. The second answer
        // "salt & pepper" becomes "&2  salt && pepper", is shown as "2  salt & pepper" and reacts
        // to Alt+2.
        choices_[i]->setText(QStringLiteral("&%1  %2").arg(i + 1).arg(escapedMnemonics(text)));
        // A screen reader gets the plain answer, without the number and the doubled '&'.
        choices_[i]->setAccessibleName(text);
    }
    choices_[0]->setFocus();
}

// Needs a flashcard window, since answer_ and the judging buttons are null in the other kind.
void PracticeWindow::cardTurned(std::string_view answer) {
    answer_->setText(ui_.codec.toUnicode(answer));
    // setText() leaves the cursor at the end; moving it back shows the beginning of a long answer.
    answer_->setCursorPosition(0);
    knewIt_->setEnabled(true);
    didNotKnow_->setEnabled(true);
    // Off the buttons, so that one more Space or Enter judges nothing.
    answer_->setFocus();
    // Disabled only after the focus has moved: Qt passes the focus of a widget being disabled to
    // the next one, which could be a judging button. As the disabled default button it also
    // ignores a further Enter.
    turn_->setEnabled(false);
}

void PracticeWindow::answerJudged(std::string_view, std::string_view answer, Verdict verdict) {
    if (kind_ == ExamKind::flashcards) return;
    // Said beside the next question: the one answered is named.
    const QString said = ui_.codec.toUnicode(answer);
    // question_ must still hold the answered question, so this has to run before showFields() puts
    // in the next one. Both texts go into one arg() call, so a "%2" in the question stays as it
    // is. "Haus" answered with "house" gives "Right: Haus means house."
    feedback_->setText(verdict == Verdict::right
                           ? tr("Right: %1 means %2.").arg(question_->text(), said)
                           : tr("Not right: %1 means %2.").arg(question_->text(), said));
    feedback_->setAccessibleName(feedback_->text());
}

void PracticeWindow::closeWindow() {
    endModeless(*this);
}

// An open session is asked to close instead of the window being hidden behind its back. Once it is
// closed, a further Escape only hides the window, and close() is not called a second time.
void PracticeWindow::reject() {
    if (!session_->closed())
        session_->close();
    else
        hide();
}

// Cancelling and accepting without a checked selection both give nullptr, before any practice
// window exists.
PracticeWindow* openPractice(UiContext& ui, ExamKind kind) {
    PracticeChoiceDialog choice(ui, kind);
    if (ui.modal.run(choice) != QDialog::Accepted || choice.chosen() == nullptr) return nullptr;
    return new PracticeWindow(ui, *choice.chosen(), kind);  // deletes itself on closing
}

}  // namespace glossik
