<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>AnswerMarks</name>
    <message>
        <source>&quot;%1&quot; typed instead of &quot;%2&quot;</source>
        <translation>„%1“ statt „%2“ getippt</translation>
    </message>
    <message>
        <source>&quot;%1&quot; typed too much</source>
        <translation>„%1“ zu viel getippt</translation>
    </message>
    <message>
        <source>&quot;%1&quot; missing</source>
        <translation>„%1“ fehlt</translation>
    </message>
    <message>
        <source>No difference.</source>
        <translation>Kein Unterschied.</translation>
    </message>
    <message>
        <source>Your answer &quot;%1&quot; differs from &quot;%2&quot;: %3.</source>
        <translation>Ihre Antwort „%1“ weicht von „%2“ ab: %3.</translation>
    </message>
</context>
<context>
    <name>Buttons</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>EditingWidgets</name>
    <message>
        <source>The pasted text was longer than the field allows and has been cut to fit.</source>
        <translation>Der eingefügte Text war länger, als das Feld erlaubt, und wurde passend gekürzt.</translation>
    </message>
</context>
<context>
    <name>FieldWarning</name>
    <message>
        <source>Please enter an integer.</source>
        <translation>Bitte geben Sie eine ganze Zahl ein.</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>Bitte geben Sie eine ganze Zahl zwischen %1 und %2 ein.</translation>
    </message>
    <message>
        <source>Please enter no more than %1 characters.</source>
        <translation>Bitte geben Sie höchstens %1 Zeichen ein.</translation>
    </message>
</context>
<context>
    <name>FileFilter</name>
    <message>
        <source>Glossik Files (*.GLK)</source>
        <translation>Glossik-Dateien (*.GLK)</translation>
    </message>
    <message>
        <source>Text Files (*.TXT)</source>
        <translation>Textdateien (*.TXT)</translation>
    </message>
    <message>
        <source>Glossik-File</source>
        <translation>Glossik-Datei</translation>
    </message>
    <message>
        <source>Text-datei</source>
        <translation>Textdatei</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>CSV Files (*.CSV)</source>
        <translation>CSV-Dateien (*.CSV)</translation>
    </message>
    <message>
        <source>KVTML Files (*.KVTML)</source>
        <translation>KVTML-Dateien (*.KVTML)</translation>
    </message>
    <message>
        <source>Anki Text Files (*.TXT)</source>
        <translation>Anki-Textdateien (*.TXT)</translation>
    </message>
    <message>
        <source>CSV Files</source>
        <translation>CSV-Dateien</translation>
    </message>
    <message>
        <source>KVTML Files</source>
        <translation>KVTML-Dateien</translation>
    </message>
    <message>
        <source>Anki Text Files</source>
        <translation>Anki-Textdateien</translation>
    </message>
    <message>
        <source>All supported files</source>
        <translation>Alle unterstützten Dateien</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>The history of answers is not being kept: its database %1 cannot be opened (%2).</source>
        <translation>Der Verlauf der Antworten wird nicht geführt: seine Datenbank %1 lässt sich nicht öffnen (%2).</translation>
    </message>
    <message>
        <source>The history of answers is not being kept: another Glossik keeps its database locked.</source>
        <translation>Der Verlauf der Antworten wird nicht geführt: ein anderes Glossik hält seine Datenbank gesperrt.</translation>
    </message>
    <message>
        <source>The history of answers is not being kept: the disk is full.</source>
        <translation>Der Verlauf der Antworten wird nicht geführt: der Datenträger ist voll.</translation>
    </message>
    <message>
        <source>The history of answers is not being kept: its database is read-only.</source>
        <translation>Der Verlauf der Antworten wird nicht geführt: seine Datenbank ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>The history of answers is not being kept: its database was written by a newer Glossik.</source>
        <translation>Der Verlauf der Antworten wird nicht geführt: seine Datenbank stammt von einem neueren Glossik.</translation>
    </message>
    <message>
        <source>The history of answers is not being kept: %1.</source>
        <translation>Der Verlauf der Antworten wird nicht geführt: %1.</translation>
    </message>
    <message>
        <source>The history of answers was damaged and has been moved aside to %1; a new one was started.</source>
        <translation>Der Verlauf der Antworten war beschädigt und wurde nach %1 verschoben; ein neuer wurde begonnen.</translation>
    </message>
