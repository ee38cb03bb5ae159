#pragma once

#include <QDialog>
#include <map>
#include <memory>

#include "editing/printing.h"
#include "ui/qt_ui_context.h"

class QLineEdit;
class QRadioButton;

namespace glossik {

// Control numbers of the print choice.
namespace printChoice {
constexpr int dialog = 154;
constexpr int print = 1;
constexpr int cancel = 2;
constexpr int allCards = 1031;
constexpr int level = 1032;
constexpr int lesson = 1033;
constexpr int wrongCards = 1034;
constexpr int knownCards = 1035;
constexpr int levelEdit = 1012;
constexpr int lessonEdit = 1004;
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
