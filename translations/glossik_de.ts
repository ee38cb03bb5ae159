<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>Buttons</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FieldWarning</name>
    <message>
        <source>Please enter an integer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter no more than %1 characters.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileFilter</name>
    <message>
        <source>Glossik Files (*.GLK)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text Files (*.TXT)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Glossik-File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text-datei</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New List...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open List...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save List...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save List &amp;As...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Export Cards...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Question...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Answer...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Preferences...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Examination</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Systematic Examination...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Examination in &amp;Order...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Examination in &amp;Random Order...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Examination of &amp;Wrong Words</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New Cards...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Modify Cards...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Sort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Exchange Question and Answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Overview...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Special Examination</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Examination of the &amp;Known Words...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Choose a Lesson...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lesson in &amp;Order...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lesson in &amp;Random Order...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lesson - &amp;Systematic Examination...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a &amp;Level...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Stufe  nach Reihenfolge...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Text 101</name>
    <message>
        <source>About Glossik 1.1 PC</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Text 102</name>
    <message>
        <source>You have not opened any cards yet. Please try &apos;open&apos; or &apos;new list&apos;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Text 103</name>
    <message>
        <source>The systematic examination has been written for more than 10 cards. It makes sense if you have more than 20 cards... But there are less than 10 cards in your list.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Text 104</name>
    <message>
        <source>Internal fatal error while inserting a card. Please mail us this error. Thanks!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Text 111</name>
    <message>
        <source>An error occured while opening a file. No vocabulary has been read.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Text 112</name>
    <message>
        <source>Too few words for a random examination</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Text 114</name>
    <message>
        <source>Sorry: there are no cards on this level.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Text 115</name>
    <message>
        <source>Sorry: There are no cards of this lesson.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Text 117</name>
    <message>
        <source>Too few memory for this operation.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Text 119</name>
    <message>
        <source>Sorry, your answer cannot be added because it is too long.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Text 123</name>
    <message>
        <source>Du benutzt ein altes, nicht kompatibles Glossik-Format! Nimm das Programm, mit welchem Du das Dokument erzeugt hast, und exportiere es dort. Anschliessend solltest Du es problemlos einlesen koennen.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Text 125</name>
    <message>
        <source>No more memory. Bye!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Text 126</name>
    <message>
        <source>Please choose a Radio-Button.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Text 127</name>
    <message>
        <source>Your answer does not make sense: The question or the anser do not contain any words.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Text 129</name>
    <message>
        <source>The card was not found.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Text 130</name>
    <message>
        <source>There is no card chosen. Before you can delete a card, you have to search for it.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Text 131</name>
    <message>
        <source>There was an error while saving cards.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Text 132</name>
    <message>
        <source>Error in the error-handling. Please mail us this error IMMEDIATELY! (%1)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Text 133</name>
    <message>
        <source>You reached the end of the list.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Text 136</name>
    <message>
        <source>Caution:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Text 137</name>
    <message>
        <source>You have entered new cards or you have modified some words. Do you want to save them beforeyou close the list?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Text 138</name>
    <message>
        <source>There was an error while building a &apos;Device Context&apos;. Check your printer/driver.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Text 139</name>
    <message>
        <source>There was an error while beginning a new page. Check: memory, disk space, printer and printer driver.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Text 140</name>
    <message>
        <source>There was an error while opening a picture.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Text 143</name>
    <message>
        <source>There is no card selected to modify. Please choose &apos;close&apos; or &apos;search ...&apos;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Text 145</name>
    <message>
        <source>You are trying to delete a card. Do you really want to delete it?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Text 146</name>
    <message>
        <source>Question</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Text 147</name>
    <message>
        <source>Answer</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Text 148</name>
    <message>
        <source>Add. Information</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Text 149</name>
    <message>
        <source>Lesson</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Text 150</name>
    <message>
        <source>id</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Text 151</name>
    <message>
        <source>Level</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Text 152</name>
    <message>
        <source>Examination in order</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Text 153</name>
    <message>
        <source>Examination of the wrong words</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Text 154</name>
    <message>
        <source>Examination in order (Level)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Text 155</name>
    <message>
        <source>Examination in order (Lesson)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Text 156</name>
    <message>
        <source>Examination in order (known words)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Text 157</name>
    <message>
        <source>Examination in random order</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Text 158</name>
    <message>
        <source>Examination in random order (Lesson)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Text 159</name>
    <message>
        <source>Systematic examination</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Text 160</name>
    <message>
        <source>Systematic examination (Lesson)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Text 161</name>
    <message>
        <source>There was a try to delete a nonexistant dialog. Bye...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Text 162</name>
    <message>
        <source>Open a list:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Text 163</name>
    <message>
        <source>An error occured</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Text 164</name>
    <message>
        <source>Message:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Text 167</name>
    <message>
        <source>Please enter the question to search. - unused string</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Text 168</name>
    <message>
        <source>Please enter the answer to search.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Text 169</name>
    <message>
        <source>Please enter the ID (card number) to search.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Text 170</name>
    <message>
        <source>Save this file as:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Text 171</name>
    <message>
        <source>Export this file as:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Text 172</name>
    <message>
        <source>Some card lines of this file were damaged: their level or card number was no number. These cards have level 0 and a new card number. Damaged lines:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Text 250</name>
    <message>
        <source>This file already exists. Do you want to replace it?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>glossik::Abfragedialog</name>
    <message>
        <source>Please enter the meaning of this word:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Card Number (ID)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add. Inform.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lesson</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>glossik::AboutDialog</name>
    <message>
        <source>About Glossik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Glossik Version 1.1, Windows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is also a Macintosh version of this program. It is possible to exchange wordlists between the two versions. You can find additional information at our Homepage.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The English version of Glossik can contain some German words and language mistakes (our mother tonuge is German). Please mail us every mistake you find - we will correct it immediately. Thank you!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>glossik::AnswerDiffersDialog</name>
    <message>
        <source>Is your answer right?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your answer and the answer in the database differ. Are both answers right?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Card Number (ID)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stufe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answer in the Database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lesson</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes, add my answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes, replace answer</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>glossik::DocumentInfoDialog</name>
    <message>
        <source>Document - Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of cards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Known cards</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>glossik::KnownWordDialog</name>
    <message>
        <source>Do you really know that word?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You knew that word as often as you entered in the Preferences Dialog. Do you want to keep it or do you want to put it into the list of known cards?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep It</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Known Cards</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>glossik::LessonDialog</name>
    <message>
        <source>Choose a lesson...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please choose a lesson:
