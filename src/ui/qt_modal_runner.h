// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QPointer>

namespace glossik {

// Every modal window of the Qt layer runs through this one seam, so widget tests
// can look at the dialog and press one of its buttons instead of blocking.
class ModalRunner {
public:
    virtual ~ModalRunner() = default;
    // Runs the dialog over the window the user works in; when it closes, the
    // keyboard goes back to the control that had it, so the next key typed lands
    // where the user was typing and never on another window's buttons.
    int run(QDialog& dialog);

protected:
    virtual int exec(QDialog& dialog) = 0;

private:
    QPointer<QWidget> handingBack_;  // where the last box sent the keyboard
};

class ExecModalRunner final : public ModalRunner {
protected:
    int exec(QDialog& dialog) override { return dialog.exec(); }
};

}  // namespace glossik
