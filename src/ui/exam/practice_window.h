// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <array>
#include <memory>

#include "exam/exam_session.h"
#include "exam/exam_variants.h"
#include "ui/qt_control.h"
#include "ui/qt_ui_context.h"

class QButtonGroup;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace glossik {

// Control numbers of the window that asks which cards to practise.
namespace practiceChoice {
constexpr Control dialog{180, "practiceChoice"};
constexpr Control selections{1040, "selections"};  // one radio button a variant, in its order
}  // namespace practiceChoice

// Control numbers of the flashcard and multiple-choice windows.
namespace practiceWindow {
constexpr Control dialog{181, "practiceWindow"};
constexpr Control question{1005, "question"};
constexpr Control answer{1006, "answer"};  // flashcards: empty until the card is turned
constexpr Control cardId{1004, "cardId"};
constexpr Control level{1012, "level"};
constexpr Control info{1007, "info"};
constexpr Control lesson{1008, "lesson"};
constexpr Control turnCard{1030, "turnCard"};
constexpr Control knewIt{1031, "knewIt"};
constexpr Control didNotKnow{1032, "didNotKnow"};
constexpr std::array<Control, 4> choices = {
    {{1033, "choice1"}, {1034, "choice2"}, {1035, "choice3"}, {1036, "choice4"}}};
constexpr Control close{4, "close"};
constexpr Control feedback{1021, "feedback"};  // what the last choice was
}  // namespace practiceWindow

// Which cards a practice asks: one examination's selection and rule, those without
// cards grayed. Modal.
class PracticeChoiceDialog final : public QDialog {
    Q_OBJECT
public:
    PracticeChoiceDialog(UiContext& ui, ExamKind kind);
    // The selection chosen; none before one is.
    const ExamVariant* chosen() const;

private:
    QButtonGroup* group_ = nullptr;
};

// A practice without typing, modeless beside the main window: a flashcard turned
// and judged by the user, or four answers to choose from. The session decides; the
// window shows what it says.
class PracticeWindow final : public QDialog, public ExamWindow {
    Q_OBJECT
public:
    PracticeWindow(UiContext& ui, const ExamVariant& variant, ExamKind kind);
    ~PracticeWindow() override;

    const ExamSession& session() const { return *session_; }

    void setTitle(const Text& title) override;
    void showFields(const ExamFields& fields) override;
    void closeWindow() override;
    void offerRetry() override {}
    void answerJudged(std::string_view typed, std::string_view answer, Verdict verdict) override;
    void cardTurned(std::string_view answer) override;

    // Escape and the close box end here: they close as the Close button does.
    void reject() override;

private:
    // Keys that act only while the session asks a card.
    void addKey(const QKeySequence& key, void (PracticeWindow::*act)());
    void knew();
    void didNotKnow();

    UiContext& ui_;
    const ExamKind kind_;
    QLineEdit* question_ = nullptr;
    QLineEdit* answer_ = nullptr;
    QLineEdit* id_ = nullptr;
    QLineEdit* level_ = nullptr;
    QLineEdit* info_ = nullptr;
    QLineEdit* lesson_ = nullptr;
    QPushButton* turn_ = nullptr;
    QPushButton* knewIt_ = nullptr;
    QPushButton* didNotKnow_ = nullptr;
    std::array<QPushButton*, 4> choices_{};
    QLabel* feedback_ = nullptr;
    std::unique_ptr<ExamPrompts> prompts_;  // outlives the session that asks it
    std::unique_ptr<ExamSession> session_;
};

// Asks which cards, then opens the practice of that kind over them; nullptr when
// the user cancelled. The window deletes itself when it closes.
PracticeWindow* openPractice(UiContext& ui, ExamKind kind);

}  // namespace glossik
