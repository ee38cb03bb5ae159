<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>AnswerMarks</name>
    <message>
        <source>&quot;%1&quot; typed instead of &quot;%2&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; typed too much</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No difference.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your answer &quot;%1&quot; differs from &quot;%2&quot;: %3.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Buttons</name>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EditingWidgets</name>
    <message>
        <source>The pasted text was longer than the field allows and has been cut to fit.</source>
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
        <source>All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Glossik Files (*.GLK)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text Files (*.TXT)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV Files (*.CSV)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KVTML Files (*.KVTML)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anki Text Files (*.TXT)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Glossik-File</source>
        <translation>Glossik file</translation>
    </message>
    <message>
        <source>CSV Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KVTML Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anki Text Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text-datei</source>
        <translation>Text file</translation>
    </message>
    <message>
        <source>All supported files</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>The history of answers is not being kept: its database %1 cannot be opened (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The history of answers is not being kept: another Glossik keeps its database locked.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The history of answers is not being kept: the disk is full.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The history of answers is not being kept: its database is read-only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The history of answers is not being kept: its database was written by a newer Glossik.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The history of answers is not being kept: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The history of answers was damaged and has been moved aside to %1; a new one was started.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ListCommands</name>
    <message>
        <source>Saved %1 cards to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UNTITLED</source>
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
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xamination</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Special Examination</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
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
        <source>Export Q&amp;uestion...</source>
        <translation>Export Q&amp;uestions...</translation>
    </message>
    <message>
        <source>Export Ans&amp;wer...</source>
        <translation>Export Ans&amp;wers...</translation>
    </message>
    <message>
        <source>CS&amp;V...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;KVTML...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anki &amp;text...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;History as CSV...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pr&amp;int Preview...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Languages...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cle&amp;ar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select A&amp;ll</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Due Cards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Systematic Examination...</source>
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
        <source>S&amp;tatistics...</source>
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
        <source>S&amp;tufe  nach Reihenfolge...</source>
        <translation>Level in Or&amp;der...</translation>
    </message>
    <message>
        <source>Glossik &amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo New Card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo New Card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo Change Card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo Change Card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo Delete Card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo Delete Card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo Sort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo Sort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo Exchange Question and Answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo Exchange Question and Answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo Examination</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo Examination</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Recent Lists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pre&amp;ferences...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Flashcards...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Multiple Choice...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PracticeChoiceDialog</name>
    <message>
        <source>&amp;Due cards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Systematic, all cards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;All cards in order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All cards in &amp;random order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Wrong cards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Known cards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Lesson in order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&amp;esson in random order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lesson, s&amp;ystematic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le&amp;vel in order</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>There are no cards to print.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>No speech engine is installed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The speech service does not answer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No voice is installed.</source>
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
        <translation>The systematic examination has been written for more than 10 cards. It makes sense if you have more than 20 cards... But there are fewer than 10 cards in your list.</translation>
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
        <translation>An error occurred while opening a file. No vocabulary has been read.</translation>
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
        <translation>Not enough memory for this operation.</translation>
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
        <translation>You are using an old, incompatible Glossik format! Open the document in the program you created it with and export it there. Then you should be able to read it without problems.</translation>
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
        <translation>Please choose one of the options.</translation>
    </message>
</context>
<context>
    <name>Text 127</name>
    <message>
        <source>Your answer does not make sense: The question or the anser do not contain any words.</source>
        <translation>Your answer does not make sense: the question or the answer does not contain any words.</translation>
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
        <translation>You have entered new cards or you have modified some words. Do you want to save them before you close the list?</translation>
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
        <translation>There was an attempt to delete a nonexistent dialog. Bye...</translation>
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
        <translation>An error occurred</translation>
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
        <translation>Please enter the question to search.</translation>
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
        <translation>Some card lines of this file were damaged: their level or card number was not a number. These cards have level 0 and a new card number. Damaged lines:</translation>
    </message>
</context>
<context>
    <name>Text 200</name>
    <message>
        <source>This is not a regular file (it is a device, a pipe or a folder), so it was not opened. No vocabulary has been read.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Text 201</name>
    <message>
        <source>This file is not a list or text file. No vocabulary has been read.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Text 202</name>
    <message>
        <source>The file could not be opened. No vocabulary has been read.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Text 203</name>
    <message>
        <source>This is not a regular file (it is a device, a pipe or a folder); lists are saved only into regular files.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Text 204</name>
    <message>
        <source>Some texts of this file were longer than a card holds and have been cut at the end. Cut texts:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Text 205</name>
    <message>
        <source>This list was changed by another program since it was opened or saved. Do you want to overwrite it?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Text 206</name>
    <message>
        <source>This answer holds more than ten meanings, and only ten can be compared. Your answer counts as wrong; please shorten the stored answer.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Text 207</name>
    <message>
        <source>There are no cards to sort.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Text 208</name>
    <message>
        <source>Too few memory for sorting the cards. Bye!</source>
        <translation>Not enough memory for sorting the cards. Bye!</translation>
    </message>
</context>
<context>
    <name>Text 209</name>
    <message>
        <source>Internal fatal error while sorting: a card was compared with itself. Bye...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Text 210</name>
    <message>
        <source>The cards cannot be sorted: a question or an answer has more than 60 characters, or a lesson more than 10.</source>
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
    <name>Text 251</name>
    <message>
        <source>Right answers in this examination:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Text 252</name>
    <message>
        <source>Wrong answers:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Text 253</name>
    <message>
        <source>The card you typed has not been entered. Do you want to enter it before the window closes?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Text 254</name>
    <message>
        <source>The changes you typed have not been taken over into the card. Do you want to take them over before the window closes?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Text 300</name>
    <message>
        <source>The preferences could not be saved, so the changes made to them in this run are lost. Preferences file:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Text 350</name>
    <message>
        <source>No examination can start: there are no cards to examine.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Text 351</name>
    <message>
        <source>No examination can start: the examinations of these cards are already open.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Text 352</name>
    <message>
        <source>The card was changed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Text 400</name>
    <message>
        <source>This file cannot be read: a quoted text is not closed. No list has been changed. The quote opens in line</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Text 401</name>
    <message>
        <source>This file cannot be read: its XML is broken. No list has been changed. The fault stands in line</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Text 402</name>
    <message>
        <source>This file is no KVTML 2 vocabulary file. No list has been changed. Its first element stands in line</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Text 403</name>
    <message>
        <source>The file has been read into a new list. Save it to keep it as a Glossik list.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Text 404</name>
    <message>
        <source>Cards read:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Text 405</name>
    <message>
        <source>Texts cut to the length of a card field:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Text 406</name>
    <message>
        <source>Rows skipped because they hold fewer than two fields:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Text 407</name>
    <message>
        <source>This file cannot be read: it begins as UTF-16 text, but its characters are broken. No list has been changed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Text 450</name>
    <message>
        <source>Examination of the due cards</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Text 451</name>
    <message>
        <source>Choosing from four answers needs at least four different answers in the list, and this list has fewer.</source>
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
        <source>&amp;Question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Card &amp;Number (ID)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le&amp;vel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add. &amp;Inform.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Lesson</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Speak</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speaks the question (F5)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nearly right: one letter seems wrong. Please correct your answer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your answer: %1&lt;br&gt;Right: %2</source>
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
        <source>The English version of Glossik can contain some German words and language mistakes (our mother tonuge is German). Please mail us every mistake you find - we will correct it immediately. Thank you!</source>
        <translation>The English version of Glossik can contain some German words and language mistakes (our mother tongue is German). Please tell us every mistake you find - we will correct it immediately. Thank you!</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Written by the Glossik team</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Glossik Version %1, %2</source>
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
        <source>&amp;Card Number (ID)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;tufe</source>
        <translation>Le&amp;vel</translation>
    </message>
    <message>
        <source>&amp;Question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your &amp;Answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answer in the Data&amp;base</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Lesson</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your answer: %1&lt;br&gt;In the database: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes, a&amp;dd my answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes, re&amp;place answer</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>glossik::CharacterPicker</name>
    <message>
        <source>Special Characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Characters</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>glossik::CharacterRow</name>
    <message>
        <source>Special characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Types %1 (Alt+%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Types %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>other...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick another character (Alt+0)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>glossik::CommandLine</name>
    <message>
        <source>Glossik, a vocabulary trainer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print this help and exit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print the version and exit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read the preferences from &lt;file&gt; and write them back there at Quit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A list to open at start, as File &gt; Open List opens it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[file]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only one list can be opened at start.</source>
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
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Filename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Number of cards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Known cards</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>glossik::HelpWindow</name>
    <message>
        <source>Glossik Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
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
        <source>&amp;Keep It</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Known &amp;Cards</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>glossik::LanguagesDialog</name>
    <message>
        <source>The desktop&apos;s language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Languages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The voices that speak this list&apos;s words:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Questions:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Answers:</source>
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
        <source>&amp;Please choose a lesson:
(Use Shift and Ctrl to select more than one lesson)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lessons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lesson - Systematic Examination needs more than %1 cards: the chosen lessons have %2.</source>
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
        <source>Please choose a &amp;level:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>glossik::MainWindow</name>
    <message>
        <source>S&amp;ystematic Examination</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Examintation in &amp;Order</source>
        <translation>Examination in &amp;Order</translation>
    </message>
    <message>
        <source>Ex. in &amp;Random Order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Examine &amp;Wong Words</source>
        <translation>Examine &amp;Wrong Words</translation>
    </message>
    <message>
        <source>Open a list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start the best examination</source>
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
        <source>&amp;New Card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Look for / Change Card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Question &lt;-&gt; &amp;Answer</source>
        <translation>Question &lt;-&gt; &amp;Answer</translation>
    </message>
    <message>
        <source>Save the list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UNTITLED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;No Recent Lists</source>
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
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search &amp;ID...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Search Question...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search Ans&amp;wer...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete Card...</source>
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
        <source>&amp;Question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Lesson</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Additional In&amp;formation</source>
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
        <source>&amp;Enter this word</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter the question and the answer of the new card.( Glossik will ask you the question and you will have to enter the answer)</source>
        <translation>Please enter the question and the answer of the new card. (Glossik will ask you the question and you will have to enter the answer.)</translation>
    </message>
    <message>
        <source>&amp;Question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Additional &amp;Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Lesson</source>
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
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Refresh List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Here you can see an overview over your cards. Click on a column to sort the list.</source>
        <translation>Here you can see an overview of your cards. Click on a column to sort the list.</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort by %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Find:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows the cards whose question, answer, lesson or information holds the text, in small or capital letters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2 cards</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>glossik::PracticeChoiceDialog</name>
    <message>
        <source>Flashcards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multiple Choice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Which cards do you want to practise?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>glossik::PracticeWindow</name>
    <message>
        <source>&amp;Question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Turn Card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows the answer (Space or Enter)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I &amp;knew it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Counts as a right answer (1 or Y)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I did &amp;not</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Counts as a wrong answer (2 or N)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the answer:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Card number (ID)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lesson</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add. Inform.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flashcards: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multiple choice: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right: %1 means %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not right: %1 means %2.</source>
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
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Default Values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Show additional information during an examination</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Treat one wrong letter as a &amp;typo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the &amp;row of special characters under answer fields</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;peak the question when it appears and the right answer after judging</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MAX&amp;LEVEL: You have to enter your word so often correctly as you choose here:</source>
        <translation>MAX&amp;LEVEL: You have to answer a word correctly as often as you choose here:</translation>
    </message>
    <message>
        <source>&amp;Meanings (answers) have to be entered int the right order.</source>
        <translation>&amp;Meanings (answers) have to be entered in the right order.</translation>
    </message>
    <message>
        <source>The meanings do &amp;not need to be entered in the right order, but you have to enter all words.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;You do not need to enter all meanings of a word</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start an e&amp;xamination when a list opens</source>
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
        <source>&amp;Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please choose the list to print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print &amp;all cards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print cards on &amp;level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prin cards of l&amp;esson</source>
        <translation>Print cards of l&amp;esson</translation>
    </message>
    <message>
        <source>Print all cards you entered &amp;wrong during this examination</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print all &amp;known cards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printing...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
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
        <source>&amp;Search</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>glossik::StatisticsModel</name>
    <message>
        <source>%1%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Still to learn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Known</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lesson</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share known</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share right</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>glossik::StatisticsWindow</name>
    <message>
        <source>Statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Days practised in a row: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level %1: %2 still to learn, %3 known. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 of %3 known. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 answers in the last 30 days, %2 of them right.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cards per level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Known</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Still to learn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share known per lesson</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answers per day in the last 30 days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Charts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cards per &amp;level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share known per l&amp;esson</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answers per &amp;day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Table</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