(Use Shift and Ctrl to select more than one lesson)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>glossik::LevelDialog</name>
    <message>
        <source>Choose a level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please choose a level:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>glossik::MainWindow</name>
    <message>
        <source>Systematic Examination</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Examintation in Order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ex. in Random Order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Examine Wong Words</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of cards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Known cards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Look for / Change Card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Question &lt;-&gt; Answer</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>glossik::ModifyCardDialog</name>
    <message>
        <source>Change that card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search ID...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search Question...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search Answer...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Card...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please press &apos;search ID&apos;, &apos;search question&apos; or &apos;search answer&apos; to look for a card in the database. Then you can modify it and enter your answer by clicking OK.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Card Number (ID)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lesson</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Additional Information</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>glossik::NewCardDialog</name>
    <message>
        <source>New vocabulary card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter this word</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter the question and the answer of the new card.( Glossik will ask you the question and you will have to enter the answer)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Additional Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lesson</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>glossik::OverviewDialog</name>
    <message>
        <source>Contents of your vocabulary list:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Here you can see an overview over your cards. Click on a column to sort the list.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>glossik::PreferencesDialog</name>
    <message>
        <source>Preferences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default Values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show additional information during an examination</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MAXLEVEL: You have to enter your word so often correctly as you choose here:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meanings (answers) have to be entered int the right order.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The meanings do not need to be entered in the right order, but you have to enter all words.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You do not need to enter all meanings of a word</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>glossik::PrintChoiceDialog</name>
    <message>
        <source>Choose a list...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please choose the list to print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print all cards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print cards on level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prin cards of lesson</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print all cards you entered wrong during this examination</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print all known cards</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>glossik::SearchDialog</name>
    <message>
        <source>Search for...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
