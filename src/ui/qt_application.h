// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <QDialog>

#include "base/ports.h"

namespace glossik {

// The program's application object: running out of memory anywhere inside the
// event loop ends the program with text 125 and exit status 8.
class GlossikApplication final : public QApplication {
    Q_OBJECT
public:
    GlossikApplication(int& argc, char** argv) : QApplication(argc, argv) {}
    void setMessages(Messages* messages) { messages_ = messages; }
    bool notify(QObject* receiver, QEvent* event) override;

    // Text 125, then exit status 8.
    [[noreturn]] void outOfMemory() { outOfMemory(messages_); }
    [[noreturn]] static void outOfMemory(Messages* messages);

private:
    Messages* messages_ = nullptr;
};

// For timing the start, when the environment sets GLOSSIK_QUIT_WHEN_SHOWN: once the
// dialog has been drawn the first time, prints "drawn NS" (the wall clock in
// nanoseconds since 1970) on standard output and closes the dialog.
void quitWhenShownIfAsked(QDialog& dialog);

}  // namespace glossik
