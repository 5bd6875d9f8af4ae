<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>BalancePicture</name>
    <message>
        <source>empty</source>
        <extracomment>What a screen reader says of a pan that holds nothing.</extracomment>
        <translation>leer</translation>
    </message>
    <message>
        <source> and </source>
        <translation> und </translation>
    </message>
    <message>
        <source>Left pan: %1.</source>
        <translation>Linke Waagschale: %1.</translation>
    </message>
    <message>
        <source>Right pan: %1.</source>
        <translation>Rechte Waagschale: %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n barrels</source>
        <translation>
            <numerusform>%n Fass</numerusform>
            <numerusform>%n Fässer</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EquationFile</name>
    <message>
        <source>Trying to read %1<byte value="xd"/>
%2</source>
        <extracomment>%1 is the file&apos;s path, %2 what went wrong.</extracomment>
        <translation>Beim Lesen von %1<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>Line %1 holds a quoted value longer than 1 MB</source>
        <translation>Zeile %1 enthält einen Wert in Anführungszeichen, der länger als 1 MB ist</translation>
    </message>
    <message>
        <source>TARVELON cannot read the file of equations</source>
        <translation>TARVELON kann die Datei mit Gleichungen nicht lesen</translation>
    </message>
</context>
<context>
    <name>EquationFileCheck</name>
    <message>
        <source>Line %1: %2</source>
        <extracomment>%1 is a line of the file, %2 what is wrong with it.</extracomment>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>the quote opened here never closes: a closing quote (&quot;) is missing, and the rest of the file was read into this entry</source>
        <translation>das hier geöffnete Anführungszeichen wird nie geschlossen: Es fehlt ein schließendes Anführungszeichen (&quot;), und der Rest der Datei wurde in diesen Eintrag gelesen</translation>
    </message>
    <message>
        <source>the quote opened on line %1 closes on line %2: a closing quote (&quot;) is missing? A value in quotes must end on its own line</source>
        <translation>das Anführungszeichen aus Zeile %1 wird erst in Zeile %2 geschlossen: Fehlt ein schließendes Anführungszeichen (&quot;)? Ein Wert in Anführungszeichen muss in seiner eigenen Zeile enden</translation>
    </message>
    <message>
        <source>curly quotes (“ ”), as a word processor writes them, do not hold a text together: type straight double quotes (&quot;) instead</source>
        <translation>typografische Anführungszeichen („ “), wie sie ein Textverarbeitungsprogramm setzt, halten einen Text nicht zusammen: Schreiben Sie stattdessen gerade Anführungszeichen (&quot;)</translation>
    </message>
    <message>
        <source>a semicolon (;) does not separate values: put a comma between the values of a word problem, and each equation on a line of its own</source>
        <translation>ein Semikolon (;) trennt keine Werte: Setzen Sie ein Komma zwischen die Werte einer Textaufgabe und jede Gleichung in eine eigene Zeile</translation>
    </message>
    <message>
        <source> (the equation holds two different letters: write it with one letter throughout, such as x)</source>
        <translation> (die Gleichung enthält zwei verschiedene Buchstaben: Schreiben Sie sie durchgehend mit einem Buchstaben, etwa x)</translation>
    </message>
    <message>
        <source> (a comma ends a value, so this line was split into several entries: for a decimal comma give the equation a line of its own or write a point, 2.5; an equation with another comma goes in double quotes)</source>
        <translation> (ein Komma beendet einen Wert, daher wurde diese Zeile in mehrere Einträge geteilt: Für ein Dezimalkomma geben Sie der Gleichung eine eigene Zeile oder schreiben einen Punkt, 2.5; eine Gleichung mit einem anderen Komma gehört in Anführungszeichen)</translation>
    </message>
    <message>
        <source> (a comma ends a value, so this line was split into several entries: put an equation with a comma in double quotes)</source>
        <translation> (ein Komma beendet einen Wert, daher wurde diese Zeile in mehrere Einträge geteilt: Setzen Sie eine Gleichung mit Komma in Anführungszeichen)</translation>
    </message>
    <message>
        <source>the comma in &quot;%1,%2&quot; ends a value, so &quot;%2&quot; was read as an entry of its own: for a decimal comma give the entry a line of its own or write a point, 2.5</source>
        <translation>das Komma in &quot;%1,%2&quot; beendet einen Wert, daher wurde &quot;%2&quot; als eigener Eintrag gelesen: Für ein Dezimalkomma geben Sie dem Eintrag eine eigene Zeile oder schreiben einen Punkt, 2.5</translation>
    </message>
    <message>
        <source> (is there a comma in the text? Put the text in double quotes)</source>
        <translation> (steht ein Komma im Text? Setzen Sie den Text in Anführungszeichen)</translation>
    </message>
    <message>
        <source>Line %1: the answer &quot;%2&quot; is not a number (the program would read it as %3)%4</source>
        <translation>Zeile %1: Die Lösung &quot;%2&quot; ist keine Zahl (das Programm läse sie als %3)%4</translation>
    </message>
    <message>
        <source>the word problem is cut off by the end of the file</source>
        <translation>die Textaufgabe wird vom Ende der Datei abgeschnitten</translation>
    </message>
    <message>
        <source>The equation is not accepted</source>
        <translation>Die Gleichung wird nicht angenommen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is read with a decimal comma, as %2</source>
        <translation>&quot;%1&quot; wird mit Dezimalkomma gelesen, als %2</translation>
    </message>
    <message>
        <source>Line %1: the answer &quot;%2&quot; is read with a decimal comma, as %3</source>
        <translation>Zeile %1: Die Lösung &quot;%2&quot; wird mit Dezimalkomma gelesen, als %3</translation>
    </message>
    <message>
        <source> (for a thousand or more, write the number without a comma: 1000)</source>
        <translation> (für tausend und mehr schreiben Sie die Zahl ohne Komma: 1000)</translation>
    </message>
