// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "base/ports.h"
#include "session/app_state.h"
#include "session/commands.h"
#include "store/card_queue.h"

namespace glossik {

enum class ExamRule { inOrder, random, systematic };
// dueCards: the cards of allCards due for review, chosen when the examination starts.
enum class ExamList { allCards, wrongCards, knownCards, lessonSelection, levelSelection, dueCards };

// One examination: its title text, the list it examines, how it picks the next
// card and the command that starts it (its main-window button follows the command).
struct ExamVariant {
    std::string_view name;
    int title;
    ExamList list;
    ExamRule rule;
    int command;
    bool judgesKnownWords = false;  // judges each card as a known word
};

inline constexpr ExamVariant OrderExam{"OrderExam", 152, ExamList::allCards, ExamRule::inOrder,
                                       cmd::orderExam};
inline constexpr ExamVariant RandomExam{"RandomExam", 157, ExamList::allCards, ExamRule::random,
                                        cmd::randomExam};
inline constexpr ExamVariant SystematicExam{"SystematicExam", 159, ExamList::allCards,
                                            ExamRule::systematic, cmd::systematicExam};
inline constexpr ExamVariant WrongWordsExam{"WrongWordsExam", 153, ExamList::wrongCards,
                                            ExamRule::inOrder, cmd::wrongWordsExam};
inline constexpr ExamVariant KnownWordsExam{
    "KnownWordsExam", 156, ExamList::knownCards, ExamRule::inOrder, cmd::knownWordsExam, true};
inline constexpr ExamVariant LessonOrderExam{"LessonOrderExam", 155, ExamList::lessonSelection,
                                             ExamRule::inOrder, cmd::lessonOrderExam};
inline constexpr ExamVariant LessonRandomExam{"LessonRandomExam", 158, ExamList::lessonSelection,
                                              ExamRule::random, cmd::lessonRandomExam};
inline constexpr ExamVariant LessonSystematicExam{"LessonSystematicExam", 160,
                                                  ExamList::lessonSelection, ExamRule::systematic,
                                                  cmd::lessonSystematicExam};
inline constexpr ExamVariant LevelOrderExam{"LevelOrderExam", 154, ExamList::levelSelection,
                                            ExamRule::inOrder, cmd::levelOrderExam};
inline constexpr ExamVariant DueCardsExam{"DueCardsExam", 450, ExamList::dueCards,
                                          ExamRule::inOrder, cmd::dueCardsExam};

// Every variant in the order the menus show them: the selections that the kinds
// without typing are offered over.
std::span<const ExamVariant* const> allExamVariants();
// Whether the variant's list holds cards to start on (the due cards are chosen
// from allCards when the examination starts).
bool variantHasCards(const CardStore& store, const ExamVariant& variant);

// The store's list; the due cards are the session's own, chosen from allCards.
CardList& examinedList(CardStore& store, ExamList list);
const CardList& examinedList(const CardStore& store, ExamList list);
// The list a card of the examined one must still stand in to be asked: the known
// cards for their own examination, the cards to learn for every other.
const CardList& askableCards(const CardStore& store, ExamList list);

// A random index below n: one draw of the port's 0 to 32767 where that reaches
// every index, two beyond it, so that every card of a long list can be drawn.
std::size_t randomBelow(Random& random, std::size_t n);

// A random card of the list that is not among the three picked last, remembered
// as the newest pick; nullptr and text 112 for three cards or fewer. A card that
// `holding` no longer holds (deleted, or moved across the known cards) is passed
// over, and none left means too few as well.
const Card* pickRandomCard(const CardList& list, const CardList& holding, RecentPicks& recent,
                           Random& random, Messages& messages);

// Gives every node its key from the card's level and a random share, and orders
// the queue by descending key, the later node first among equal keys.
void shuffleByLevel(CardQueue& queue, Random& random, std::int32_t maxLevel);

// How far back the card just answered goes in a queue of length L: n-1 other
// cards will stand before it.
int requeueDistance(const Card& card, int length);
// Puts the answered card, which stands in the first node, back into the queue;
// the queue's first node is then the next card. Text 103 and no move for a queue
// of ten or fewer.
void requeueCard(CardQueue& queue, Messages& messages);

// The systematic examination starts only on more than this many cards.
inline constexpr int systematicMinimum = 10;

}  // namespace glossik
