<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>BalancePicture</name>
    <message>
        <source>empty</source>
        <extracomment>What a screen reader says of a pan that holds nothing.</extracomment>
        <translation>vide</translation>
    </message>
    <message>
        <source> and </source>
        <translation> et </translation>
    </message>
    <message>
        <source>Left pan: %1.</source>
        <translation>Plateau de gauche&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Right pan: %1.</source>
        <translation>Plateau de droite&#xa0;: %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n barrels</source>
        <translation>
            <numerusform>%n tonneau</numerusform>
            <numerusform>%n tonneaux</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EquationFile</name>
    <message>
        <source>Trying to read %1<byte value="xd"/>
%2</source>
        <extracomment>%1 is the file&apos;s path, %2 what went wrong.</extracomment>
        <translation>En lisant %1<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>Line %1 holds a quoted value longer than 1 MB</source>
        <translation>La ligne %1 contient une valeur entre guillemets de plus de 1 Mo</translation>
    </message>
    <message>
        <source>TARVELON cannot read the file of equations</source>
        <translation>TARVELON ne peut pas lire le fichier d’équations</translation>
    </message>
</context>
<context>
    <name>EquationFileCheck</name>
    <message>
        <source>Line %1: %2</source>
        <extracomment>%1 is a line of the file, %2 what is wrong with it.</extracomment>
        <translation>Ligne %1 : %2</translation>
    </message>
    <message>
        <source>the quote opened here never closes: a closing quote (&quot;) is missing, and the rest of the file was read into this entry</source>
        <translation>le guillemet ouvert ici ne se ferme jamais : il manque un guillemet fermant (&quot;), et le reste du fichier a été lu dans cette entrée</translation>
    </message>
    <message>
        <source>the quote opened on line %1 closes on line %2: a closing quote (&quot;) is missing? A value in quotes must end on its own line</source>
        <translation>le guillemet ouvert ligne %1 se ferme ligne %2 : manque-t-il un guillemet fermant (&quot;) ? Une valeur entre guillemets doit finir sur sa propre ligne</translation>
    </message>
    <message>
        <source>curly quotes (“ ”), as a word processor writes them, do not hold a text together: type straight double quotes (&quot;) instead</source>
        <translation>les guillemets typographiques (« » ou “ ”), tels qu’un traitement de texte les écrit, ne regroupent pas un texte : tapez plutôt des guillemets droits (&quot;)</translation>
    </message>
    <message>
        <source>a semicolon (;) does not separate values: put a comma between the values of a word problem, and each equation on a line of its own</source>
        <translation>un point-virgule (;) ne sépare pas les valeurs : mettez une virgule entre les valeurs d’un problème, et chaque équation sur sa propre ligne</translation>
    </message>
    <message>
        <source> (the equation holds two different letters: write it with one letter throughout, such as x)</source>
        <translation> (l’équation contient deux lettres différentes : écrivez-la avec une seule lettre, par exemple x)</translation>
    </message>
    <message>
        <source> (a comma ends a value, so this line was split into several entries: for a decimal comma give the equation a line of its own or write a point, 2.5; an equation with another comma goes in double quotes)</source>
        <translation> (une virgule termine une valeur, cette ligne a donc été coupée en plusieurs entrées : pour une virgule décimale, mettez l’équation sur sa propre ligne ou écrivez un point, 2.5 ; une équation avec une autre virgule se met entre guillemets)</translation>
    </message>
    <message>
        <source> (a comma ends a value, so this line was split into several entries: put an equation with a comma in double quotes)</source>
        <translation> (une virgule termine une valeur, cette ligne a donc été coupée en plusieurs entrées : mettez une équation avec une virgule entre guillemets)</translation>
    </message>
    <message>
        <source>the comma in &quot;%1,%2&quot; ends a value, so &quot;%2&quot; was read as an entry of its own: for a decimal comma give the entry a line of its own or write a point, 2.5</source>
        <translation>la virgule de &quot;%1,%2&quot; termine une valeur, &quot;%2&quot; a donc été lu comme une entrée à part : pour une virgule décimale, mettez l’entrée sur sa propre ligne ou écrivez un point, 2.5</translation>
    </message>
    <message>
        <source> (is there a comma in the text? Put the text in double quotes)</source>
        <translation> (y a-t-il une virgule dans le texte ? Mettez le texte entre guillemets)</translation>
    </message>
    <message>
        <source>Line %1: the answer &quot;%2&quot; is not a number (the program would read it as %3)%4</source>
        <translation>Ligne %1 : la réponse &quot;%2&quot; n’est pas un nombre (le programme la lirait comme %3)%4</translation>
    </message>
    <message>
        <source>the word problem is cut off by the end of the file</source>
        <translation>le problème est coupé par la fin du fichier</translation>
    </message>
    <message>
        <source>The equation is not accepted</source>
        <translation>L’équation n’est pas acceptée</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is read with a decimal comma, as %2</source>
        <translation>&quot;%1&quot; est lu avec une virgule décimale, comme %2</translation>
    </message>
    <message>
        <source>Line %1: the answer &quot;%2&quot; is read with a decimal comma, as %3</source>
        <translation>Ligne %1 : la réponse &quot;%2&quot; est lue avec une virgule décimale, comme %3</translation>
    </message>
    <message>
        <source> (for a thousand or more, write the number without a comma: 1000)</source>
        <translation> (pour mille ou plus, écrivez le nombre sans virgule : 1000)</translation>
    </message>
