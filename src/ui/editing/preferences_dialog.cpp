// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/editing/preferences_dialog.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QVBoxLayout>

#include "ui/qt_dialog_units.h"

namespace glossik {
namespace {

// A radio button whose text wraps onto several lines within its width.
class WrappingRadioButton final : public QRadioButton {
public:
    using QRadioButton::QRadioButton;

    // Gives the small size as the preferred one too, so that the long text does not widen the
    // whole dialog.
    QSize sizeHint() const override { return minimumSizeHint(); }
    QSize minimumSizeHint() const override {
        // The base class is named outright: a plain sizeHint() would come back to this class and
        // from there to this method without end.
        const QSize base = QRadioButton::sizeHint();
        // Asks for a modest width and for two lines of text plus 4 pixels. A base height of 20 and
        // a line spacing of 16 give 80 by 36.
        return {base.height() * 4, fontMetrics().lineSpacing() * 2 + 4};
    }

protected:
    // The style would draw the text on a single line. It therefore gets an option without text and
    // draws only the indicator, and the text is painted here with word wrap in the space beside
    // it.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        option.text.clear();
        style()->drawControl(QStyle::CE_RadioButton, &option, &painter, this);
        const QRect indicator =
            style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, this);
        // right() is the last pixel inside the indicator, hence the 1 at the end. An indicator 13
        // wide at the left edge ends at 12; with a spacing of 4 the text starts at 17.
        const int left = indicator.right() +
                         style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, &option, this) +
                         1;
        painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled,
                                       QPalette::WindowText));
        // The mnemonic is underlined where the style shows them, as in any radio button.
        const int mnemonic = style()->styleHint(QStyle::SH_UnderlineShortcut, &option, this)
                                 ? Qt::TextShowMnemonic
                                 : Qt::TextHideMnemonic;
        painter.drawText(QRect(left, 0, width() - left, height()),
                         Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap | mnemonic, text());
    }
    // The whole widget takes the click, so that every line of the wrapped text works like the
    // indicator.
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

// Gives back the same pointer with its own type, so that a widget can be made, named and stored in
// one expression.
template <class T>
T* named(T* widget, const Control& control) {
    nameControl(*widget, control);
    return widget;
}

}  // namespace

// The dialog keeps references to the settings and the messages, so both must outlive it.
PreferencesDialog::PreferencesDialog(Settings& settings, Messages& messages, QWidget* parent)
    : QDialog(parent), settings_(settings), messages_(messages) {
    nameControl(*this, prefs::dialog);
    setWindowTitle(tr("Preferences"));

    auto* ok = named(new QPushButton(tr("&OK"), this), prefs::ok);
    auto* cancel = named(new QPushButton(tr("&Cancel"), this), prefs::cancel);
    auto* defaults = named(new QPushButton(tr("&Default Values"), this), prefs::defaultValues);
    ok->setDefault(true);
    ok->setAutoDefault(true);
    maxLevel_ = named(new QLineEdit(this), prefs::maxLevel);
    showInfo_ = named(new QCheckBox(tr("&Show additional information during an examination"), this),
                      prefs::showInfo);
    typoRetry_ = named(new QCheckBox(tr("Treat one wrong letter as a &typo"), this),
                          prefs::typoRetry);
    characterRow_ = named(
        new QCheckBox(tr("Show the &row of special characters under answer fields"), this),
        prefs::characterRow);
    speakAloud_ = named(
        new QCheckBox(tr("S&peak the question when it appears and the right answer after judging"),
                      this),
        prefs::speakAloud);
    examOnOpen_ = named(new QCheckBox(tr("Start an e&xamination when a list opens"), this),
                        prefs::examOnOpen);
    auto* prompt = new QLabel(
        tr("MAX&LEVEL: You have to enter your word so often correctly as you choose here:"), this);
    prompt->setWordWrap(true);
    prompt->setBuddy(maxLevel_);

    auto* group = new QGroupBox(this);
    // The three mode buttons have the group box as their parent; radio buttons under one parent
    // switch each other off, so choosing one clears the other two.
    exactOrder_ = named(
        new QRadioButton(tr("&Meanings (answers) have to be entered int the right order."), group),
        prefs::exactOrder);
    allMeanings_ =
        named(new WrappingRadioButton(tr("The meanings do &not need to be entered in the right "
                                         "order, but you have to enter all words."),
                                      group),
              prefs::allMeanings);
    anyMeaning_ =
        named(new QRadioButton(tr("&You do not need to enter all meanings of a word"), group),
              prefs::anyMeaning);
    auto* radios = new QVBoxLayout(group);
    radios->addWidget(exactOrder_);
    radios->addWidget(allMeanings_);
    radios->addWidget(anyMeaning_);

    auto* left = new QVBoxLayout;
    left->addWidget(prompt);
    left->addWidget(maxLevel_);
    left->addWidget(showInfo_);
    left->addStretch();
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    buttons->addWidget(defaults);
    buttons->addStretch();
    auto* top = new QHBoxLayout;
    top->addLayout(left, 1);
    top->addLayout(buttons);
    auto* all = new QVBoxLayout(this);
    all->addLayout(top);
    all->addWidget(group);
    for (QCheckBox* box : {typoRetry_, characterRow_, speakAloud_, examOnOpen_})
        all->addWidget(box);

    // Only the ends of the mode group are named here: the chain enters at exactOrder_ and leaves
    // from anyMeaning_.
    setTabOrder(ok, cancel);
    setTabOrder(cancel, defaults);
    setTabOrder(defaults, maxLevel_);
    setTabOrder(maxLevel_, showInfo_);
    setTabOrder(showInfo_, exactOrder_);
    setTabOrder(anyMeaning_, typoRetry_);
    setTabOrder(typoRetry_, characterRow_);
    setTabOrder(characterRow_, speakAloud_);
    setTabOrder(speakAloud_, examOnOpen_);
    resize(dialogUnitsToPixels(*this, 302, 200));

    connect(ok, &QPushButton::clicked, this, &PreferencesDialog::ok);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(defaults, &QPushButton::clicked, this, &PreferencesDialog::defaultValues);

    // Once, at opening: later activations keep what the user has typed.
    showControls(refreshPreferenceControls(settings_));
    // The one field to type in, ready to be typed over.
    maxLevel_->selectAll();
    maxLevel_->setFocus(Qt::OtherFocusReason);
}

