// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "session/dialog_registry.h"
#include "exam/answer_choice.h"
#include "exam/exam_prompts.h"
#include "exam/exam_variants.h"
#include "session/app_state.h"
#include "base/ports.h"
#include "base/text_encoding.h"
#include "store/card_queue.h"

namespace glossik {

// What the controls of the examination window show for a card, as card bytes.
struct ExamFields {
    std::string question;  // 1005
    std::string id;        // 1004
    std::string level;     // 1012
    std::string info;      // 1007, empty unless showInfo is 1
    std::string lesson;    // 1008
    // Multiple choice: the four answers offered, empty otherwise.
    std::vector<std::string> choices{};
    bool operator==(const ExamFields&) const = default;
};

// How the user answers: typing the answer, turning a flashcard and saying whether
// they knew it, or choosing one of four answers. Every kind judges, moves the card
// on and picks the next one by the same rules.
enum class ExamKind { typed, flashcards, multipleChoice };

// The window an examination runs in.
class ExamWindow {
public:
    virtual ~ExamWindow() = default;
    virtual void setTitle(const Text& title) = 0;
    // Shows a card, empties the answer field and gives it the focus.
    virtual void showFields(const ExamFields& fields) = 0;
    // The examination has ended: take the window away without calling back.
    virtual void closeWindow() = 0;
    // A near miss: the window says so and leaves the typed answer to be mended.
    virtual void offerRetry() = 0;
    // An answer was judged: what was typed and the answer the card now holds.
    virtual void answerJudged(std::string_view typed, std::string_view answer, Verdict verdict) = 0;
    // A flashcard was turned: its answer shows. Only flashcard windows turn cards.
    virtual void cardTurned(std::string_view /*answer*/) {}
};

struct ExamPorts {
    Messages& messages;
    Tone& tone;
    Random& random;
    ShellView& shell;
    ExamPrompts& prompts;
    TextEncoding encoding = TextEncoding::utf8;  // of the open list, for near misses
};

// One open examination without its widgets: the card asked, the question number,
// the variant and, for the systematic rule, the queue. While it is open its
// command is off and it stands in the registry: the variant's for
// typed answers, the kind's command for the other kinds.
class ExamSession final : public RegisteredDialog {
public:
    ExamSession(AppState& state, const ExamPorts& ports, const ExamVariant& variant,
                ExamWindow& window, ExamKind kind = ExamKind::typed);
    ~ExamSession() override;
    ExamSession(const ExamSession&) = delete;
    ExamSession& operator=(const ExamSession&) = delete;

    // The title and the first card; may end the examination at once.
    void start();
    // OK: judges the typed answer and moves on to the next card or the end; with
    // typoRetry set, a first near miss on a card is offered to be typed again instead.
    void nextCard(std::string_view typedAnswer);
    // Flashcards: the answer shows; only a turned card is judged.
    void turnCard();
    // Flashcards: "I knew it" counts as a right answer, "I did not" as a wrong one.
    void cardKnown(bool knew);
    // Multiple choice: the answer at that place (0 to 3) was chosen.
    void choose(int place);
    // Close, the close box, Escape and the registry all end here.
    void close();
    void destroyWindow() override { close(); }
    // The asked card shown again, so that it is answered as it will be judged.
    void cardsChanged(const Card* changed) override;

    const Card* currentCard() const { return currentCard_; }
    std::int32_t questionNumber() const { return questionNumber_; }
    const ExamVariant& variant() const { return variant_; }
    ExamKind kind() const { return kind_; }
    bool turned() const { return turned_; }
    const std::optional<AnswerChoice>& choice() const { return choice_; }
    const CardQueue* queue() const { return queue_.get(); }
    bool closed() const { return closed_; }

private:
    void showCard();
    // The current card's fields, with the answers to choose from drawn afresh; false
    // when too few answers are left to choose from and the examination has ended.
    bool showFields();
    // A card of this kind is being asked.
    bool answering(ExamKind kind) const {
        return kind_ == kind && !closed_ && currentCard_ != nullptr;
    }
    // What a typed answer comes to, "Is your answer right?" included.
    AnswerVerdict judgeTyped(std::string_view typedAnswer);
    // The progression on the current card, counted and recorded.
    void progress(AnswerVerdict verdict, bool knownWordsJudging);
    // The variant's rule moves on: the current card progresses by the verdict, where
    // it was judged, and the next card shows.
    void moveOn(std::optional<AnswerVerdict> verdict);
    bool offerRetry(std::string_view typedAnswer);
    Card* firstCard();
    Card* inOrderFrom(int position);
    Card* randomCard();
    // The queue's first card once the cards no longer askable are dropped from its
    // front; nullptr when the examination had to end for too few cards.
    Card* firstOfQueue();
    // Deleted, or moved across the known cards by any window: such a card is asked
    // no more, and an answer to it counts for nothing.
    bool askable(const Card* card) const {
        return askableCards(state_.store, variant_.list).containsCard(card);
    }
    CardList& list() {
        return variant_.list == ExamList::dueCards ? dueCards_
                                                   : examinedList(state_.store, variant_.list);
    }
    void releaseCommands();

    AppState& state_;
    ExamPorts ports_;
    const ExamVariant& variant_;
    ExamWindow& window_;
    const ExamKind kind_;
    const int command_;  // grayed while the examination is open
    const std::string examName_;  // as the history records it
    Card* currentCard_ = nullptr;
    std::int32_t questionNumber_ = 0;
    // This examination's verdicts, told with the end of the list.
    int rightAnswers_ = 0;
    int wrongAnswers_ = 0;
    bool retried_ = false;  // the current card had its one retry
    bool turned_ = false;   // flashcards: the current card shows its answer
    std::optional<AnswerChoice> choice_;  // multiple choice: the current card's answers
    int slotPosition_ = -1;  // in-order rule: the slot the current card stood in
    std::unique_ptr<CardQueue> queue_;
    CardList dueCards_;  // the due cards as they were when the examination started
    bool closed_ = false;
};

// How the settings judge answers now, as the history records it.
JudgingMode judgingModeOf(const Settings& settings);
// How answers of that kind are judged, as the history records it.
JudgingMode judgingModeOf(ExamKind kind, const Settings& settings);
// The examination's name in the history: the variant's, with the kind before it
// for the kinds without typing ("Flashcards/OrderExam").
std::string examNameOf(ExamKind kind, const ExamVariant& variant);

// The fields of a card as showCard writes them.
ExamFields examFields(const Card& card, const Settings& settings);

}  // namespace glossik
