// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "base/ports.h"
#include "store/card_queue.h"
#include "store/card_store.h"

namespace glossik {

// Where printed text goes, in the printer's device units.
class PrintSurface {
public:
    virtual ~PrintSurface() = default;
    // Width of the bytes in the current font.
    virtual int textWidth(std::string_view text) = 0;
    // Draws the bytes with the top of the line at (x, y).
    virtual void drawText(int x, int y, std::string_view text) = 0;
    // Bytes the first character of a non-empty text takes, so that a line is never
    // broken inside a character.
    virtual std::size_t characterSize(std::string_view text) {
        (void)text;
        return 1;
    }
    virtual bool startDocument(std::string_view name) = 0;
    virtual bool startPage() = 0;
    virtual void endPage() = 0;
    virtual void endDocument() = 0;
    // Stops the document midway: what was printed is thrown away where the device can.
    virtual void abortDocument() { endDocument(); }
};

// Told after each page how many of the cards are printed; false cancels the rest.
class PrintProgress {
public:
    virtual ~PrintProgress() = default;
    virtual bool printed(std::size_t cards, std::size_t total) = 0;
};

// The page layout in device units.
namespace layout {
constexpr int questionX = 100;
constexpr int answerX = 1000;
constexpr int lessonX = 2000;
constexpr int textWidth = 800;
constexpr int lessonWidth = 200;
constexpr int firstLineY = 80;
constexpr int lineHeight = 50;
constexpr int linesPerPage = 62;
}  // namespace layout

// Prints text in a column of the given width from (x, y), breaking at spaces
// where it can; returns the lines used beyond the first.
int printWrapped(PrintSurface& surface, int x, int y, int lineHeight, int width,
                 std::string_view text);
// Prints whole cards from first on until the page is full; returns the first card
// not printed, nullptr when the queue is done.
const QueueNode* printPage(PrintSurface& surface, const QueueNode* first);
// The print document: every page of the queue. Text 139 and false when the
// document cannot be started. With progress, total is the number of cards and the
// document stops (aborted) when progress says so.
bool printQueue(PrintSurface& surface, const QueueNode* first, std::string_view documentName,
                Messages& messages, PrintProgress* progress = nullptr, std::size_t total = 0);

// Which cards the print choice prints; none while no radio button is chosen.
enum class PrintSelection { none, allCards, level, lesson, wrongCards, knownCards };
// The edit of the print choice that a warning was shown for.
enum class PrintField { none, level, lesson };

// The lesson edit of the print choice holds at most this many bytes.
inline constexpr int printLessonLimit = 10;

// What the choice dialog holds when Print is pressed.
struct PrintChoice {
    PrintSelection selection = PrintSelection::none;
    std::string levelText = "0";
    std::string lesson;  // bytes
};

struct PrintChoiceResult {
    std::unique_ptr<CardQueue> queue;  // nullptr: the dialog stays open
    PrintField failedField = PrintField::none;
};

// Print: the edits' validation, text 126 without a choice, then the queue of the
// chosen cards (text 117 when there are none).
PrintChoiceResult choosePrintCards(const CardStore& store, const PrintChoice& choice,
                                   Messages& messages);

}  // namespace glossik
