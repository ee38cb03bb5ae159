#include "base/texts.h"

#include <cstdlib>
#include <utility>

namespace glossik {
namespace {

#define GLOSSIK_TEXT_132 \
    "Error in the error-handling. Please mail us this error IMMEDIATELY! (" GLOSSIK_CONTACT ")"

constexpr std::pair<int, std::string_view> textTable[] = {
    {101, "About Glossik 1.1 PC"},
    {102, "You have not opened any cards yet. Please try 'open' or 'new list'"},
    {103,
     "The systematic examination has been written for more than 10 cards. It makes sense if you "
     "have more than 20 cards... But there are less than 10 cards in your list."},
    {104, "Internal fatal error while inserting a card. Please mail us this error. Thanks!"},
    {111, "An error occured while opening a file. No vocabulary has been read."},
    {112, "Too few words for a random examination"},
    {114, "Sorry: there are no cards on this level."},
    {115, "Sorry: There are no cards of this lesson."},
    {117, "Too few memory for this operation."},
    {119, "Sorry, your answer cannot be added because it is too long."},
    {123,
     "Du benutzt ein altes, nicht kompatibles Glossik-Format! Nimm das Programm, mit welchem Du "
     "das Dokument erzeugt hast, und exportiere es dort. Anschliessend solltest Du es problemlos "
     "einlesen koennen."},
    {125, "No more memory. Bye!"},
    {126, "Please choose a Radio-Button."},
    {127, "Your answer does not make sense: The question or the anser do not contain any words."},
    {129, "The card was not found."},
    {130, "There is no card chosen. Before you can delete a card, you have to search for it."},
    {131, "There was an error while saving cards."},
    {132, GLOSSIK_TEXT_132},
    {133, "You reached the end of the list."},
    {136, "Caution:"},
    {137,
     "You have entered new cards or you have modified some words. Do you want to save them "
     "beforeyou close the list?"},
    {138, "There was an error while building a 'Device Context'. Check your printer/driver."},
    {139,
     "There was an error while beginning a new page. Check: memory, disk space, printer and "
     "printer driver."},
    {140, "There was an error while opening a picture."},
    {143, "There is no card selected to modify. Please choose 'close' or 'search ...'"},
    {145, "You are trying to delete a card. Do you really want to delete it?"},
    {146, "Question"},
    {147, "Answer"},
    {148, "Add. Information"},
    {149, "Lesson"},
    {150, "id"},
    {151, "Level"},
    {152, "Examination in order"},
    {153, "Examination of the wrong words"},
    {154, "Examination in order (Level)"},
    {155, "Examination in order (Lesson)"},
    {156, "Examination in order (known words)"},
    {157, "Examination in random order"},
    {158, "Examination in random order (Lesson)"},
    {159, "Systematic examination"},
    {160, "Systematic examination (Lesson)"},
    {161, "There was a try to delete a nonexistant dialog. Bye..."},
    {162, "Open a list:"},
    {163, "An error occured"},
    {164, "Message:"},
    {167, "Please enter the question to search. - unused string"},
    {168, "Please enter the answer to search."},
    {169, "Please enter the ID (card number) to search."},
    {170, "Save this file as:"},
    {171, "Export this file as:"},
    {172,
     "Some card lines of this file were damaged: their level or card number was no number. "
     "These cards have level 0 and a new card number. Damaged lines:"},
    {250, "This file already exists. Do you want to replace it?"},
    {251, "Right answers in this examination:"},
    {252, "Wrong answers:"},
    {300,
     "The preferences could not be saved, so the changes made to them in this run are lost. "
     "Preferences file:"},
    {350, "No examination can start: there are no cards to examine."},
    {351, "No examination can start: the examinations of these cards are already open."},
    {352, "The card was changed."},
    {400,
     "This file cannot be read: a quoted text is not closed. No list has been changed. The "
     "quote opens in line"},
    {401,
     "This file cannot be read: its XML is broken. No list has been changed. The fault stands "
     "in line"},
    {402,
     "This file is no KVTML 2 vocabulary file. No list has been changed. Its first element "
     "stands in line"},
    {403, "The file has been read into a new list. Save it to keep it as a Glossik list."},
    {404, "Cards read:"},
    {405, "Texts cut to the length of a card field:"},
    {406, "Rows skipped because they hold fewer than two fields:"},
};

// Message bodies and captions are loaded into buffers of 400 and 50 bytes.
constexpr std::size_t messageBuffer = 399;
constexpr std::size_t captionBuffer = 49;

void showNumbered(Messages& messages, BoxKind kind, int captionNumber, int textNumber,
                  std::string_view detail) {
    const auto text = findText(textNumber);
    const std::string caption = loadText(captionNumber).substr(0, captionBuffer);
    if (!text) errorBox(messages, errorHandlingText);
    std::string body(text ? text->substr(0, messageBuffer) : std::string_view{});
    if (!detail.empty()) (body += ' ') += detail;
    messages.showBox(kind, caption, body);
}

}  // namespace

std::optional<std::string_view> findText(int number) {
    for (const auto& [n, text] : textTable)
        if (n == number) return text;
    return std::nullopt;
}

std::string loadText(int number) {
    return std::string(findText(number).value_or(""));
}

void errorBox(Messages& messages, int textNumber, std::string_view detail) {
    showNumbered(messages, BoxKind::error, errorCaptionText, textNumber, detail);
}

void infoBox(Messages& messages, int textNumber, std::string_view detail) {
    showNumbered(messages, BoxKind::information, infoCaptionText, textNumber, detail);
}

void toneWithNote(Tone& tone, NoteView& view, int hertz, int milliseconds, int textNumber) {
    tone.play(hertz, milliseconds);
    view.showNote(loadText(textNumber));
}

void fatalError(Messages& messages, int textNumber) {
    errorBox(messages, textNumber);
    messages.endProgram(8);
    std::exit(8);  // a port that returns must not let the run go on
}

std::string rangeWarning(long low, long high) {
    return "Please enter an integer between " + std::to_string(low) + " and " +
           std::to_string(high) + ".";
}

std::string lengthWarning(long limit) {
    return "Please enter no more than " + std::to_string(limit) + " characters.";
}

}  // namespace glossik
