// SPDX-License-Identifier: GPL-3.0-or-later
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTextBrowser>
#include <algorithm>
#include <fstream>
#include <memory>

#include "base/texts.h"
#include "session/command_table.h"
#include "shell_fixture.h"
#include "ui/qt_editing_widgets.h"
#include "ui/qt_texts.h"
#include "ui/shell/document_info_dialog.h"
#include "ui/shell/help_window.h"

namespace glossik::testing {
namespace {

// Builds the main window under a chosen locale and compares the words on screen with the expected
// ones, in German, in English and with no translator at all. A TranslatedShell puts the
// translators in first and then makes the window with its fakes and a scripted modal runner. A
// test queues one step for each dialog it awaits, triggers a menu action, and the steps then check
// and answer the dialogs in turn. Translators and the default locale act on the whole application,
// so shells live in inner scopes and a changed default is put back at the end.
QString withoutMnemonics(QString text) {
    // The parameter is a copy, so the caller's text keeps its mnemonic; "&Datei" is compared as
    // "Datei".
    return text.remove(QLatin1Char('&'));
}

// Looks through the labels at any depth below the window, hidden ones too. Empty labels are
// dropped, and markup is stripped before the comparison.
QStringList labelTexts(const QWidget& window) {
    QStringList texts;
    for (const QLabel* label : window.findChildren<QLabel*>())
        if (!label->text().isEmpty()) texts << plainText(label->text());  // as shown
    // The order of child objects is a matter of layout code, so the texts are compared sorted. An
    // expected list must therefore be written in sorted order as well.
    texts.sort();
    return texts;
}

// What one language shows at the first steps of a run: the menu bar, the open
// dialog, a numbered box with its count, and the document information.
struct Language {
    QLocale locale;
    // What loaded() must report. It is true in the English row too, since the mended English is
    // itself a translation.
    bool translated;
    // The top-level menus from left to right, without mnemonics. The same names are looked up in
    // the help text at the end of the pass.
    QStringList menus;
    QString levelOrderItem;  // the menu item that is German in English too
    QString openTitle, openButton;
    QString boxCaption, boxText, okButton;
    QString infoTitle;
    // In sorted order, as labelTexts() gives them, not in the order of the dialog.
    QStringList infoLabels;
    QString helpHeading;
};

// The whole window is made after the translators are in, as the program does.
class TranslatedShell {
public:
    // The initialiser list puts the translators in; the window follows in the body, when the
    // members handed to it exist.
    explicit TranslatedShell(const QLocale& locale) : translations(locale) {
        window = std::make_unique<MainWindow>(state, messages, tone, random, promptsOf(prompts),
                                              modal, codec);
        window->show();
    }
    // Declared first, so it is built before the other members and destroyed after them: the window
    // never outlives its translators.
    Translations translations;
    AppState state;
    ScriptedModalRunner modal;
    // Initialised from modal, which must therefore stay declared above it.
    QtMessages messages{modal};
    FakeTone tone;
    FakeRandom random;
    NoExamPrompts prompts;
    TextCodec codec;
    // Declared last, so it is destroyed first, while the state, the fakes and the codec it was
    // made with are still alive.
    std::unique_ptr<MainWindow> window;
};

TEST(Translation, TheMainWindowItsDialogsAndBoxesSpeakTheLocalesLanguage) {
    const Language languages[] = {
        {QLocale(QLocale::German, QLocale::Germany),
         true,
         {QStringLiteral("Datei"), QStringLiteral("Bearbeiten"), QStringLiteral("Abfrage"),
          QStringLiteral("Karten"), QStringLiteral("Spezielle Abfragen"), QStringLiteral("Hilfe")},
         QStringLiteral("Stufe in Reihenfolge..."),
         QStringLiteral("Liste öffnen:"),
         QStringLiteral("Öffnen"),
         QStringLiteral("Ein Fehler ist aufgetreten"),
         QStringLiteral("Einige Kartenzeilen dieser Datei waren beschädigt: Ihre Stufe oder "
                        "Kartennummer war keine Zahl. Diese Karten haben Stufe 0 und eine neue "
                        "Kartennummer erhalten. Beschädigte Zeilen: 1"),
         QStringLiteral("OK"),
         QStringLiteral("Dokumentinformation"),
         {QStringLiteral("Anzahl Karten"), QStringLiteral("Bekannte Karten"),
          QStringLiteral("Dateiname"), QStringLiteral("Version")},
         QStringLiteral("Bedienung")},
        // A language without a translation of its own reads the mended English.
        {QLocale::c(),
         true,
         {QStringLiteral("File"), QStringLiteral("Edit"), QStringLiteral("Examination"),
          QStringLiteral("Cards"), QStringLiteral("Special Examination"), QStringLiteral("Help")},
         QStringLiteral("Level in Order..."),
         QStringLiteral("Open a list:"),
         QStringLiteral("Open"),
         QStringLiteral("An error occurred"),
         QStringLiteral("Some card lines of this file were damaged: their level or card number "
                        "was not a number. These cards have level 0 and a new card number. "
                        "Damaged lines: 1"),
         QStringLiteral("OK"),
         QStringLiteral("Document - Information"),
         {QStringLiteral("Filename"), QStringLiteral("Known cards"),
          QStringLiteral("Number of cards"), QStringLiteral("Version")},
         QStringLiteral("Using it")},
    };
    for (const Language& l : languages) {
        SCOPED_TRACE(l.locale.name().toStdString());
        // Made anew in each pass and gone at its end, so one language's translators are out before
        // the next ones go in.
        TranslatedShell shell(l.locale);
        EXPECT_EQ(shell.translations.loaded(), l.translated);

        QStringList menus;
        // A menu bar holds one action for each top-level menu, in the order shown.
        for (const QAction* menu : shell.window->findChild<QMenuBar*>()->actions())
            menus << withoutMnemonics(menu->text());
        EXPECT_EQ(menus, l.menus);
        // Menu actions are found by object name, which is the command number written in decimal,
        // so the search does not depend on the language.
        const auto* levelOrder =
            shell.window->findChild<QAction*>(QString::number(cmd::levelOrderExam));
        EXPECT_EQ(withoutMnemonics(levelOrder->text()), l.levelOrderItem);

        std::string bytes = listFileBytes(2, 0);
        // Six bytes are replaced by six: tab, level, tab, number, CR, LF. The pattern must occur,
        // for replace() throws when find() gives npos. Only the first match changes, hence the
        // count of 1 in the box text.
        bytes.replace(bytes.find("\t0\t1\r\n"), 6, "\tx\t1\r\n");  // a level that is no number
        // The temporary stream is closed at the end of this statement, so the bytes are on disk
        // before the open dialog reads them. Binary mode keeps the CR LF pairs as they are.
        std::ofstream("words.glk", std::ios::binary) << bytes;
        const std::string path =
            QDir::current().absoluteFilePath(QStringLiteral("words.glk")).toStdString();
        // The three steps are queued before the action is triggered, in the order the dialogs
        // come: file dialog, error box, document information. A dialog of another kind makes the
        // reference cast throw.
        shell.modal.expect([&](QDialog& d) {
            auto& dialog = dynamic_cast<QFileDialog&>(d);
            EXPECT_EQ(dialog.windowTitle(), l.openTitle);
            // Qt's own texts come from Qt's translation of the same language.
            EXPECT_EQ(withoutMnemonics(dialog.labelText(QFileDialog::Accept)), l.openButton);
            dialog.selectFile(QString::fromStdString(path));
            // QFileDialog::accept() is protected, while QDialog's is public; the virtual call
            // still ends in the file dialog's own accept().
            static_cast<QDialog&>(dialog).accept();
            return dialog.result();
        });
        shell.modal.expect([&](QDialog& d) {
            auto& box = dynamic_cast<QMessageBox&>(d);
            EXPECT_EQ(box.windowTitle(), l.boxCaption);
            EXPECT_EQ(box.text(), l.boxText);
            EXPECT_EQ(withoutMnemonics(box.button(QMessageBox::Ok)->text()), l.okButton);
            box.button(QMessageBox::Ok)->click();
            return box.result();
        });
        shell.modal.expect([&](QDialog& d) {
            EXPECT_EQ(d.windowTitle(), l.infoTitle);
            EXPECT_EQ(labelTexts(d), l.infoLabels);
            return pressButton(d, documentInfoDialog::ok);
        });
        // The steps hold l and path by reference, so they have to run within this pass. A step
        // still queued afterwards means that its dialog did not appear.
        shell.window->findChild<QAction*>(QString::number(cmd::openList))->trigger();
        EXPECT_TRUE(shell.modal.steps.empty());

        openHelpWindow(shell.window.get());
        auto* help = shell.window->findChild<HelpWindow*>();
        ASSERT_NE(help, nullptr);
        const QString text = control<QTextBrowser>(*help, HelpWindow::helpText)->toPlainText();
        // Section 0 up to 0 is the first line of the help, its heading.
        EXPECT_EQ(text.section(QLatin1Char('\n'), 0, 0), l.helpHeading);
        // The menus the help names are the ones the window shows.
        for (const QString& menu : l.menus) EXPECT_TRUE(text.contains(menu)) << menu.toStdString();
    }
}

// In German the untitled list is proposed as the title bar names it, and the
// counters group their digits as German does.
TEST(Translation, GermanProposesItsUntitledNameAndGroupsTheCountersDigits) {
    // Keeps the default locale for the end of the test. The checks in between are EXPECTs, because
    // a failing ASSERT would return before the default is restored.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    {
        TranslatedShell shell(QLocale(QLocale::German, QLocale::Germany));
        for (int i = 0; i < 1234; ++i)
            shell.state.store.addNewCard(shell.state.store.allCards, "q", "a", "-", "-");
        // The cards went straight into the store, past the window, so the command states and the
        // counters are brought up to date by hand. 1234 has four digits, enough to show a group
        // separator.
        applyCardEnteredState(shell.state.commands, 1234);
        shell.window->refreshMainWindow();
        EXPECT_EQ(shell.window->findChild<QLabel*>(QString::fromLatin1(counterLabel::cards.name))
                      ->text(),
                  QStringLiteral("1.234"));
        // windowTitle() gives the raw title: "[*]" is Qt's placeholder for the modified mark.
        EXPECT_EQ(shell.window->windowTitle(), QStringLiteral("Unbenannt[*] - Glossik"));
        shell.modal.expect([](QDialog& d) {
            auto& dialog = dynamic_cast<QFileDialog&>(d);
            const QString proposed = dialog.selectedFiles().value(0);
            EXPECT_TRUE(proposed.endsWith(QStringLiteral("/Unbenannt.glk"))) << proposed.toStdString();
            // Rejected, so no file is written; only the proposed name matters.
            dialog.reject();
            return dialog.result();
        });
        shell.window->findChild<QAction*>(QString::number(cmd::saveListAs))->trigger();
        EXPECT_TRUE(shell.modal.steps.empty());
        shell.state.store.setListModified(false);
    }
    {
        // No translator is in during this block: the dots in 198.056 come from the default locale
        // alone.
        FileResult read;
        read.cardCount = 198056;
        DocumentInfoDialog info(read);
        EXPECT_EQ(control<QLineEdit>(info, documentInfoDialog::cardCount)->text(),
                  QStringLiteral("198.056"));
    }
    QLocale::setDefault(before);
}

TEST(Translation, CoreTextsKeepTheirValuesAndDetailsInEveryLanguage) {
    const Translations german(QLocale(QLocale::German));
    ASSERT_TRUE(german.loaded());
    EXPECT_EQ(translatedText(rangeWarning(0, 100)),
              QStringLiteral("Bitte geben Sie eine ganze Zahl zwischen 0 und 100 ein."));
    // The build's contact address goes into text 132 in German too.
    EXPECT_TRUE(
        translatedText(errorHandlingText).endsWith(QStringLiteral("(" GLOSSIK_CONTACT ")")));
    Text summary = tableText(importSummaryText);
    // The line takes its key from the table text, so the translation is found, and carries "12" as
    // its value. It shows below the summary, after a line break.
    summary.lines.push_back(Text(tableText(cardsReadText).key, {}, "12"));
    EXPECT_EQ(translatedText(summary),
              QStringLiteral("Die Datei wurde in eine neue Liste eingelesen. Speichern Sie sie, um "
                             "sie als Glossik-Liste zu behalten.\nGelesene Karten: 12"));
    EXPECT_EQ(translatedText(123).left(17), QStringLiteral("Sie verwenden ein"));
}

// Without a translator the code's own texts show, the German ones too: they are
// the keys every translation looks up, and English mends them only on screen.
TEST(Translation, TheCodesOwnTextsAreTheKeys) {
    // The first 17 characters are enough to tell the code's own wording from the translated one
    // above. No Translations object lives here, so the ones of earlier tests must be out again by
    // now.
    EXPECT_EQ(translatedText(123).left(17), QStringLiteral("Du benutzt ein al"));
    EXPECT_EQ(translatedText(163), QStringLiteral("An error occured"));
}

TEST(Translation, EnglishShowsTheCodesTextsMended) {
    struct Mend {
        const char* context;
        // Context and key must both match to the letter, with the leading space of " Question" and
        // the two spaces in "S&tufe  nach". A key changed in the code needs the same change in the
        // translation.
        const char* key;  // as it stands in the code
        const char* shown;
    };
    const Mend mends[] = {
        {"glossik::MainWindow", "Examintation in &Order", "Examination in &Order"},
        {"glossik::MainWindow", "Examine &Wong Words", "Examine &Wrong Words"},
        {"glossik::MainWindow", " Question <-> &Answer", "Question <-> &Answer"},
        {"glossik::PrintChoiceDialog", "Prin cards of l&esson", "Print cards of l&esson"},
        {"glossik::PreferencesDialog",
         "&Meanings (answers) have to be entered int the right order.",
         "&Meanings (answers) have to be entered in the right order."},
        {"glossik::AnswerDiffersDialog", "S&tufe", "Le&vel"},
        {"Menu", "S&tufe  nach Reihenfolge...", "Level in Or&der..."},
        {"FileFilter", "Text-datei", "Text file"},
        {"Text 111", "An error occured while opening a file. No vocabulary has been read.",
         "An error occurred while opening a file. No vocabulary has been read."},
        {"Text 163", "An error occured", "An error occurred"},
        {"Text 167", "Please enter the question to search. - unused string",
         "Please enter the question to search."},
        {"Text 161", "There was a try to delete a nonexistant dialog. Bye...",
         "There was an attempt to delete a nonexistent dialog. Bye..."},
    };
    TranslatedShell shell(QLocale(QLocale::English, QLocale::UnitedKingdom));
    ASSERT_TRUE(shell.translations.loaded());
    EXPECT_TRUE(Translations::language().isEmpty());  // the help is the README's own
    for (const Mend& m : mends)
        EXPECT_EQ(QCoreApplication::translate(m.context, m.key), QString::fromUtf8(m.shown))
            << m.key;
    // Texts the code words well are shown as they stand.
    EXPECT_EQ(translatedText(162), QStringLiteral("Open a list:"));
    // The numbered texts that need a reword, whole.
    const std::pair<int, const char*> numbered[] = {
        {127, "Your answer does not make sense: the question or the answer does not contain any "
              "words."},
        {137, "You have entered new cards or you have modified some words. Do you want to save "
              "them before you close the list?"},
        {123, "You are using an old, incompatible Glossik format! Open the document in the "
              "program you created it with and export it there. Then you should be able to read "
              "it without problems."},
    };
    for (const auto& [number, shown] : numbered)
        EXPECT_EQ(translatedText(number), QString::fromUtf8(shown)) << number;

    // And on screen: the main window's buttons.
    QStringList buttons;
    // Mnemonics stay in here, so the checks below also cover where the ampersand stands.
    for (const QPushButton* b : shell.window->findChildren<QPushButton*>()) buttons << b->text();
    EXPECT_TRUE(buttons.contains(QStringLiteral("Examination in &Order")));
    EXPECT_TRUE(buttons.contains(QStringLiteral("Examine &Wrong Words")));
    for (const QString& b : buttons) EXPECT_FALSE(b.contains(QStringLiteral("Wong"))) << b.toStdString();
}

}  // namespace
}  // namespace glossik::testing
