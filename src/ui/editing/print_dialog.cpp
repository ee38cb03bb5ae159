// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/editing/print_dialog.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <climits>
#include <utility>

#include "ui/editing/qt_print_surface.h"
#include "ui/qt_dialog_units.h"
#include "ui/qt_editing_widgets.h"
#include "base/texts.h"

namespace glossik {
namespace {

// At 300 dpi the three columns of the layout span a page.
constexpr int printResolution = 300;

template <class T>
T* placed(T* widget, int x, int y, int width, int height) {
    placeInDialogUnits(*widget, x, y, width, height);
    return widget;
}
template <class T>
T* placed(T* widget, const Control& control, int x, int y, int width, int height) {
    nameControl(*widget, control);
    return placed(widget, x, y, width, height);
}

}  // namespace

PrintChoiceDialog::PrintChoiceDialog(const CardStore& store, Messages& messages,
                                     const TextCodec& codec, QWidget* parent)
    : QDialog(parent), store_(store), messages_(messages), codec_(codec) {
    using namespace printChoice;
    nameControl(*this, dialog);
    setWindowTitle(tr("Choose a list..."));
    setFixedSize(dialogUnitsToPixels(*this, 270, 149));

    auto* print =
        placed(new QPushButton(tr("&Print"), this), printChoice::print, 213, 7, 50, 14);
    auto* cancel = placed(new QPushButton(tr("&Cancel"), this), printChoice::cancel, 213,
                          26, 50, 14);
    print->setDefault(true);
    placed(new QLabel(tr("Please choose the list to print"), this), 17, 18, 169, 17);
    radios_[PrintSelection::allCards] =
        placed(new QRadioButton(tr("Print &all cards"), this), allCards, 20, 47, 58, 10);
    radios_[PrintSelection::level] = placed(
        new QRadioButton(tr("Print cards on &level"), this), level, 20, 67, 76, 10);
    radios_[PrintSelection::lesson] = placed(
        new QRadioButton(tr("Prin cards of l&esson"), this), lesson, 20, 85, 77, 10);
    radios_[PrintSelection::wrongCards] = placed(
        new QRadioButton(
            tr("Print all cards you entered &wrong during this examination"), this),
        wrongCards, 20, 101, 243, 10);  // to the right margin: the text needs it
    radios_[PrintSelection::knownCards] =
        placed(new QRadioButton(tr("Print all &known cards"), this), knownCards, 20, 119,
               81, 10);
    level_ = placed(new QLineEdit(QStringLiteral("0"), this), levelEdit, 104, 67, 40, 14);
    lesson_ = placed(new QLineEdit(this), lessonEdit, 104, 85, 40, 14);
    // The edits stand beside their radio buttons, which name them.
    level_->setAccessibleName(plainText(radios_[PrintSelection::level]->text()));
    lesson_->setAccessibleName(plainText(radios_[PrintSelection::lesson]->text()));
    lesson_->setValidator(new ByteLimitValidator(codec_, printLessonLimit, lesson_));
    cutPastesToFit(*lesson_, messages_);
    // All cards unless the user says otherwise; typing a level or a lesson says so.
    radios_[PrintSelection::allCards]->setChecked(true);
    for (auto [edit, selection] :
         {std::pair{level_, PrintSelection::level}, std::pair{lesson_, PrintSelection::lesson}})
        connect(edit, &QLineEdit::textEdited, this,
                [radio = radios_[selection]] { radio->setChecked(true); });

    connect(print, &QPushButton::clicked, this, &PrintChoiceDialog::print);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void PrintChoiceDialog::print() {
    PrintChoice choice;
    for (const auto& [selection, radio] : radios_)
        if (radio->isChecked()) choice.selection = selection;
    choice.levelText = level_->text().toStdString();
    // The validator lets only characters the list can hold into the lesson edit.
    choice.lesson = codec_.fromUnicode(lesson_->text()).value_or(lesson_->text().toStdString());
    PrintChoiceResult result = choosePrintCards(store_, choice, messages_);
    if (result.queue != nullptr) {
        queue_ = std::move(result.queue);
        accept();
        return;
    }
    QLineEdit* field = result.failedField == PrintField::level    ? level_
                       : result.failedField == PrintField::lesson ? lesson_
                                                                  : nullptr;
    if (field != nullptr) {
        field->setFocus(Qt::OtherFocusReason);
        field->selectAll();
    }
}

namespace {

// The cards the print choice gathered; nullptr when it was cancelled.
std::unique_ptr<CardQueue> chooseCards(UiContext& ui) {
    PrintChoiceDialog choice(ui.state.store, ui.messages, ui.codec, ui.mainWindow);
    if (ui.modal.run(choice) != QDialog::Accepted) return nullptr;
    return choice.takeQueue();
}

// Many pages take a while: a progress window with Cancel shows after a moment, and
// the windows are redrawn meanwhile. It is modal to the whole program, so nothing
// can close the list whose cards are being printed.
class QtPrintProgress final : public PrintProgress {
public:
    explicit QtPrintProgress(QWidget* parent)
        : dialog_(QCoreApplication::translate("glossik::PrintChoiceDialog", "Printing..."),
                  QCoreApplication::translate("glossik::PrintChoiceDialog", "Cancel"), 0, 1,
                  parent) {
        dialog_.setWindowModality(Qt::ApplicationModal);
        dialog_.setMinimumDuration(300);
        dialog_.setAutoClose(false);
        dialog_.setAutoReset(false);
    }
    bool printed(std::size_t cards, std::size_t total) override {
        dialog_.setMaximum(static_cast<int>(std::min<std::size_t>(total, INT_MAX)));
        dialog_.setValue(static_cast<int>(std::min(cards, total)));  // processes events too
        return !dialog_.wasCanceled();
    }

private:
    QProgressDialog dialog_;
};

// The pages of the cards, for a printer and for the preview alike.
void printPages(QPrinter& printer, const CardQueue& queue, UiContext& ui) {
    printer.setResolution(printResolution);  // a chosen printer may have brought its own
    QtPrintSurface surface(printer, ui.codec);
    QtPrintProgress progress(ui.mainWindow);
    printQueue(surface, queue.first(), ui.state.currentFileName, ui.messages, &progress,
               queue.length());
}

}  // namespace

void printCards(UiContext& ui) {
    const std::unique_ptr<CardQueue> queue = chooseCards(ui);
    if (queue == nullptr) return;

    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, ui.mainWindow);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    // Without a printer, printing to a file is the only way to print.
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    if (ui.modal.run(dialog) != QDialog::Accepted) return;
    if (!printer.isValid()) {
        errorBox(ui.messages, printerFailedText);
        return;
    }
    printPages(printer, *queue, ui);
}

void previewCards(UiContext& ui) {
    const std::unique_ptr<CardQueue> queue = chooseCards(ui);
    if (queue == nullptr) return;

    QPrinter printer(QPrinter::HighResolution);
    QPrintPreviewDialog preview(&printer, ui.mainWindow);
    // The pages are asked for again whenever the page set-up changes, and once more
    // to print from the preview.
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                     [&queue, &ui](QPrinter* target) { printPages(*target, *queue, ui); });
    ui.modal.run(preview);
}

}  // namespace glossik
