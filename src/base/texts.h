// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/ports.h"

namespace glossik {

// The numbered text table, in English. A text of it goes to a port as tableText(n),
// keyed "Text n", so the Qt layer translates each number apart.
Text tableText(int number);  // the empty text for a number without one
// The table's English source (%1 where a value goes in); nullopt for a number without a text.
std::optional<std::string_view> findText(int number);
// The English as shown, or empty when the number has none; for titles, headers and prompts.
std::string loadText(int number);

// Every message to the user goes through these two. A number without a text
// first reports text 132, then shows the box with an empty text.
// A detail, such as a count, follows the text after a blank.
void errorBox(Messages& messages, int textNumber, std::string_view detail = {});
void infoBox(Messages& messages, int textNumber, std::string_view detail = {});
// An information box of a text put together by its caller.
void infoBox(Messages& messages, const Text& text);
// The Yes/No(/Cancel) questions, with caption and text from the table; a detail
// follows the text after a blank.
Reply askYesNoCancel(Messages& messages, int captionNumber, int textNumber);
Reply askYesNo(Messages& messages, int captionNumber, int textNumber,
               std::string_view detail = {});

// The numbered texts that code uses by name (titles of the examinations stand in
// their variants).
inline constexpr int aboutText = 101;
inline constexpr int noCardsOpenText = 102;
inline constexpr int systematicTooFewText = 103;
inline constexpr int queueBrokenText = 104;
inline constexpr int openFailedText = 111;
inline constexpr int tooFewForRandomText = 112;
inline constexpr int noCardsOnLevelText = 114;
inline constexpr int noCardsOfLessonText = 115;
inline constexpr int tooLittleMemoryText = 117;
inline constexpr int answerTooLongText = 119;
inline constexpr int noMoreMemoryText = 125;
inline constexpr int chooseRadioButtonText = 126;
inline constexpr int emptyCardText = 127;
inline constexpr int cardNotFoundText = 129;
inline constexpr int noCardToDeleteText = 130;
inline constexpr int saveFailedText = 131;
inline constexpr int errorHandlingText = 132;
inline constexpr int endOfListText = 133;
inline constexpr int cautionText = 136;
inline constexpr int saveChangesText = 137;
inline constexpr int printerFailedText = 138;
inline constexpr int pageFailedText = 139;
inline constexpr int pictureFailedText = 140;
inline constexpr int noCardToModifyText = 143;
inline constexpr int deleteCardText = 145;
inline constexpr int unknownDialogText = 161;
inline constexpr int openListTitleText = 162;
inline constexpr int saveListTitleText = 170;
inline constexpr int exportTitleText = 171;
// The captions of errorBox and infoBox.
inline constexpr int errorCaptionText = 163;
inline constexpr int infoCaptionText = 164;

// Text 172: how many card lines of an opened file were damaged; shown with the count.
inline constexpr int damagedLinesText = 172;
// Text 250: the question before a save replaces an existing file; shown with its path.
inline constexpr int replaceFileText = 250;
// Texts 251 and 252: the right and wrong answers of an examination, told at its end.
inline constexpr int rightAnswersText = 251;
inline constexpr int wrongAnswersText = 252;
// Text 253: the new-card window is closing with a card typed but not entered.
inline constexpr int cardNotEnteredText = 253;
// Text 254: the modify window is closing with changes not taken over with OK.
inline constexpr int changesNotTakenText = 254;

// The note lines beside a tone: no examination can start without cards, or while
// the examinations of the cards are open; OK in the modify window changed the card.
inline constexpr int noCardsToExamineText = 350;
inline constexpr int examinationsOpenText = 351;
inline constexpr int cardChangedText = 352;
// A tone that is the only answer to an action, and the note that says it.
void toneWithNote(Tone& tone, NoteView& view, int hertz, int milliseconds, int textNumber);

// Text 300: the preferences file could not be written at Quit; shown with its path.
inline constexpr int prefsNotSavedText = 300;
// Opening: not a regular file; not a list or text file (binary); could not be
// opened (shown with the reason and the path); texts cut to fit (with the count).
inline constexpr int notRegularOpenText = 200;
inline constexpr int notListOrTextText = 201;
inline constexpr int cannotOpenText = 202;
inline constexpr int cutTextsText = 204;
// Saving: the reason given when the target is not a regular file; the question
// before overwriting a file another program changed.
inline constexpr int notRegularFileText = 203;
inline constexpr int changedElsewhereText = 205;
// Answer comparison: more than ten meanings.
inline constexpr int tooManyMeaningsText = 206;
// Sorting: no cards; no memory; a card compared with itself; a card too long.
inline constexpr int nothingToSortText = 207;
inline constexpr int sortNoMemoryText = 208;
inline constexpr int sortSameCardText = 209;
inline constexpr int sortTooLongText = 210;

// A file of another program that cannot be read, each shown with its line: a
// quote never closed, broken XML, XML that is no KVTML 2.
inline constexpr int unclosedQuoteText = 400;
inline constexpr int brokenXmlText = 401;
inline constexpr int notKvtmlText = 402;
// UTF-16 text whose characters are broken; shown without a line.
inline constexpr int brokenUtf16Text = 407;
// Text 403 heads the box after such an import; texts 404 to 406 name its counts.
inline constexpr int importSummaryText = 403;
inline constexpr int cardsReadText = 404;
inline constexpr int textsCutText = 405;
inline constexpr int rowsSkippedText = 406;

// Multiple choice on a list of fewer than four different answers.
inline constexpr int tooFewAnswersToChooseText = 451;

// An internal consistency failure: the error box, then exit status 8.
[[noreturn]] void fatalError(Messages& messages, int textNumber);

// The dialog layer's own warnings for validated fields.
inline constexpr TextKey enterIntegerText = coreText("FieldWarning", "Please enter an integer.");
inline constexpr TextKey rangeWarningText =
    coreText("FieldWarning", "Please enter an integer between %1 and %2.");
inline constexpr TextKey lengthWarningText =
    coreText("FieldWarning", "Please enter no more than %1 characters.");
Text rangeWarning(long low, long high);
Text lengthWarning(long limit);

}  // namespace glossik
