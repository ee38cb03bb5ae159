// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "exam/answer_diff.h"
#include "ui/qt_text_codec.h"

namespace glossik {

// The typed answer as rich text: wrong and extra characters struck through in red,
// an underlined gap where characters are missing.
QString markedTyped(const AnswerDiff& diff, const TextCodec& codec);
// The expected answer as rich text: the characters the typed answer lacks or got
// wrong underlined and bold in green.
QString markedExpected(const AnswerDiff& diff, const TextCodec& codec);
// The same in words, for a screen reader: what was typed wrongly, too much or too little.
QString differencesInWords(const AnswerDiff& diff, const TextCodec& codec);

}  // namespace glossik
