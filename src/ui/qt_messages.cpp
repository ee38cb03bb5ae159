#include "ui/qt_messages.h"

#include <QMessageBox>
#include <cstdlib>

namespace glossik {
namespace {

QString fromBytes(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

Reply toReply(int result) {
    switch (result) {
        case QMessageBox::Yes: return Reply::yes;
        case QMessageBox::No: return Reply::no;
        default: return Reply::cancel;
    }
}

}  // namespace

void QtMessages::showBox(BoxKind kind, std::string_view caption, std::string_view text) {
    const auto icon = kind == BoxKind::error         ? QMessageBox::Critical
                      : kind == BoxKind::information ? QMessageBox::Information
                                                     : QMessageBox::Warning;
    QMessageBox box(icon, fromBytes(caption), fromBytes(text), QMessageBox::Ok);
    modal_.run(box);
}

Reply QtMessages::askYesNoCancel(std::string_view caption, std::string_view text) {
    QMessageBox box(QMessageBox::Warning, fromBytes(caption), fromBytes(text),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    box.setEscapeButton(QMessageBox::Cancel);
    return toReply(modal_.run(box));
}

Reply QtMessages::askYesNo(std::string_view caption, std::string_view text) {
    QMessageBox box(QMessageBox::Warning, fromBytes(caption), fromBytes(text),
                    QMessageBox::Yes | QMessageBox::No);
    // Every Yes of these questions destroys something: a stray Enter must not.
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    const Reply r = toReply(modal_.run(box));
    return r == Reply::yes ? Reply::yes : Reply::no;
}

void QtMessages::fieldWarning(std::string_view text) {
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Glossik"), fromBytes(text),
                    QMessageBox::Ok);
    modal_.run(box);
}

void QtMessages::endProgram(int status) { std::exit(status); }

}  // namespace glossik
