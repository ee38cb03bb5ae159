#include "ui/qt_text_codec.h"

#include <array>

#include "store/card_store.h"

namespace glossik {
namespace {

// Windows-1252 0x80..0x9F; the five unassigned bytes map to the C1 control of
// the same value so that every byte survives the round trip.
constexpr std::array<char16_t, 32> cp1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

std::optional<char> encode1252(char16_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
    for (std::size_t i = 0; i < cp1252High.size(); ++i)
        if (cp1252High[i] == c) return static_cast<char>(0x80 + i);
    return std::nullopt;
}

}  // namespace

bool isValidUtf8(std::string_view bytes) {
    std::size_t i = 0;
    const std::size_t n = bytes.size();
    while (i < n) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        std::size_t len = 0;
        char32_t cp = 0;
        if (b < 0x80) { ++i; continue; }
        if ((b & 0xE0) == 0xC0) { len = 2; cp = b & 0x1F; }
        else if ((b & 0xF0) == 0xE0) { len = 3; cp = b & 0x0F; }
        else if ((b & 0xF8) == 0xF0) { len = 4; cp = b & 0x07; }
        else return false;
        if (i + len > n) return false;
        for (std::size_t k = 1; k < len; ++k) {
            const auto c = static_cast<unsigned char>(bytes[i + k]);
            if ((c & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (c & 0x3F);
        }
        // Overlong forms, surrogates and values past U+10FFFF do not round-trip.
        if ((len == 2 && cp < 0x80) || (len == 3 && cp < 0x800) || (len == 4 && cp < 0x10000) ||
            (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF)
            return false;
        i += len;
    }
    return true;
}

TextCodec::Encoding TextCodec::detect(const CardStore& store) {
    bool utf8 = true;
    auto check = [&utf8](const Card& c) {
        utf8 = utf8 && isValidUtf8(c.question.view()) && isValidUtf8(c.answer.view()) &&
               isValidUtf8(c.lesson.view()) && isValidUtf8(c.info.view());
    };
    store.allCards.forEach(check);
    store.knownCards.forEach(check);
    return utf8 ? Encoding::utf8 : Encoding::windows1252;
}

QString TextCodec::toUnicode(std::string_view bytes) const {
    if (encoding_ == Encoding::utf8)
        return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
    QString out;
    out.reserve(static_cast<qsizetype>(bytes.size()));
    for (char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        out.append(QChar(b >= 0x80 && b < 0xA0 ? cp1252High[b - 0x80] : char16_t{b}));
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
            if (c.isSurrogate()) return std::nullopt;  // a lone half has no UTF-8 form
        }
        const QByteArray b = text.toUtf8();
        return std::string(b.constData(), static_cast<std::size_t>(b.size()));
    }
    std::string out;
    out.reserve(static_cast<std::size_t>(text.size()));
    for (QChar c : text) {
        const auto b = encode1252(c.unicode());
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
    return length >= 0 && length <= limit_ ? Acceptable : Invalid;
}

}  // namespace glossik
