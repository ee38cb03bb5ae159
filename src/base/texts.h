#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/ports.h"

namespace glossik {

// The numbered text table. nullopt for a number without a text.
std::optional<std::string_view> findText(int number);
// The text, or empty when the number has none; for titles, headers and prompts.
std::string loadText(int number);

// Every message to the user goes through these two. A number without a text
// first reports text 132, then shows the box with an empty text.
// A detail, such as a count, follows the text after a blank.
void errorBox(Messages& messages, int textNumber, std::string_view detail = {});
void infoBox(Messages& messages, int textNumber, std::string_view detail = {});

// Text 172: how many card lines of an opened file were damaged; shown with the count.
inline constexpr int damagedLinesText = 172;
// Text 250: the question before a save replaces an existing file; shown with its path.
inline constexpr int replaceFileText = 250;

// The note lines beside a tone: no examination can start without cards, or while
// the examinations of the cards are open; OK in the modify window changed the card.
inline constexpr int noCardsToExamineText = 350;
inline constexpr int examinationsOpenText = 351;
inline constexpr int cardChangedText = 352;
// A tone that is the only answer to an action, and the note that says it.
void toneWithNote(Tone& tone, NoteView& view, int hertz, int milliseconds, int textNumber);

// An internal consistency failure: the error box, then exit status 8.
[[noreturn]] void fatalError(Messages& messages, int textNumber);

// The dialog layer's own warnings for validated fields.
inline constexpr std::string_view enterIntegerText = "Please enter an integer.";
std::string rangeWarning(long low, long high);  // "Please enter an integer between %1 and %2."
std::string lengthWarning(long limit);          // "Please enter no more than %1 characters."

}  // namespace glossik