</context>
<context>
    <name>EquationFileEditorModel</name>
    <message>
        <source>A file of equations cannot hold a double quote (&quot;) inside a value: use single quotes (&apos;) instead</source>
        <translation>Un fichier d’équations ne peut pas contenir de guillemet (&quot;) dans une valeur : utilisez plutôt des apostrophes (&apos;)</translation>
    </message>
    <message>
        <source>Left out: a file holds at most 100 entries</source>
        <translation>Laissée de côté : un fichier contient au plus 100 entrées</translation>
    </message>
</context>
<context>
    <name>EquationMessage</name>
    <message>
        <source>An equation must have an equals sign</source>
        <translation>Une équation doit avoir un signe égal</translation>
    </message>
    <message>
        <source>An equation must have two sides.</source>
        <translation>Une équation doit avoir deux membres.</translation>
    </message>
    <message>
        <source>An equation must have only one equals sign.</source>
        <translation>Une équation ne doit avoir qu’un seul signe égal.</translation>
    </message>
    <message>
        <source>More than 10 unknowns</source>
        <translation>Plus de 10 inconnues</translation>
    </message>
    <message>
        <source>Division by 0</source>
        <translation>Division par 0</translation>
    </message>
    <message>
        <source>Brackets are incorrect</source>
        <translation>Les parenthèses sont incorrectes</translation>
    </message>
    <message>
        <source>This program cannot handle such large terms.</source>
        <translation>Ce programme ne peut pas traiter des termes aussi grands.</translation>
    </message>
    <message>
        <source>This expression is too deeply nested.</source>
        <translation>Cette expression a trop de niveaux de parenthèses.</translation>
    </message>
    <message>
        <source>This number is too large.</source>
        <translation>Ce nombre est trop grand.</translation>
    </message>
    <message>
        <source>This number is too small.</source>
        <translation>Ce nombre est trop petit.</translation>
    </message>
    <message>
        <source>Terms are unlike</source>
        <translation>Les termes ne sont pas semblables</translation>
    </message>
    <message>
        <source>Equation should contain a letter</source>
        <translation>L’équation doit contenir une lettre</translation>
    </message>
    <message>
        <source>This program cannot handle more than one letter</source>
        <translation>Ce programme ne traite qu’une seule lettre</translation>
    </message>
    <message>
        <source>Lefthand side is not linear</source>
        <translation>Le membre de gauche n’est pas linéaire</translation>
    </message>
    <message>
        <source>Righthand side is not linear</source>
        <translation>Le membre de droite n’est pas linéaire</translation>
    </message>
    <message>
        <source>Equation should contain only 1 letter</source>
        <translation>L’équation ne doit contenir qu’une seule lettre</translation>
    </message>
    <message>
        <source>This equation is an identity</source>
        <translation>Cette équation est vraie pour toute valeur</translation>
    </message>
    <message>
        <source>This equation is a contradiction</source>
        <translation>Cette équation n’a pas de solution</translation>
    </message>
    <message>
        <source>This program cannot handle such large numbers</source>
        <translation>Ce programme ne peut pas traiter des nombres aussi grands</translation>
    </message>
    <message>
        <source>%1 is not a coefficient</source>
        <translation>%1 n’est pas un coefficient</translation>
    </message>
    <message>
        <source>%1 is not numeric</source>
        <translation>%1 n’est pas un nombre</translation>
    </message>
    <message>
        <source>Missing operand after %1</source>
        <translation>Il manque un terme après %1</translation>
    </message>
    <message>
        <source>Invalid character %1</source>
        <translation>Caractère non valide&#xa0;: %1</translation>
    </message>
    <message>
        <source>Invalid number: %1</source>
        <translation>Nombre non valide&#xa0;: %1</translation>
    </message>
    <message>
        <source>Invalid string: %1</source>
        <translation>Suite de caractères non valide&#xa0;: %1</translation>
    </message>
    <message>
        <source>Invalid %1 sign</source>
        <extracomment>%1 is an operator such as + or *.</extracomment>
        <translation>Signe %1 mal placé</translation>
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
        <translation>TARVELON – mode recherche</translation>
    </message>
    <message>
        <source>The log file %1 is in use by another copy of TARVELON.