</context>
<context>
    <name>EquationFileEditorModel</name>
    <message>
        <source>A file of equations cannot hold a double quote (&quot;) inside a value: use single quotes (&apos;) instead</source>
        <translation>Eine Gleichungsdatei kann kein Anführungszeichen (&quot;) innerhalb eines Werts enthalten: Verwenden Sie stattdessen einfache Anführungszeichen (&apos;)</translation>
    </message>
    <message>
        <source>Left out: a file holds at most 100 entries</source>
        <translation>Weggelassen: Eine Datei enthält höchstens 100 Einträge</translation>
    </message>
</context>
<context>
    <name>EquationMessage</name>
    <message>
        <source>An equation must have an equals sign</source>
        <translation>Eine Gleichung braucht ein Gleichheitszeichen</translation>
    </message>
    <message>
        <source>An equation must have two sides.</source>
        <translation>Eine Gleichung braucht zwei Seiten.</translation>
    </message>
    <message>
        <source>An equation must have only one equals sign.</source>
        <translation>Eine Gleichung darf nur ein Gleichheitszeichen haben.</translation>
    </message>
    <message>
        <source>More than 10 unknowns</source>
        <translation>Mehr als 10 Unbekannte</translation>
    </message>
    <message>
        <source>Division by 0</source>
        <translation>Division durch 0</translation>
    </message>
    <message>
        <source>Brackets are incorrect</source>
        <translation>Die Klammern stimmen nicht</translation>
    </message>
    <message>
        <source>This program cannot handle such large terms.</source>
        <translation>So große Terme kann dieses Programm nicht verarbeiten.</translation>
    </message>
    <message>
        <source>This expression is too deeply nested.</source>
        <translation>Dieser Ausdruck ist zu tief verschachtelt.</translation>
    </message>
    <message>
        <source>This number is too large.</source>
        <translation>Diese Zahl ist zu groß.</translation>
    </message>
    <message>
        <source>This number is too small.</source>
        <translation>Diese Zahl ist zu klein.</translation>
    </message>
    <message>
        <source>Terms are unlike</source>
        <translation>Die Terme sind nicht gleichartig</translation>
    </message>
    <message>
        <source>Equation should contain a letter</source>
        <translation>Die Gleichung sollte einen Buchstaben enthalten</translation>
    </message>
    <message>
        <source>This program cannot handle more than one letter</source>
        <translation>Das Programm kann nur einen Buchstaben verarbeiten</translation>
    </message>
    <message>
        <source>Lefthand side is not linear</source>
        <translation>Die linke Seite ist nicht linear</translation>
    </message>
    <message>
        <source>Righthand side is not linear</source>
        <translation>Die rechte Seite ist nicht linear</translation>
    </message>
    <message>
        <source>Equation should contain only 1 letter</source>
        <translation>Die Gleichung sollte nur einen Buchstaben enthalten</translation>
    </message>
    <message>
        <source>This equation is an identity</source>
        <translation>Diese Gleichung ist allgemeingültig</translation>
    </message>
    <message>
        <source>This equation is a contradiction</source>
        <translation>Diese Gleichung ist ein Widerspruch</translation>
    </message>
    <message>
        <source>This program cannot handle such large numbers</source>
        <translation>So große Zahlen kann dieses Programm nicht verarbeiten</translation>
    </message>
    <message>
        <source>%1 is not a coefficient</source>
        <translation>%1 ist kein Koeffizient</translation>
    </message>
    <message>
        <source>%1 is not numeric</source>
        <translation>%1 ist keine Zahl</translation>
    </message>
    <message>
        <source>Missing operand after %1</source>
        <translation>Nach %1 fehlt ein Operand</translation>
    </message>
    <message>
        <source>Invalid character %1</source>
        <translation>Ungültiges Zeichen %1</translation>
    </message>
    <message>
        <source>Invalid number: %1</source>
        <translation>Ungültige Zahl: %1</translation>
    </message>
    <message>
        <source>Invalid string: %1</source>
        <translation>Ungültige Zeichenfolge: %1</translation>
    </message>
    <message>
        <source>Invalid %1 sign</source>
        <extracomment>%1 is an operator such as + or *.</extracomment>
        <translation>Ungültiges %1-Zeichen</translation>
    </message>
