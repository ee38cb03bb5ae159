// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QString>
#include <QWidget>
#include <deque>
#include <functional>
#include <stdexcept>
#include <string>

#include "ui/qt_editing_widgets.h"
#include "ui/qt_modal_runner.h"
#include "ui/qt_ui_context.h"

namespace glossik::testing {

// The control of that name, or nullptr.
template <class T>
T* control(QWidget& parent, const Control& c) {
    return parent.findChild<T*>(QString::fromLatin1(c.name));
}

// Presses that button of a dialog and returns what the dialog was closed with.
int pressButton(QDialog& dialog, const Control& button);
// The same for the OK and Cancel of a dialog that has them.
inline int pressOk(QDialog& dialog) {
    return pressButton(dialog, standardButton::ok);
}
inline int pressCancel(QDialog& dialog) {
    return pressButton(dialog, standardButton::cancel);
}

// A modal runner that hands each dialog to the next scripted step instead of
// blocking. A step looks at the dialog and returns its result, usually by
// pressing one of its buttons.
class ScriptedModalRunner final : public ModalRunner {
public:
    using Step = std::function<int(QDialog&)>;
    std::deque<Step> steps;
    std::vector<QString> seenTitles;

    void expect(Step step) { steps.push_back(std::move(step)); }

protected:
    int exec(QDialog& dialog) override;
};

// Every examination window asks the one given port, which outlives them.
MakeExamPrompts promptsOf(ExamPrompts& prompts);

}  // namespace glossik::testing
