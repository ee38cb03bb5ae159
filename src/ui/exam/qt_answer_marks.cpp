// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/exam/qt_answer_marks.h"

#include <QCoreApplication>
#include <QStringList>

namespace glossik {
namespace {

// Turns a compared answer into marked rich text or a sentence. The three public functions walk the
// parts in order and use this to cut each one from the typed or the expected text. Offsets count
// in the encoded strings, so the cut comes before decoding; a start beyond the end of its string
// would make substr() throw.
QString piece(const AnswerDiff& d, const TextCodec& codec, bool typed, const DiffPart& p) {
    return typed ? codec.toUnicode(std::string_view(d.typed).substr(p.typedBegin, p.typedLength))
                 : codec.toUnicode(
                       std::string_view(d.expected).substr(p.expectedBegin, p.expectedLength));
}

// Blanks stay visible where they are marked.
QString escaped(const QString& text) {
    // Escaping goes first; otherwise the ampersands of the inserted non-breaking spaces would be
    // escaped too and show up as text.
    return text.toHtmlEscaped().replace(QLatin1Char(' '), QStringLiteral("&nbsp;"));
}

}  // namespace

// With the parts "ho" same, "u" missing and "se" same, typed "hose" comes out as "ho", a gap one
// character wide, and "se".
QString markedTyped(const AnswerDiff& diff, const TextCodec& codec) {
    QString out;
    for (const DiffPart& p : diff.parts) {
        const QString text = escaped(piece(diff, codec, true, p));
        switch (p.mark) {
            case DiffMark::same:
                out += text;
                break;
            case DiffMark::replaced:
            case DiffMark::extra:
                out += QStringLiteral("<s style=\"color:#c0002a\">") + text + QStringLiteral("</s>");
                break;
            case DiffMark::missing:
                // A gap as wide as what is missing, underlined.
                out += QStringLiteral("<u style=\"color:#c0002a\">") +
                       QStringLiteral("&nbsp;").repeated(
                           characterCount(std::string_view(diff.expected)
                                              .substr(p.expectedBegin, p.expectedLength),
                                          codec.encoding())) +
                       QStringLiteral("</u>");
                break;
        }
    }
    return out;
}

QString markedExpected(const AnswerDiff& diff, const TextCodec& codec) {
    QString out;
    for (const DiffPart& p : diff.parts) {
        const QString text = escaped(piece(diff, codec, false, p));
        switch (p.mark) {
            case DiffMark::same:
                out += text;
                break;
            case DiffMark::replaced:
            case DiffMark::missing:
                out += QStringLiteral("<u style=\"color:#00702a\"><b>") + text +
                       QStringLiteral("</b></u>");
                break;
            // Extra characters have no counterpart in the expected answer, so nothing is added.
            case DiffMark::extra:
                break;
        }
    }
    return out;
}

// Typed "hose" for "house" with only "u" missing gives: Your answer "hose" differs from "house":
// "u" missing.
QString differencesInWords(const AnswerDiff& diff, const TextCodec& codec) {
    QStringList said;
    for (const DiffPart& p : diff.parts) {
        const QString typed = piece(diff, codec, true, p);
        const QString expected = piece(diff, codec, false, p);
        switch (p.mark) {
            case DiffMark::same:
                break;
            case DiffMark::replaced:
                said << QCoreApplication::translate("AnswerMarks", "\"%1\" typed instead of \"%2\"").arg(typed, expected);
                break;
            case DiffMark::extra:
                said << QCoreApplication::translate("AnswerMarks", "\"%1\" typed too much").arg(typed);
                break;
            case DiffMark::missing:
                said << QCoreApplication::translate("AnswerMarks", "\"%1\" missing").arg(expected);
                break;
        }
    }
    // Without parts, or with equal ones only, the list stays empty.
    if (said.isEmpty()) return QCoreApplication::translate("AnswerMarks", "No difference.");
    // One arg() call fills all three places, so a "%3" typed by the user is not replaced.
    return QCoreApplication::translate("AnswerMarks", "Your answer \"%1\" differs from \"%2\": %3.")
        .arg(codec.toUnicode(diff.typed), codec.toUnicode(diff.expected), said.join(QStringLiteral("; ")));
}

}  // namespace glossik