</context>
<context>
    <name>ListCommands</name>
    <message>
        <source>Saved %1 cards to %2</source>
        <translation>%1 Karten in %2 gespeichert</translation>
    </message>
    <message>
        <source>UNTITLED</source>
        <translation>Unbenannt</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;New List...</source>
        <translation>&amp;Neue Liste...</translation>
    </message>
    <message>
        <source>&amp;Open List...</source>
        <translation>Liste ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>&amp;Close List</source>
        <translation>Liste &amp;schließen</translation>
    </message>
    <message>
        <source>&amp;Save List...</source>
        <translation>Liste s&amp;peichern...</translation>
    </message>
    <message>
        <source>Save List &amp;As...</source>
        <translation>Liste speichern &amp;unter...</translation>
    </message>
    <message>
        <source>&amp;Export Cards...</source>
        <translation>Karten &amp;exportieren...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>Examination in &amp;Order...</source>
        <translation>Abfrage in &amp;Reihenfolge...</translation>
    </message>
    <message>
        <source>Examination in &amp;Random Order...</source>
        <translation>Abfrage in &amp;zufälliger Reihenfolge...</translation>
    </message>
    <message>
        <source>Examination of &amp;Wrong Words</source>
        <translation>Abfrage der &amp;falschen Wörter</translation>
    </message>
    <message>
        <source>&amp;Cards</source>
        <translation>&amp;Karten</translation>
    </message>
    <message>
        <source>&amp;New Cards...</source>
        <translation>&amp;Neue Karten...</translation>
    </message>
    <message>
        <source>&amp;Modify Cards...</source>
        <translation>Karten &amp;bearbeiten...</translation>
    </message>
    <message>
        <source>&amp;Sort</source>
        <translation>&amp;Sortieren</translation>
    </message>
    <message>
        <source>&amp;Exchange Question and Answer</source>
        <translation>Frage und Antwort &amp;vertauschen</translation>
    </message>
    <message>
        <source>&amp;Overview...</source>
        <translation>&amp;Übersicht...</translation>
    </message>
    <message>
        <source>&amp;Special Examination</source>
        <translation>&amp;Spezielle Abfragen</translation>
    </message>
    <message>
        <source>Examination of the &amp;Known Words...</source>
        <translation>Abfrage der &amp;bekannten Wörter...</translation>
    </message>
    <message>
        <source>&amp;Choose a Lesson...</source>
        <translation>&amp;Lektion wählen...</translation>
    </message>
    <message>
        <source>Lesson in &amp;Order...</source>
        <translation>Lektion in &amp;Reihenfolge...</translation>
    </message>
    <message>
        <source>Lesson in &amp;Random Order...</source>
        <translation>Lektion in &amp;zufälliger Reihenfolge...</translation>
    </message>
    <message>
        <source>Lesson - &amp;Systematic Examination...</source>
        <translation>Lektion – &amp;systematische Abfrage...</translation>
    </message>
    <message>
        <source>Choose a &amp;Level...</source>
        <translation>S&amp;tufe wählen...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>E&amp;xamination</source>
        <translation>&amp;Abfrage</translation>
    </message>
    <message>
        <source>Export Q&amp;uestion...</source>
        <translation>Fra&amp;gen exportieren...</translation>
    </message>
    <message>
        <source>Export Ans&amp;wer...</source>
        <translation>&amp;Antworten exportieren...</translation>
    </message>
    <message>
        <source>CS&amp;V...</source>
        <translation>&amp;CSV...</translation>
    </message>
    <message>
        <source>&amp;KVTML...</source>
        <translation>&amp;KVTML...</translation>
    </message>
    <message>
        <source>Anki &amp;text...</source>
        <translation>Anki-&amp;Text...</translation>
    </message>
    <message>
        <source>Pr&amp;int Preview...</source>
        <translation>Druck&amp;vorschau...</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>Cle&amp;ar</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Select A&amp;ll</source>
        <translation>Alles a&amp;uswählen</translation>
    </message>
    <message>
        <source>&amp;Systematic Examination...</source>
        <translation>&amp;Systematische Abfrage...</translation>
    </message>
    <message>
        <source>S&amp;tufe  nach Reihenfolge...</source>
        <translation>Stufe in R&amp;eihenfolge...</translation>
    </message>
    <message>
        <source>Glossik &amp;Help</source>
        <translation>Glossik-&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Languages...</source>
        <translation>Sp&amp;rachen...</translation>
    </message>
    <message>
        <source>&amp;History as CSV...</source>
        <translation>Ver&amp;lauf als CSV...</translation>
    </message>
    <message>
        <source>&amp;Due Cards</source>
        <translation>Fällige &amp;Karten</translation>
    </message>
    <message>
        <source>&amp;Undo New Card</source>
        <translation>&amp;Rückgängig: Neue Karte</translation>
    </message>
    <message>
        <source>&amp;Redo New Card</source>
        <translation>&amp;Wiederherstellen: Neue Karte</translation>
    </message>
    <message>
        <source>&amp;Undo Change Card</source>
        <translation>&amp;Rückgängig: Karte ändern</translation>
    </message>
    <message>
        <source>&amp;Redo Change Card</source>
        <translation>&amp;Wiederherstellen: Karte ändern</translation>
    </message>
    <message>
        <source>&amp;Undo Delete Card</source>
        <translation>&amp;Rückgängig: Karte löschen</translation>
    </message>
    <message>
        <source>&amp;Redo Delete Card</source>
        <translation>&amp;Wiederherstellen: Karte löschen</translation>
    </message>
    <message>
        <source>&amp;Undo Sort</source>
        <translation>&amp;Rückgängig: Sortieren</translation>
    </message>
    <message>
        <source>&amp;Redo Sort</source>
        <translation>&amp;Wiederherstellen: Sortieren</translation>
    </message>
    <message>
        <source>&amp;Undo Exchange Question and Answer</source>
        <translation>&amp;Rückgängig: Frage und Antwort vertauschen</translation>
    </message>
    <message>
        <source>&amp;Redo Exchange Question and Answer</source>
        <translation>&amp;Wiederherstellen: Frage und Antwort vertauschen</translation>
    </message>
    <message>
        <source>&amp;Undo Examination</source>
        <translation>&amp;Rückgängig: Abfrage</translation>
    </message>
    <message>
        <source>&amp;Redo Examination</source>
        <translation>&amp;Wiederherstellen: Abfrage</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>S&amp;tatistics...</source>
        <translation>Statis&amp;tik...</translation>
    </message>
    <message>
        <source>&amp;Recent Lists</source>
        <translation>&amp;Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>Pre&amp;ferences...</source>
        <translation>E&amp;instellungen...</translation>
    </message>
    <message>
        <source>&amp;Flashcards...</source>
        <translation>&amp;Lernkarten...</translation>
    </message>
    <message>
        <source>&amp;Multiple Choice...</source>
        <translation>&amp;Mehrfachauswahl...</translation>
    </message>
</context>
<context>
    <name>PracticeChoiceDialog</name>
    <message>
        <source>&amp;Due cards</source>
        <translation>&amp;Fällige Karten</translation>
    </message>
    <message>
        <source>&amp;Systematic, all cards</source>
        <translation>&amp;Systematisch, alle Karten</translation>
    </message>
    <message>
        <source>&amp;All cards in order</source>
        <translation>Alle Karten der &amp;Reihe nach</translation>
    </message>
    <message>
        <source>All cards in &amp;random order</source>
        <translation>Alle Karten in &amp;zufälliger Reihenfolge</translation>
    </message>
    <message>
        <source>&amp;Wrong cards</source>
        <translation>Falsch &amp;beantwortete Karten</translation>
    </message>
    <message>
        <source>&amp;Known cards</source>
        <translation>&amp;Gewusste Karten</translation>
    </message>
    <message>
        <source>&amp;Lesson in order</source>
        <translation>&amp;Lektion der Reihe nach</translation>
    </message>
    <message>
        <source>L&amp;esson in random order</source>
        <translation>L&amp;ektion in zufälliger Reihenfolge</translation>
    </message>
    <message>
        <source>Lesson, s&amp;ystematic</source>
        <translation>Lektion, s&amp;ystematisch</translation>
    </message>
    <message>
        <source>Le&amp;vel in order</source>
        <translation>S&amp;tufe der Reihe nach</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>There are no cards to print.</source>
        <translation>Es gibt keine Karten zum Drucken.</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>No speech engine is installed.</source>
        <translation>Es ist keine Sprachausgabe installiert.</translation>
    </message>
    <message>
        <source>The speech service does not answer.</source>
        <translation>Der Sprachdienst antwortet nicht.</translation>
    </message>
    <message>
        <source>No voice is installed.</source>
        <translation>Es ist keine Stimme installiert.</translation>
    </message>
</context>
<context>
    <name>Text 101</name>
    <message>
        <source>About Glossik 1.1 PC</source>
        <translation>&amp;Über Glossik 1.1 PC</translation>
    </message>
</context>
<context>
    <name>Text 102</name>
    <message>
        <source>You have not opened any cards yet. Please try &apos;open&apos; or &apos;new list&apos;</source>
        <translation>Sie haben noch keine Karten geöffnet. Bitte wählen Sie „Liste öffnen“ oder „Neue Liste“.</translation>
    </message>
</context>
<context>
    <name>Text 103</name>
    <message>
        <source>The systematic examination has been written for more than 10 cards. It makes sense if you have more than 20 cards... But there are less than 10 cards in your list.</source>
        <translation>Die systematische Abfrage ist für mehr als 10 Karten geschrieben. Sinnvoll ist sie ab 20 Karten … Ihre Liste enthält aber weniger als 10 Karten.</translation>
    </message>
