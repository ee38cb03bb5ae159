// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt_text_codec.h"

#include "base/text_encoding.h"
#include "files/text_export.h"
#include "store/card_store.h"

namespace glossik {

// Converts between a list's stored bytes and Qt's text in one of two encodings, and limits input
// by its encoded size. detect() picks the encoding from the store's texts. fromUnicode() is the
// strict direction: byteLength() measures its result, and the validator judges each edit by that
// length.
TextCodec::Encoding TextCodec::detect(const CardStore& store) {
    return textsAreUtf8(store) ? Encoding::utf8 : Encoding::windows1252;
}

QString TextCodec::toUnicode(std::string_view bytes) const {
    if (encoding_ == Encoding::utf8)
        return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
    QString out;
    out.reserve(static_cast<qsizetype>(bytes.size()));
    for (char ch : bytes) {
        const char32_t c = windows1252ToUnicode(static_cast<unsigned char>(ch));
        // Every Windows-1252 character fits one UTF-16 unit, so the cast loses nothing.
        out.append(QChar(static_cast<char16_t>(c)));
    }
    return out;
}

std::optional<std::string> TextCodec::fromUnicode(const QString& text) const {
    if (encoding_ == Encoding::utf8) {
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar c = text.at(i);
            if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
                ++i;
                continue;
            }
            // toUtf8() would silently put a substitute in its place.
            if (c.isSurrogate()) return std::nullopt;  // a lone half has no UTF-8 form
        }
        const QByteArray b = text.toUtf8();
        return std::string(b.constData(), static_cast<std::size_t>(b.size()));
    }
    std::string out;
    out.reserve(static_cast<std::size_t>(text.size()));
    for (QChar c : text) {
        // A character outside the basic plane comes as two surrogates, which Windows-1252 lacks,
        // so the whole text is refused.
        const auto b = unicodeToWindows1252(c.unicode());
        if (!b) return std::nullopt;
        out.push_back(*b);
    }
    return out;
}

int TextCodec::byteLength(const QString& text) const {
    const auto bytes = fromUnicode(text);
    return bytes ? static_cast<int>(bytes->size()) : -1;
}

QValidator::State ByteLimitValidator::validate(QString& input, int& /*pos*/) const {
    const int length = codec_.byteLength(input);
    // "é" takes 2 bytes in UTF-8 but 1 in Windows-1252, so a limit of 1 admits it only in the
    // latter. The test for 0 is needed because -1, for text that cannot be encoded, would pass the
    // limit.
    return length >= 0 && length <= limit_ ? Acceptable : Invalid;
}

}  // namespace glossik
