// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/text_export.h"

#include <cerrno>
#include <cstring>
#include <new>

#include "base/text_encoding.h"
#include "base/texts.h"
#include "files/file_writer.h"

namespace glossik {
namespace {

constexpr int noCardsText = 102;

enum class Export { cards, questions, answers };

// Pairs end in CR LF, one card to a line. The single-column kinds put a tab after each text, the
// last one too, and no line break: questions a and b give a, tab, b, tab.
std::string exportBytes(const CardList& cards, Export kind) {
    std::string out;
    // 32 bytes a card is only a starting size; longer texts make the string grow.
    out.reserve(static_cast<std::size_t>(cards.countCards()) * 32);
    cards.forEach([&](const Card& c) {
        switch (kind) {
            case Export::cards:
                ((out += c.question.view()) += '\t') += c.answer.view();
                out += "\r\n";
                break;
            case Export::questions:
                (out += c.question.view()) += '\t';
                break;
            case Export::answers:
                (out += c.answer.view()) += '\t';
                break;
        }
    });
    return out;
}

std::string cardBytes(const CardStore& store) {
    return exportBytes(store.allCards, Export::cards);
}
std::string questionBytes(const CardStore& store) {
    return exportBytes(store.allCards, Export::questions);
}
std::string answerBytes(const CardStore& store) {
    return exportBytes(store.allCards, Export::answers);
}

}  // namespace

void writeExport(const CardStore& store, Messages& messages, const std::string& fileName,
                 FileResult& result, std::string (*makeBytes)(const CardStore&),
                 ExportedCards cards) {
    // Only these three fields are set here; the counts and the identity in result stay as the
    // caller left them.
    result.fileName = fileName;
    result.status = 0;
    result.failureReason.clear();
    // The count must cover the same cards makeBytes writes: with 0 open and 3 known cards, open
    // stops at the box below, while openAndKnown goes on.
    const int count = store.allCards.countCards() +
                      (cards == ExportedCards::openAndKnown ? store.knownCards.countCards() : 0);
    // No cards is no failure: the box says why nothing was written.
    if (count == 0) {
        errorBox(messages, noCardsText);
        return;
    }
    WriteOutcome written;
    // makeBytes runs inside the try as well, so a text too big for memory becomes status 1 with a
    // reason, not an exception in the caller.
    try {
        // An export may go to a device or a pipe; a regular file is still replaced whole.
        written = replaceFile(fileName, makeBytes(store), SpecialFiles::writeInPlace);
    } catch (const std::bad_alloc&) {
        written = {false, std::strerror(ENOMEM), {}};
    }
    result.status = written.ok ? 0 : 1;
    result.failureReason = written.reason;
}

void exportCards(const CardStore& store, Messages& messages, const std::string& fileName,
                 FileResult& result) {
    writeExport(store, messages, fileName, result, cardBytes);
}
void exportQuestions(const CardStore& store, Messages& messages, const std::string& fileName,
                     FileResult& result) {
    writeExport(store, messages, fileName, result, questionBytes);
}
void exportAnswers(const CardStore& store, Messages& messages, const std::string& fileName,
                   FileResult& result) {
    writeExport(store, messages, fileName, result, answerBytes);
}

bool textsAreUtf8(const CardStore& store) {
    bool utf8 = true;
    auto check = [&utf8](const Card& c) {
        utf8 = utf8 && isValidUtf8(c.question.view()) && isValidUtf8(c.answer.view()) &&
               isValidUtf8(c.lesson.view()) && isValidUtf8(c.info.view());
    };
    store.allCards.forEach(check);
    store.knownCards.forEach(check);
    return utf8;
}

void Utf8Texts::appendAsUtf8(std::string_view text) {
    appendCp1252AsUtf8(buffer_, text);
}

}  // namespace glossik