</context>
<context>
    <name>Text 104</name>
    <message>
        <source>Internal fatal error while inserting a card. Please mail us this error. Thanks!</source>
        <translation>Interner schwerer Fehler beim Einfügen einer Karte. Bitte schicken Sie uns diesen Fehler per E-Mail. Danke!</translation>
    </message>
</context>
<context>
    <name>Text 111</name>
    <message>
        <source>An error occured while opening a file. No vocabulary has been read.</source>
        <translation>Beim Öffnen einer Datei ist ein Fehler aufgetreten. Es wurden keine Vokabeln eingelesen.</translation>
    </message>
</context>
<context>
    <name>Text 112</name>
    <message>
        <source>Too few words for a random examination</source>
        <translation>Zu wenige Wörter für eine zufällige Abfrage</translation>
    </message>
</context>
<context>
    <name>Text 114</name>
    <message>
        <source>Sorry: there are no cards on this level.</source>
        <translation>Leider gibt es auf dieser Stufe keine Karten.</translation>
    </message>
</context>
<context>
    <name>Text 115</name>
    <message>
        <source>Sorry: There are no cards of this lesson.</source>
        <translation>Leider gibt es in dieser Lektion keine Karten.</translation>
    </message>
</context>
<context>
    <name>Text 117</name>
    <message>
        <source>Too few memory for this operation.</source>
        <translation>Für diesen Vorgang reicht der Speicher nicht aus.</translation>
    </message>
</context>
<context>
    <name>Text 119</name>
    <message>
        <source>Sorry, your answer cannot be added because it is too long.</source>
        <translation>Ihre Antwort kann leider nicht hinzugefügt werden, weil sie zu lang ist.</translation>
    </message>
</context>
<context>
    <name>Text 123</name>
    <message>
        <source>Du benutzt ein altes, nicht kompatibles Glossik-Format! Nimm das Programm, mit welchem Du das Dokument erzeugt hast, und exportiere es dort. Anschliessend solltest Du es problemlos einlesen koennen.</source>
        <translation>Sie verwenden ein altes, nicht kompatibles Glossik-Format! Öffnen Sie das Dokument in dem Programm, mit dem Sie es erstellt haben, und exportieren Sie es dort. Anschließend sollten Sie es problemlos einlesen können.</translation>
    </message>
</context>
<context>
    <name>Text 125</name>
    <message>
        <source>No more memory. Bye!</source>
        <translation>Kein Speicher mehr frei. Glossik wird beendet.</translation>
    </message>
</context>
<context>
    <name>Text 126</name>
    <message>
        <source>Please choose a Radio-Button.</source>
        <translation>Bitte wählen Sie eine der Optionen aus.</translation>
    </message>
</context>
<context>
    <name>Text 127</name>
    <message>
        <source>Your answer does not make sense: The question or the anser do not contain any words.</source>
        <translation>Ihre Antwort ergibt keinen Sinn: Frage oder Antwort enthalten keine Wörter.</translation>
    </message>
</context>
<context>
    <name>Text 129</name>
    <message>
        <source>The card was not found.</source>
        <translation>Die Karte wurde nicht gefunden.</translation>
    </message>
</context>
<context>
    <name>Text 130</name>
    <message>
        <source>There is no card chosen. Before you can delete a card, you have to search for it.</source>
        <translation>Es ist keine Karte ausgewählt. Bevor Sie eine Karte löschen können, müssen Sie sie suchen.</translation>
    </message>
</context>
<context>
    <name>Text 131</name>
    <message>
        <source>There was an error while saving cards.</source>
        <translation>Beim Speichern der Karten ist ein Fehler aufgetreten.</translation>
    </message>
</context>
<context>
    <name>Text 132</name>
    <message>
        <source>Error in the error-handling. Please mail us this error IMMEDIATELY! (%1)</source>
        <translation>Fehler in der Fehlerbehandlung. Bitte schicken Sie uns diesen Fehler SOFORT per E-Mail! (%1)</translation>
    </message>
</context>
<context>
    <name>Text 133</name>
    <message>
        <source>You reached the end of the list.</source>
        <translation>Sie haben das Ende der Liste erreicht.</translation>
    </message>
</context>
<context>
    <name>Text 136</name>
    <message>
        <source>Caution:</source>
        <translation>Achtung:</translation>
    </message>
</context>
<context>
    <name>Text 137</name>
    <message>
        <source>You have entered new cards or you have modified some words. Do you want to save them beforeyou close the list?</source>
        <translation>Sie haben neue Karten eingegeben oder Wörter geändert. Möchten Sie die Änderungen speichern, bevor Sie die Liste schließen?</translation>
    </message>
</context>
<context>
    <name>Text 138</name>
    <message>
        <source>There was an error while building a &apos;Device Context&apos;. Check your printer/driver.</source>
        <translation>Beim Einrichten des Druckers ist ein Fehler aufgetreten. Bitte prüfen Sie Drucker und Druckertreiber.</translation>
    </message>
</context>
<context>
    <name>Text 139</name>
    <message>
        <source>There was an error while beginning a new page. Check: memory, disk space, printer and printer driver.</source>
        <translation>Beim Beginnen einer neuen Seite ist ein Fehler aufgetreten. Bitte prüfen Sie Arbeitsspeicher, freien Speicherplatz, Drucker und Druckertreiber.</translation>
    </message>
</context>
<context>
    <name>Text 140</name>
    <message>
        <source>There was an error while opening a picture.</source>
        <translation>Beim Öffnen eines Bildes ist ein Fehler aufgetreten.</translation>
    </message>
</context>
<context>
    <name>Text 143</name>
    <message>
        <source>There is no card selected to modify. Please choose &apos;close&apos; or &apos;search ...&apos;</source>
        <translation>Es ist keine Karte zum Ändern ausgewählt. Bitte wählen Sie „Schließen“ oder „… suchen“.</translation>
    </message>
</context>
<context>
    <name>Text 145</name>
    <message>
        <source>You are trying to delete a card. Do you really want to delete it?</source>
        <translation>Sie sind dabei, eine Karte zu löschen. Möchten Sie sie wirklich löschen?</translation>
    </message>
</context>
<context>
    <name>Text 146</name>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
</context>
<context>
    <name>Text 147</name>
    <message>
        <source>Answer</source>
        <translation>Antwort</translation>
    </message>
</context>
<context>
    <name>Text 148</name>
    <message>
        <source>Add. Information</source>
        <translation>Zusatzinfo</translation>
    </message>
</context>
<context>
    <name>Text 149</name>
    <message>
        <source>Lesson</source>
        <translation>Lektion</translation>
    </message>
</context>
<context>
    <name>Text 150</name>
    <message>
        <source>id</source>
        <translation>ID</translation>
    </message>
</context>
<context>
    <name>Text 151</name>
    <message>
        <source>Level</source>
        <translation>Stufe</translation>
    </message>
</context>
<context>
    <name>Text 152</name>
    <message>
        <source>Examination in order</source>
        <translation>Abfrage in Reihenfolge</translation>
    </message>