</context>
<context>
    <name>Forms</name>
    <message>
        <source>%1 (%2)</source>
        <comment>a control&apos;s name, then its shortcut</comment>
        <translation>%1 (%2)</translation>
    </message>
</context>
<context>
    <name>LogFile</name>
    <message>
        <source>TARVELON Research Mode</source>
        <translation>TARVELON Forschungsmodus</translation>
    </message>
    <message>
        <source>The log file %1 is in use by another copy of TARVELON.
This copy writes its log to %2 in the same folder.</source>
        <extracomment>%1 and %2 are file names in the same folder.</extracomment>
        <translation>Die Protokolldatei %1 wird von einer anderen Kopie von TARVELON benutzt.
Diese Kopie schreibt ihr Protokoll nach %2 im selben Ordner.</translation>
    </message>
    <message>
        <source>The log file %1 belongs to another user, or others may change it.
This copy writes its log to %2 in the same folder.</source>
        <extracomment>%1 and %2 are file names in the same folder.</extracomment>
        <translation>Die Protokolldatei %1 gehört einem anderen Benutzer, oder andere können sie ändern.
Diese Kopie schreibt ihr Protokoll nach %2 im selben Ordner.</translation>
    </message>
</context>
<context>
    <name>LogReader</name>
    <message numerus="yes">
        <source>line %1 is longer than %n bytes; reading stopped there</source>
        <translation>
            <numerusform>Zeile %1 ist länger als %n Byte; das Lesen endete dort</numerusform>
            <numerusform>Zeile %1 ist länger als %n Bytes; das Lesen endete dort</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lines of the logfile could not be read and were skipped; the first is line %1.</source>
        <extracomment>%1 is the number of the first line skipped; the English singular reads &quot;1 line of the logfile could not be read and was skipped: line %1.&quot;</extracomment>
        <translation>
            <numerusform>%n Zeile der Protokolldatei konnte nicht gelesen werden und wurde übersprungen: Zeile %1.</numerusform>
            <numerusform>%n Zeilen der Protokolldatei konnten nicht gelesen werden und wurden übersprungen; die erste ist Zeile %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PuzzleScreen</name>
    <message>
        <source>Guess</source>
        <translation>Raten</translation>
    </message>
    <message>
        <source>Take off weights</source>
        <translation>Gewichte wegnehmen</translation>
    </message>
    <message>
        <source>Take off barrels</source>
        <translation>Fässer wegnehmen</translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation>Subtrahieren</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Addieren</translation>
    </message>
    <message>
        <source>%1 is not a number</source>
        <translation>%1 ist keine Zahl</translation>
    </message>
    <message>
        <source>%1 is not correct</source>
        <translation>%1 ist nicht richtig</translation>
    </message>
    <message>
        <source>You can&apos;t subtract %1</source>
        <translation>Du kannst %1 nicht subtrahieren.</translation>
    </message>
    <message>
        <source>Correct!</source>
        <translation>Richtig!</translation>
    </message>
    <message numerus="yes">
        <source>You can&apos;t take off %1 barrels</source>
        <translation>
            <numerusform>Du kannst nicht %1 Fass wegnehmen.</numerusform>
            <numerusform>Du kannst keine %1 Fässer wegnehmen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You can&apos;t take off %1 barrels</source>
        <comment>with a fraction</comment>
        <extracomment>A count with a fraction, such as 0.5 or 2.5. Its whole part picks the form (0 for 0.5, 2 for 2.5): give each form the word a count with a fraction takes in your language.</extracomment>
        <translation>
            <numerusform>Du kannst keine %1 Fässer wegnehmen.</numerusform>
            <numerusform>Du kannst keine %1 Fässer wegnehmen.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RecordingPlayer</name>
    <message>
        <source>recordings are not available in this build of TARVELON</source>
        <translation>Aufnahmen sind in dieser Ausgabe von TARVELON nicht verfügbar</translation>
    </message>
</context>
<context>
    <name>Scoring</name>
    <message>
        <source>Congratulations!</source>
        <translation>Herzlichen Glückwunsch!</translation>
    </message>
    <message>
        <source>You have successfully completed
TARVELON up to level %1.</source>
        <translation>Du hast TARVELON erfolgreich
bis Stufe %1 abgeschlossen.</translation>
    </message>
</context>
<context>
    <name>Script</name>
    <message>
        <source>Step    Time   Action</source>
        <extracomment>The script&apos;s heading: keep each word over its column (step 8 characters, time 7).</extracomment>
        <translation>Schritt Zeit   Aktion</translation>
    </message>
</context>
<context>
    <name>Sections</name>
    <message>
        <source>End</source>
        <extracomment>The replay&apos;s last section: the end of the log.</extracomment>
        <translation>Ende</translation>
    </message>
    <message>
        <source>Replay: </source>
        <translation>Wiedergabe: </translation>
    </message>
    <message>
        <source>Unknown date</source>
        <translation>Datum unbekannt</translation>
    </message>
</context>
<context>
    <name>SessionLog</name>
    <message>
        <source>Trying to write to %1<byte value="xd"/>
