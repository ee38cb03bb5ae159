// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/shell/main_window.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QUrl>
#include <QKeySequence>
#include <QLocale>
#include <QMenu>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <iterator>
#include <stdexcept>
#include <tuple>
#include <utility>

#include "base/texts.h"
#include "session/command_table.h"
#include "ui/editing/modify_card_dialog.h"
#include "ui/editing/new_card_dialog.h"
#include "ui/editing/overview_dialog.h"
#include "ui/editing/overview_dialog.h"
#include "ui/exam/exam_dialog.h"
#include "ui/qt_dialog_units.h"
#include "ui/qt_editing_widgets.h"
#include "ui/qt_pictures.h"
#include "ui/qt_texts.h"
#include "ui/qt_window_place.h"
#include "ui/shell/picture_button.h"

namespace glossik {

namespace {

// Fonts wider than the one the layout was drawn for would clip a caption. Such a
// caption first sets its letters closer, by at most a 24th of the font's height
// each, which keeps it as large as its neighbours; one that still does not fit
// takes a smaller font instead of a larger control. A caption that fits keeps
// following the desktop's font.
void fitCaption(QWidget& control, const QString& text, int padding) {
    const QString shown = plainText(text);
    const int room = control.width() - padding;
    const auto fits = [&](const QFont& f) {
        return QFontMetrics(f).horizontalAdvance(shown) <= room;
    };
    QFont f = control.font();
    const int over = QFontMetrics(f).horizontalAdvance(shown) - room;
    if (over <= 0) return;
    // In quarter pixels, the finest step glyphs are placed at.
    const auto letters = static_cast<qreal>(std::max<qsizetype>(shown.size(), 1));
    const qreal closer = std::ceil(over * 4.0 / letters) / 4.0;
    if (closer <= QFontInfo(f).pixelSize() / 24.0) {
        f.setLetterSpacing(QFont::AbsoluteSpacing, -closer);
        if (fits(f)) {
            control.setFont(f);
            return;
        }
        f.setLetterSpacing(QFont::AbsoluteSpacing, 0);
    }
    while (f.pointSizeF() > 6.0 && !fits(f)) f.setPointSizeF(f.pointSizeF() - 0.5);
    if (f != control.font()) control.setFont(f);
}

// The desktop's keys for the command; Save As and Quit, which some desktops leave
// without one, take the keys most desktops use.
QList<QKeySequence> standardKey(Shortcut shortcut) {
    const auto desktop = [](QKeySequence::StandardKey key, QKeySequence common = {}) {
        QList<QKeySequence> keys = QKeySequence::keyBindings(key);
        if (keys.isEmpty() && !common.isEmpty()) keys.append(common);
        return keys;
    };
    switch (shortcut) {
        case Shortcut::none: return {};
        case Shortcut::newDocument: return desktop(QKeySequence::New);
        case Shortcut::open: return desktop(QKeySequence::Open);
        case Shortcut::close: return desktop(QKeySequence::Close);
        case Shortcut::save: return desktop(QKeySequence::Save);
        case Shortcut::saveAs:
            return desktop(QKeySequence::SaveAs, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
        case Shortcut::print: return desktop(QKeySequence::Print);
        case Shortcut::quit: return desktop(QKeySequence::Quit, QKeySequence(Qt::CTRL | Qt::Key_Q));
        case Shortcut::preferences: return desktop(QKeySequence::Preferences);
        case Shortcut::help: return desktop(QKeySequence::HelpContents);
        case Shortcut::statistics: return {QKeySequence(Qt::CTRL | Qt::Key_T)};
        case Shortcut::undo: return desktop(QKeySequence::Undo, QKeySequence(Qt::CTRL | Qt::Key_Z));
        case Shortcut::redo:
            return desktop(QKeySequence::Redo, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
        case Shortcut::newCards: return {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_N)};
    }
    return {};
}

// A numbered text carries no mnemonic of its own: it takes its first letter.
QString menuText(const MenuRow& row) {
    QString text = row.text != nullptr ? QCoreApplication::translate("Menu", row.text)
                                       : translatedText(row.textNumber);
    if (!text.isEmpty() && QKeySequence::mnemonic(text).isEmpty()) text.prepend(QLatin1Char('&'));
    return text;
}

bool followsState(std::span<const int> numbers, int number) {
    return std::find(numbers.begin(), numbers.end(), number) != numbers.end();
}

// A row opens its window or runs the core's command; the Edit menu's run nothing.
bool runs(const MenuRow& row) {
    return row.opens != nullptr || ListCommands::runs(row.command);
}

// Where the picture buttons sit, in dialog units.
constexpr QRect listButtonPlace(7, 7, 135, 102);
constexpr QRect examButtonPlace(177, 33, 94, 69);

// As large as a button of that size allows, keeping the picture's proportions.
QSize pictureSize(const QSize& button) {
    return picture::size.scaled(button - QSize(8, 8), Qt::KeepAspectRatio);
}

void setPicture(QPushButton& button, const QIcon& icon) {
    button.setIcon(icon);
    button.setIconSize(pictureSize(button.size()));
}

// The window is a dialog to Qt only for its modal loop; to a screen reader it is the
// program's main window.
QAccessibleInterface* mainWindowAccessible(const QString& className, QObject* object) {
    if (className != QLatin1String(MainWindow::staticMetaObject.className()) ||
        !object->isWidgetType())
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
}

}  // namespace

const Control& mainWindowButton(int number) {
    const auto* found = std::find_if(std::begin(mainWindowButtons), std::end(mainWindowButtons),
                                     [number](const Control& c) { return c.number == number; });
    if (found == std::end(mainWindowButtons)) throw std::out_of_range("no main-window button");
    return *found;
}

MainWindow::MainWindow(AppState& state, Messages& messages, Tone& tone, Random& random,
                       MakeExamPrompts makePrompts, ModalRunner& modal, TextCodec& codec)
    : QDialog(nullptr, Qt::Window | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint),
      state_(state),
      codec_(codec),
      files_(modal, this),
      info_(modal, this),
      ui_{state, messages, tone, random, *this, std::move(makePrompts), modal, codec_, this},
      commands_(state, {messages, *this, files_, info_, *this, tone}) {
    static const bool accessibleAsWindow = [] {
        QAccessible::installFactory(mainWindowAccessible);
        return true;
    }();
    static_cast<void>(accessibleAsWindow);
    setWindowTitle(QStringLiteral("Glossik"));
    setSizeGripEnabled(true);
    // A list file dropped here opens as Open List opens it.
    setAcceptDrops(true);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* bar = new QMenuBar(this);
    layout->setMenuBar(bar);
    auto* client = new QWidget(this);
    // Enlarged, the window keeps its designed layout in its middle.
    layout->addWidget(client, 1, Qt::AlignCenter);
    client->setMinimumSize(dialogUnitsToPixels(*this, 313, 174));
    loadPictures();
    note_ = noteLine(*this);
    note_->setContentsMargins(dialogUnitsToPixels(*this, 7, 0).width(), 0,
                              dialogUnitsToPixels(*this, 7, 0).width(),
                              dialogUnitsToPixels(*this, 0, 3).height());
    layout->addWidget(note_);

    // Buttons start grayed as the command state sees them; the list and examination
    // buttons never gray.
    QPushButton* list = addButton(*client, button::listButton, QString(), listButtonPlace);
    addButton(*client, button::systematicExam, tr("S&ystematic Examination"), {143, 18, 81, 14});
    addButton(*client, button::orderExam, tr("Examintation in &Order"), {230, 18, 81, 14});
    QPushButton* exam = addButton(*client, button::examButton, QString(), examButtonPlace);
    setPicture(*exam, questionMarks_);
    addButton(*client, button::randomExam, tr("Ex. in &Random Order"), {143, 103, 81, 14});
    addButton(*client, button::wrongWordsExam, tr("Examine &Wong Words"), {230, 103, 81, 14});
    list->setToolTip(tr("Open a list"));
    exam->setToolTip(tr("Start the best examination"));
    for (QPushButton* picture : {list, exam}) picture->setAccessibleName(picture->toolTip());

    // The counters in a grid inside the group box: each counter is wide enough for
    // every digit of ten million cards, and its label stands beside it, never over it.
    auto* group = new QGroupBox(client);
    auto* grid = new QGridLayout(group);
    const QSize margin = dialogUnitsToPixels(*this, 3, 3);
    grid->setContentsMargins(margin.width(), margin.height(), margin.width(), margin.height());
    grid->setVerticalSpacing(0);
    grid->setColumnStretch(1, 1);
    const int counterWidth = QFontMetrics(font()).horizontalAdvance(QStringLiteral("10000000"));
    int row = 0;
    for (auto [counter, control, text] :
         {std::tuple{&cardCount_, counterLabel::cards, tr("Number of cards")},
          std::tuple{&knownCount_, counterLabel::knownCards, tr("Known cards")}}) {
        *counter = new QLabel(QStringLiteral("0"), group);
        nameControl(**counter, control);
        (*counter)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        (*counter)->setMinimumWidth(counterWidth);
        grid->addWidget(*counter, row, 0);
        grid->addWidget(new QLabel(text, group), row++, 1);
    }
    placeInDialogUnits(*group, 7, 107, 95, 38);
    group->resize(std::max(group->width(), group->sizeHint().width()),
                  std::max(group->height(), group->sizeHint().height()));

    addButton(*client, button::newCard, tr("&New Card"), {7, 153, 100, 14});
    addButton(*client, button::modifyCard, tr("&Look for / Change Card"), {107, 153, 100, 14});
    addButton(*client, button::exchange, tr(" Question <-> &Answer"), {207, 153, 100, 14});
    for (const MenuRow& item : menuRows()) {
        if (item.button == 0) continue;
        QPushButton* b = buttons_.at(item.button);
        b->setEnabled(!followsState(stateButtons(), item.button));
        connect(b, &QPushButton::clicked, this, [this, &item] { run(item); });
    }
    addMenus(*bar);

    state_.commands.attach(this);
    codec_.setEncoding(TextCodec::Encoding::utf8);
    applyStartState(state_.commands);
    refreshMainWindow();
    adjustSize();
    // Answers, edits and the dialogs change the list without a command of this
    // window; the store tells.
    state_.store.observe(this);
}

MainWindow::~MainWindow() {
    // The dialogs this window owns hold its UiContext: they go first, while it is whole.
    for (QDialog* dialog : findChildren<QDialog*>(QString(), Qt::FindDirectChildrenOnly))
        std::unique_ptr<QDialog> owned(dialog);
    state_.commands.attach(nullptr);
    state_.store.unobserve(this);
}

void MainWindow::addMenus(QMenuBar& bar) {
    for (const MenuTitle& title : menuTitles()) {
        QMenu* menu = bar.addMenu(QCoreApplication::translate("Menu", title.title));
        // A menu that shows commands but runs none (Edit) is grayed.
        bool runsAnything = false;
        for (const MenuRow& row : menuRows()) {
            if (row.menu != title.menu) continue;
            const QString text = menuText(row);
            if (text.isEmpty()) continue;
            if (row.separatorBefore) menu->addSeparator();
            if (row.recentLists) {
                recent_ = menu->addMenu(text);
                recent_->menuAction()->setObjectName(QString::number(row.command));
                recent_->setToolTipsVisible(true);
                connect(recent_, &QMenu::aboutToShow, this, &MainWindow::showRecentLists);
                showRecentLists();
                runsAnything = true;
                continue;
            }
            QAction* action = menu->addAction(text);
            action->setObjectName(QString::number(row.command));
            action->setShortcuts(standardKey(row.shortcut));
            // Help, Save, Save As and Quit answer in every window of the program, as
            // they do on the desktop; the others belong to the main window.
            if (row.shortcut == Shortcut::help || row.shortcut == Shortcut::save ||
                row.shortcut == Shortcut::saveAs || row.shortcut == Shortcut::quit)
                action->setShortcutContext(Qt::ApplicationShortcut);
            // As the command state sees it now; it follows the state from here on. An
            // item that runs nothing stays grayed.
            action->setEnabled(runs(row) && (!followsState(stateCommands(), row.command) ||
                                             state_.commands.command(row.command)));
            connect(action, &QAction::triggered, this, [this, &row] { run(row); });
            actions_[row.command] = action;
            runsAnything = runsAnything || runs(row);
        }
        if (!runsAnything) menu->setEnabled(false);
    }
}

QPushButton* MainWindow::addButton(QWidget& client, int number, const QString& text,
                                   const QRect& place) {
    QPushButton* b = text.isEmpty() ? new PictureButton(&client) : new QPushButton(text, &client);
    nameControl(*b, mainWindowButton(number));
    // A caption set off by a blank is read without it.
    if (!text.isEmpty()) b->setAccessibleName(plainText(text).trimmed());
    b->setAutoDefault(false);
    placeInDialogUnits(*b, place.x(), place.y(), place.width(), place.height());
    fitCaption(*b, b->text(), 10);
    buttons_[number] = b;
    return b;
}

void MainWindow::loadPictures() {
    setWindowIcon(programIcon());
    fullBox_ = loadPicture(picture::fullBox);
    if (fullBox_.isNull()) errorBox(ui_.messages, pictureFailedText);
    emptyBox_ = loadPicture(picture::emptyBox);
    questionMarks_ = loadPicture(picture::questionMarks);
}

void MainWindow::refreshMainWindow() {
    const int n = state_.store.allCards.countCards();
    const int k = state_.store.knownCards.countCards();
    // In the user's digit grouping: 198.056 in German.
    cardCount_->setText(QLocale().toString(n));
    knownCount_->setText(QLocale().toString(k));
    // The list button saves an open list and opens one otherwise.
    const bool open = n > 0 || k > 0;
    QPushButton* list = buttons_.at(button::listButton);
    setPicture(*list, open ? fullBox_ : emptyBox_);
    list->setToolTip(open ? tr("Save the list") : tr("Open a list"));
    list->setAccessibleName(list->toolTip());
    listChanged();
    update();
}

void MainWindow::showRecentLists() {
    recent_->clear();
    const std::vector<ListCommands::RecentList> lists = commands_.recentLists();
    if (lists.empty()) recent_->addAction(tr("&No Recent Lists"))->setEnabled(false);
    int number = 0;
    for (const ListCommands::RecentList& list : lists) {
        const QString path = QFile::decodeName(
            QByteArray(list.path.data(), static_cast<qsizetype>(list.path.size())));
        // Each takes its digit as its key.
        QAction* item = recent_->addAction(
            QStringLiteral("&%1 %2").arg(QString::number(++number), QFileInfo(path).fileName()));
        item->setToolTip(path);
        item->setEnabled(list.exists);
        connect(item, &QAction::triggered, this,
                [this, file = list.path] { commands_.openRecentList(file); });
    }
}

void MainWindow::showUndoSteps() {
    const UndoHistory& history = state_.store.history;
    applyUndoState(state_.commands, history);
    const auto show = [this](int command, std::optional<ChangeKind> kind,
                             const char* (*textOf)(ChangeKind)) {
        const auto it = actions_.find(command);
        if (it == actions_.end()) return;
        for (const MenuRow& row : menuRows()) {
            if (row.command != command) continue;
            it->second->setText(QCoreApplication::translate("Menu", kind ? textOf(*kind) : row.text));
        }
    };
    show(cmd::undo, history.undoKind(), undoText);
    show(cmd::redo, history.redoKind(), redoText);
}

void MainWindow::listChanged() {
    showUndoSteps();
    const auto decoded = [](const std::string& s) {
        return QFile::decodeName(QByteArray(s.data(), static_cast<qsizetype>(s.size())));
    };
    const bool named = state_.currentFileName != "UNTITLED";
    setWindowFilePath(named ? decoded(state_.currentFileName) : QString());
    // An imported list shows the file it came from, though it is saved under another.
    QString name =
        QFileInfo(decoded(named ? state_.currentFileName : state_.importedFileName)).fileName();
    const bool cards =
        state_.store.allCards.countCards() > 0 || state_.store.knownCards.countCards() > 0;
    if (name.isEmpty() && (cards || state_.store.listModified())) name = tr("UNTITLED");
    setWindowTitle(name.isEmpty() ? QStringLiteral("Glossik")
                                  : name + QStringLiteral("[*] - Glossik"));
    setWindowModified(state_.store.listModified());
    // A change made in another window shows in the overview at once.
    if (auto* overview = findChild<OverviewDialog*>(QString(), Qt::FindDirectChildrenOnly))
        overview->refresh();
}

void MainWindow::showNote(const Text& text) {
    note_->setText(translatedText(text));
}

void MainWindow::run(const MenuRow& row) {
    note_->clear();
    if (row.opens != nullptr)
        row.opens(ui_);
    else
        commands_.dispatch(row.command);
}

void MainWindow::commandEnabled(int command, bool on) {
    if (auto it = actions_.find(command); it != actions_.end()) it->second->setEnabled(on);
}

void MainWindow::buttonEnabled(int number, bool on) {
    if (auto it = buttons_.find(number); it != buttons_.end()) {
        it->second->setEnabled(on);
        it->second->repaint();
    }
}

void MainWindow::startExam(const ExamVariant& variant) {
    openExam(ui_, variant);
}
void MainWindow::openNewCards() {
    openNewCardDialog(ui_);
}
void MainWindow::listLoaded() {
    codec_.setEncoding(TextCodec::detect(state_.store));
    followStore();
}

void MainWindow::listEmptied() {
    codec_.setEncoding(TextCodec::Encoding::utf8);
    followStore();
}

void MainWindow::cardsRestored() {
    if (auto* modify = findChild<ModifyCardDialog*>()) {
        modify->followUndo();
        ModifyCard::opened(state_.commands);
    }
    if (auto* overview = findChild<OverviewDialog*>()) overview->refresh();
}

// An open modify window must not go on showing a card of a list that is gone.
void MainWindow::followStore() {
    if (auto* modify = findChild<ModifyCardDialog*>()) modify->followStore();
}

bool MainWindow::closeEditingWindows() {
    QDialog* const windows[] = {
        findChild<NewCardDialog*>(QString(), Qt::FindDirectChildrenOnly),
        findChild<ModifyCardDialog*>(QString(), Qt::FindDirectChildrenOnly)};
    for (QDialog* editing : windows) {
        if (editing == nullptr || !editing->isVisible()) continue;
        editing->reject();
        if (editing->isVisible()) return false;
    }
    return true;
}

void MainWindow::quitProgram() {
    keepWindowPlace(*this, state_, "main");
    quitDone_ = true;
    done(QDialog::Accepted);
}

void MainWindow::reject() {
    if (!quitDone_) commands_.quit();
}

namespace {

// The one local file a drag carries, or nothing.
QString droppedFile(const QMimeData* data) {
    if (data == nullptr || !data->hasUrls() || data->urls().size() != 1) return {};
    const QUrl url = data->urls().constFirst();
    return url.isLocalFile() ? url.toLocalFile() : QString();
}

}  // namespace

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
    if (!droppedFile(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event) {
    const QString file = droppedFile(event->mimeData());
    if (file.isEmpty()) return;
    event->acceptProposedAction();
    const QByteArray path = QFile::encodeName(file);
    commands_.openList(std::string(path.constData(), static_cast<std::size_t>(path.size())));
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace glossik