This copy writes its log to %2 in the same folder.</source>
        <extracomment>%1 and %2 are file names in the same folder.</extracomment>
        <translation>Le journal %1 est utilisé par une autre copie de TARVELON.
Cette copie écrit son journal dans %2, dans le même dossier.</translation>
    </message>
    <message>
        <source>The log file %1 belongs to another user, or others may change it.
This copy writes its log to %2 in the same folder.</source>
        <extracomment>%1 and %2 are file names in the same folder.</extracomment>
        <translation>Le journal %1 appartient à un autre utilisateur, ou d’autres peuvent le modifier.
Cette copie écrit son journal dans %2, dans le même dossier.</translation>
    </message>
</context>
<context>
    <name>LogReader</name>
    <message numerus="yes">
        <source>line %1 is longer than %n bytes; reading stopped there</source>
        <translation>
            <numerusform>la ligne %1 dépasse %n octet&#x202f;; la lecture s’est arrêtée là</numerusform>
            <numerusform>la ligne %1 dépasse %n octets&#x202f;; la lecture s’est arrêtée là</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lines of the logfile could not be read and were skipped; the first is line %1.</source>
        <extracomment>%1 is the number of the first line skipped; the English singular reads &quot;1 line of the logfile could not be read and was skipped: line %1.&quot;</extracomment>
        <translation>
            <numerusform>%n ligne du journal n’a pas pu être lue et a été ignorée&#xa0;: ligne %1.</numerusform>
            <numerusform>%n lignes du journal n’ont pas pu être lues et ont été ignorées&#x202f;; la première est la ligne %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PuzzleScreen</name>
    <message>
        <source>Guess</source>
        <translation>Répondre</translation>
    </message>
    <message>
        <source>Take off weights</source>
        <translation>Enlever des poids</translation>
    </message>
    <message>
        <source>Take off barrels</source>
        <translation>Enlever des tonneaux</translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation>Soustraire</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>%1 is not a number</source>
        <translation>%1 n’est pas un nombre</translation>
    </message>
    <message>
        <source>%1 is not correct</source>
        <translation>%1 n’est pas juste</translation>
    </message>
    <message>
        <source>You can&apos;t subtract %1</source>
        <translation>Tu ne peux pas soustraire %1.</translation>
    </message>
    <message>
        <source>Correct!</source>
        <translation>Juste&#x202f;!</translation>
    </message>
    <message numerus="yes">
        <source>You can&apos;t take off %1 barrels</source>
        <translation>
            <numerusform>Tu ne peux pas enlever %1 tonneau.</numerusform>
            <numerusform>Tu ne peux pas enlever %1 tonneaux.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You can&apos;t take off %1 barrels</source>
        <comment>with a fraction</comment>
        <extracomment>A count with a fraction, such as 0.5 or 2.5. Its whole part picks the form (0 for 0.5, 2 for 2.5): give each form the word a count with a fraction takes in your language.</extracomment>
        <translation>
            <numerusform>Tu ne peux pas enlever %1 tonneau.</numerusform>
            <numerusform>Tu ne peux pas enlever %1 tonneaux.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RecordingPlayer</name>
    <message>
        <source>recordings are not available in this build of TARVELON</source>
        <translation>les enregistrements ne sont pas disponibles dans cette version de TARVELON</translation>
    </message>
</context>
<context>
    <name>Scoring</name>
    <message>
        <source>Congratulations!</source>
        <translation>Félicitations&#x202f;!</translation>
    </message>
    <message>
        <source>You have successfully completed
TARVELON up to level %1.</source>
        <translation>Tu as terminé TARVELON avec succès
jusqu’au niveau %1.</translation>
    </message>
</context>
<context>
    <name>Script</name>
    <message>
        <source>Step    Time   Action</source>
        <extracomment>The script&apos;s heading: keep each word over its column (step 8 characters, time 7).</extracomment>
        <translation>Étape   Temps  Action</translation>
    </message>
</context>
<context>
    <name>Sections</name>
    <message>
        <source>End</source>
        <extracomment>The replay&apos;s last section: the end of the log.</extracomment>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Replay: </source>
        <translation>Relecture&#xa0;: </translation>
    </message>
    <message>
        <source>Unknown date</source>
        <translation>Date inconnue</translation>
    </message>
</context>
<context>
    <name>SessionLog</name>
    <message>
        <source>Trying to write to %1<byte value="xd"/>
