// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt_editing_widgets.h"
#include <QCoreApplication>

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPalette>
#include <QTextBoundaryFinder>
#include <algorithm>
#include <optional>

#include "base/texts.h"

namespace glossik {
namespace {

// The part of the text that takes at most `room` bytes, ended after a whole
// character (a letter with its accents, an emoji with its joiners); nullopt when
// all of it fits, or when a character before the cut has no form in the codec, so
// that the field refuses the paste whole as it refuses any such text.
std::optional<QString> fittingPart(const QString& text, const TextCodec& codec, int room) {
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    int used = 0;
    for (qsizetype end = characters.toNextBoundary(); end > start;
         start = end, end = characters.toNextBoundary()) {
        // A character takes one byte at least, known or not.
        const int bytes = codec.byteLength(text.mid(start, end - start));
        if (used + std::max(bytes, 1) > room) return text.left(start);
        if (bytes < 0) return std::nullopt;
        used += bytes;
    }
    return std::nullopt;
}

class PasteCutter final : public QObject {
public:
    PasteCutter(QLineEdit& field, std::function<void()> cut)
        : QObject(&field), field_(field), cut_(std::move(cut)) {
        field.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != &field_ || field_.isReadOnly()) return false;
        switch (event->type()) {
            case QEvent::KeyPress:
                return static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste) &&
                       pasteCut(QClipboard::Clipboard);
            case QEvent::MouseButtonRelease: {
                // Where the system has a selection, the middle button pastes it.
                const auto* mouse = static_cast<QMouseEvent*>(event);
                if (mouse->button() != Qt::MiddleButton ||
                    !QGuiApplication::clipboard()->supportsSelection() ||
                    !field_.rect().contains(mouse->position().toPoint()))
                    return false;
                field_.deselect();
                return pasteCut(QClipboard::Selection);
            }
            case QEvent::ContextMenu:
                showMenu(static_cast<QContextMenuEvent*>(event)->globalPos());
                return true;
            default:
                return false;
        }
    }

private:
    // The clipboard's text put in as a paste does, cut to fit; false when it fits whole
    // (or is refused whole), for the field's own paste.
    bool pasteCut(QClipboard::Mode mode) {
        const auto* limit = dynamic_cast<const ByteLimitValidator*>(field_.validator());
        if (limit == nullptr) return false;
        QString kept = field_.text();
        if (field_.hasSelectedText()) kept.remove(field_.selectionStart(), field_.selectionLength());
        const int keptBytes = limit->codec().byteLength(kept);
        if (keptBytes < 0) return false;
        const auto part = fittingPart(QGuiApplication::clipboard()->text(mode), limit->codec(),
                                      limit->limit() - keptBytes);
        if (!part) return false;
        field_.insert(*part);
        cut_();
        return true;
    }

    // The field's own menu, its Paste going through the cut.
    void showMenu(const QPoint& where) {
        QMenu* menu = field_.createStandardContextMenu();
        menu->setAttribute(Qt::WA_DeleteOnClose);
        // Known by the shortcut its text names, which no translation changes.
        const QString pasteKey =
            QLatin1Char('\t') + QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
        for (QAction* action : menu->actions()) {
            if (!action->text().endsWith(pasteKey)) continue;
            QObject::disconnect(action, &QAction::triggered, &field_, nullptr);
            QObject::connect(action, &QAction::triggered, this, [this] {
                if (!pasteCut(QClipboard::Clipboard)) field_.paste();
            });
        }
        menu->popup(where);
    }

    QLineEdit& field_;
    std::function<void()> cut_;
};

}  // namespace

void cutPastesToFit(QLineEdit& field, std::function<void()> cut) {
    new PasteCutter(field, std::move(cut));  // owned by the field
}

void cutPastesToFit(QLineEdit& field, Messages& messages) {
    cutPastesToFit(field, [&messages] {
        infoBox(messages,
                Text({"EditingWidgets",
                      QT_TRANSLATE_NOOP("EditingWidgets",
                                        "The pasted text was longer than the field allows and "
                                        "has been cut to fit.")}));
    });
}

// Gives a label's text as it appears on screen, without mnemonic marks: "&Save && Exit" becomes
// "Save & Exit". A single mark at the very end is dropped.
QString plainText(const QString& text) {
    QString shown;
    shown.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&') && ++i == text.size()) break;  // "&&" shows one
        shown += text[i];
    }
    return shown;
}

QPushButton* namedButton(QWidget& parent, const Control& control, const QString& text) {
    auto* b = new QPushButton(text, &parent);
    nameControl(*b, control);
    return b;
}

OkCancelButtons okCancelButtons(QDialog& dialog) {
    auto* ok =
        namedButton(dialog, standardButton::ok, QCoreApplication::translate("Buttons", "&OK"));
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    auto* cancel = namedButton(dialog, standardButton::cancel,
                               QCoreApplication::translate("Buttons", "&Cancel"));
    cancel->setAutoDefault(false);
    QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
    return {ok, cancel};
}

QLineEdit* namedField(QWidget& parent, const Control& control, const TextCodec& codec,
                      int byteLimit) {
    auto* field = new QLineEdit(&parent);
    nameControl(*field, control);
    field->setValidator(new ByteLimitValidator(codec, byteLimit, field));
    return field;
}

std::string fieldBytes(const TextCodec& codec, const QLineEdit& field) {
    // A text the codec cannot encode reads as an empty string, just like an empty field.
    return codec.fromUnicode(field.text()).value_or(std::string());
}

QLabel* noteLine(QWidget& parent) {
    auto* note = new QLabel(&parent);
    nameControl(*note, noteLineControl);
    note->setWordWrap(true);
    // Room for the line from the start, so the window does not jump when it appears.
    note->setMinimumHeight(note->fontMetrics().lineSpacing());
    return note;
}

void showOnly(QLineEdit& field) {
    field.setReadOnly(true);
    // Tab passes the field by, yet a click still lets the user select and copy its text.
    field.setFocusPolicy(Qt::ClickFocus);
    QPalette palette = field.palette();
    // Painting the field in the window's colour marks it as not editable.
    palette.setColor(QPalette::Base, palette.color(QPalette::Window));
    field.setPalette(palette);
}

void refocusField(QLineEdit& field) {
    field.setFocus(Qt::OtherFocusReason);
    field.selectAll();
}

}  // namespace glossik
