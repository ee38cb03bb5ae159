// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "session/dialog_registry.h"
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
    bool operator==(const ExamFields&) const = default;
};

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
// command and button are off and it stands in the registry.
class ExamSession final : public RegisteredDialog {
public:
    ExamSession(AppState& state, const ExamPorts& ports, const ExamVariant& variant,
                ExamWindow& window);
    ~ExamSession() override;
    ExamSession(const ExamSession&) = delete;
    ExamSession& operator=(const ExamSession&) = delete;

    // The title and the first card; may end the examination at once.
    void start();
    // OK: judges the typed answer and moves on to the next card or the end; with
    // typoRetry set, a first near miss on a card is offered to be typed again instead.
    void nextCard(std::string_view typedAnswer);
    // Close, the close box, Escape and the registry all end here.
    void close();
    void destroyWindow() override { close(); }
    // The asked card shown again, so that it is answered as it will be judged.
    void cardsChanged(const Card* changed) override;

    const Card* currentCard() const { return currentCard_; }
    std::int32_t questionNumber() const { return questionNumber_; }
    const ExamVariant& variant() const { return variant_; }
    const CardQueue* queue() const { return queue_.get(); }
    bool closed() const { return closed_; }

private:
    void showCard();
    void judgeAnswer(std::string_view typedAnswer, bool knownWordsJudging = false);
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
    Card* currentCard_ = nullptr;
    std::int32_t questionNumber_ = 0;
    // This examination's verdicts, told with the end of the list.
    int rightAnswers_ = 0;
    int wrongAnswers_ = 0;
    bool retried_ = false;  // the current card had its one retry
    int slotPosition_ = -1;  // in-order rule: the slot the current card stood in
    std::unique_ptr<CardQueue> queue_;
    CardList dueCards_;  // the due cards as they were when the examination started
    bool closed_ = false;
};

// How the settings judge answers now, as the history records it.
JudgingMode judgingModeOf(const Settings& settings);

// The fields of a card as showCard writes them.
ExamFields examFields(const Card& card, const Settings& settings);

}  // namespace glossik