%2</source>
        <extracomment>%1 is the log&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>En écrivant dans %1<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>TARVELON cannot write the research log</source>
        <translation>TARVELON ne peut pas écrire le journal de recherche</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Trying to read %1<byte value="xd"/>
%2</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>En lisant %1<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>TARVELON cannot read its settings</source>
        <translation>TARVELON ne peut pas lire ses réglages</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>TARVELON Research Mode</source>
        <translation>TARVELON – mode recherche</translation>
    </message>
    <message>
        <source>Enter your class:</source>
        <translation>Saisis ta classe&#xa0;:</translation>
    </message>
    <message>
        <source>Enter your name(s):</source>
        <translation>Saisis ton nom (ou vos noms)&#xa0;:</translation>
    </message>
</context>
<context>
    <name>TypedText</name>
    <message numerus="yes">
        <source>Too long: at most %n characters fit in this box.</source>
        <extracomment>A typed text longer than its box; %n is how many characters the box takes.</extracomment>
        <translation>
            <numerusform>Trop long : cette case contient au plus %n caractère.</numerusform>
            <numerusform>Trop long : cette case contient au plus %n caractères.</numerusform>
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
        <translation>TARVELON apprend à résoudre des équations du premier degré et à mettre des problèmes en équation. Il commence par des balances&#xa0;: on enlève des deux plateaux des tonneaux de poids inconnu et des poids connus, jusqu’à ce qu’un seul tonneau équilibre les poids. Puis il mène, en 18 niveaux, aux équations écrites avec des lettres, et se termine par des problèmes qu’on met d’abord en équation avant de les résoudre. Chaque étape est vérifiée, et le score décide du niveau.

Publié sous licence MIT.</translation>
    </message>
    <message>
        <source>About TARVELON</source>
        <translation>À propos de TARVELON</translation>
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
        <translation>Trouve la valeur de l’inconnue</translation>
    </message>
    <message>
        <source>Guess</source>
        <translation>Répondre</translation>
    </message>
    <message>
        <source>Add to both sides</source>
        <translation>Ajouter aux deux membres</translation>
    </message>
    <message>
        <source>Subtract from both sides</source>
        <translation>Soustraire aux deux membres</translation>
    </message>
    <message>
        <source>Give up</source>
        <translation>Abandonner</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Word problem</source>
        <translation>Problème</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Équation</translation>
    </message>
    <message>
        <source>Model the problem with an equation</source>
        <translation>Mets le problème en équation</translation>
    </message>
    <message>
        <source>Enter your equation</source>
        <translation>Saisis ton équation</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Your equation: %1</source>
        <translation>Ton équation&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>tarvelon::AlgebraPictureModel</name>
    <message>
        <source>Find the value of the unknown</source>
        <translation>Trouve la valeur de l’inconnue</translation>
    </message>
    <message>
        <source>Solve the problem using an equation</source>
        <translation>Résous le problème à l’aide d’une équation</translation>
    </message>
    <message>
        <source>Level %1 - %2</source>
        <extracomment>The window&apos;s title: the level, then what the learner does.</extracomment>
        <translation>Niveau %1 – %2</translation>
    </message>
    <message>
        <source>For example: 5, %1, 2%1</source>
        <extracomment>%1 is the unknown&apos;s letter.</extracomment>
        <translation>Par exemple&#xa0;: 5, %1, 2%1</translation>
    </message>
    <message>
        <source>What is the value of the unknown?</source>
        <translation>Quelle est la valeur de l’inconnue&#x202f;?</translation>
    </message>
    <message>
        <source>Equation</source>
        <translation>Équation</translation>
    </message>
</context>
<context>
    <name>tarvelon::BalancePicture</name>
    <message>
        <source>Find the weight of a barrel</source>
        <translation>Trouve le poids d’un tonneau</translation>
    </message>
    <message>
        <source>Guess</source>
        <translation>Répondre</translation>
    </message>
    <message>
        <source>Take off barrels</source>
        <translation>Enlever des tonneaux</translation>
    </message>
    <message>
        <source>Subtract from both pans</source>
        <translation>Enlever des deux plateaux</translation>
    </message>
    <message>
        <source>Take off weights</source>
        <translation>Enlever des poids</translation>
    </message>
    <message>
        <source>Give up</source>
        <translation>Abandonner</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