%2</source>
        <extracomment>%1 is the log&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>Beim Schreiben in %1<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>TARVELON cannot write the research log</source>
        <translation>TARVELON kann das Forschungsprotokoll nicht schreiben</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Trying to read %1<byte value="xd"/>
%2</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>Beim Lesen von %1<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>TARVELON cannot read its settings</source>
        <translation>TARVELON kann seine Einstellungen nicht lesen</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>TARVELON Research Mode</source>
        <translation>TARVELON Forschungsmodus</translation>
    </message>
    <message>
        <source>Enter your class:</source>
        <translation>Gib deine Klasse ein:</translation>
    </message>
    <message>
        <source>Enter your name(s):</source>
        <translation>Gib deinen Namen ein (oder eure Namen):</translation>
    </message>
</context>
<context>
    <name>TypedText</name>
    <message numerus="yes">
        <source>Too long: at most %n characters fit in this box.</source>
        <extracomment>A typed text longer than its box; %n is how many characters the box takes.</extracomment>
        <translation>
            <numerusform>Zu lang: In dieses Feld passt höchstens %n Zeichen.</numerusform>
            <numerusform>Zu lang: In dieses Feld passen höchstens %n Zeichen.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tarvelon::AboutBox</name>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>TARVELON teaches the solving and the setting up of linear equations. It begins with balance puzzles, where barrels of unknown weight and known weights are taken off both pans until one barrel balances the weights, leads through 18 levels to equations in symbols, and ends with word problems that are first written as an equation and then solved. Every step is checked, and the score decides the level.

Released under the MIT License.</source>
        <translation>TARVELON lehrt, lineare Gleichungen zu lösen und aufzustellen. Es beginnt mit Waagen-Rätseln, bei denen Fässer unbekannten Gewichts und bekannte Gewichte von beiden Waagschalen genommen werden, bis ein Fass die Gewichte aufwiegt, führt über 18 Stufen zu Gleichungen mit Variablen und endet mit Textaufgaben, die zuerst als Gleichung aufgeschrieben und dann gelöst werden. Jeder Schritt wird geprüft, und die Punktzahl bestimmt die Stufe.

Veröffentlicht unter der MIT-Lizenz.</translation>
    </message>
    <message>
        <source>About TARVELON</source>
        <translation>Über TARVELON</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>tarvelon::AlgebraPicture</name>
    <message>
        <source>Find the value of the unknown</source>
        <translation>Bestimme den Wert der Unbekannten</translation>
    </message>
    <message>
        <source>Guess</source>
        <translation>Raten</translation>
    </message>
    <message>
        <source>Add to both sides</source>
        <translation>Auf beiden Seiten addieren</translation>
    </message>
    <message>
        <source>Subtract from both sides</source>
        <translation>Auf beiden Seiten subtrahieren</translation>
    </message>
    <message>
        <source>Give up</source>
        <translation>Aufgeben</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Word problem</source>
        <translation>Textaufgabe</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Gleichung</translation>
    </message>
    <message>
        <source>Model the problem with an equation</source>
        <translation>Stelle eine Gleichung zur Aufgabe auf</translation>
    </message>
    <message>
        <source>Enter your equation</source>
        <translation>Gib deine Gleichung ein</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Your equation: %1</source>
        <translation>Deine Gleichung: %1</translation>
    </message>
</context>
<context>
    <name>tarvelon::AlgebraPictureModel</name>
    <message>
        <source>Find the value of the unknown</source>
        <translation>Bestimme den Wert der Unbekannten</translation>
    </message>
    <message>
        <source>Solve the problem using an equation</source>
        <translation>Löse die Aufgabe mit einer Gleichung</translation>
    </message>
    <message>
        <source>Level %1 - %2</source>
        <extracomment>The window&apos;s title: the level, then what the learner does.</extracomment>
        <translation>Stufe %1 – %2</translation>
    </message>
    <message>
        <source>For example: 5, %1, 2%1</source>
        <extracomment>%1 is the unknown&apos;s letter.</extracomment>
        <translation>Zum Beispiel: 5, %1, 2%1</translation>
    </message>
    <message>
        <source>What is the value of the unknown?</source>
        <translation>Welchen Wert hat die Unbekannte?</translation>
    </message>
    <message>
        <source>Equation</source>
        <translation>Gleichung</translation>
    </message>
</context>
<context>
    <name>tarvelon::BalancePicture</name>
    <message>
        <source>Find the weight of a barrel</source>
        <translation>Bestimme das Gewicht eines Fasses</translation>
    </message>
    <message>
        <source>Guess</source>
        <translation>Raten</translation>
    </message>
    <message>
        <source>Take off barrels</source>
        <translation>Fässer wegnehmen</translation>
    </message>
    <message>
        <source>Subtract from both pans</source>
        <translation>Von beiden Waagschalen wegnehmen</translation>
    </message>
    <message>
        <source>Take off weights</source>
        <translation>Gewichte wegnehmen</translation>
    </message>
    <message>
        <source>Give up</source>
        <translation>Aufgeben</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