</context>
<context>
    <name>Text 153</name>
    <message>
        <source>Examination of the wrong words</source>
        <translation>Abfrage der falschen Wörter</translation>
    </message>
</context>
<context>
    <name>Text 154</name>
    <message>
        <source>Examination in order (Level)</source>
        <translation>Abfrage in Reihenfolge (Stufe)</translation>
    </message>
</context>
<context>
    <name>Text 155</name>
    <message>
        <source>Examination in order (Lesson)</source>
        <translation>Abfrage in Reihenfolge (Lektion)</translation>
    </message>
</context>
<context>
    <name>Text 156</name>
    <message>
        <source>Examination in order (known words)</source>
        <translation>Abfrage in Reihenfolge (bekannte Wörter)</translation>
    </message>
</context>
<context>
    <name>Text 157</name>
    <message>
        <source>Examination in random order</source>
        <translation>Abfrage in zufälliger Reihenfolge</translation>
    </message>
</context>
<context>
    <name>Text 158</name>
    <message>
        <source>Examination in random order (Lesson)</source>
        <translation>Abfrage in zufälliger Reihenfolge (Lektion)</translation>
    </message>
</context>
<context>
    <name>Text 159</name>
    <message>
        <source>Systematic examination</source>
        <translation>Systematische Abfrage</translation>
    </message>
</context>
<context>
    <name>Text 160</name>
    <message>
        <source>Systematic examination (Lesson)</source>
        <translation>Systematische Abfrage (Lektion)</translation>
    </message>
</context>
<context>
    <name>Text 161</name>
    <message>
        <source>There was a try to delete a nonexistant dialog. Bye...</source>
        <translation>Es wurde versucht, einen nicht vorhandenen Dialog zu löschen. Glossik wird beendet …</translation>
    </message>
</context>
<context>
    <name>Text 162</name>
    <message>
        <source>Open a list:</source>
        <translation>Liste öffnen:</translation>
    </message>
</context>
<context>
    <name>Text 163</name>
    <message>
        <source>An error occured</source>
        <translation>Ein Fehler ist aufgetreten</translation>
    </message>
</context>
<context>
    <name>Text 164</name>
    <message>
        <source>Message:</source>
        <translation>Meldung:</translation>
    </message>
</context>
<context>
    <name>Text 167</name>
    <message>
        <source>Please enter the question to search. - unused string</source>
        <translation>Bitte geben Sie die Frage ein, nach der gesucht werden soll.</translation>
    </message>
</context>
<context>
    <name>Text 168</name>
    <message>
        <source>Please enter the answer to search.</source>
        <translation>Bitte geben Sie die Antwort ein, nach der gesucht werden soll.</translation>
    </message>
</context>
<context>
    <name>Text 169</name>
    <message>
        <source>Please enter the ID (card number) to search.</source>
        <translation>Bitte geben Sie die ID (Kartennummer) ein, nach der gesucht werden soll.</translation>
    </message>
</context>
<context>
    <name>Text 170</name>
    <message>
        <source>Save this file as:</source>
        <translation>Diese Datei speichern unter:</translation>
    </message>
</context>
<context>
    <name>Text 171</name>
    <message>
        <source>Export this file as:</source>
        <translation>Diese Datei exportieren als:</translation>
    </message>
</context>
<context>
    <name>Text 172</name>
    <message>
        <source>Some card lines of this file were damaged: their level or card number was no number. These cards have level 0 and a new card number. Damaged lines:</source>
        <translation>Einige Kartenzeilen dieser Datei waren beschädigt: Ihre Stufe oder Kartennummer war keine Zahl. Diese Karten haben Stufe 0 und eine neue Kartennummer erhalten. Beschädigte Zeilen:</translation>
    </message>
</context>
<context>
    <name>Text 200</name>
    <message>
        <source>This is not a regular file (it is a device, a pipe or a folder), so it was not opened. No vocabulary has been read.</source>
        <translation>Dies ist keine gewöhnliche Datei (sondern ein Gerät, eine Pipe oder ein Ordner), daher wurde sie nicht geöffnet. Es wurden keine Vokabeln gelesen.</translation>
    </message>
</context>
<context>
    <name>Text 201</name>
    <message>
        <source>This file is not a list or text file. No vocabulary has been read.</source>
        <translation>Diese Datei ist weder eine Liste noch eine Textdatei. Es wurden keine Vokabeln gelesen.</translation>
    </message>
</context>
<context>
    <name>Text 202</name>
    <message>
        <source>The file could not be opened. No vocabulary has been read.</source>
        <translation>Die Datei konnte nicht geöffnet werden. Es wurden keine Vokabeln gelesen.</translation>
    </message>
</context>
<context>
    <name>Text 203</name>
    <message>
        <source>This is not a regular file (it is a device, a pipe or a folder); lists are saved only into regular files.</source>
        <translation>Dies ist keine gewöhnliche Datei (sondern ein Gerät, eine Pipe oder ein Ordner); Listen werden nur in gewöhnliche Dateien gespeichert.</translation>
    </message>
</context>
<context>
    <name>Text 204</name>
    <message>
        <source>Some texts of this file were longer than a card holds and have been cut at the end. Cut texts:</source>
        <translation>Einige Texte dieser Datei waren länger, als eine Karte fasst, und wurden am Ende gekürzt. Gekürzte Texte:</translation>
    </message>
</context>
<context>
    <name>Text 205</name>
    <message>
        <source>This list was changed by another program since it was opened or saved. Do you want to overwrite it?</source>
        <translation>Diese Liste wurde seit dem Öffnen oder Speichern von einem anderen Programm geändert. Möchten Sie sie überschreiben?</translation>
    </message>
</context>
<context>
    <name>Text 206</name>
    <message>
        <source>This answer holds more than ten meanings, and only ten can be compared. Your answer counts as wrong; please shorten the stored answer.</source>
        <translation>Diese Antwort enthält mehr als zehn Bedeutungen, verglichen werden können nur zehn. Ihre Antwort gilt als falsch; bitte kürzen Sie die gespeicherte Antwort.</translation>
    </message>
</context>
<context>
    <name>Text 207</name>
    <message>
        <source>There are no cards to sort.</source>
        <translation>Es gibt keine Karten zum Sortieren.</translation>
    </message>
</context>
<context>
    <name>Text 208</name>
    <message>
        <source>Too few memory for sorting the cards. Bye!</source>
        <translation>Zu wenig Speicher zum Sortieren der Karten. Glossik wird beendet.</translation>
    </message>
</context>
<context>
    <name>Text 209</name>
    <message>
        <source>Internal fatal error while sorting: a card was compared with itself. Bye...</source>
        <translation>Interner schwerer Fehler beim Sortieren: Eine Karte wurde mit sich selbst verglichen. Glossik wird beendet.</translation>
    </message>
</context>
<context>
    <name>Text 210</name>
    <message>
        <source>The cards cannot be sorted: a question or an answer has more than 60 characters, or a lesson more than 10.</source>
        <translation>Die Karten können nicht sortiert werden: Eine Frage oder Antwort hat mehr als 60 Zeichen oder eine Lektion mehr als 10.</translation>
    </message>
