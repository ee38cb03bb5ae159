// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QValidator>
#include <optional>
#include <string>
#include <string_view>

#include "base/text_encoding.h"

namespace glossik {

class CardStore;

// Turns card bytes into characters and back for one open list: UTF-8 when every
// text is valid UTF-8, Windows-1252 otherwise. Bytes are never rewritten.
class TextCodec {
public:
    using Encoding = TextEncoding;

    explicit TextCodec(Encoding encoding = Encoding::utf8) : encoding_(encoding) {}
    static Encoding detect(const CardStore& store);

    Encoding encoding() const { return encoding_; }
    void setEncoding(Encoding encoding) { encoding_ = encoding; }

    QString toUnicode(std::string_view bytes) const;
    // nullopt when a character cannot be held by the list's encoding.
    std::optional<std::string> fromUnicode(const QString& text) const;
    // Bytes the text takes in the list's encoding, or -1 when it cannot be held.
    int byteLength(const QString& text) const;

private:
    Encoding encoding_;
};

// Refuses input that would take more than `limit` bytes in the list's encoding,
// or that holds a character the encoding cannot hold.
class ByteLimitValidator final : public QValidator {
public:
    ByteLimitValidator(const TextCodec& codec, int limit, QObject* parent = nullptr)
        : QValidator(parent), codec_(codec), limit_(limit) {}
    State validate(QString& input, int& pos) const override;
    const TextCodec& codec() const { return codec_; }
    int limit() const { return limit_; }

private:
    const TextCodec& codec_;
    int limit_;
};

}  // namespace glossik