</context>
<context>
    <name>tarvelon::BalancePictureModel</name>
    <message>
        <source>Level %1 - Find the weight of a barrel</source>
        <translation>Niveau %1 – Trouve le poids d’un tonneau</translation>
    </message>
    <message>
        <source>What is the weight of a barrel?</source>
        <translation>Combien pèse un tonneau&#x202f;?</translation>
    </message>
    <message>
        <source>How many kilos?</source>
        <translation>Combien de kilos&#x202f;?</translation>
    </message>
    <message>
        <source>How many barrels?</source>
        <translation>Combien de tonneaux&#x202f;?</translation>
    </message>
    <message>
        <source>Scales</source>
        <translation>Balance</translation>
    </message>
    <message>
        <source>You can&apos;t take off %1kg</source>
        <translation>Tu ne peux pas enlever %1 kg.</translation>
    </message>
    <message>
        <source>You can&apos;t subtract %1</source>
        <comment>balance: an amount that cannot be taken off both pans</comment>
        <translation>Tu ne peux pas enlever %1 des deux plateaux.</translation>
    </message>
    <message>
        <source>5 is 5kg, b is a barrel, 2b is 2 barrels</source>
        <extracomment>The prompt for subtracting from both pans: a number is kilograms, b a barrel.</extracomment>
        <translation>5 = 5 kg, b = un tonneau, 2b = 2 tonneaux</translation>
    </message>
</context>
<context>
    <name>tarvelon::EnterEquationDialog</name>
    <message>
        <source>Enter your equation</source>
        <translation>Saisis ton équation</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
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
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>tarvelon::EquationFileEditor</name>
    <message>
        <source>Make a file of equations</source>
        <translation>Créer un fichier d’équations</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Equation or text</source>
        <translation>Équation ou texte</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Réponse</translation>
    </message>
    <message>
        <source>As the game plays it</source>
        <translation>Ce que joue le programme</translation>
    </message>
    <message>
        <source>Entries of the file</source>
        <translation>Entrées du fichier</translation>
    </message>
    <message>
        <source>Add an equation</source>
        <translation>Ajouter une équation</translation>
    </message>
    <message>
        <source>Add a word problem</source>
        <translation>Ajouter un problème</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Monter</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Descendre</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Ouvrir...</translation>
    </message>
    <message>
        <source>Save...</source>
        <translation>Enregistrer...</translation>
    </message>
    <message>
        <source>Try it</source>
        <translation>Essayer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>The file has changes that are not saved. Close anyway?</source>
        <translation>Le fichier a des modifications non enregistrées. Fermer quand même ?</translation>
    </message>
    <message>
        <source>Equation</source>
        <translation>Équation</translation>
    </message>
    <message>
        <source>Word problem</source>
        <translation>Problème</translation>
    </message>
    <message>
        <source>Level %1, answer %2</source>
        <translation>Niveau %1, réponse %2</translation>
    </message>
    <message>
        <source>Not played as written</source>
        <translation>Pas joué comme écrit</translation>
    </message>
    <message>
        <source>New file</source>
        <translation>Nouveau fichier</translation>
    </message>
    <message>
        <source>New file: %1</source>
        <translation>Nouveau fichier : %1</translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2</source>
        <translation>%1 ne peut pas être ouvert : %2</translation>
    </message>
    <message>
        <source>Saved as %1</source>
        <translation>Enregistré sous %1</translation>
    </message>
    <message>
        <source>Saved as %1; the rows marked in red will not be played as written</source>
        <translation>Enregistré sous %1 ; les lignes en rouge ne seront pas jouées comme écrites</translation>
    </message>
    <message>
        <source>%1 cannot be saved: %2</source>
        <translation>%1 ne peut pas être enregistré : %2</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Fichiers texte (*.txt)</translation>
    </message>
    <message>
        <source>Save the file of equations</source>
        <translation>Enregistrer le fichier d’équations</translation>
    </message>
    <message>
        <source>Open a file of equations</source>
        <translation>Ouvrir un fichier d’équations</translation>
    </message>
    <message>
        <source>Opened %1, entries: %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the number of its entries.</extracomment>
        <translation>%1 ouvert, entrées : %2</translation>
    </message>
    <message>
        <source>Try it starts from the main menu: finish or close the puzzle or dialog that is open first</source>
        <translation>« Essayer » part du menu principal : terminez ou fermez d’abord le problème ou la boîte de dialogue ouverte</translation>
    </message>
