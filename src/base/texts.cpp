// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/texts.h"

#include <cstdlib>
#include <utility>

namespace glossik {
namespace {

// One entry of the table. Its context names its number, "Text 137", so that lupdate
// (which reads textEntry as QT_TRANSLATE_NOOP) keys each number apart, even where two
// numbers share their English.
struct TextEntry {
    // The digits of the key's context as an int, so that lookups compare numbers instead of
    // strings. textEntry derives it from the context, so the two cannot disagree.
    int number;
    TextKey key;
};

// Builds a table entry from two string literals, taking the number out of the context. Being
// consteval, it runs while compiling, so a throw below is never raised at run time: a malformed
// context stops the build instead.
consteval TextEntry textEntry(const char* context, const char* source) {
    const std::string_view prefix = "Text ";
    const std::string_view name = context;
    // Without the size check a bare "Text " would skip the loop below and become number 0.
    if (!name.starts_with(prefix) || name.size() == prefix.size())
        throw "context is not \"Text N\"";
    int number = 0;
    // Reads the digits from the left: for "Text 137" number goes 1, 13, 137. A sign, a blank or a
    // letter is refused. A number too large for int does not compile either, because signed
    // overflow is no constant expression.
    for (const char c : name.substr(prefix.size())) {
        if (c < '0' || c > '9') throw "context is not \"Text N\"";
        number = number * 10 + (c - '0');
    }
    return {number, {context, source}};
}

// Lookups walk the table from the top and take the first entry that matches, so each number must
// stand here once; a second entry would never be found. The search does not need the ascending
// order, and a gap is simply a number without a text. A number that a constant in texts.h names
// must keep its entry.
constexpr TextEntry textTable[] = {
    textEntry("Text 101", "About Glossik 1.1 PC"),
    textEntry("Text 102", "You have not opened any cards yet. Please try 'open' or 'new list'"),
    textEntry(
        "Text 103",
        "The systematic examination has been written for more than 10 cards. It makes sense if you "
        "have more than 20 cards... But there are less than 10 cards in your list."),
    textEntry("Text 104",
              "Internal fatal error while inserting a card. Please mail us this error. Thanks!"),
    textEntry("Text 111", "An error occured while opening a file. No vocabulary has been read."),
    textEntry("Text 112", "Too few words for a random examination"),
    textEntry("Text 114", "Sorry: there are no cards on this level."),
    textEntry("Text 115", "Sorry: There are no cards of this lesson."),
    textEntry("Text 117", "Too few memory for this operation."),
    textEntry("Text 119", "Sorry, your answer cannot be added because it is too long."),
    textEntry(
        "Text 123",
        "Du benutzt ein altes, nicht kompatibles Glossik-Format! Nimm das Programm, mit welchem Du "
        "das Dokument erzeugt hast, und exportiere es dort. Anschliessend solltest Du es "
        "problemlos "
        "einlesen koennen."),
    textEntry("Text 125", "No more memory. Bye!"),
    textEntry("Text 126", "Please choose a Radio-Button."),
    textEntry(
        "Text 127",
        "Your answer does not make sense: The question or the anser do not contain any words."),
    textEntry("Text 129", "The card was not found."),
    textEntry("Text 130",
              "There is no card chosen. Before you can delete a card, you have to search for it."),
    textEntry("Text 131", "There was an error while saving cards."),
    textEntry("Text 132",
              "Error in the error-handling. Please mail us this error IMMEDIATELY! (%1)"),
    textEntry("Text 133", "You reached the end of the list."),
    textEntry("Text 136", "Caution:"),
    textEntry(
        "Text 137",
        "You have entered new cards or you have modified some words. Do you want to save them "
        "beforeyou close the list?"),
    textEntry("Text 138",
              "There was an error while building a 'Device Context'. Check your printer/driver."),
    textEntry(
        "Text 139",
        "There was an error while beginning a new page. Check: memory, disk space, printer and "
        "printer driver."),
    textEntry("Text 140", "There was an error while opening a picture."),
    textEntry("Text 143",
              "There is no card selected to modify. Please choose 'close' or 'search ...'"),
    textEntry("Text 145", "You are trying to delete a card. Do you really want to delete it?"),
    textEntry("Text 146", "Question"),
    textEntry("Text 147", "Answer"),
    textEntry("Text 148", "Add. Information"),
    textEntry("Text 149", "Lesson"),
    textEntry("Text 150", "id"),
    textEntry("Text 151", "Level"),
    textEntry("Text 152", "Examination in order"),
    textEntry("Text 153", "Examination of the wrong words"),
    textEntry("Text 154", "Examination in order (Level)"),
    textEntry("Text 155", "Examination in order (Lesson)"),
    textEntry("Text 156", "Examination in order (known words)"),
    textEntry("Text 157", "Examination in random order"),
    textEntry("Text 158", "Examination in random order (Lesson)"),
    textEntry("Text 159", "Systematic examination"),
    textEntry("Text 160", "Systematic examination (Lesson)"),
    textEntry("Text 161", "There was a try to delete a nonexistant dialog. Bye..."),
    textEntry("Text 162", "Open a list:"),
    textEntry("Text 163", "An error occured"),
    textEntry("Text 164", "Message:"),
    textEntry("Text 167", "Please enter the question to search. - unused string"),
    textEntry("Text 168", "Please enter the answer to search."),
    textEntry("Text 169", "Please enter the ID (card number) to search."),
    textEntry("Text 170", "Save this file as:"),
    textEntry("Text 171", "Export this file as:"),
    textEntry(
        "Text 172",
        "Some card lines of this file were damaged: their level or card number was no number. "
        "These cards have level 0 and a new card number. Damaged lines:"),
    textEntry("Text 200",
              "This is not a regular file (it is a device, a pipe or a folder), so it was not "
              "opened. No vocabulary has been read."),
    textEntry("Text 201", "This file is not a list or text file. No vocabulary has been read."),
    textEntry("Text 202", "The file could not be opened. No vocabulary has been read."),
    textEntry("Text 203",
              "This is not a regular file (it is a device, a pipe or a folder); lists are saved "
              "only into regular files."),
    textEntry("Text 204",
              "Some texts of this file were longer than a card holds and have been cut at the "
              "end. Cut texts:"),
    textEntry("Text 205",
              "This list was changed by another program since it was opened or saved. Do you "
              "want to overwrite it?"),
    textEntry("Text 206",
              "This answer holds more than ten meanings, and only ten can be compared. Your "
              "answer counts as wrong; please shorten the stored answer."),
    textEntry("Text 207", "There are no cards to sort."),
    textEntry("Text 208", "Too few memory for sorting the cards. Bye!"),
    textEntry("Text 209",
              "Internal fatal error while sorting: a card was compared with itself. Bye..."),
    textEntry("Text 210",
              "The cards cannot be sorted: a question or an answer has more than 60 characters, "
              "or a lesson more than 10."),
    textEntry("Text 250", "This file already exists. Do you want to replace it?"),
    textEntry("Text 251", "Right answers in this examination:"),
    textEntry("Text 252", "Wrong answers:"),
    textEntry("Text 253",
              "The card you typed has not been entered. Do you want to enter it before the "
              "window closes?"),
    textEntry("Text 254",
              "The changes you typed have not been taken over into the card. Do you want to take "
              "them over before the window closes?"),
    textEntry("Text 300",
              "The preferences could not be saved, so the changes made to them in this run are "
              "lost. Preferences file:"),
    textEntry("Text 350", "No examination can start: there are no cards to examine."),
    textEntry("Text 351",
              "No examination can start: the examinations of these cards are already open."),
    textEntry("Text 352", "The card was changed."),
    textEntry("Text 400",
              "This file cannot be read: a quoted text is not closed. No list has been changed. "
              "The quote opens in line"),
    textEntry("Text 401",
              "This file cannot be read: its XML is broken. No list has been changed. The fault "
              "stands in line"),
    textEntry("Text 402",
              "This file is no KVTML 2 vocabulary file. No list has been changed. Its first "
              "element stands in line"),
    textEntry("Text 403",
              "The file has been read into a new list. Save it to keep it as a Glossik list."),
    textEntry("Text 404", "Cards read:"),
    textEntry("Text 405", "Texts cut to the length of a card field:"),
    textEntry("Text 406", "Rows skipped because they hold fewer than two fields:"),
    textEntry("Text 407",
              "This file cannot be read: it begins as UTF-16 text, but its characters are "
              "broken. No list has been changed."),
    textEntry("Text 450", "Examination of the due cards"),
    textEntry("Text 451",
              "Choosing from four answers needs at least four different answers in the list, "
              "and this list has fewer."),
};

// The common path of errorBox and the numbered infoBox. Caption and text are both looked up, but
// the text alone is checked for a missing entry.
void showNumbered(Messages& messages, BoxKind kind, int captionNumber, int textNumber,
                  std::string_view detail) {
    Text text = tableText(textNumber);
    // tableText answers an unknown number with a Text whose source is empty. For such a number,
    // say 999, this shows text 132 in an error box first, even when the caller wanted an
    // information box, and then goes on to the box that was asked for. errorBox comes back into
    // this function with 132, so entry 132 must exist and must not be empty: without it the two
    // would call each other without end.
    if (*text.key.source == '\0') errorBox(messages, errorHandlingText);
    text.detail = detail;
    messages.showBox(kind, tableText(captionNumber), text);
}

}  // namespace

// Puts the shown English together in the order source with its values, detail, further lines. With
// the source "Please enter an integer between %1 and %2." and the args "1" and "10" the result is
// "Please enter an integer between 1 and 10."
std::string Text::english() const {
    // One pass over the source, so that a value holding "%2" stays as it is.
    std::string out;
    const std::string_view source = key.source;
    for (std::size_t i = 0; i < source.size(); ++i) {
        // At the last character next becomes NUL, so a "%" that ends the source is copied like any
        // other character.
        const char next = i + 1 < source.size() ? source[i + 1] : '\0';
        // "%1" is args[0] and "%2" is args[1]. For a next below '1' the difference is negative and
        // wraps to a huge index, but the condition below tests the digit before it uses arg.
        const std::size_t arg = static_cast<std::size_t>(next - '1');
        // A placeholder without a value stays visible: with one arg, "%2" gives index 1, which is
        // not below the size 1, so "%" is copied here and "2" in the next round. "%0" is no
        // placeholder.
        if (source[i] == '%' && next >= '1' && next <= '9' && arg < args.size()) {
            out += args[arg];
            // Steps over the digit; the loop's own increment then leaves the placeholder behind.
            ++i;
        } else {
            out += source[i];
        }
    }
    // A detail on lines of its own needs no blank before it.
    if (!detail.empty() && detail.front() != '\n') out += ' ';
    out += detail;
    // Each further line is a Text of its own, with its own values, detail and lines, so this
    // recurses. The line break comes before each line, so the result does not end in an extra one.
    for (const Text& line : lines) (out += '\n') += line.english();
    return out;
}

// Searches the table from the top and returns a Text with the entry's key, which the caller may
// still give a detail.
Text tableText(int number) {
    for (const TextEntry& entry : textTable) {
        if (entry.number != number) continue;
        Text text(entry.key);
        // Text 132 is the one entry of the table with a "%1". Filling it here means that whoever
        // looks the text up gets the contact in it, without having to know about the placeholder.
        if (number == errorHandlingText) text.args = {GLOSSIK_CONTACT};
        return text;
    }
    // No entry: the caller recognises this by the empty source, as showNumbered does.
    return {};
}

// Returns the bare source, so text 132 still has its "%1" here, unlike in loadText. The view
// points into a string literal of the table and stays valid for the whole run.
std::optional<std::string_view> findText(int number) {
    for (const TextEntry& entry : textTable)
        if (entry.number == number) return entry.key.source;
    return std::nullopt;
}

std::string loadText(int number) {
    // Goes through tableText and not findText, so that the value of text 132 is filled in.
    return tableText(number).english();
}

void errorBox(Messages& messages, int textNumber, std::string_view detail) {
    showNumbered(messages, BoxKind::error, errorCaptionText, textNumber, detail);
}

// Shows the text as it is: there is no number to check, so no box with text 132 can come before
// it.
void infoBox(Messages& messages, const Text& text) {
    messages.showBox(BoxKind::information, tableText(infoCaptionText), text);
}

void infoBox(Messages& messages, int textNumber, std::string_view detail) {
    showNumbered(messages, BoxKind::information, infoCaptionText, textNumber, detail);
}

// The tone is started before the note is shown. The number is not checked as in showNumbered, so
// one without an entry gives an empty note.
void toneWithNote(Tone& tone, NoteView& view, int hertz, int milliseconds, int textNumber) {
    tone.play(hertz, milliseconds);
    view.showNote(tableText(textNumber));
}

// Neither question checks its numbers; a number without an entry reaches the port as an empty
// text.
Reply askYesNoCancel(Messages& messages, int captionNumber, int textNumber) {
    return messages.askYesNoCancel(tableText(captionNumber), tableText(textNumber));
}

// The detail lands behind the question: text 250 with the detail "a.txt" reads "This file already
// exists. Do you want to replace it? a.txt" in English.
Reply askYesNo(Messages& messages, int captionNumber, int textNumber, std::string_view detail) {
    Text text = tableText(textNumber);
    text.detail = detail;
    return messages.askYesNo(tableText(captionNumber), text);
}

// The message has to come first, since endProgram need not return. The function is declared
// noreturn, so it must not reach its closing brace. std::exit does not unwind the stack:
// destructors of the callers' local objects do not run, and nothing may rely on them for saving
// data.
void fatalError(Messages& messages, int textNumber) {
    errorBox(messages, textNumber);
    messages.endProgram(8);
    std::exit(8);  // a port that returns must not let the run go on
}

Text rangeWarning(long low, long high) {
    return {rangeWarningText, {std::to_string(low), std::to_string(high)}, {}};
}

// For a limit of 60 the English reads "Please enter no more than 60 characters."
Text lengthWarning(long limit) {
    return {lengthWarningText, {std::to_string(limit)}, {}};
}

}  // namespace glossik