</context>
<context>
    <name>tarvelon::BalancePictureModel</name>
    <message>
        <source>Level %1 - Find the weight of a barrel</source>
        <translation>Stufe %1 – Bestimme das Gewicht eines Fasses</translation>
    </message>
    <message>
        <source>What is the weight of a barrel?</source>
        <translation>Wie schwer ist ein Fass?</translation>
    </message>
    <message>
        <source>How many kilos?</source>
        <translation>Wie viele Kilo?</translation>
    </message>
    <message>
        <source>How many barrels?</source>
        <translation>Wie viele Fässer?</translation>
    </message>
    <message>
        <source>Scales</source>
        <translation>Waage</translation>
    </message>
    <message>
        <source>You can&apos;t take off %1kg</source>
        <translation>Du kannst keine %1 kg wegnehmen.</translation>
    </message>
    <message>
        <source>You can&apos;t subtract %1</source>
        <comment>balance: an amount that cannot be taken off both pans</comment>
        <translation>Du kannst %1 nicht von beiden Waagschalen wegnehmen.</translation>
    </message>
    <message>
        <source>5 is 5kg, b is a barrel, 2b is 2 barrels</source>
        <extracomment>The prompt for subtracting from both pans: a number is kilograms, b a barrel.</extracomment>
        <translation>5 sind 5 kg, b ist ein Fass, 2b sind 2 Fässer</translation>
    </message>
</context>
<context>
    <name>tarvelon::EnterEquationDialog</name>
    <message>
        <source>Enter your equation</source>
        <translation>Gib deine Gleichung ein</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>tarvelon::EntryPanelWidget</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>tarvelon::EquationFileEditor</name>
    <message>
        <source>Make a file of equations</source>
        <translation>Gleichungsdatei erstellen</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Equation or text</source>
        <translation>Gleichung oder Text</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Stufe</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Lösung</translation>
    </message>
    <message>
        <source>As the game plays it</source>
        <translation>So wird gespielt</translation>
    </message>
    <message>
        <source>Entries of the file</source>
        <translation>Einträge der Datei</translation>
    </message>
    <message>
        <source>Add an equation</source>
        <translation>Gleichung hinzufügen</translation>
    </message>
    <message>
        <source>Add a word problem</source>
        <translation>Textaufgabe hinzufügen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Öffnen...</translation>
    </message>
    <message>
        <source>Save...</source>
        <translation>Speichern...</translation>
    </message>
    <message>
        <source>Try it</source>
        <translation>Ausprobieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>The file has changes that are not saved. Close anyway?</source>
        <translation>Die Datei hat ungespeicherte Änderungen. Trotzdem schließen?</translation>
    </message>
    <message>
        <source>Equation</source>
        <translation>Gleichung</translation>
    </message>
    <message>
        <source>Word problem</source>
        <translation>Textaufgabe</translation>
    </message>
    <message>
        <source>Level %1, answer %2</source>
        <translation>Stufe %1, Lösung %2</translation>
    </message>
    <message>
        <source>Not played as written</source>
        <translation>Nicht so gespielt wie geschrieben</translation>
    </message>
    <message>
        <source>New file</source>
        <translation>Neue Datei</translation>
    </message>
    <message>
        <source>New file: %1</source>
        <translation>Neue Datei: %1</translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2</source>
        <translation>%1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>Saved as %1</source>
        <translation>Gespeichert als %1</translation>
    </message>
    <message>
        <source>Saved as %1; the rows marked in red will not be played as written</source>
        <translation>Gespeichert als %1; die rot markierten Zeilen werden nicht so gespielt wie geschrieben</translation>
    </message>
    <message>
        <source>%1 cannot be saved: %2</source>
        <translation>%1 kann nicht gespeichert werden: %2</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Textdateien (*.txt)</translation>
    </message>
    <message>
        <source>Save the file of equations</source>
        <translation>Gleichungsdatei speichern</translation>
    </message>
    <message>
        <source>Open a file of equations</source>
        <translation>Gleichungsdatei öffnen</translation>
    </message>
    <message>
        <source>Opened %1, entries: %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the number of its entries.</extracomment>
        <translation>%1 geöffnet, Einträge: %2</translation>
    </message>
    <message>
        <source>Try it starts from the main menu: finish or close the puzzle or dialog that is open first</source>
        <translation>„Ausprobieren“ beginnt im Hauptmenü: Beenden oder schließen Sie zuerst die offene Aufgabe oder den offenen Dialog</translation>
    </message>
