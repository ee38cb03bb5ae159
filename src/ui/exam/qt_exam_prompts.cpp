// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/exam/qt_exam_prompts.h"

#include "ui/exam/answer_differs_dialog.h"
#include "ui/exam/known_word_dialog.h"

namespace glossik {

// Runs the examination's two questions as modal dialogs and turns their result codes into
// decisions. The maker captures its arguments by reference, so they must outlive the returned
// function and the prompts it makes; the window given later becomes the dialogs' parent.
MakeExamPrompts QtExamPrompts::maker(ModalRunner& modal, const TextCodec& codec,
                                     Messages& messages) {
    return [&modal, &codec, &messages](QWidget& parent) -> std::unique_ptr<ExamPrompts> {
        return std::make_unique<QtExamPrompts>(modal, codec, messages, &parent);
    };
}

AnswerDecision QtExamPrompts::askAnswerRight(const Card& card, std::string_view typedAnswer) {
    AnswerDiffersDialog dialog(card, typedAnswer, codec_, messages_, parent_);
    // Any result other than 1 counts as wrong.
    const Verdict verdict = modal_.run(dialog) == 1 ? Verdict::right : Verdict::wrong;
    return {verdict, dialog.newAnswer()};
}

KnownWordChoice QtExamPrompts::askKnownWord(const Card&) {
    KnownWordDialog dialog(parent_);
    return modal_.run(dialog) == 1 ? KnownWordChoice::keepIt : KnownWordChoice::knownCards;
}

}  // namespace glossik
