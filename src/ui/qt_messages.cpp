// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt_messages.h"
#include "ui/qt_texts.h"

#include <QMessageBox>
#include <cstdlib>

namespace glossik {
namespace {

// Shows the program's warnings and questions as message boxes run through the modal runner. The
// runner's result is the number of the pressed button, which toReply() turns into a Reply, taking
// anything but Yes and No as cancel. The boxes are built without a parent, so it is the runner
// that ties them to the active window.
Reply toReply(int result) {
    switch (result) {
        case QMessageBox::Yes:
            return Reply::yes;
        case QMessageBox::No:
            return Reply::no;
        default:
            return Reply::cancel;
    }
}

}  // namespace

void QtMessages::showBox(BoxKind kind, const Text& caption, const Text& text) {
    const auto icon = kind == BoxKind::error         ? QMessageBox::Critical
                      : kind == BoxKind::information ? QMessageBox::Information
                                                     : QMessageBox::Warning;
    QMessageBox box(icon, translatedText(caption), translatedText(text), QMessageBox::Ok);
    modal_.run(box);
}

Reply QtMessages::askYesNoCancel(const Text& caption, const Text& text) {
    QMessageBox box(QMessageBox::Warning, translatedText(caption), translatedText(text),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    // Escape and the close box answer cancel, never No.
    box.setEscapeButton(QMessageBox::Cancel);
    return toReply(modal_.run(box));
}

Reply QtMessages::askYesNo(const Text& caption, const Text& text) {
    QMessageBox box(QMessageBox::Warning, translatedText(caption), translatedText(text),
                    QMessageBox::Yes | QMessageBox::No);
    // Every Yes of these questions destroys something: a stray Enter must not.
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    const Reply r = toReply(modal_.run(box));
    // This question has no cancel for its caller: any result but Yes, such as a box closed in
    // another way, becomes No.
    return r == Reply::yes ? Reply::yes : Reply::no;
}

void QtMessages::fieldWarning(const Text& text) {
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Glossik"), translatedText(text),
                    QMessageBox::Ok);
    modal_.run(box);
}

void QtMessages::endProgram(int status) {
    // std::exit runs the static destructors but does not unwind the stack, so local objects of the
    // callers are not destroyed.
    std::exit(status);
}

}  // namespace glossik