</context>
<context>
    <name>tarvelon::GetDirDialog</name>
    <message>
        <source>Select directory</source>
        <translation>Ordner wählen</translation>
    </message>
    <message>
        <source>This session will be logged for research purposes.</source>
        <translation>Diese Sitzung wird für Forschungszwecke protokolliert.</translation>
    </message>
    <message>
        <source>Please select a directory where the logfile can be stored:</source>
        <translation>Bitte wähle den Ordner, in dem die Protokolldatei gespeichert wird:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>tarvelon::MainMenuModel</name>
    <message>
        <source>Level %1</source>
        <translation>Stufe %1</translation>
    </message>
    <message>
        <source>Solve a puzzle</source>
        <translation>Aufgabe lösen</translation>
    </message>
    <message>
        <source>Puzzle %1 / %2</source>
        <extracomment>The main menu&apos;s first button while a file of equations is played: puzzle 3 of 10.</extracomment>
        <translation>Aufgabe %1 / %2</translation>
    </message>
    <message>
        <source>Get File of Equations</source>
        <translation>Gleichungsdatei öffnen</translation>
    </message>
    <message>
        <source>(Textfiles)|*.txt</source>
        <extracomment>The file chooser&apos;s filter: the description in brackets, then | and the pattern.</extracomment>
        <translation>(Textdateien)|*.txt</translation>
    </message>
</context>
<context>
    <name>tarvelon::MainMenuWindow</name>
    <message>
        <source>Main Menu</source>
        <translation>Hauptmenü</translation>
    </message>
    <message>
        <source>Solve a puzzle</source>
        <translation>Aufgabe lösen</translation>
    </message>
    <message>
        <source>Enter an equation</source>
        <translation>Gleichung eingeben</translation>
    </message>
    <message>
        <source>Get a file of equations</source>
        <translation>Gleichungsdatei öffnen</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Stufe</translation>
    </message>
    <message>
        <source>+ or Page Up: higher level; - or Page Down: lower level</source>
        <translation>+ oder Bild auf: höhere Stufe; − oder Bild ab: niedrigere Stufe</translation>
    </message>
    <message>
        <source>Change the level with + and - or Page Up and Page Down</source>
        <translation>Stufe ändern mit + und − oder Bild auf und Bild ab</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Punkte:</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <translation>Punkte: %1</translation>
    </message>
    <message>
        <source>The level rises and falls with your score</source>
        <translation>Die Stufe steigt und fällt mit deinen Punkten</translation>
    </message>
    <message>
        <source>Make a file of equations</source>
        <translation>Gleichungsdatei erstellen</translation>
    </message>
</context>
<context>
    <name>tarvelon::MainWindow</name>
    <message>
        <source>TARVELON</source>
        <translation>TARVELON</translation>
    </message>
</context>
<context>
    <name>tarvelon::RecordingPane</name>
    <message>
        <source>Recording</source>
        <extracomment>%1 is the codes file&apos;s path, %2 what is wrong with it.