</context>
<context>
    <name>tarvelon::GetDirDialog</name>
    <message>
        <source>Select directory</source>
        <translation>Choisir un dossier</translation>
    </message>
    <message>
        <source>This session will be logged for research purposes.</source>
        <translation>Cette séance sera enregistrée à des fins de recherche.</translation>
    </message>
    <message>
        <source>Please select a directory where the logfile can be stored:</source>
        <translation>Choisis le dossier où enregistrer le journal&#xa0;:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>tarvelon::MainMenuModel</name>
    <message>
        <source>Level %1</source>
        <translation>Niveau %1</translation>
    </message>
    <message>
        <source>Solve a puzzle</source>
        <translation>Résoudre un exercice</translation>
    </message>
    <message>
        <source>Puzzle %1 / %2</source>
        <extracomment>The main menu&apos;s first button while a file of equations is played: puzzle 3 of 10.</extracomment>
        <translation>Exercice %1 / %2</translation>
    </message>
    <message>
        <source>Get File of Equations</source>
        <translation>Ouvrir un fichier d’équations</translation>
    </message>
    <message>
        <source>(Textfiles)|*.txt</source>
        <extracomment>The file chooser&apos;s filter: the description in brackets, then | and the pattern.</extracomment>
        <translation>(Fichiers texte)|*.txt</translation>
    </message>
