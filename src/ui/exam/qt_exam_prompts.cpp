#include "ui/exam/qt_exam_prompts.h"

#include "ui/exam/answer_differs_dialog.h"
#include "ui/exam/known_word_dialog.h"

namespace glossik {

int QtExamPrompts::askAnswerRight(Card& card, std::string_view typedAnswer) {
    AnswerDiffersDialog dialog(card, typedAnswer, codec_, messages_, parent_);
    return modal_.run(dialog) == 1 ? 1 : 2;
}

int QtExamPrompts::askKnownWord(const Card&) {
    KnownWordDialog dialog;
    return modal_.run(dialog);
}

}  // namespace glossik
