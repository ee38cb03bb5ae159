// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/printing.h"

#include <algorithm>

#include "base/integer_field.h"
#include "base/texts.h"

namespace glossik {
namespace {

// The longest beginning of text that fits, at least one character.
std::size_t longestFit(PrintSurface& surface, std::string_view text, int width) {
    // The first character is taken unmeasured, even if it is wider than the column. printWrapped
    // thus removes at least one byte each round and its loop ends.
    std::size_t end = std::min(surface.characterSize(text), text.size());
    while (end < text.size()) {
        const std::size_t next =
            end + std::min(surface.characterSize(text.substr(end)), text.size() - end);
        if (surface.textWidth(text.substr(0, next)) >= width) break;
        end = next;
    }
    return end;
}

}  // namespace

int printWrapped(PrintSurface& surface, int x, int y, int lineHeight, int width,
                 std::string_view text) {
    const auto fits = [&](std::string_view piece) { return surface.textWidth(piece) < width; };
    std::string_view rest = text;
    int extra = 0;
    while (!rest.empty() && !fits(rest)) {
        // The last space before which the rest fits; the space opens the next line.
        std::size_t lineEnd = 0;
        // The search starts at 1 because a continued line begins with the space it was broken at;
        // finding that one again would give an empty line.
        for (std::size_t pos = rest.find(' ', 1); pos != std::string_view::npos;
             pos = rest.find(' ', pos + 1)) {
            if (!fits(rest.substr(0, pos))) break;
            lineEnd = pos;
        }
        // No space was usable, so the word itself is split between characters.
        if (lineEnd == 0) lineEnd = longestFit(surface, rest, width);
        surface.drawText(x, y + lineHeight * extra, rest.substr(0, lineEnd));
        ++extra;
        rest.remove_prefix(lineEnd);
    }
    // Drawn even when nothing is left, so an empty text makes one empty draw and returns 0.
    surface.drawText(x, y + lineHeight * extra, rest);
    return extra;
}

const QueueNode* printPage(PrintSurface& surface, const QueueNode* first) {
    using namespace layout;
    int lines = 0;
    for (const QueueNode* node = first; node != nullptr;) {
        const Card& card = *node->card;
        const int y = firstLineY + lineHeight * lines;
        const int q =
            printWrapped(surface, questionX, y, lineHeight, textWidth, card.question.view());
        const int a = printWrapped(surface, answerX, y, lineHeight, textWidth, card.answer.view());
        const int l =
            printWrapped(surface, lessonX, y, lineHeight, lessonWidth, card.lesson.view());
        // The card takes as many lines as its tallest column: extras of 2, 0 and 1 give 3 lines.
        lines += std::max({q, a, l}) + 1;
        node = node->next;
        // Tested after the card is drawn, so each page takes at least one card and the queue moves
        // on. A card that starts on the last line, at y = 80 + 50 * 61 = 3130, is still printed
        // whole and runs below it.
        if (node != nullptr && lines >= linesPerPage) return node;
    }
    return nullptr;
}

bool printQueue(PrintSurface& surface, const QueueNode* first, std::string_view documentName,
                Messages& messages, PrintProgress* progress, std::size_t total) {
    if (!surface.startDocument(documentName)) {
        errorBox(messages, pageFailedText);
        return false;
    }
    const QueueNode* node = first;
    std::size_t printed = 0;
    // The body runs once even for an empty queue, which gives one page without cards.
    do {
        surface.startPage();  // failures of single pages are not reported
        const QueueNode* next = printPage(surface, node);
        surface.endPage();
        // Counts the cards of this page and leaves node at the first card of the next, or at
        // nullptr, which ends the outer loop.
        for (; node != next; node = node->next) ++printed;
        // Not asked after the last page, when nothing is left to cancel. A cancelled document
        // still returns true, since false stands for one that could not be started.
        if (progress != nullptr && next != nullptr && !progress->printed(printed, total)) {
            surface.abortDocument();
            return true;
        }
    } while (node != nullptr);
    surface.endDocument();
    return true;
}

PrintChoiceResult choosePrintCards(const CardStore& store, const PrintChoice& choice,
                                   Messages& messages) {
    PrintChoiceResult result;
    // Both edits are checked before the selection is looked at, so a bad level or an overlong
    // lesson stops the print even when all cards are chosen.
    const auto level = takeIntegerField(choice.levelText, 0, 100, messages);
    if (!level) {
        result.failedField = PrintField::level;
        return result;
    }
    if (choice.lesson.size() > static_cast<std::size_t>(printLessonLimit)) {
        messages.fieldWarning(lengthWarning(printLessonLimit));
        result.failedField = PrintField::lesson;
        return result;
    }
    CardList selection;
    // Points either at a list of the store or at the local selection, so the store's lists are
    // used without copying.
    const CardList* chosen = nullptr;
    switch (choice.selection) {
        case PrintSelection::allCards:
            chosen = &store.allCards;
            break;
        case PrintSelection::level:
            selectByLevel(store.allCards, selection, *level);
            chosen = &selection;
            break;
        case PrintSelection::lesson:
            selectByLesson(store.allCards, selection, choice.lesson);
            chosen = &selection;
            break;
        case PrintSelection::wrongCards:
            chosen = &store.wrongCards;
            break;
        case PrintSelection::knownCards:
            chosen = &store.knownCards;
            break;
        case PrintSelection::none:
            // failedField stays none here, as no edit is to blame; the empty queue keeps the
            // dialog open.
            errorBox(messages, chooseRadioButtonText);
            return result;
    }
    // An empty choice is no shortage of memory: say what it is.
    if (chosen->countCards() == 0) {
        infoBox(messages, Text(coreText("Printing", "There are no cards to print.")));
        return result;
    }
    result.queue = buildQueue(*chosen, messages);
    return result;
}

}  // namespace glossik
