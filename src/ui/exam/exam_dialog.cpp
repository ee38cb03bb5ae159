// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/exam/exam_dialog.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <algorithm>

#include "ui/exam/card_field_views.h"
#include "ui/exam/qt_answer_marks.h"
#include "ui/qt_character_row.h"
#include "ui/qt_dialog_units.h"
#include "ui/qt_editing_widgets.h"
#include "ui/qt_modeless.h"
#include "ui/qt_texts.h"
#include "ui/qt_window_place.h"

namespace glossik {
namespace {

// Runs an examination in a modeless window: it shows a card's fields, takes a typed answer and
// displays the verdict. The constructor lays out the controls, creates the prompts and then the
// session, and starts the session last. OK goes through judge() to the session's nextCard(), while
// closing goes through reject(). The session is handed the window itself, and the fields, the
// retry hint and the feedback are shown by the window's own methods. Speech depends on canSpeak_,
// which is set once during construction.
QLineEdit* field(QWidget& parent, const Control& control, int x, int y, int width,
                 bool readOnly = true) {
    auto* edit = new QLineEdit(&parent);
    nameControl(*edit, control);
    if (readOnly) showOnly(*edit);
    placeInDialogUnits(*edit, x, y, width, 12);
    return edit;
}

QLabel* label(QWidget& parent, const QString& text, int x, int y, int width) {
    auto* l = new QLabel(text, &parent);
    placeInDialogUnits(*l, x, y, width, 8);
    return l;
}

}  // namespace

// The variant's name is part of place_, so each variant's window keeps a place of its own.
Abfragedialog::Abfragedialog(UiContext& ui, const ExamVariant& variant)
    : QDialog(ui.mainWindow), ui_(ui), place_("examination " + std::string(variant.name)) {
    nameControl(*this, examWindow::dialog);
    setModal(false);
    setWindowFlag(Qt::WindowMinimizeButtonHint, true);
    answer_ = field(*this, examWindow::answerField, 50, 31, 124, false);
    answer_->setValidator(new ByteLimitValidator(ui.codec, 60, answer_));
    cutPastesToFit(*answer_, ui.messages);
    auto* row = new CharacterRow(ui, *answer_, this);
    placeInDialogUnits(*row, 7, 45, 225, 14);
    // The special characters take a band under the answer field, the last answer's
    // differences one under the frame.
    const int band = row->isHidden() ? 0 : 16;
    // Wider, the texts get the room; the height stays that of the layout.
    const QSize design = dialogUnitsToPixels(*this, 239, 101 + band + 24);
    // Minimum and maximum height are equal, so only the width can change. The design is 125 units
    // high without the character row and 101 + 16 + 24 = 141 with it.
    setMinimumSize(design);
    setMaximumHeight(design.height());
    resize(design);
    setSizeGripEnabled(true);

    auto* frame = new QGroupBox(this);
    placeInDialogUnits(*frame, 7, 47 + band, 225, 51);
    label(*this, tr("Please enter the meaning of this word:"), 7, 5, 160);
    QLabel* questionLabel = label(*this, tr("&Question"), 7, 18, 40);
    question_ = field(*this, examWindow::question, 50, 16, 82);
    QLabel* answerLabel = label(*this, tr("&Answer"), 7, 33, 40);
    QLabel* idLabel = label(*this, tr("Card &Number (ID)"), 12, 57 + band, 60);
    id_ = field(*this, examWindow::cardId, 75, 55 + band, 40);
    QLabel* levelLabel = label(*this, tr("Le&vel"), 125, 57 + band, 22);
    level_ = field(*this, examWindow::level, 150, 55 + band, 30);
    QLabel* infoLabel = label(*this, tr("Add. &Inform."), 12, 70 + band, 60);
    info_ = field(*this, examWindow::info, 75, 68 + band, 150);
    QLabel* lessonLabel = label(*this, tr("&Lesson"), 12, 83 + band, 60);
    lesson_ = field(*this, examWindow::lesson, 75, 81 + band, 60);
    questionLabel->setBuddy(question_);
    answerLabel->setBuddy(answer_);
    idLabel->setBuddy(id_);
    levelLabel->setBuddy(level_);
    infoLabel->setBuddy(info_);
    lessonLabel->setBuddy(lesson_);
    feedback_ = new QLabel(this);
    nameControl(*feedback_, examWindow::feedback);
    feedback_->setTextFormat(Qt::RichText);
    feedback_->setWordWrap(true);
    feedback_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    placeInDialogUnits(*feedback_, 7, 99 + band, 225, 22);

    auto* ok = new QPushButton(tr("&OK"), this);
    nameControl(*ok, examWindow::ok);
    ok->setDefault(true);
    placeInDialogUnits(*ok, 182, 7, 50, 14);
    connect(ok, &QPushButton::clicked, this, &Abfragedialog::judge);
    auto* close = new QPushButton(tr("&Close"), this);
    nameControl(*close, examWindow::close);
    // Buttons in a QDialog are auto-default unless told otherwise; without this, Enter would press
    // Close while it has the focus instead of OK.
    close->setAutoDefault(false);
    placeInDialogUnits(*close, 182, 24, 50, 14);
    connect(close, &QPushButton::clicked, this, &Abfragedialog::reject);
    speak_ = new QPushButton(tr("&Speak"), this);
    nameControl(*speak_, examWindow::speak);
    speak_->setAutoDefault(false);
    // Clicking Speak leaves the cursor in the answer field, so the user can go on typing.
    speak_->setFocusPolicy(Qt::NoFocus);
    placeInDialogUnits(*speak_, 134, 15, 40, 14);
    connect(speak_, &QPushButton::clicked, this, &Abfragedialog::speakQuestion);
    // F5 as well: the letter's key may be taken by a translation's mnemonics.
    auto* speakKey = new QShortcut(QKeySequence(Qt::Key_F5), this);
    connect(speakKey, &QShortcut::activated, this, &Abfragedialog::speakQuestion);
    const QString silence = speechUnavailable(ui.speech);
    canSpeak_ = silence.isEmpty();
    speak_->setEnabled(canSpeak_);
    speak_->setToolTip(canSpeak_ ? tr("Speaks the question (F5)") : silence);
    // The geometries are recorded at the design width, before restoreWindowPlace can change the
    // size. resizeEvent works from them, so they must be taken after everything is placed.
    for (QWidget* w : {static_cast<QWidget*>(frame), static_cast<QWidget*>(question_),
                       static_cast<QWidget*>(answer_), static_cast<QWidget*>(info_),
                       static_cast<QWidget*>(feedback_)})
        growing_.push_back({w, w->geometry()});
    for (QWidget* w :
         {static_cast<QWidget*>(ok), static_cast<QWidget*>(close), static_cast<QWidget*>(speak_)})
        moving_.push_back({w, w->geometry()});

    // The prompts must exist before the session, whose ports are built with them.
    prompts_ = ui.makePrompts(*this);
    session_ = std::make_unique<ExamSession>(
        ui.state,
        ExamPorts{ui.messages, ui.tone, ui.random, ui.shell, *prompts_, ui.codec.encoding()},
        variant, *this);
    restoreWindowPlace(*this, ui_.state, place_);
    show();
    // Started only once session_ is assigned: speakQuestion() does nothing while it is null, so a
    // first question shown any earlier would stay silent.
    session_->start();
}

Abfragedialog::~Abfragedialog() = default;

void Abfragedialog::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    // The extra width is added to the designed geometry, not the current one, so repeated resizing
    // cannot add up. In a window 100 pixels wider than its minimum, the question field is 100
    // pixels wider and OK stands 100 pixels further right.
    const int extra = std::max(0, width() - minimumWidth());
    for (const Placed& p : growing_)
        p.widget->resize(p.designed.width() + extra, p.designed.height());
    for (const Placed& p : moving_) p.widget->move(p.designed.x() + extra, p.designed.y());
}