</context>
<context>
    <name>Text 250</name>
    <message>
        <source>This file already exists. Do you want to replace it?</source>
        <translation>Diese Datei existiert bereits. Möchten Sie sie ersetzen?</translation>
    </message>
</context>
<context>
    <name>Text 251</name>
    <message>
        <source>Right answers in this examination:</source>
        <translation>Richtige Antworten in dieser Abfrage:</translation>
    </message>
</context>
<context>
    <name>Text 252</name>
    <message>
        <source>Wrong answers:</source>
        <translation>Falsche Antworten:</translation>
    </message>
</context>
<context>
    <name>Text 253</name>
    <message>
        <source>The card you typed has not been entered. Do you want to enter it before the window closes?</source>
        <translation>Die getippte Karte ist noch nicht eingetragen. Möchten Sie sie eintragen, bevor das Fenster geschlossen wird?</translation>
    </message>
</context>
<context>
    <name>Text 254</name>
    <message>
        <source>The changes you typed have not been taken over into the card. Do you want to take them over before the window closes?</source>
        <translation>Die getippten Änderungen sind noch nicht in die Karte übernommen. Möchten Sie sie übernehmen, bevor das Fenster geschlossen wird?</translation>
    </message>
</context>
<context>
    <name>Text 300</name>
    <message>
        <source>The preferences could not be saved, so the changes made to them in this run are lost. Preferences file:</source>
        <translation>Die Einstellungen konnten nicht gespeichert werden; die Änderungen daran aus dieser Sitzung gehen verloren. Einstellungsdatei:</translation>
    </message>
</context>
<context>
    <name>Text 350</name>
    <message>
        <source>No examination can start: there are no cards to examine.</source>
        <translation>Keine Abfrage möglich: Es gibt keine Karten zum Abfragen.</translation>
    </message>
</context>
<context>
    <name>Text 351</name>
    <message>
        <source>No examination can start: the examinations of these cards are already open.</source>
        <translation>Keine Abfrage möglich: Die Abfragen dieser Karten sind bereits geöffnet.</translation>
    </message>
</context>
<context>
    <name>Text 352</name>
    <message>
        <source>The card was changed.</source>
        <translation>Die Karte wurde geändert.</translation>
    </message>
</context>
<context>
    <name>Text 400</name>
    <message>
        <source>This file cannot be read: a quoted text is not closed. No list has been changed. The quote opens in line</source>
        <translation>Diese Datei kann nicht gelesen werden: Ein Text in Anführungszeichen wird nicht geschlossen. Keine Liste wurde geändert. Das Anführungszeichen steht in Zeile</translation>
    </message>
</context>
<context>
    <name>Text 401</name>
    <message>
        <source>This file cannot be read: its XML is broken. No list has been changed. The fault stands in line</source>
        <translation>Diese Datei kann nicht gelesen werden: Ihr XML ist fehlerhaft. Keine Liste wurde geändert. Der Fehler steht in Zeile</translation>
    </message>
</context>
<context>
    <name>Text 402</name>
    <message>
        <source>This file is no KVTML 2 vocabulary file. No list has been changed. Its first element stands in line</source>
        <translation>Diese Datei ist keine KVTML-2-Vokabeldatei. Keine Liste wurde geändert. Ihr erstes Element steht in Zeile</translation>
    </message>
</context>
<context>
    <name>Text 403</name>
    <message>
        <source>The file has been read into a new list. Save it to keep it as a Glossik list.</source>
        <translation>Die Datei wurde in eine neue Liste eingelesen. Speichern Sie sie, um sie als Glossik-Liste zu behalten.</translation>
    </message>
</context>
<context>
    <name>Text 404</name>
    <message>
        <source>Cards read:</source>
        <translation>Gelesene Karten:</translation>
    </message>
</context>
<context>
    <name>Text 405</name>
    <message>
        <source>Texts cut to the length of a card field:</source>
        <translation>Auf die Länge eines Kartenfelds gekürzte Texte:</translation>
    </message>
</context>
<context>
    <name>Text 406</name>
    <message>
        <source>Rows skipped because they hold fewer than two fields:</source>
        <translation>Übersprungene Zeilen mit weniger als zwei Feldern:</translation>
    </message>
</context>
<context>
    <name>Text 407</name>
    <message>
        <source>This file cannot be read: it begins as UTF-16 text, but its characters are broken. No list has been changed.</source>
        <translation>Diese Datei kann nicht gelesen werden: Sie beginnt als UTF-16-Text, aber ihre Zeichen sind beschädigt. Keine Liste wurde geändert.</translation>
    </message>
</context>
<context>
    <name>Text 450</name>
    <message>
        <source>Examination of the due cards</source>
        <translation>Abfrage der fälligen Karten</translation>
    </message>
</context>
<context>
    <name>Text 451</name>
    <message>
        <source>Choosing from four answers needs at least four different answers in the list, and this list has fewer.</source>
        <translation>Die Auswahl aus vier Antworten braucht mindestens vier verschiedene Antworten in der Liste, und diese Liste hat weniger.</translation>
    </message>
</context>
<context>
    <name>glossik::Abfragedialog</name>
    <message>
        <source>Please enter the meaning of this word:</source>
        <translation>Geben Sie die Bedeutung dieses Wortes ein:</translation>
    </message>
    <message>
        <source>&amp;Question</source>
        <translation>&amp;Frage</translation>
    </message>
    <message>
        <source>&amp;Answer</source>
        <translation>&amp;Antwort</translation>
    </message>
    <message>
        <source>Card &amp;Number (ID)</source>
        <translation>Karten&amp;nr. (ID)</translation>
    </message>
    <message>
        <source>Le&amp;vel</source>
        <translation>S&amp;tufe</translation>
    </message>
    <message>
        <source>Add. &amp;Inform.</source>
        <translation>Zusatz&amp;info</translation>
    </message>
    <message>
        <source>&amp;Lesson</source>
        <translation>&amp;Lektion</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>&amp;Speak</source>
        <translation>Sp&amp;rechen</translation>
    </message>
    <message>
        <source>Speaks the question (F5)</source>
        <translation>Spricht die Frage (F5)</translation>
    </message>
    <message>
        <source>Nearly right: one letter seems wrong. Please correct your answer.</source>
        <translation>Fast richtig: Ein Buchstabe scheint falsch zu sein. Bitte verbessern Sie Ihre Antwort.</translation>
    </message>
    <message>
        <source>Your answer: %1&lt;br&gt;Right: %2</source>
        <translation>Ihre Antwort: %1&lt;br&gt;Richtig: %2</translation>
    </message>
