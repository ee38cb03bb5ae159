#include "ui/exam/exam_dialog.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

#include "ui/qt_dialog_units.h"
#include "ui/qt_modeless.h"
#include "ui/qt_editing_widgets.h"
#include "ui/qt_texts.h"

namespace glossik {
namespace {

QLineEdit* field(QWidget& parent, int number, int x, int y, int width, bool readOnly = true) {
    auto* edit = new QLineEdit(&parent);
    edit->setObjectName(QString::number(number));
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

Abfragedialog::Abfragedialog(UiContext& ui, const ExamVariant& variant)
    : QDialog(ui.mainWindow), ui_(ui) {
    setObjectName(QString::number(examWindow::dialog));
    setModal(false);
    setWindowFlag(Qt::WindowMinimizeButtonHint, true);
    // Wider, the texts get the room; the height stays that of the layout.
    const QSize design = dialogUnitsToPixels(*this, 239, 101);
    setMinimumSize(design);
    setMaximumHeight(design.height());
    resize(design);
    setSizeGripEnabled(true);

    auto* frame = new QGroupBox(this);
    placeInDialogUnits(*frame, 7, 47, 225, 49);
    label(*this, tr("Please enter the meaning of this word:"), 7, 5, 160);
    QLabel* questionLabel = label(*this, tr("&Question"), 7, 18, 40);
    question_ = field(*this, examWindow::question, 50, 16, 124);
    QLabel* answerLabel = label(*this, tr("&Answer"), 7, 33, 40);
    answer_ = field(*this, examWindow::answerField, 50, 31, 124, false);
    answer_->setValidator(new ByteLimitValidator(ui.codec, 60, answer_));
    cutPastesToFit(*answer_, ui.messages);
    QLabel* idLabel = label(*this, tr("Card &Number (ID)"), 12, 57, 60);
    id_ = field(*this, examWindow::cardId, 75, 55, 40);
    QLabel* levelLabel = label(*this, tr("Le&vel"), 125, 57, 22);
    level_ = field(*this, examWindow::level, 150, 55, 30);
    QLabel* infoLabel = label(*this, tr("Add. &Inform."), 12, 70, 60);
    info_ = field(*this, examWindow::info, 75, 68, 150);
    QLabel* lessonLabel = label(*this, tr("&Lesson"), 12, 83, 60);
    lesson_ = field(*this, examWindow::lesson, 75, 81, 60);
    questionLabel->setBuddy(question_);
    answerLabel->setBuddy(answer_);
    idLabel->setBuddy(id_);
    levelLabel->setBuddy(level_);
    infoLabel->setBuddy(info_);
    lessonLabel->setBuddy(lesson_);

    auto* ok = new QPushButton(tr("&OK"), this);
    ok->setObjectName(QString::number(examWindow::ok));
    ok->setDefault(true);
    placeInDialogUnits(*ok, 182, 7, 50, 14);
    connect(ok, &QPushButton::clicked, this, &Abfragedialog::judge);
    auto* close = new QPushButton(tr("&Close"), this);
    close->setObjectName(QString::number(examWindow::close));
    close->setAutoDefault(false);
    placeInDialogUnits(*close, 182, 24, 50, 14);
    connect(close, &QPushButton::clicked, this, &Abfragedialog::reject);
    for (QWidget* w : {static_cast<QWidget*>(frame), static_cast<QWidget*>(question_),
                       static_cast<QWidget*>(answer_), static_cast<QWidget*>(info_)})
        growing_.push_back({w, w->geometry()});
    for (QWidget* w : {static_cast<QWidget*>(ok), static_cast<QWidget*>(close)})
        moving_.push_back({w, w->geometry()});

    prompts_ = ui.makePrompts(*this);
    session_ = std::make_unique<ExamSession>(
        ui.state, ExamPorts{ui.messages, ui.tone, ui.random, ui.shell, *prompts_}, variant, *this);
    show();
    session_->start();
}

Abfragedialog::~Abfragedialog() = default;

void Abfragedialog::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    const int extra = std::max(0, width() - minimumWidth());
    for (const Placed& p : growing_) p.widget->resize(p.designed.width() + extra, p.designed.height());
    for (const Placed& p : moving_) p.widget->move(p.designed.x() + extra, p.designed.y());
}

void Abfragedialog::setTitle(const Text& title) {
    setWindowTitle(translatedText(title));
}

void Abfragedialog::showFields(const ExamFields& fields) {
    const TextCodec& codec = ui_.codec;
    question_->setText(codec.toUnicode(fields.question));
    id_->setText(codec.toUnicode(fields.id));
    level_->setText(codec.toUnicode(fields.level));
    info_->setText(codec.toUnicode(fields.info));
    lesson_->setText(codec.toUnicode(fields.lesson));
    for (QLineEdit* e : {question_, info_, lesson_}) e->setCursorPosition(0);
    answer_->clear();
    answer_->setFocus();
}

void Abfragedialog::closeWindow() {
    endModeless(*this);
}

void Abfragedialog::reject() {
    if (!session_->closed())
        session_->close();
    else
        hide();
}

void Abfragedialog::judge() {
    if (session_->closed()) return;
    // The validator lets in only what the list's encoding holds.
    const std::string typed = ui_.codec.fromUnicode(answer_->text()).value_or(std::string());
    session_->nextCard(typed);
}

Abfragedialog* openExam(UiContext& ui, const ExamVariant& variant) {
    return new Abfragedialog(ui, variant);  // owned by its parent, or deletes itself on closing
}

}  // namespace glossik
