// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/exam/answer_differs_dialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "ui/exam/qt_answer_marks.h"
#include "ui/qt_dialog_units.h"
#include "ui/qt_editing_widgets.h"

namespace glossik {

// Shows the typed answer beside the stored one, marks where they differ and lets the user rule on
// it. The constructor builds fields and buttons from two local tables and keeps pointers to the
// level and stored answer edits for later. A click on a button goes through press() to the prompt,
// whose decision, if there is one, ends the dialog with 1 or 2.
AnswerDiffersDialog::AnswerDiffersDialog(const Card& card, std::string_view typedAnswer,
                                         const TextCodec& codec, Messages& messages,
                                         QWidget* parent)
    : QDialog(parent), prompt_(card, typedAnswer), codec_(codec), messages_(messages) {
    using namespace answerDiffersDialog;
    nameControl(*this, dialog);
    setWindowTitle(tr("Is your answer right?"));
    setFixedSize(dialogUnitsToPixels(*this, 334, 153));

    auto* top = new QLabel(
        tr("Your answer and the answer in the database differ. Are both answers right?"), this);
    placeInDialogUnits(*top, 7, 5, 320, 10);

    // Places and widths are in dialog units; x and y are those of the row, from which label and
    // edit are both placed.
    struct Row {
        const char* label;
        Control control;
        int x, y, labelWidth, width;
        QString text;
    };
    // QT_TR_NOOP only marks the labels for translation; tr() in the loop below looks them up.
    const Row rows[] = {
        {QT_TR_NOOP("&Card Number (ID)"), cardId, 7, 22, 62, 50, QString::number(card.id)},
        {QT_TR_NOOP("S&tufe"), level, 134, 22, 22, 30, QString::number(card.level)},
        {QT_TR_NOOP("&Question"), question, 7, 38, 80, 230, codec.toUnicode(card.question.view())},
        {QT_TR_NOOP("Your &Answer"), yourAnswer, 7, 53, 80, 230, codec.toUnicode(typedAnswer)},
        {QT_TR_NOOP("Answer in the Data&base"), storedAnswer, 7, 68, 80, 230,
         codec.toUnicode(card.answer.view())},
        {QT_TR_NOOP("&Lesson"), lesson, 7, 83, 80, 60, codec.toUnicode(card.lesson.view())},
    };
    for (const Row& r : rows) {
        auto* l = new QLabel(tr(r.label), this);
        placeInDialogUnits(*l, r.x, r.y + 2, r.labelWidth, 8);
        auto* edit = new QLineEdit(r.text, this);
        nameControl(*edit, r.control);
        showOnly(*edit);
        edit->setCursorPosition(0);
        // For the card number the edit starts at 7 + 62 + 2 = 71. The label sits 2 units lower and
        // is 4 units less high, so both are centred on the same line.
        placeInDialogUnits(*edit, r.x + r.labelWidth + 2, r.y, r.width, 12);
        l->setBuddy(edit);
        if (r.control.number == level.number) level_ = edit;
        if (r.control.number == storedAnswer.number) stored_ = edit;
    }

    // Where the two differ, with the closest of the stored meanings.
    const AnswerDiff diff = closestMeaningDiff(typedAnswer, card.answer.view(), codec.encoding());
    // Both texts go into one arg() call, so a "%2" that happens to stand in an answer is not taken
    // for a placeholder.
    auto* marks = new QLabel(tr("Your answer: %1<br>In the database: %2")
                                 .arg(markedTyped(diff, codec), markedExpected(diff, codec)),
                             this);
    nameControl(*marks, differences);
    marks->setTextFormat(Qt::RichText);
    // The marks are only visible, so assistive tools get the differences in words.
    marks->setAccessibleName(differencesInWords(diff, codec));
    marks->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    placeInDialogUnits(*marks, 89, 98, 230, 24);

    struct Button {
        const char* text;
        AnswerDiffersButton button;
        Control control;
        int x, width;
    };
    // Each button begins 5 units after the one before: 7 + 60 + 5 = 72, 72 + 60 + 5 = 137, 137 +
    // 93 + 5 = 235.
    const Button buttons[] = {
        {QT_TR_NOOP("&No"), AnswerDiffersButton::no, no, 7, 60},
        {QT_TR_NOOP("&Yes"), AnswerDiffersButton::yes, yes, 72, 60},
        {QT_TR_NOOP("Yes, a&dd my answer"), AnswerDiffersButton::addMyAnswer, addMyAnswer, 137, 93},
        {QT_TR_NOOP("Yes, re&place answer"), AnswerDiffersButton::replaceAnswer, replaceAnswer, 235,
         93},
    };
    for (const Button& b : buttons) {
        auto* pb = new QPushButton(tr(b.text), this);
        nameControl(*pb, b.control);
        placeInDialogUnits(*pb, b.x, 130, b.width, 14);
        // No takes a stray Enter; a button the user moved the focus to takes it instead.
        const bool isNo = b.button == AnswerDiffersButton::no;
        pb->setAutoDefault(true);
        pb->setDefault(isNo);
        if (isNo) pb->setFocus();
        // Copied for the lambda, because the table that b refers to is gone once the constructor
        // returns.
        const AnswerDiffersButton which = b.button;
        connect(pb, &QPushButton::clicked, this, [this, which] { press(which); });
    }
}

void AnswerDiffersDialog::press(AnswerDiffersButton button) {
    // Level text the codec cannot convert reaches the prompt as an empty string.
    const std::string level = codec_.fromUnicode(level_->text()).value_or(std::string());
    const std::optional<AnswerDecision> decision = prompt_.press(button, level, messages_);
    // An added or replaced answer stays even when the dialog stays open.
    stored_->setText(codec_.toUnicode(prompt_.answer()));
    if (decision) {
        // Any verdict but right gives 2, the same result as reject().
        done(decision->verdict == Verdict::right ? 1 : 2);
    } else {
        // Without a decision the dialog stays open, with the level selected to be typed over.
        level_->setFocus();
        level_->selectAll();
    }
}

}  // namespace glossik