</context>
<context>
    <name>tarvelon::MainMenuWindow</name>
    <message>
        <source>Main Menu</source>
        <translation>Menu principal</translation>
    </message>
    <message>
        <source>Solve a puzzle</source>
        <translation>Résoudre un exercice</translation>
    </message>
    <message>
        <source>Enter an equation</source>
        <translation>Saisir une équation</translation>
    </message>
    <message>
        <source>Get a file of equations</source>
        <translation>Ouvrir un fichier d’équations</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>+ or Page Up: higher level; - or Page Down: lower level</source>
        <translation>+ ou Page préc.&#xa0;: niveau supérieur&#x202f;; − ou Page suiv.&#xa0;: niveau inférieur</translation>
    </message>
    <message>
        <source>Change the level with + and - or Page Up and Page Down</source>
        <translation>Change de niveau avec + et − ou Page préc. et Page suiv.</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Score&#xa0;:</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <translation>Score&#xa0;: %1</translation>
    </message>
    <message>
        <source>The level rises and falls with your score</source>
        <translation>Le niveau monte et descend avec ton score</translation>
    </message>
    <message>
        <source>Make a file of equations</source>
        <translation>Créer un fichier d’équations</translation>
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
        <translation>Enregistrement</translation>
    </message>
    <message>
        <source>Sound only</source>
        <translation>Son seul</translation>
    </message>
    <message>
        <source>Play or pause the recording</source>
        <translation>Lire ou mettre en pause l’enregistrement</translation>
    </message>
    <message>
        <source>Position in the recording</source>
        <translation>Position dans l’enregistrement</translation>
    </message>
    <message>
        <source>Time in the recording</source>
        <translation>Temps dans l’enregistrement</translation>
    </message>
    <message>
        <source>In step with the replay</source>
        <translation>Synchronisé avec la relecture</translation>
    </message>
    <message>
        <source>In step, the recording follows the replay and its slider moves the replay</source>
        <translation>Synchronisé, l’enregistrement suit la relecture et son curseur déplace la relecture</translation>
    </message>
    <message>
        <source>Sync here</source>
        <translation>Synchroniser ici</translation>
    </message>
    <message>
        <source>Sync here: this moment of the recording is the entry the replay stands on</source>
        <translation>Synchroniser ici&#xa0;: ce moment de l’enregistrement est l’entrée où se trouve la relecture</translation>
    </message>
    <message>
        <source>The recording %1 was not found. The replay goes on without it.</source>
        <extracomment>%1 is the recording&apos;s path.</extracomment>
        <translation>L’enregistrement %1 est introuvable. La relecture continue sans lui.</translation>
    </message>
    <message>
        <source>Recordings cannot be played here: %1</source>
        <translation>Les enregistrements ne peuvent pas être lus ici&#xa0;: %1</translation>
    </message>
    <message>
        <source>Recording: %1</source>
        <translation>Enregistrement&#xa0;: %1</translation>
    </message>
    <message>
        <source>The recording %1 cannot be played: %2. The replay goes on without it.</source>
        <extracomment>%1 is the recording&apos;s path, %2 the media framework&apos;s reason.</extracomment>
        <translation>L’enregistrement %1 ne peut pas être lu&#xa0;: %2. La relecture continue sans lui.</translation>
    </message>
    <message>
        <source>The recording&apos;s place beside the log could not be kept in %1: %2</source>
        <extracomment>%1 is the settings file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>L’emplacement de l’enregistrement n’a pas pu être conservé à côté du journal dans %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Codes marked in the recording</source>
        <translation>Codes marqués dans l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Click a mark to select it, drag it to move it, Delete removes it</source>
        <translation>Cliquez sur une marque pour la choisir, faites-la glisser pour la déplacer ; Suppr l&apos;efface</translation>
    </message>
    <message>
        <source>One frame back</source>
        <translation>Une image en arrière</translation>
    </message>
    <message>
        <source>One frame on</source>
        <translation>Une image en avant</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>The codes in %1 cannot be read: %2. They are left as they are.</source>
        <translation>Les codes de %1 ne peuvent pas être lus : %2. Ils restent tels quels.</translation>
    </message>
    <message>
        <source>The replay runs on the log&apos;s own time, 0.864 s per 100 units; the calibration %1 is kept for a tape counter.</source>
        <extracomment>%1 is the clock calibration (seconds per 100 log units) the replay keeps for a tape.</extracomment>
        <translation>La relecture suit le temps propre du journal, 0,864 s pour 100 unités ; l&apos;étalonnage %1 est conservé pour un compteur de bande.</translation>
    </message>
    <message>
        <source>The recording begins after this moment of the replay (%1 before its start).</source>
        <extracomment>%1 is a moment of the recording, h:mm:ss.t.</extracomment>
        <translation>L&apos;enregistrement commence après ce moment de la relecture (%1 avant son début).</translation>
    </message>
    <message>
        <source>The recording ended at %1; the replay is %2 past its end.</source>
        <translation>L&apos;enregistrement s&apos;arrête à %1 ; la relecture est %2 après sa fin.</translation>
    </message>
    <message>
        <source>The recording has no picture for %1.</source>
        <translation>L&apos;enregistrement n&apos;a pas d&apos;image pour %1.</translation>
    </message>
    <message>
        <source>The picture is of %1: the recording has no picture for %2.</source>
        <extracomment>%1 is the moment the frame on screen shows, %2 the moment asked for.</extracomment>
        <translation>L&apos;image est celle de %1 : l&apos;enregistrement n&apos;a pas d&apos;image pour %2.</translation>
    </message>
    <message>
        <source>Mark this moment: %1</source>
        <extracomment>%1 is a code of the researcher&apos;s list.</extracomment>
        <translation>Marquer ce moment : %1</translation>
    </message>
    <message>
        <source>Note…</source>
        <translation>Note…</translation>
    </message>
    <message>
        <source>A note on the selected mark</source>
        <translation>Une note sur la marque choisie</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Delete the selected mark</source>
        <translation>Supprimer la marque choisie</translation>
    </message>
    <message>
        <source>Codes…</source>
        <translation>Codes…</translation>
    </message>
    <message>
        <source>The list of codes and their keys</source>
        <translation>La liste des codes et de leurs touches</translation>
    </message>
    <message>
        <source>A note on &quot;%1&quot;:</source>
        <extracomment>%1 is the mark&apos;s code.</extracomment>
        <translation>Une note sur « %1 » :</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>The codes, the first on key 1, the next on key 2 and so on, separated by semicolons:</source>
        <translation>Les codes, le premier sur la touche 1, le suivant sur la touche 2 et ainsi de suite, séparés par des points-virgules :</translation>
    </message>
    <message>
        <source>Codes</source>
        <translation>Codes</translation>
    </message>
    <message>
        <source>The codes could not be kept in %1: %2</source>
        <translation>Les codes n&apos;ont pas pu être conservés dans %1 : %2</translation>
    </message>
    <message numerus="yes">
        <source>it did not open within %n seconds</source>
        <translation>
            <numerusform>il ne s&apos;est pas ouvert en %n seconde</numerusform>
            <numerusform>il ne s&apos;est pas ouvert en %n secondes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tarvelon::Replay</name>
    <message>
        <source>Replay Menu</source>
        <translation>Relecture</translation>
    </message>
    <message>
        <source>   #        Time     Puzzle</source>
        <translation>   #        Temps    Exercice</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Horloge</translation>
    </message>
    <message>
        <source>Tape</source>
        <translation>Bande</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Pas à pas</translation>
    </message>
    <message>
        <source>Play or pause</source>
        <translation>Lecture ou pause</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêt</translation>
    </message>
    <message>
        <source>Find text in the log</source>
        <translation>Chercher du texte dans le journal</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Script</source>
        <translation>Script</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Open a log file</source>
        <translation>Ouvrir un journal</translation>
    </message>
    <message>
        <source>Show the script</source>
        <translation>Afficher le script</translation>
    </message>
    <message>
        <source>Quit the replay</source>
        <translation>Quitter la relecture</translation>
    </message>
    <message>
        <source>Puzzle number</source>
        <translation>Numéro de l’exercice</translation>
    </message>
    <message>
        <source>Time on the puzzle</source>
        <translation>Temps passé sur l’exercice</translation>
    </message>
    <message>
        <source>Puzzle</source>
        <translation>Exercice</translation>
    </message>
    <message>
        <source>%1: double-click or %2 to calibrate</source>
        <translation>%1&#xa0;: double-clic ou %2 pour étalonner</translation>
    </message>
    <message>
        <source>Video…</source>
        <translation>Vidéo…</translation>
    </message>
    <message>
        <source>Close the recording</source>
        <translation>Fermer l’enregistrement</translation>
    </message>
    <message>
        <source>Recordings cannot be played here: %1</source>
        <translation>Les enregistrements ne peuvent pas être lus ici&#xa0;: %1</translation>
    </message>
    <message>
        <source>Open a class recording beside the replay</source>
        <translation>Ouvrir un enregistrement de la classe à côté de la relecture</translation>
    </message>
    <message>
        <source>Open a class recording</source>
        <translation>Ouvrir un enregistrement de la classe</translation>
    </message>
    <message>
        <source>Recordings|*.mp4;*.m4v;*.mov;*.mkv;*.webm;*.ogv;*.avi;*.mts;*.m2ts;*.ts;*.mp3;*.m4a;*.ogg;*.opus;*.wav|All files|*</source>
        <extracomment>The file chooser&apos;s filter: each description, then | and its patterns split by ;.</extracomment>
        <translation>Enregistrements|*.mp4;*.m4v;*.mov;*.mkv;*.webm;*.ogv;*.avi;*.mts;*.m2ts;*.ts;*.mp3;*.m4a;*.ogg;*.opus;*.wav|Tous les fichiers|*</translation>
    </message>