</context>
<context>
    <name>glossik::AboutDialog</name>
    <message>
        <source>About Glossik</source>
        <translation>Über Glossik</translation>
    </message>
    <message>
        <source>The English version of Glossik can contain some German words and language mistakes (our mother tonuge is German). Please mail us every mistake you find - we will correct it immediately. Thank you!</source>
        <translation>Glossik kann noch sprachliche Fehler enthalten. Bitte schicken Sie uns jeden Fehler, den Sie finden – wir korrigieren ihn sofort. Vielen Dank!</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Written by the Glossik team</source>
        <translation>Geschrieben vom Glossik-Team</translation>
    </message>
    <message>
        <source>Glossik Version %1, %2</source>
        <translation>Glossik Version %1, %2</translation>
    </message>
</context>
<context>
    <name>glossik::AnswerDiffersDialog</name>
    <message>
        <source>Is your answer right?</source>
        <translation>Ist Ihre Antwort richtig?</translation>
    </message>
    <message>
        <source>Your answer and the answer in the database differ. Are both answers right?</source>
        <translation>Ihre Antwort weicht von der gespeicherten ab. Sind beide Antworten richtig?</translation>
    </message>
    <message>
        <source>&amp;Card Number (ID)</source>
        <translation>&amp;Kartennr. (ID)</translation>
    </message>
    <message>
        <source>S&amp;tufe</source>
        <translation>S&amp;tufe</translation>
    </message>
    <message>
        <source>&amp;Question</source>
        <translation>&amp;Frage</translation>
    </message>
    <message>
        <source>Your &amp;Answer</source>
        <translation>Ihre &amp;Antwort</translation>
    </message>
    <message>
        <source>Answer in the Data&amp;base</source>
        <translation>&amp;Gespeicherte Antwort</translation>
    </message>
    <message>
        <source>&amp;Lesson</source>
        <translation>&amp;Lektion</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>Yes, a&amp;dd my answer</source>
        <translation>Ja, Antwort &amp;hinzufügen</translation>
    </message>
    <message>
        <source>Yes, re&amp;place answer</source>
        <translation>Ja, Antwort &amp;ersetzen</translation>
    </message>
    <message>
        <source>Your answer: %1&lt;br&gt;In the database: %2</source>
        <translation>Ihre Antwort: %1&lt;br&gt;Gespeichert: %2</translation>
    </message>
</context>
<context>
    <name>glossik::CharacterPicker</name>
    <message>
        <source>Special Characters</source>
        <translation>Sonderzeichen</translation>
    </message>
    <message>
        <source>Characters</source>
        <translation>Zeichen</translation>
    </message>
</context>
<context>
    <name>glossik::CharacterRow</name>
    <message>
        <source>Special characters</source>
        <translation>Sonderzeichen</translation>
    </message>
    <message>
        <source>Types %1 (Alt+%2)</source>
        <translation>Tippt %1 (Alt+%2)</translation>
    </message>
    <message>
        <source>Types %1</source>
        <translation>Tippt %1</translation>
    </message>
    <message>
        <source>other...</source>
        <translation>andere...</translation>
    </message>
    <message>
        <source>Pick another character (Alt+0)</source>
        <translation>Ein anderes Zeichen wählen (Alt+0)</translation>
    </message>
</context>
<context>
    <name>glossik::CommandLine</name>
    <message>
        <source>Glossik, a vocabulary trainer.</source>
        <translation>Glossik, ein Vokabeltrainer.</translation>
    </message>
    <message>
        <source>Print this help and exit.</source>
        <translation>Diese Hilfe ausgeben und beenden.</translation>
    </message>
    <message>
        <source>Print the version and exit.</source>
        <translation>Die Version ausgeben und beenden.</translation>
    </message>
    <message>
        <source>Read the preferences from &lt;file&gt; and write them back there at Quit.</source>
        <translation>Die Einstellungen aus &lt;datei&gt; lesen und beim Beenden dorthin zurückschreiben.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>datei</translation>
    </message>
    <message>
        <source>A list to open at start, as File &gt; Open List opens it.</source>
        <translation>Eine Liste, die beim Start geöffnet wird, wie Datei &gt; Liste öffnen sie öffnet.</translation>
    </message>
    <message>
        <source>[file]</source>
        <translation>[datei]</translation>
    </message>
    <message>
        <source>Only one list can be opened at start.</source>
        <translation>Beim Start kann nur eine Liste geöffnet werden.</translation>
    </message>
</context>
<context>
    <name>glossik::DocumentInfoDialog</name>
    <message>
        <source>Document - Information</source>
        <translation>Dokumentinformation</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Filename</source>
        <translation>&amp;Dateiname</translation>
    </message>
    <message>
        <source>&amp;Version</source>
        <translation>&amp;Version</translation>
    </message>
    <message>
        <source>&amp;Number of cards</source>
        <translation>&amp;Anzahl Karten</translation>
    </message>
    <message>
        <source>&amp;Known cards</source>
        <translation>&amp;Bekannte Karten</translation>
    </message>
</context>
<context>
    <name>glossik::HelpWindow</name>
    <message>
        <source>Glossik Help</source>
        <translation>Glossik-Hilfe</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
</context>
<context>
    <name>glossik::KnownWordDialog</name>
    <message>
        <source>Do you really know that word?</source>
        <translation>Kennen Sie dieses Wort wirklich?</translation>
    </message>
    <message>
        <source>You knew that word as often as you entered in the Preferences Dialog. Do you want to keep it or do you want to put it into the list of known cards?</source>
        <translation>Sie haben dieses Wort so oft gewusst, wie Sie es in den Einstellungen festgelegt haben. Möchten Sie es behalten oder zu den bekannten Karten legen?</translation>
    </message>
    <message>
        <source>&amp;Keep It</source>
        <translation>&amp;Behalten</translation>
    </message>
    <message>
        <source>Known &amp;Cards</source>
        <translation>Bekannte &amp;Karten</translation>
    </message>
</context>
<context>
    <name>glossik::LanguagesDialog</name>
    <message>
        <source>The desktop&apos;s language</source>
        <translation>Die Sprache des Desktops</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Sprachen</translation>
    </message>
    <message>
        <source>The voices that speak this list&apos;s words:</source>
        <translation>Die Stimmen, die die Wörter dieser Liste sprechen:</translation>
    </message>
    <message>
        <source>&amp;Questions:</source>
        <translation>&amp;Fragen:</translation>
    </message>
    <message>
        <source>&amp;Answers:</source>
        <translation>A&amp;ntworten:</translation>
    </message>
</context>
<context>
    <name>glossik::LessonDialog</name>
    <message>
        <source>Choose a lesson...</source>
        <translation>Lektion wählen...</translation>
    </message>
    <message>
        <source>&amp;Please choose a lesson:
(Use Shift and Ctrl to select more than one lesson)</source>
        <translation>Bitte wählen Sie eine &amp;Lektion:
(Mehrere Lektionen: mit Umschalt und Strg)</translation>
    </message>
    <message>
        <source>Lessons</source>
        <translation>Lektionen</translation>
    </message>
    <message>
        <source>Lesson - Systematic Examination needs more than %1 cards: the chosen lessons have %2.</source>
        <translation>„Lektion – systematische Abfrage“ braucht mehr als %1 Karten: Die gewählten Lektionen haben %2.</translation>
    </message>
