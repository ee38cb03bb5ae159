// SPDX-License-Identifier: GPL-3.0-or-later
#include "exam/exam_session.h"

#include "exam/answer_diff.h"
#include "exam/check_answer.h"
#include "exam/progression.h"
#include "history/due_cards.h"
#include "base/texts.h"

namespace glossik {

// Runs one examination from its first card to the closing counts. The constructor turns the
// command off and joins the dialog registry; start picks a first card by the variant's rule and
// shows it. From then on nextCard, cardKnown and choose each turn an input into a verdict, and
// moveOn applies it, picks the next card and shows that. A null currentCard_ means that no card is
// left, while closed_ means that the examination is over, which can happen in the middle of
// picking or showing a card.
ExamFields examFields(const Card& card, const Settings& settings) {
    return {std::string(card.question.view()), std::to_string(card.id), std::to_string(card.level),
            settings.showInfo == 1 ? std::string(card.info.view()) : std::string(),
            std::string(card.lesson.view())};
}

// exactOrder is asked first, as in checkAnswer, which returns before it looks at allMeanings; with
// both set the mode is exact.
JudgingMode judgingModeOf(const Settings& settings) {
    if (settings.exactOrder) return JudgingMode::exact;
    return settings.allMeanings ? JudgingMode::allMeanings : JudgingMode::anyMeaning;
}

JudgingMode judgingModeOf(ExamKind kind, const Settings& settings) {
    switch (kind) {
        case ExamKind::flashcards:
            return JudgingMode::ownJudgement;
        case ExamKind::multipleChoice:
            return JudgingMode::choiceOfFour;
        case ExamKind::typed:
            break;
    }
    return judgingModeOf(settings);
}

std::string examNameOf(ExamKind kind, const ExamVariant& variant) {
    switch (kind) {
        case ExamKind::flashcards:
            return "Flashcards/" + std::string(variant.name);
        case ExamKind::multipleChoice:
            return "MultipleChoice/" + std::string(variant.name);
        case ExamKind::typed:
            break;
    }
    return std::string(variant.name);
}

namespace {

// The other kinds run once each, whichever cards they ask; typed answers once a variant.
int commandOf(ExamKind kind, const ExamVariant& variant) {
    switch (kind) {
        case ExamKind::flashcards:
            return cmd::flashcards;
        case ExamKind::multipleChoice:
            return cmd::multipleChoice;
        case ExamKind::typed:
            break;
    }
    return variant.command;
}

}  // namespace

// The variant and the window are kept by reference, and so is what the ports refer to, so all of
// them must outlive the session.
ExamSession::ExamSession(AppState& state, const ExamPorts& ports, const ExamVariant& variant,
                         ExamWindow& window, ExamKind kind)
    : state_(state),
      ports_(ports),
      variant_(variant),
      window_(window),
      kind_(kind),
      command_(commandOf(kind, variant)),
      examName_(examNameOf(kind, variant)) {
    state_.commands.setCommand(command_, false);
    state_.dialogs.registerDialog(this);
    // Its answers are one step of the undo history, which waits until it closes.
    state_.store.history.examOpened();
}

ExamSession::~ExamSession() {
    // A session destroyed without close() still gives back its command, registry place and
    // history, but leaves the window alone.
    if (!closed_) releaseCommands();
}

void ExamSession::releaseCommands() {
    // Set before the calls below, so that a close() arriving during one of them returns at once
    // and nothing is released twice.
    closed_ = true;
    state_.commands.setCommand(command_, true);
    state_.dialogs.unregisterDialog(this, ports_.messages);
    state_.store.history.examClosed();
}

void ExamSession::close() {
    if (closed_) return;
    releaseCommands();
    window_.closeWindow();
}

void ExamSession::start() {
    window_.setTitle(tableText(variant_.title));
    if (kind_ == ExamKind::multipleChoice && !enoughAnswersToChoose(state_.store)) {
        errorBox(ports_.messages, tooFewAnswersToChooseText);
        close();
        return;
    }
    // The due cards are taken once, before firstCard, because list() hands out dueCards_ for this
    // variant from here on.
    if (variant_.list == ExamList::dueCards)
        dueCards_.assign(dueCardsOf(state_.answerLog, {state_.store, state_.currentFileName}));
    currentCard_ = firstCard();
    // firstCard returns null both when it closed the examination and when there is nothing to ask.
    // Only the second case goes on to showCard, which then reports the end with 0 right and 0
    // wrong.
    if (closed_) return;
    showCard();
}

Card* ExamSession::firstCard() {
    switch (variant_.rule) {
        case ExamRule::inOrder:
            return inOrderFrom(0);
        case ExamRule::random:
            return randomCard();
        case ExamRule::systematic:
            // Ten cards would leave the queue too short to put an answered card back.
            if (list().countCards() <= systematicMinimum) {
                errorBox(ports_.messages, systematicTooFewText);
                close();
                return nullptr;
            }
            queue_ = buildQueue(list(), ports_.messages);
            if (queue_ == nullptr) {
                close();
                return nullptr;
            }
            shuffleByLevel(*queue_, ports_.random, state_.settings.MAXLEVEL);
            return firstOfQueue();
    }
    return nullptr;
}

// Null when no card could be picked, which showCard takes as the end. The recent picks belong to
// the application state, not to this session.
Card* ExamSession::randomCard() {
    return const_cast<Card*>(pickRandomCard(list(), askableCards(state_.store, variant_.list),
                                            state_.recentPicks, ports_.random, ports_.messages));
}

// Only the front is checked; a card further back that can no longer be asked stays until it gets
// there. The queue must exist and not be empty, which firstCard's check against systematicMinimum
// ensures. A queue just one card longer than that minimum ends the examination as soon as its
// first card is gone.
Card* ExamSession::firstOfQueue() {
    while (!askable(queue_->first()->card)) {
        // Rebuilt without it: rare, and the nodes stay one block in queue order.
        auto rest = std::make_unique<CardQueue>(queue_->length() - 1);
        std::size_t i = 0;
        // Starts at the second node, so the length - 1 cards copied fill the new block exactly.
        for (const QueueNode* n = queue_->first()->next; n != nullptr; n = n->next, ++i) {
            rest->nodes()[i].card = n->card;
            rest->nodes()[i].shuffleKey = n->shuffleKey;
        }
        rest->linkInStorageOrder();
        // Frees the old nodes, so it has to wait until the copy is finished.
        queue_ = std::move(rest);
        // Too short now to put an answered card back.
        if (queue_->length() <= static_cast<std::size_t>(systematicMinimum)) {
            errorBox(ports_.messages, systematicTooFewText);
            close();
            return nullptr;
        }
    }
    return queue_->first()->card;
}

// The first card in a slot at or after the position; each card of the list once,
// whatever holes stand between them.
Card* ExamSession::inOrderFrom(int position) {
    const CardList& examined = list();
    const int end = examined.slotCount();
    for (int p = std::max(position, 0); p < end; ++p) {
        if (Card* c = examined.slot(p); c != nullptr && askable(c)) {
            // moveOn resumes one slot after this one; when no card is found the old position
            // stays.
            slotPosition_ = p;
            return c;
        }
    }
    return nullptr;
}

void ExamSession::showCard() {
    if (currentCard_ == nullptr) {
        // The counts below a blank line, each a text of its own.
        Text end = tableText(endOfListText);
        end.lines = {Text(),
                     Text(tableText(rightAnswersText).key, {}, std::to_string(rightAnswers_)),
                     Text(tableText(wrongAnswersText).key, {}, std::to_string(wrongAnswers_))};
        infoBox(ports_.messages, end);
        close();
        return;
    }
    // Reset here and not in showFields, which cardsChanged also calls for the same card: a refresh
    // must neither grant a second retry nor forget that the card was turned.
    retried_ = false;
    turned_ = false;
    showFields();
}

bool ExamSession::showFields() {
    ExamFields fields = examFields(*currentCard_, state_.settings);
    if (kind_ == ExamKind::multipleChoice) {
        // Cards deleted meanwhile may leave too few answers.
        choice_ = chooseAnswers(*currentCard_, state_.store, ports_.random);
        if (!choice_) {
            errorBox(ports_.messages, tooFewAnswersToChooseText);
            close();
            return false;
        }
        fields.choices.assign(choice_->answers.begin(), choice_->answers.end());
    }
    window_.showFields(fields);
    return true;
}

void ExamSession::cardsChanged(const Card* changed) {
    if (closed_ || currentCard_ == nullptr) return;
    // A null pointer names no single card, so the current one is refreshed as well.
    if (changed != nullptr && changed != currentCard_) return;  // keeps what is typed
    // The card's side shown stays so; its answers to choose from are drawn afresh.
    if (showFields() && turned_) window_.cardTurned(currentCard_->answer.view());
}

AnswerVerdict ExamSession::judgeTyped(std::string_view typedAnswer) {
    Card& card = *currentCard_;
    if (checkAnswer(card, typedAnswer, state_.settings, ports_.messages)) {
        window_.answerJudged(typedAnswer, card.answer.view(), Verdict::right);
        return AnswerVerdict::right;
    }
    ports_.tone.play(440, 50);
    const AnswerDecision decision = ports_.prompts.askAnswerRight(card, typedAnswer);
    // A changed answer is stored whatever the verdict, since No also keeps what the buttons did.
    // The history is told while the card still holds its old text.
    if (decision.newAnswer) {
        state_.store.history.touch(card);
        card.answer.assign(*decision.newAnswer);
    }
    window_.answerJudged(typedAnswer, card.answer.view(), decision.verdict);
    // Overruled means refused by the check but accepted by the user; progress counts it as right,
    // while the log receives it as its own verdict.
    return decision.verdict == Verdict::right ? AnswerVerdict::overruled : AnswerVerdict::wrong;
}

void ExamSession::progress(AnswerVerdict verdict, bool knownWordsJudging) {
    Card& card = *currentCard_;
    // Read before the progression runs, since the log wants the level on both sides of it.
    const std::int32_t levelBefore = card.level;
    Progression progression{state_, ports_.prompts, ports_.shell, knownWordsJudging};
    if (verdict == AnswerVerdict::wrong) {
        ++wrongAnswers_;
        progression.answeredWrong(card, static_cast<std::int16_t>(questionNumber_));
    } else {
        ++rightAnswers_;
        progression.answeredRight(card, questionNumber_);
    }
    // Without a log the counts and the progression still happen; just the record is left out.
    if (state_.answerLog != nullptr)
        state_.answerLog->answerJudged({{state_.store, state_.currentFileName}, card, examName_,
                                        judgingModeOf(kind_, state_.settings), verdict,
                                        levelBefore, card.level});
}

// Nothing is judged yet: the card, its number and the queue stay as they are.
bool ExamSession::offerRetry(std::string_view typedAnswer) {
    // With "house" expected, a first "hause" is offered again; a second "hause" on the same card
    // goes on to be judged.
    if (!state_.settings.typoRetry || retried_) return false;
    if (!isNearMiss(*currentCard_, typedAnswer, state_.settings, ports_.encoding)) return false;
    retried_ = true;
    window_.offerRetry();
    return true;
}

void ExamSession::nextCard(std::string_view typedAnswer) {
    if (!answering(ExamKind::typed)) return;
    // Gone while it was shown: nothing is judged, and the next card comes.
    const bool judged = askable(currentCard_);
    if (judged && offerRetry(typedAnswer)) return;
    // The typed answer is judged before moveOn starts; an empty verdict makes it pass over the
    // card without progress.
    moveOn(judged ? std::optional(judgeTyped(typedAnswer)) : std::nullopt);
}

void ExamSession::turnCard() {
    if (!answering(ExamKind::flashcards) || turned_) return;
    turned_ = true;
    window_.cardTurned(currentCard_->answer.view());
}

void ExamSession::cardKnown(bool knew) {
    // Ignored until turnCard has shown the answer, so nobody is judged on a card still face down.
    if (!answering(ExamKind::flashcards) || !turned_) return;
    std::optional<AnswerVerdict> verdict;
    if (askable(currentCard_)) {
        window_.answerJudged({}, currentCard_->answer.view(), knew ? Verdict::right : Verdict::wrong);
        verdict = knew ? AnswerVerdict::right : AnswerVerdict::wrong;
    }
    moveOn(verdict);
}

void ExamSession::choose(int place) {
    // A place outside the answers is dropped without being counted, and the card stays.
    if (!answering(ExamKind::multipleChoice) || !choice_ || place < 0 ||
        place >= static_cast<int>(choice_->answers.size()))
        return;
    std::optional<AnswerVerdict> verdict;
    if (askable(currentCard_)) {
        const bool right = place == choice_->right;
        if (!right) ports_.tone.play(440, 50);
        // Told before moveOn, because showing the next card replaces choice_.
        window_.answerJudged(choice_->answers[static_cast<std::size_t>(place)],
                             currentCard_->answer.view(), right ? Verdict::right : Verdict::wrong);
        verdict = right ? AnswerVerdict::right : AnswerVerdict::wrong;
    }
    moveOn(verdict);
}

// progress works on currentCard_, so under each rule it runs before the next card is picked. The
// question number differs by rule: the first card judged progresses with 0 in order and with 1 in
// the systematic rule, and the random rule leaves it at 0.
void ExamSession::moveOn(std::optional<AnswerVerdict> verdict) {
    switch (variant_.rule) {
        case ExamRule::inOrder:
            if (verdict) progress(*verdict, variant_.judgesKnownWords);
            // Counts a card that went unjudged too, unlike the systematic rule.
            ++questionNumber_;
            currentCard_ = inOrderFrom(slotPosition_ + 1);
            break;
        case ExamRule::random:
            if (verdict) progress(*verdict, false);
            currentCard_ = randomCard();
            break;
        case ExamRule::systematic:
            // A card gone meanwhile stays first, so that the queue drops it now.
            if (verdict) {
                ++questionNumber_;
                progress(*verdict, false);
                requeueCard(*queue_, ports_.messages);
            }
            currentCard_ = firstOfQueue();
            // firstOfQueue has already reported and closed; going on to showCard would add the
            // end-of-list box. The other two rules never close while picking, so they need no such
            // check.
            if (closed_) return;
            break;
    }
    showCard();
}

}  // namespace glossik