</context>
<context>
    <name>tarvelon::ReplayModel</name>
    <message>
        <source>Open a logfile</source>
        <translation>Ouvrir un journal</translation>
    </message>
    <message>
        <source>(Textfiles)|*.txt</source>
        <extracomment>The file chooser&apos;s filter: the description in brackets, then | and the pattern.</extracomment>
        <translation>(Fichiers texte)|*.txt</translation>
    </message>
    <message>
        <source>Trying to read %1<byte value="xd"/>
%2</source>
        <extracomment>%1 is the log&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>En lisant %1<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>Replay Menu</source>
        <translation>Relecture</translation>
    </message>
    <message>
        <source>The logfile could not be read to its end: %1.</source>
        <translation>Le journal n’a pas pu être lu jusqu’au bout&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>Relecture</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Niveau %1</translation>
    </message>
    <message>
        <source>LogTime Calibration Factor</source>
        <translation>Facteur d’étalonnage du temps du journal</translation>
    </message>
    <message>
        <source>LogTime Calibration</source>
        <translation>Étalonnage du temps du journal</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Heure de début</translation>
    </message>
    <message>
        <source>Clock Speed</source>
        <translation>Vitesse de l’horloge</translation>
    </message>
    <message>
        <source>Tape Counter Calibration Factor</source>
        <translation>Facteur d’étalonnage du compteur de bande</translation>
    </message>
    <message>
        <source>Tape Calibration</source>
        <translation>Étalonnage de la bande</translation>
    </message>
    <message>
        <source>Start of Tape Counter</source>
        <translation>Début du compteur de bande</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Étalonnage</translation>
    </message>
    <message>
        <source>Find what?</source>
        <translation>Chercher quoi&#x202f;?</translation>
    </message>
    <message>
        <source>Find text in logfile</source>
        <translation>Chercher du texte dans le journal</translation>
    </message>
    <message numerus="yes">
        <source>The logfile holds more than %n entries and was cut after entry %n: line %1. The rest is not replayed.</source>
        <extracomment>%n is the largest number of entries replayed, %1 the line of the last one replayed.</extracomment>
        <translation>
            <numerusform>Le journal contient plus de %n entrée et a été coupé après l’entrée %n&#xa0;: ligne %1. La suite n’est pas rejouée.</numerusform>
            <numerusform>Le journal contient plus de %n entrées et a été coupé après l’entrée %n&#xa0;: ligne %1. La suite n’est pas rejouée.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The logfile holds more than %n sections; from entry %1 on they are replayed as part of section %n.</source>
        <extracomment>%n is the largest number of sections, %1 the entry from which on all is replayed in the last.</extracomment>
        <translation>
            <numerusform>Le journal contient plus de %n partie&#x202f;; à partir de l’entrée %1, tout est rejoué dans la partie %n.</numerusform>
            <numerusform>Le journal contient plus de %n parties&#x202f;; à partir de l’entrée %1, tout est rejoué dans la partie %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>TARVELON cannot read the log</source>
        <translation>TARVELON ne peut pas lire le journal</translation>
    </message>
</context>
<context>
    <name>tarvelon::ScriptForm</name>
    <message>
        <source>Script</source>
        <translation>Script</translation>
    </message>
    <message>
        <source>Simplify</source>
        <translation>Simplifier</translation>
    </message>
</context>
</TS>