</context>
<context>
    <name>glossik::LevelDialog</name>
    <message>
        <source>Choose a level</source>
        <translation>Stufe wählen</translation>
    </message>
    <message>
        <source>Please choose a &amp;level:</source>
        <translation>Bitte wählen Sie eine &amp;Stufe:</translation>
    </message>
</context>
<context>
    <name>glossik::MainWindow</name>
    <message>
        <source>Number of cards</source>
        <translation>Anzahl Karten</translation>
    </message>
    <message>
        <source>Known cards</source>
        <translation>Bekannte Karten</translation>
    </message>
    <message>
        <source>Open a list</source>
        <translation>Eine Liste öffnen</translation>
    </message>
    <message>
        <source>Start the best examination</source>
        <translation>Die passende Abfrage starten</translation>
    </message>
    <message>
        <source>Save the list</source>
        <translation>Die Liste speichern</translation>
    </message>
    <message>
        <source>UNTITLED</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <source>S&amp;ystematic Examination</source>
        <translation>S&amp;ystematische Abfrage</translation>
    </message>
    <message>
        <source>Examintation in &amp;Order</source>
        <translation>Abfrage in &amp;Reihenfolge</translation>
    </message>
    <message>
        <source>Ex. in &amp;Random Order</source>
        <translation>&amp;Zufällige Abfrage</translation>
    </message>
    <message>
        <source>Examine &amp;Wong Words</source>
        <translation>&amp;Falsche Wörter abfragen</translation>
    </message>
    <message>
        <source>&amp;New Card</source>
        <translation>&amp;Neue Karte</translation>
    </message>
    <message>
        <source>&amp;Look for / Change Card</source>
        <translation>Karte s&amp;uchen / ändern</translation>
    </message>
    <message>
        <source> Question &lt;-&gt; &amp;Answer</source>
        <translation> Frage &lt;-&gt; An&amp;twort</translation>
    </message>
    <message>
        <source>&amp;No Recent Lists</source>
        <translation>&amp;Keine zuletzt geöffneten Listen</translation>
    </message>
</context>
<context>
    <name>glossik::ModifyCardDialog</name>
    <message>
        <source>Change that card</source>
        <translation>Karte ändern</translation>
    </message>
    <message>
        <source>Please press &apos;search ID&apos;, &apos;search question&apos; or &apos;search answer&apos; to look for a card in the database. Then you can modify it and enter your answer by clicking OK.</source>
        <translation>Bitte wählen Sie „ID suchen“, „Frage suchen“ oder „Antwort suchen“, um eine Karte zu suchen. Danach können Sie die Karte ändern und die Änderung mit OK übernehmen.</translation>
    </message>
    <message>
        <source>Card Number (ID)</source>
        <translation>Kartennummer (ID)</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Stufe</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Search &amp;ID...</source>
        <translation>&amp;ID suchen...</translation>
    </message>
    <message>
        <source>&amp;Search Question...</source>
        <translation>&amp;Frage suchen...</translation>
    </message>
    <message>
        <source>Search Ans&amp;wer...</source>
        <translation>&amp;Antwort suchen...</translation>
    </message>
    <message>
        <source>&amp;Delete Card...</source>
        <translation>&amp;Karte löschen...</translation>
    </message>
    <message>
        <source>&amp;Question</source>
        <translation>F&amp;rage</translation>
    </message>
    <message>
        <source>&amp;Answer</source>
        <translation>An&amp;twort</translation>
    </message>
    <message>
        <source>&amp;Lesson</source>
        <translation>&amp;Lektion</translation>
    </message>
    <message>
        <source>Additional In&amp;formation</source>
        <translation>&amp;Zusatzinformation</translation>
    </message>
</context>
<context>
    <name>glossik::NewCardDialog</name>
    <message>
        <source>New vocabulary card</source>
        <translation>Neue Vokabelkarte</translation>
    </message>
    <message>
        <source>Please enter the question and the answer of the new card.( Glossik will ask you the question and you will have to enter the answer)</source>
        <translation>Bitte geben Sie Frage und Antwort der neuen Karte ein. (Glossik stellt Ihnen die Frage, und Sie geben die Antwort ein.)</translation>
    </message>
    <message>
        <source>&amp;Enter this word</source>
        <translation>Wort &amp;eintragen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>&amp;Question</source>
        <translation>&amp;Frage</translation>
    </message>
    <message>
        <source>&amp;Answer</source>
        <translation>&amp;Antwort</translation>
    </message>
    <message>
        <source>Additional &amp;Information</source>
        <translation>&amp;Zusatzinformation</translation>
    </message>
    <message>
        <source>&amp;Lesson</source>
        <translation>&amp;Lektion</translation>
    </message>
</context>
<context>
    <name>glossik::OverviewDialog</name>
    <message>
        <source>Contents of your vocabulary list:</source>
        <translation>Inhalt Ihrer Vokabelliste:</translation>
    </message>
    <message>
        <source>Here you can see an overview over your cards. Click on a column to sort the list.</source>
        <translation>Hier sehen Sie eine Übersicht über Ihre Karten. Klicken Sie auf eine Spalte, um die Liste danach zu sortieren.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Refresh List</source>
        <translation>Liste &amp;aktualisieren</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Karten</translation>
    </message>
    <message>
        <source>Sort by %1</source>
        <translation>Nach %1 sortieren</translation>
    </message>
    <message>
        <source>&amp;Find:</source>
        <translation>&amp;Suchen:</translation>
    </message>
    <message>
        <source>Shows the cards whose question, answer, lesson or information holds the text, in small or capital letters</source>
        <translation>Zeigt die Karten, deren Frage, Antwort, Lektion oder Information den Text enthält, in kleinen oder großen Buchstaben</translation>
    </message>
    <message>
        <source>%1 of %2 cards</source>
        <translation>%1 von %2 Karten</translation>
    </message>
</context>
<context>
    <name>glossik::PracticeChoiceDialog</name>
    <message>
        <source>Flashcards</source>
        <translation>Lernkarten</translation>
    </message>
    <message>
        <source>Multiple Choice</source>
        <translation>Mehrfachauswahl</translation>
    </message>
    <message>
        <source>Which cards do you want to practise?</source>
        <translation>Welche Karten möchten Sie üben?</translation>
    </message>