void Abfragedialog::setTitle(const Text& title) {
    setWindowTitle(translatedText(title));
}

void Abfragedialog::showFields(const ExamFields& fields) {
    CardFieldViews{question_, id_, level_, info_, lesson_}.show(fields, ui_.codec);
    answer_->clear();
    answer_->setFocus();
    // Must follow the filling of the fields, because speakQuestion() reads the text from the
    // question field.
    if (ui_.state.settings.speakAloud) speakQuestion();
}

void Abfragedialog::offerRetry() {
    feedback_->setText(tr("Nearly right: one letter seems wrong. Please correct your answer."));
    // Replaces the spoken description too, which may still hold the differences of an earlier
    // answer.
    feedback_->setAccessibleName(feedback_->text());
    answer_->setFocus();
    // The typed answer is kept and selected, so it can be corrected or typed over.
    answer_->selectAll();
}

void Abfragedialog::answerJudged(std::string_view typed, std::string_view answer, Verdict verdict) {
    // A right answer clears both the visible and the accessible text, so no older differences
    // linger.
    if (verdict == Verdict::right) {
        feedback_->clear();
        feedback_->setAccessibleName(QString());
    } else {
        const AnswerDiff diff = closestMeaningDiff(typed, answer, ui_.codec.encoding());
        feedback_->setText(tr("Your answer: %1<br>Right: %2")
                               .arg(markedTyped(diff, ui_.codec), markedExpected(diff, ui_.codec)));
        feedback_->setAccessibleName(differencesInWords(diff, ui_.codec));
    }
    // The stored answer is spoken whatever the verdict, in the language set for answers.
    if (ui_.state.settings.speakAloud && canSpeak_)
        ui_.speech->say(ui_.codec.toUnicode(answer), QString::fromStdString(languages().answer));
}

ListLanguages Abfragedialog::languages() const {
    const auto& all = ui_.state.settings.listLanguages;
    const auto found = all.find(listSettingsKey(ui_.state));
    // Looked up afresh at each call; a list without an entry gets default-constructed languages.
    return found == all.end() ? ListLanguages{} : found->second;
}

void Abfragedialog::speakQuestion() {
    // The button and F5 can both come here at any time, so nothing is said without speech, a
    // session or a current card.
    if (!canSpeak_ || session_ == nullptr || session_->currentCard() == nullptr) return;
    ui_.speech->say(question_->text(), QString::fromStdString(languages().question));
}

void Abfragedialog::closeWindow() {
    // The place is stored while the window is still there; endModeless() comes last because it
    // ends the window.
    keepWindowPlace(*this, ui_.state, place_);
    endModeless(*this);
}

void Abfragedialog::reject() {
    // Close, Escape and the title bar all lead here. An open session is told to close and the
    // window is not hidden directly; only when the session is already closed is the window just
    // hidden.
    if (!session_->closed())
        session_->close();
    else
        hide();
}

void Abfragedialog::judge() {
    // OK can still be pressed after the session has closed; such a click is ignored.
    if (session_->closed()) return;
    // The validator lets in only what the list's encoding holds.
    const std::string typed = ui_.codec.fromUnicode(answer_->text()).value_or(std::string());
    session_->nextCard(typed);
}

// The examination is already started when this returns, as the constructor does that itself.
Abfragedialog* openExam(UiContext& ui, const ExamVariant& variant) {
    return new Abfragedialog(ui, variant);  // owned by its parent, or deletes itself on closing
}

}  // namespace glossik