bool PreferencesDialog::focusNextPrevChild(bool next) {
    // Tab already passes over the group as one stop; it enters at the chosen mode.
    const bool moved = QDialog::focusNextPrevChild(next);
    // Acts only if the move landed on another button of the group, which the shared parent tells.
    // If Tab reaches exactOrder_ while anyMeaning_ is chosen, the focus goes on to anyMeaning_;
    // outside the group it stays where it landed.
    for (QRadioButton* mode : {exactOrder_, allMeanings_, anyMeaning_}) {
        if (mode->isChecked() && focusWidget() != mode &&
            focusWidget()->parentWidget() == mode->parentWidget())
            mode->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    }
    return moved;
}

void PreferencesDialog::showControls(const PreferenceControls& controls) {
    maxLevel_->setText(QString::fromStdString(controls.maxLevelText));
    showInfo_->setChecked(controls.showInfoChecked);
    // The order of these three calls does not matter. Qt ignores switching off the chosen button
    // of such a group, and switching on the new one clears the old one.
    exactOrder_->setChecked(controls.answerMode == AnswerMode::exactOrder);
    allMeanings_->setChecked(controls.answerMode == AnswerMode::allMeanings);
    anyMeaning_->setChecked(controls.answerMode == AnswerMode::anyMeaning);
    typoRetry_->setChecked(controls.typoRetryChecked);
    characterRow_->setChecked(controls.characterRowChecked);
    speakAloud_->setChecked(controls.speakAloudChecked);
    examOnOpen_->setChecked(controls.examOnOpenChecked);
}

// The counterpart of showControls; a new setting needs a line in both and in defaultValues. The
// level is passed on as typed, without a check here.
PreferenceControls PreferencesDialog::shown() const {
    PreferenceControls controls;
    controls.maxLevelText = maxLevel_->text().toStdString();
    controls.showInfoChecked = showInfo_->isChecked();
    // The group lets at most one of these be true. If none were chosen, answerMode would keep the
    // value PreferenceControls starts with.
    if (exactOrder_->isChecked()) controls.answerMode = AnswerMode::exactOrder;
    if (allMeanings_->isChecked()) controls.answerMode = AnswerMode::allMeanings;
    if (anyMeaning_->isChecked()) controls.answerMode = AnswerMode::anyMeaning;
    controls.typoRetryChecked = typoRetry_->isChecked();
    controls.characterRowChecked = characterRow_->isChecked();
    controls.speakAloudChecked = speakAloud_->isChecked();
    controls.examOnOpenChecked = examOnOpen_->isChecked();
    return controls;
}

// The defaults go into the controls as if the user had set them, and they are passed on for
// applying only when ok() reads the controls back.
void PreferencesDialog::defaultValues() {
    const PreferenceControls defaults = defaultPreferenceValues(settings_);
    maxLevel_->setText(QString::fromStdString(defaults.maxLevelText));
    showInfo_->setChecked(defaults.showInfoChecked);
    // The mode is chosen here directly and not read from defaults, so another default mode has to
    // be set in this line as well.
    allMeanings_->setChecked(true);
    typoRetry_->setChecked(defaults.typoRetryChecked);
    characterRow_->setChecked(defaults.characterRowChecked);
    speakAloud_->setChecked(defaults.speakAloudChecked);
    examOnOpen_->setChecked(defaults.examOnOpenChecked);
}

// The dialog closes only if the values were taken. Otherwise it stays open with everything as
// typed and the level marked, ready to be typed over.
void PreferencesDialog::ok() {
    if (applyPreferenceControls(settings_, shown(), messages_)) {
        accept();
        return;
    }
    maxLevel_->setFocus(Qt::OtherFocusReason);
    maxLevel_->selectAll();
}

void runPreferencesDialog(UiContext& ui) {
    PreferencesDialog dialog(ui.state.settings, ui.messages, ui.mainWindow);
    // The dialog lives on the stack, so run must not return before it is closed. Its result is not
    // needed, because ok() has already applied the values.
    ui.modal.run(dialog);
}

}  // namespace glossik
