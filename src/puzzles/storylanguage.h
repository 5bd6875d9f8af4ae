// The tables a word problem is told from: one language's sentence templates, first names,
// pronouns, objects and units. Each language's tables live in their own file
// (stories_<code>.cpp); wordproblems.cpp draws the numbers and fills the templates.
//
// A template names its places in braces: "{a}" is a number, "{a_objects}" the number with
// the object's word for that count, "{a_years}" the number with the word for years,
// "{name1}" the first person's name, "{name1's}" the name as the owner of something
// ("Adam’s", "Pauls", "de Paul"), "{he1}" or "{er1}" one of the person's pronouns (each
// language names its own), "{objects}" the object in the plural, and "{question}" the
// question the draw asks.
//
// A word that follows a count takes the form the count calls for. Each language gives the
// forms of such a word in the order of its own rule (countForm): "stone|stones" in English,
// where 1 takes the first form and every other count the second. In a template,
// "{a:liegt|liegen}" is the form of those words that the number a calls for; a language with
// more forms lists more ("{a:f1|f2|f3}"), and a count past the last form takes the last.
#pragma once

#include <QString>
#include <QStringList>

#include <initializer_list>
#include <vector>

namespace tarvelon::stories {

// The forms of an object of a weighing or pile story.
struct ObjectWords {
    const char* counted; // "{a_objects}": the forms after a number, "stone|stones"
    const char* many;    // "{objects}" without a number: "stones", "Steine"
    const char* anOne;   // "{an_object}", the subject of a question: "a stone", "ein Stein"
};

// A pronoun of a story's person: its key in the templates, then its female and male forms.
struct PronounWords {
    const char* key;
    const char* female;
    const char* male;
};

// One language's sentence templates, one for each kind of story. Where a kind asks one of
// several questions, the template ends in "{question}" and the questions follow it.
struct StoryTexts {
    const char* weighing;
    const char* numberOne;
    const char* secretNumber;
    const char* albumSale;
    const char* seesawOne;
    const char* cinema;
    const char* cinemaExpensive;
    const char* cinemaCheap;
    const char* band;
    const char* drive;
    const char* driveBeforeLunch;
    const char* driveAfterLunch;
    const char* auction;
    const char* seesawTwo;
    const char* pilesOne;
    const char* pilesTwo;
    const char* pileWords[3];   // "{pile}": first, second, third
    const char* field;
    const char* fieldLength;
    const char* fieldWidth;
    const char* ages;
    const char* ageFactors[3];  // "{factor}": 2, 3 and 4 times as old
    const char* numberTwo;
    const char* wallet;         // "{note}": 5, 10 or 20
    const char* chocolates;
    const char* theatre;
    const char* theatreFront;
    const char* theatreRear;
    const char* years;          // "{a_years}": the forms after a number, "year|years"
};

struct StoryLanguage {
    QString code;
    QStringList femaleNames;  // 29
    QStringList maleNames;    // 28
    std::vector<PronounWords> pronouns;
    std::vector<ObjectWords> weighingObjects;  // 6
    std::vector<ObjectWords> pileObjects;      // 6
    // The name as the owner of something: "{name1's}".
    QString (*owner)(const QString& name);
    StoryTexts texts;
    // Which of a counted word's forms follows the count n (0 for the first): English 1 takes
    // "stone" and every other count "stones"; French takes the singular below 2.
    int (*countForm)(float n) = nullptr;
    // The decimal separator the language writes: the stories show "2.5" or "2,5".
    QChar decimalSeparator = QLatin1Char('.');
    // Mends the filled story where the words meet: French elides "de" and "que" before a
    // vowel, Spanish writes "e" for "y" before an i sound. Null where nothing needs mending.
    void (*mend)(QString& text) = nullptr;
};

// A list of names from UTF-8 texts.
QStringList Names(std::initializer_list<const char*> names);

// The languages' tables.
StoryLanguage English();
StoryLanguage German();
StoryLanguage French();
StoryLanguage Spanish();

}  // namespace tarvelon::stories
