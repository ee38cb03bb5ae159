// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/qt_widget_support.h"

#include <QMessageBox>
#include <QPushButton>
#include <gtest/gtest.h>

namespace glossik::testing {

// Lets widget tests work dialogs without a user. pressButton clicks a button found by name and
// returns the dialog's result, and the scripted runner answers each modal dialog with the next
// queued step. promptsOf gives every window a forwarder of its own to one prompts object that the
// test keeps.
int pressButton(QDialog& dialog, const Control& button) {
    auto* b = control<QAbstractButton>(dialog, button);
    if (b == nullptr) throw std::runtime_error(std::string("no button ") + button.name);
    b->click();
    return dialog.result();
}

int ScriptedModalRunner::exec(QDialog& dialog) {
    seenTitles.push_back(dialog.windowTitle());
    // An unplanned dialog fails the test and counts as rejected, so the run goes on instead of
    // waiting for input.
    if (steps.empty()) {
        ADD_FAILURE() << "unexpected modal dialog: " << dialog.windowTitle().toStdString();
        if (auto* box = qobject_cast<QMessageBox*>(&dialog)) {
            ADD_FAILURE() << "  text: " << box->text().toStdString();
        }
        return QDialog::Rejected;
    }
    // Taken off the queue before it runs, so a step that opens another modal dialog gets the step
    // after it.
    Step step = std::move(steps.front());
    steps.pop_front();
    return step(dialog);
}

namespace {

class SharedPrompts final : public ExamPrompts {
public:
    explicit SharedPrompts(ExamPrompts& prompts) : prompts_(prompts) {}
    AnswerDecision askAnswerRight(const Card& card, std::string_view typed) override {
        return prompts_.askAnswerRight(card, typed);
    }
    KnownWordChoice askKnownWord(const Card& card) override { return prompts_.askKnownWord(card); }

private:
    ExamPrompts& prompts_;
};

}  // namespace

MakeExamPrompts promptsOf(ExamPrompts& prompts) {
    return [&prompts](QWidget&) -> std::unique_ptr<ExamPrompts> {
        return std::make_unique<SharedPrompts>(prompts);
    };
}

}  // namespace glossik::testing
