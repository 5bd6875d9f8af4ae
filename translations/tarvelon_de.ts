<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AlgebraPictureModel</name>
    <message>
        <source>Find the value of the unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solve the problem using an equation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level %1 - %2</source>
        <extracomment>The window&apos;s title: the level, then what the learner does.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For example: 5, %1, 2%1</source>
        <extracomment>%1 is the unknown&apos;s letter.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What is the value of the unknown?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BalancePicture</name>
    <message>
        <source>%1 barrel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 barrels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>What a screen reader says of a pan that holds nothing.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> and </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left pan: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right pan: %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BalancePictureModel</name>
    <message>
        <source>Level %1 - Find the weight of a barrel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can&apos;t take off %1kg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can&apos;t take off %1 barrels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What is the weight of a barrel?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How many kilos?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How many barrels?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5 is 5kg, b is a barrel, 2b is 2 barrels</source>
        <extracomment>The prompt for subtracting from both pans: a number is kilograms, b a barrel.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EquationFile</name>
    <message>
        <source>Disk error in GetAFileOfEquations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trying to read %1<byte value="xd"/>
%2</source>
        <extracomment>%1 is the file&apos;s path, %2 what went wrong.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1 holds a quoted value longer than 1 MB</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EquationMessage</name>
    <message>
        <source>An equation must have an equals sign</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An equation must have two sides.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An equation must have only one equals sign.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More than 10 unknowns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Division by 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brackets are incorrect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This program cannot handle such large terms.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This expression is too deeply nested.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This number is too large.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This number is too small.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Terms are unlike</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Equation should contain a letter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This program cannot handle more than one letter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lefthand side is not linear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Righthand side is not linear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Equation should contain only 1 letter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This equation is an identity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This equation is a contradiction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This program cannot handle such large numbers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a coefficient</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not numeric</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Missing operand after %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid character %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid number: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid string: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid %1 sign</source>
        <extracomment>%1 is an operator such as + or *.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Forms</name>
    <message>
        <source>%1 (%2)</source>
        <comment>a control&apos;s name, then its shortcut</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LogReader</name>
    <message>
        <source>line %1 is longer than %2 bytes; reading stopped there</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line %1 is not text; reading stopped there</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 line of the logfile could not be read and was skipped: line %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 lines of the logfile could not be read and were skipped; the first is line %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainMenuModel</name>
    <message>
        <source>Level %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solve a puzzle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Puzzle %1 / %2</source>
        <extracomment>The main menu&apos;s first button while a file of equations is played: puzzle 3 of 10.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get File of Equations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Textfiles)|*.txt</source>
        <extracomment>The file chooser&apos;s filter: the description in brackets, then | and the pattern.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PuzzleScreen</name>
    <message>
        <source>Guess</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take off weights</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take off barrels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(decimals with a point: 2.5)</source>
        <extracomment>Added to a prompt for a number in a language that writes a decimal comma: the program reads decimals with a point only.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please write %1 with a point: %2</source>
        <extracomment>A number typed with a decimal comma; %1 is what was typed, %2 the same with a point.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not correct</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write decimals with a point: %1</source>
        <extracomment>After a wrong answer typed with a decimal comma: the program read it only up to the comma. %1 is the answer written with a point.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can&apos;t subtract %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Correct!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReplayModel</name>
    <message>
        <source>Open a logfile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Textfiles)|*.txt</source>
        <extracomment>The file chooser&apos;s filter: the description in brackets, then | and the pattern.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trying to read %1<byte value="xd"/>
%2</source>
        <extracomment>%1 is the log&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk error in Replay_OpenLogFileButton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replay Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The logfile could not be read to its end: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The logfile holds more than %1 entries and was cut after the %1th: line %2. The rest is not replayed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The logfile holds more than %1 sections; from entry %2 on they are replayed as part of section %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LogTime Calibration Factor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LogTime Calibration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clock Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tape Counter Calibration Factor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tape Calibration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start of Tape Counter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find what?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find text in logfile</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Scoring</name>
    <message>
        <source>Congratulations!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have successfully completed<byte value="xd"/> TARVELON up to level %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Script</name>
    <message>
        <source>Step    Time   Action</source>
        <extracomment>The script&apos;s heading: keep each word over its column (step 8 characters, time 7).</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Sections</name>
    <message>
        <source>End</source>
        <extracomment>The replay&apos;s last section: the end of the log.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replay: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown date</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SessionLog</name>
    <message>
        <source>Disk error in TarvelonModule_LogInput</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trying to write to %1<byte value="xd"/>
%2</source>
        <extracomment>%1 is the log&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Disk error in TarvelonModule_Main</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trying to read %1<byte value="xd"/>
%2</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>TARVELON Research Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter your class:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter your name(s):</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tarvelon::AboutBox</name>
    <message>
        <source>Version %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TARVELON teaches the solving and the setting up of linear equations. It begins with balance puzzles, where barrels of unknown weight and known weights are taken off both pans until one barrel balances the weights, leads through 18 levels to equations in symbols, and ends with word problems that are first written as an equation and then solved. Every step is checked, and the score decides the level.

Released under the MIT License.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About TARVELON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tarvelon::AlgebraPicture</name>
    <message>
        <source>Find the value of the unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guess</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add to both sides</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subtract from both sides</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Give up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Word problem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model the problem with an equation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter your equation</source>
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
        <source>Your equation: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tarvelon::BalancePicture</name>
    <message>
        <source>Find the weight of a barrel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guess</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take off barrels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subtract from both pans</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take off weights</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Give up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tarvelon::EnterEquationDialog</name>
    <message>
        <source>Enter your equation</source>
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
</context>
<context>
    <name>tarvelon::EntryPanelWidget</name>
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
    <name>tarvelon::GetDirDialog</name>
    <message>
        <source>Select directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This session will be logged for research purposes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select a directory where the logfile can be stored:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tarvelon::MainMenuWindow</name>
    <message>
        <source>Main Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solve a puzzle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter an equation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get a file of equations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+ or Page Up: higher level; - or Page Down: lower level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change the level with + and - or Page Up and Page Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Score:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Score: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tarvelon::MainWindow</name>
    <message>
        <source>TARVELON</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tarvelon::Replay</name>
    <message>
        <source>Replay Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   #        Time     Puzzle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play or pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find text in the log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Script</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open a log file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the script</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit the replay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Puzzle number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time on the puzzle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Puzzle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: double-click or %2 to calibrate</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tarvelon::ScriptForm</name>
    <message>
        <source>Script</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simplify</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
