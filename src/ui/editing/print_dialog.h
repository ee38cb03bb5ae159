// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <map>
#include <memory>

#include "editing/printing.h"
#include "ui/qt_control.h"
#include "ui/qt_ui_context.h"

class QLineEdit;
class QRadioButton;

namespace glossik {

// Control numbers of the print choice.
namespace printChoice {
constexpr Control dialog{154, "printChoice"};
constexpr Control print{1, "print"};
constexpr Control cancel{2, "cancel"};
constexpr Control allCards{1031, "allCards"};
constexpr Control level{1032, "level"};
constexpr Control lesson{1033, "lesson"};
constexpr Control wrongCards{1034, "wrongCards"};
constexpr Control knownCards{1035, "knownCards"};
constexpr Control levelEdit{1012, "levelEdit"};
constexpr Control lessonEdit{1004, "lessonEdit"};
}  // namespace printChoice

// Dialog 154 "Choose a list...": which cards to print. Print closes it only once
// the cards are gathered into a queue.
class PrintChoiceDialog final : public QDialog {
    Q_OBJECT
public:
    PrintChoiceDialog(const CardStore& store, Messages& messages, const TextCodec& codec,
                      QWidget* parent = nullptr);
    std::unique_ptr<CardQueue> takeQueue() { return std::move(queue_); }

private:
    void print();

    const CardStore& store_;
    Messages& messages_;
    const TextCodec& codec_;
    QLineEdit* level_;
    QLineEdit* lesson_;
    std::map<PrintSelection, QRadioButton*> radios_;
    std::unique_ptr<CardQueue> queue_;
};

// The Print command: choice of cards, the system's print dialog, the pages.
void printCards(UiContext& ui);
// Print Preview: the same choice of cards, then the same pages on screen, from
// where they may be printed too.
void previewCards(UiContext& ui);

}  // namespace glossik