----------
%1 is the codes file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>Aufnahme</translation>
    </message>
    <message>
        <source>Sound only</source>
        <translation>Nur Ton</translation>
    </message>
    <message>
        <source>Play or pause the recording</source>
        <translation>Aufnahme abspielen oder anhalten</translation>
    </message>
    <message>
        <source>Position in the recording</source>
        <translation>Stelle in der Aufnahme</translation>
    </message>
    <message>
        <source>Time in the recording</source>
        <translation>Zeit in der Aufnahme</translation>
    </message>
    <message>
        <source>In step with the replay</source>
        <translation>Im Gleichlauf mit der Wiedergabe</translation>
    </message>
    <message>
        <source>In step, the recording follows the replay and its slider moves the replay</source>
        <translation>Im Gleichlauf folgt die Aufnahme der Wiedergabe, und ihr Schieberegler bewegt die Wiedergabe</translation>
    </message>
    <message>
        <source>Sync here</source>
        <translation>Hier abgleichen</translation>
    </message>
    <message>
        <source>Sync here: this moment of the recording is the entry the replay stands on</source>
        <translation>Hier abgleichen: Dieser Augenblick der Aufnahme ist der Eintrag, auf dem die Wiedergabe steht</translation>
    </message>
    <message>
        <source>The recording %1 was not found. The replay goes on without it.</source>
        <extracomment>%1 is the recording&apos;s path.</extracomment>
        <translation>Die Aufnahme %1 wurde nicht gefunden. Die Wiedergabe läuft ohne sie weiter.</translation>
    </message>
    <message>
        <source>Recordings cannot be played here: %1</source>
        <translation>Aufnahmen können hier nicht abgespielt werden: %1</translation>
    </message>
    <message>
        <source>Recording: %1</source>
        <translation>Aufnahme: %1</translation>
    </message>
    <message>
        <source>The recording %1 cannot be played: %2. The replay goes on without it.</source>
        <extracomment>%1 is the recording&apos;s path, %2 the media framework&apos;s reason.</extracomment>
        <translation>Die Aufnahme %1 kann nicht abgespielt werden: %2. Die Wiedergabe läuft ohne sie weiter.</translation>
    </message>
    <message>
        <source>The recording&apos;s place beside the log could not be kept in %1: %2</source>
        <extracomment>%1 is the settings file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>Der Ort der Aufnahme konnte nicht neben dem Protokoll in %1 gespeichert werden: %2</translation>
    </message>
    <message>
        <source>Codes marked in the recording</source>
        <translation>In der Aufnahme markierte Codes</translation>
    </message>
    <message>
        <source>Click a mark to select it, drag it to move it, Delete removes it</source>
        <translation>Eine Markierung anklicken, um sie auszuwählen, ziehen, um sie zu verschieben; Entf entfernt sie</translation>
    </message>
    <message>
        <source>One frame back</source>
        <translation>Ein Bild zurück</translation>
    </message>
    <message>
        <source>One frame on</source>
        <translation>Ein Bild weiter</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Lautstärke</translation>
    </message>
    <message>
        <source>The codes in %1 cannot be read: %2. They are left as they are.</source>
        <translation>Die Codes in %1 können nicht gelesen werden: %2. Sie bleiben unverändert.</translation>
    </message>
    <message>
        <source>The replay runs on the log&apos;s own time, 0.864 s per 100 units; the calibration %1 is kept for a tape counter.</source>
        <extracomment>%1 is the clock calibration (seconds per 100 log units) the replay keeps for a tape.</extracomment>
        <translation>Die Wiedergabe läuft in der eigenen Zeit des Protokolls, 0,864 s je 100 Einheiten; die Kalibrierung %1 bleibt für ein Bandzählwerk erhalten.</translation>
    </message>
    <message>
        <source>The recording begins after this moment of the replay (%1 before its start).</source>
        <extracomment>%1 is a moment of the recording, h:mm:ss.t.</extracomment>
        <translation>Die Aufnahme beginnt erst nach diesem Moment der Wiedergabe (%1 vor ihrem Anfang).</translation>
    </message>
    <message>
        <source>The recording ended at %1; the replay is %2 past its end.</source>
        <translation>Die Aufnahme endet bei %1; die Wiedergabe steht %2 nach ihrem Ende.</translation>
    </message>
    <message>
        <source>The recording has no picture for %1.</source>
        <translation>Die Aufnahme hat kein Bild für %1.</translation>
    </message>
    <message>
        <source>The picture is of %1: the recording has no picture for %2.</source>
        <extracomment>%1 is the moment the frame on screen shows, %2 the moment asked for.</extracomment>
        <translation>Das Bild zeigt %1: Die Aufnahme hat kein Bild für %2.</translation>
    </message>
    <message>
        <source>Mark this moment: %1</source>
        <extracomment>%1 is a code of the researcher&apos;s list.</extracomment>
        <translation>Diesen Moment markieren: %1</translation>
    </message>
    <message>
        <source>Note…</source>
        <translation>Notiz…</translation>
    </message>
    <message>
        <source>A note on the selected mark</source>
        <translation>Eine Notiz zur ausgewählten Markierung</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Delete the selected mark</source>
        <translation>Die ausgewählte Markierung löschen</translation>
    </message>
    <message>
        <source>Codes…</source>
        <translation>Codes…</translation>
    </message>
    <message>
        <source>The list of codes and their keys</source>
        <translation>Die Liste der Codes und ihrer Tasten</translation>
    </message>
    <message>
        <source>A note on &quot;%1&quot;:</source>
        <extracomment>%1 is the mark&apos;s code.</extracomment>
        <translation>Eine Notiz zu „%1“:</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notiz</translation>
    </message>
    <message>
        <source>The codes, the first on key 1, the next on key 2 and so on, separated by semicolons:</source>
        <translation>Die Codes, der erste auf Taste 1, der nächste auf Taste 2 und so weiter, durch Semikolons getrennt:</translation>
    </message>
    <message>
        <source>Codes</source>
        <translation>Codes</translation>
    </message>
    <message>
        <source>The codes could not be kept in %1: %2</source>
        <translation>Die Codes konnten nicht in %1 gespeichert werden: %2</translation>
    </message>
    <message numerus="yes">
        <source>it did not open within %n seconds</source>
        <translation>
            <numerusform>sie ließ sich nicht innerhalb von %n Sekunde öffnen</numerusform>
            <numerusform>sie ließ sich nicht innerhalb von %n Sekunden öffnen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tarvelon::Replay</name>
    <message>
        <source>Replay Menu</source>
        <translation>Wiedergabe</translation>
    </message>
    <message>
        <source>   #        Time     Puzzle</source>
        <translation>   #        Zeit     Aufgabe</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Uhr</translation>
    </message>
    <message>
        <source>Tape</source>
        <translation>Band</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Schritt</translation>
    </message>
    <message>
        <source>Play or pause</source>
        <translation>Abspielen oder anhalten</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Find text in the log</source>
        <translation>Text im Protokoll suchen</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Script</source>
        <translation>Skript</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Open a log file</source>
        <translation>Protokolldatei öffnen</translation>
    </message>
    <message>
        <source>Show the script</source>
        <translation>Skript zeigen</translation>
    </message>
    <message>
        <source>Quit the replay</source>
        <translation>Wiedergabe beenden</translation>
    </message>
    <message>
        <source>Puzzle number</source>
        <translation>Nummer der Aufgabe</translation>
    </message>
    <message>
        <source>Time on the puzzle</source>
        <translation>Zeit für die Aufgabe</translation>
    </message>
    <message>
        <source>Puzzle</source>
        <translation>Aufgabe</translation>
    </message>
    <message>
        <source>%1: double-click or %2 to calibrate</source>
        <translation>%1: Doppelklick oder %2 zum Kalibrieren</translation>
    </message>
    <message>
        <source>Video…</source>
        <translation>Video…</translation>
    </message>
    <message>
        <source>Close the recording</source>
        <translation>Aufnahme schließen</translation>
    </message>
    <message>
        <source>Recordings cannot be played here: %1</source>
        <translation>Aufnahmen können hier nicht abgespielt werden: %1</translation>
    </message>
    <message>
        <source>Open a class recording beside the replay</source>
        <translation>Eine Aufnahme der Klasse neben der Wiedergabe öffnen</translation>
    </message>
    <message>
        <source>Open a class recording</source>
        <translation>Aufnahme der Klasse öffnen</translation>
    </message>
    <message>
        <source>Recordings|*.mp4;*.m4v;*.mov;*.mkv;*.webm;*.ogv;*.avi;*.mts;*.m2ts;*.ts;*.mp3;*.m4a;*.ogg;*.opus;*.wav|All files|*</source>
        <extracomment>The file chooser&apos;s filter: each description, then | and its patterns split by ;.</extracomment>
        <translation>Aufnahmen|*.mp4;*.m4v;*.mov;*.mkv;*.webm;*.ogv;*.avi;*.mts;*.m2ts;*.ts;*.mp3;*.m4a;*.ogg;*.opus;*.wav|Alle Dateien|*</translation>
    </message>
