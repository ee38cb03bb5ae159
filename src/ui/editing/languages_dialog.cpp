// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/editing/languages_dialog.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>

#include "editing/preferences.h"
#include "ui/qt_editing_widgets.h"

namespace glossik {
namespace {

// Builds and runs the choice of the two voices, one for the questions and one for the answers of
// the open list. The constructor sorts the installed voices, looks up the choice stored under the
// list's settings key and fills two combo boxes through languageChoice, whose entries show a
// readable name and carry the value to be stored as their data. On OK, accept reads that data
// back, hands both strings to chooseListLanguages under the same key and then closes the dialog.
QComboBox* languageChoice(QWidget& parent, const Control& control, const QList<QLocale>& voices,
                          const std::string& chosen) {
    auto* box = new QComboBox(&parent);
    nameControl(*box, control);
    box->addItem(LanguagesDialog::tr("The desktop's language"), QString());
    for (const QLocale& l : voices)
        box->addItem(QStringLiteral("%1 (%2)").arg(l.nativeLanguageName().isEmpty()
                                                        ? QLocale::languageToString(l.language())
                                                        : l.nativeLanguageName(),
                                                    l.name()),
                     l.name());
    // Compared with the entries' data, not with the shown text, because the settings hold a plain
    // locale name such as de_DE. The result is -1 when no entry carries it.
    int at = box->findData(QString::fromStdString(chosen));
    // A voice removed since stays chosen, so that OK does not forget it unasked.
    if (at < 0) {
        box->addItem(QString::fromStdString(chosen), QString::fromStdString(chosen));
        at = box->count() - 1;
    }
    box->setCurrentIndex(at);
    return box;
}

}  // namespace

LanguagesDialog::LanguagesDialog(UiContext& ui) : QDialog(ui.mainWindow, titleBarFlags), ui_(ui) {
    setWindowTitle(tr("Languages"));
    const QString silence = speechUnavailable(ui.speech);
    // Without a speech object the list of voices stays empty; the boxes then offer the desktop's
    // language and, if there is one, the choice stored before.
    QList<QLocale> voices = ui.speech != nullptr ? ui.speech->languages() : QList<QLocale>();
    std::sort(voices.begin(), voices.end(),
              [](const QLocale& a, const QLocale& b) { return a.name() < b.name(); });
    // std::unique drops only equal neighbours, so the sort above must come first: three voices of
    // one locale then leave a single entry.
    voices.erase(std::unique(voices.begin(), voices.end()), voices.end());
    const auto& all = ui.state.settings.listLanguages;
    const auto found = all.find(listSettingsKey(ui.state));
    const ListLanguages now = found == all.end() ? ListLanguages{} : found->second;

    auto* layout = new QVBoxLayout(this);
    auto* intro = new QLabel(tr("The voices that speak this list's words:"), this);
    layout->addWidget(intro);
    auto* form = new QFormLayout;
    question_ = languageChoice(*this, languagesDialog::question, voices, now.question);
    answer_ = languageChoice(*this, languagesDialog::answer, voices, now.answer);
    form->addRow(tr("&Questions:"), question_);
    form->addRow(tr("&Answers:"), answer_);
    layout->addLayout(form);
    auto* note = new QLabel(silence, this);
    nameControl(*note, languagesDialog::note);
    note->setWordWrap(true);
    // The text serves as the flag too: an empty one means that there is nothing to explain, and
    // the label takes no room.
    note->setVisible(!silence.isEmpty());
    layout->addWidget(note);
    const OkCancelButtons buttons = okCancelButtons(*this);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(buttons.ok);
    row->addWidget(buttons.cancel);
    layout->addLayout(row);
    question_->setFocus();
}

void LanguagesDialog::accept() {
    // The key is worked out again from the state, so the choice reaches the entry the constructor
    // read as long as the same list is open.
    chooseListLanguages(ui_.state.settings, listSettingsKey(ui_.state),
                        {question_->currentData().toString().toStdString(),
                         answer_->currentData().toString().toStdString()});
    QDialog::accept();
}

void runLanguagesDialog(UiContext& ui) {
    LanguagesDialog dialog(ui);
    ui.modal.run(dialog);
}

}  // namespace glossik