</context>
<context>
    <name>glossik::PracticeWindow</name>
    <message>
        <source>&amp;Question</source>
        <translation>&amp;Frage</translation>
    </message>
    <message>
        <source>&amp;Answer</source>
        <translation>&amp;Antwort</translation>
    </message>
    <message>
        <source>&amp;Turn Card</source>
        <translation>Karte &amp;umdrehen</translation>
    </message>
    <message>
        <source>Shows the answer (Space or Enter)</source>
        <translation>Zeigt die Antwort (Leertaste oder Eingabe)</translation>
    </message>
    <message>
        <source>I &amp;knew it</source>
        <translation>Ich &amp;wusste es</translation>
    </message>
    <message>
        <source>Counts as a right answer (1 or Y)</source>
        <translation>Zählt als richtige Antwort (1 oder Y)</translation>
    </message>
    <message>
        <source>I did &amp;not</source>
        <translation>Ich wusste es &amp;nicht</translation>
    </message>
    <message>
        <source>Counts as a wrong answer (2 or N)</source>
        <translation>Zählt als falsche Antwort (2 oder N)</translation>
    </message>
    <message>
        <source>Choose the answer:</source>
        <translation>Wählen Sie die Antwort:</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Card number (ID)</source>
        <translation>Kartennummer (ID)</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Stufe</translation>
    </message>
    <message>
        <source>Lesson</source>
        <translation>Lektion</translation>
    </message>
    <message>
        <source>Add. Inform.</source>
        <translation>Zusatzinfo</translation>
    </message>
    <message>
        <source>Flashcards: %1</source>
        <translation>Lernkarten: %1</translation>
    </message>
    <message>
        <source>Multiple choice: %1</source>
        <translation>Mehrfachauswahl: %1</translation>
    </message>
    <message>
        <source>Right: %1 means %2.</source>
        <translation>Richtig: %1 heißt %2.</translation>
    </message>
    <message>
        <source>Not right: %1 means %2.</source>
        <translation>Nicht richtig: %1 heißt %2.</translation>
    </message>
</context>
<context>
    <name>glossik::PreferencesDialog</name>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Default Values</source>
        <translation>&amp;Standardwerte</translation>
    </message>
    <message>
        <source>&amp;Show additional information during an examination</source>
        <translation>&amp;Zusatzinformation während der Abfrage anzeigen</translation>
    </message>
    <message>
        <source>MAX&amp;LEVEL: You have to enter your word so often correctly as you choose here:</source>
        <translation>&amp;MAXLEVEL: So oft müssen Sie ein Wort richtig eingeben:</translation>
    </message>
    <message>
        <source>&amp;Meanings (answers) have to be entered int the right order.</source>
        <translation>Die Bedeutungen (Antworten) müssen in der richtigen &amp;Reihenfolge eingegeben werden.</translation>
    </message>
    <message>
        <source>The meanings do &amp;not need to be entered in the right order, but you have to enter all words.</source>
        <translation>Die Bedeutungen dürfen in beliebiger Reihenfolge stehen, aber es müssen a&amp;lle eingegeben werden.</translation>
    </message>
    <message>
        <source>&amp;You do not need to enter all meanings of a word</source>
        <translation>Es müssen &amp;nicht alle Bedeutungen eines Wortes eingegeben werden</translation>
    </message>
    <message>
        <source>Treat one wrong letter as a &amp;typo</source>
        <translation>Einen falschen Buchstaben als &amp;Tippfehler behandeln</translation>
    </message>
    <message>
        <source>Show the &amp;row of special characters under answer fields</source>
        <translation>Die Zeile der Sond&amp;erzeichen unter Antwortfeldern zeigen</translation>
    </message>
    <message>
        <source>S&amp;peak the question when it appears and the right answer after judging</source>
        <translation>Die Frage beim Erscheinen und die richtige Antwort nach der Bewertung &amp;vorlesen</translation>
    </message>
    <message>
        <source>Start an e&amp;xamination when a list opens</source>
        <translation>Beim Öffnen einer Liste eine Abfrage &amp;beginnen</translation>
    </message>
</context>
<context>
    <name>glossik::PrintChoiceDialog</name>
    <message>
        <source>Choose a list...</source>
        <translation>Liste wählen...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Please choose the list to print</source>
        <translation>Bitte wählen Sie, was gedruckt werden soll</translation>
    </message>
    <message>
        <source>Printing...</source>
        <translation>Drucken...</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>Abbre&amp;chen</translation>
    </message>
    <message>
        <source>Print &amp;all cards</source>
        <translation>&amp;Alle Karten</translation>
    </message>
    <message>
        <source>Print cards on &amp;level</source>
        <translation>Karten der &amp;Stufe</translation>
    </message>
    <message>
        <source>Prin cards of l&amp;esson</source>
        <translation>Karten der &amp;Lektion</translation>
    </message>
    <message>
        <source>Print all cards you entered &amp;wrong during this examination</source>
        <translation>Alle in dieser Abfrage &amp;falsch beantworteten Karten</translation>
    </message>
    <message>
        <source>Print all &amp;known cards</source>
        <translation>&amp;Bekannte Karten</translation>
    </message>
</context>
<context>
    <name>glossik::SearchDialog</name>
    <message>
        <source>Search for...</source>
        <translation>Suchen nach...</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Suchen</translation>
    </message>
</context>
<context>
    <name>glossik::StatisticsModel</name>
    <message>
        <source>%1%</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Stufe</translation>
    </message>
    <message>
        <source>Still to learn</source>
        <translation>Noch zu lernen</translation>
    </message>
    <message>
        <source>Known</source>
        <translation>Bekannt</translation>
    </message>
    <message>
        <source>Lesson</source>
        <translation>Lektion</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Karten</translation>
    </message>
    <message>
        <source>Share known</source>
        <translation>Anteil bekannt</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Antworten</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Richtig</translation>
    </message>
    <message>
        <source>Share right</source>
        <translation>Anteil richtig</translation>
    </message>
</context>
<context>
    <name>glossik::StatisticsWindow</name>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Days practised in a row: %1</source>
        <translation>Tage in Folge geübt: %1</translation>
    </message>
    <message>
        <source>Level %1: %2 still to learn, %3 known. </source>
        <translation>Stufe %1: %2 noch zu lernen, %3 bekannt. </translation>
    </message>
    <message>
        <source>%1: %2 of %3 known. </source>
        <translation>%1: %2 von %3 bekannt. </translation>
    </message>
    <message>
        <source>%1 answers in the last 30 days, %2 of them right.</source>
        <translation>%1 Antworten in den letzten 30 Tagen, davon %2 richtig.</translation>
    </message>
    <message>
        <source>Cards per level</source>
        <translation>Karten je Stufe</translation>
    </message>
    <message>
        <source>Known</source>
        <translation>Bekannt</translation>
    </message>
    <message>
        <source>Still to learn</source>
        <translation>Noch zu lernen</translation>
    </message>
    <message>
        <source>Share known per lesson</source>
        <translation>Anteil bekannt je Lektion</translation>
    </message>
    <message>
        <source>Answers per day in the last 30 days</source>
        <translation>Antworten je Tag in den letzten 30 Tagen</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Richtig</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Falsch</translation>
    </message>
    <message>
        <source>&amp;Charts</source>
        <translation>&amp;Diagramme</translation>
    </message>
    <message>
        <source>Cards per &amp;level</source>
        <translation>Karten je &amp;Stufe</translation>
    </message>
    <message>
        <source>Share known per l&amp;esson</source>
        <translation>Anteil bekannt je &amp;Lektion</translation>
    </message>
    <message>
        <source>Answers per &amp;day</source>
        <translation>Antworten je &amp;Tag</translation>
    </message>
    <message>
        <source>&amp;Table</source>
        <translation>T&amp;abelle</translation>
    </message>
</context>
</TS>