</context>
<context>
    <name>tarvelon::ReplayModel</name>
    <message>
        <source>Open a logfile</source>
        <translation>Protokolldatei öffnen</translation>
    </message>
    <message>
        <source>(Textfiles)|*.txt</source>
        <extracomment>The file chooser&apos;s filter: the description in brackets, then | and the pattern.</extracomment>
        <translation>(Textdateien)|*.txt</translation>
    </message>
    <message>
        <source>Trying to read %1<byte value="xd"/>
%2</source>
        <extracomment>%1 is the log&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>Beim Lesen von %1<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>Replay Menu</source>
        <translation>Wiedergabe</translation>
    </message>
    <message>
        <source>The logfile could not be read to its end: %1.</source>
        <translation>Die Protokolldatei konnte nicht bis zum Ende gelesen werden: %1.</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>Wiedergabe</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Stufe %1</translation>
    </message>
    <message>
        <source>LogTime Calibration Factor</source>
        <translation>Kalibrierfaktor der Protokollzeit</translation>
    </message>
    <message>
        <source>LogTime Calibration</source>
        <translation>Kalibrierung der Protokollzeit</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Startzeit</translation>
    </message>
    <message>
        <source>Clock Speed</source>
        <translation>Uhrgeschwindigkeit</translation>
    </message>
    <message>
        <source>Tape Counter Calibration Factor</source>
        <translation>Kalibrierfaktor des Bandzählers</translation>
    </message>
    <message>
        <source>Tape Calibration</source>
        <translation>Bandkalibrierung</translation>
    </message>
    <message>
        <source>Start of Tape Counter</source>
        <translation>Anfangsstand des Bandzählers</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibrierung</translation>
    </message>
    <message>
        <source>Find what?</source>
        <translation>Was suchen?</translation>
    </message>
    <message>
        <source>Find text in logfile</source>
        <translation>Text im Protokoll suchen</translation>
    </message>
    <message numerus="yes">
        <source>The logfile holds more than %n entries and was cut after entry %n: line %1. The rest is not replayed.</source>
        <extracomment>%n is the largest number of entries replayed, %1 the line of the last one replayed.</extracomment>
        <translation>
            <numerusform>Die Protokolldatei enthält mehr als %n Eintrag und wurde nach Eintrag %n abgeschnitten: Zeile %1. Der Rest wird nicht wiedergegeben.</numerusform>
            <numerusform>Die Protokolldatei enthält mehr als %n Einträge und wurde nach Eintrag %n abgeschnitten: Zeile %1. Der Rest wird nicht wiedergegeben.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The logfile holds more than %n sections; from entry %1 on they are replayed as part of section %n.</source>
        <extracomment>%n is the largest number of sections, %1 the entry from which on all is replayed in the last.</extracomment>
        <translation>
            <numerusform>Die Protokolldatei enthält mehr als %n Abschnitt; ab Eintrag %1 wird alles als Teil von Abschnitt %n wiedergegeben.</numerusform>
            <numerusform>Die Protokolldatei enthält mehr als %n Abschnitte; ab Eintrag %1 wird alles als Teil von Abschnitt %n wiedergegeben.</numerusform>
        </translation>
    </message>
    <message>
        <source>TARVELON cannot read the log</source>
        <translation>TARVELON kann das Protokoll nicht lesen</translation>
    </message>
</context>
<context>
    <name>tarvelon::ScriptForm</name>
    <message>
        <source>Script</source>
        <translation>Skript</translation>
    </message>
    <message>
        <source>Simplify</source>
        <translation>Vereinfachen</translation>
    </message>
</context>
</TS>
