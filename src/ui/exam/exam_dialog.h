// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <memory>
#include <vector>

#include "exam/exam_session.h"
#include "exam/exam_variants.h"
#include "ui/qt_control.h"
#include "ui/qt_ui_context.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace glossik {

// Control numbers of the examination window.
namespace examWindow {
constexpr Control dialog{103, "examWindow"};
constexpr Control question{1005, "question"};
constexpr Control answerField{1006, "answerField"};
constexpr Control cardId{1004, "cardId"};
constexpr Control level{1012, "level"};
constexpr Control info{1007, "info"};
constexpr Control lesson{1008, "lesson"};
constexpr Control ok{3, "ok"};
constexpr Control close{4, "close"};
constexpr Control speak{1020, "speak"};
constexpr Control feedback{1021, "feedback"};  // the last answer's differences, or the near-miss note
}  // namespace examWindow

// The examination window (dialog 103), modeless beside the main window. The
// session decides; the window shows what it says.
class Abfragedialog final : public QDialog, public ExamWindow {
    Q_OBJECT
public:
    Abfragedialog(UiContext& ui, const ExamVariant& variant);
    ~Abfragedialog() override;

    const ExamSession& session() const { return *session_; }

    void setTitle(const Text& title) override;
    void showFields(const ExamFields& fields) override;
    void closeWindow() override;
    void offerRetry() override;
    void answerJudged(std::string_view typed, std::string_view answer, Verdict verdict) override;

    // Escape and the close box end here: they close as the Close button does.
    void reject() override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // Controls that grow with the window's width, or move with its right edge.
    struct Placed {
        QWidget* widget;
        QRect designed;
    };
    std::vector<Placed> growing_;
    std::vector<Placed> moving_;

    void judge();
    void speakQuestion();
    // The voices' languages the list's questions and answers were given.
    ListLanguages languages() const;

    UiContext& ui_;
    QLineEdit* question_ = nullptr;
    QLineEdit* answer_ = nullptr;
    QLineEdit* id_ = nullptr;
    QLineEdit* level_ = nullptr;
    QLineEdit* info_ = nullptr;
    QLineEdit* lesson_ = nullptr;
    QPushButton* speak_ = nullptr;
    QLabel* feedback_ = nullptr;
    bool canSpeak_ = false;
    std::unique_ptr<ExamPrompts> prompts_;  // outlives the session that asks it
    std::unique_ptr<ExamSession> session_;
    std::string place_;  // the name its place is kept under
};

// Opens the variant; the dialog deletes itself when it closes, also at once when
// the list yields no first card.
Abfragedialog* openExam(UiContext& ui, const ExamVariant& variant);

}  // namespace glossik
