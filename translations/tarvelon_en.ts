<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>BalancePicture</name>
    <message numerus="yes">
        <source>%n barrels</source>
        <translation>
            <numerusform>%n barrel</numerusform>
            <numerusform>%n barrels</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LogReader</name>
    <message numerus="yes">
        <source>line %1 is longer than %n bytes; reading stopped there</source>
        <translation>
            <numerusform>line %1 is longer than %n byte; reading stopped there</numerusform>
            <numerusform>line %1 is longer than %n bytes; reading stopped there</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lines of the logfile could not be read and were skipped; the first is line %1.</source>
        <extracomment>%1 is the number of the first line skipped; the English singular reads &quot;1 line of the logfile could not be read and was skipped: line %1.&quot;</extracomment>
        <translation>
            <numerusform>%n line of the logfile could not be read and was skipped: line %1.</numerusform>
            <numerusform>%n lines of the logfile could not be read and were skipped; the first is line %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PuzzleScreen</name>
    <message numerus="yes">
        <source>You can&apos;t take off %1 barrels</source>
        <translation>
            <numerusform>You can&apos;t take off %1 barrel</numerusform>
            <numerusform>You can&apos;t take off %1 barrels</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You can&apos;t take off %1 barrels</source>
        <comment>with a fraction</comment>
        <extracomment>A count with a fraction, such as 0.5 or 2.5. Its whole part picks the form (0 for 0.5, 2 for 2.5): give each form the word a count with a fraction takes in your language.</extracomment>
        <translation>
            <numerusform>You can&apos;t take off %1 barrels</numerusform>
            <numerusform>You can&apos;t take off %1 barrels</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TypedText</name>
    <message numerus="yes">
        <source>Too long: at most %n characters fit in this box.</source>
        <extracomment>A typed text longer than its box; %n is how many characters the box takes.</extracomment>
        <translation>
            <numerusform>Too long: at most %n character fits in this box.</numerusform>
            <numerusform>Too long: at most %n characters fit in this box.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tarvelon::RecordingPane</name>
    <message numerus="yes">
        <source>it did not open within %n seconds</source>
        <translation>
            <numerusform>it did not open within %n second</numerusform>
            <numerusform>it did not open within %n seconds</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tarvelon::ReplayModel</name>
    <message numerus="yes">
        <source>The logfile holds more than %n entries and was cut after entry %n: line %1. The rest is not replayed.</source>
        <extracomment>%n is the largest number of entries replayed, %1 the line of the last one replayed.</extracomment>
        <translation>
            <numerusform>The logfile holds more than %n entry and was cut after entry %n: line %1. The rest is not replayed.</numerusform>
            <numerusform>The logfile holds more than %n entries and was cut after entry %n: line %1. The rest is not replayed.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The logfile holds more than %n sections; from entry %1 on they are replayed as part of section %n.</source>
        <extracomment>%n is the largest number of sections, %1 the entry from which on all is replayed in the last.</extracomment>
        <translation>
            <numerusform>The logfile holds more than %n section; from entry %1 on they are replayed as part of section %n.</numerusform>
            <numerusform>The logfile holds more than %n sections; from entry %1 on they are replayed as part of section %n.</numerusform>
        </translation>
    </message>
</context>
</TS>
