// The word-problem generator.
//
// A story draws its numbers, people and object first, the same way in every language, and
// then fills the placeholders of its language's sentence template: "{a}" is a number,
// "{name1}" the first person's name, "{name1's}" the name as the owner of something ("Adam’s",
// "Pauls"), "{he1}" or "{er1}" one of the person's pronouns (each language names its own),
// "{objects}" the object in the plural, and "{question}" the question the draw asks.
#include "puzzles/wordproblems.h"

#include "algebra/syntax.h"
#include "session/session.h"
#include "platform/numbers.h"
#include "platform/random.h"

#include <initializer_list>
#include <utility>
#include <vector>

namespace tarvelon {

namespace {

// The forms of an object of a weighing or pile story.
struct ObjectWords {
    const char* one;     // "{object}": "stone", "Stein"
    const char* many;    // "{objects}": "stones", "Steine"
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
};

QStringList Names(std::initializer_list<const char*> names)
{
    QStringList list;
    for (const char* name : names) {
        list.append(QString::fromUtf8(name));
    }
    return list;
}

const QChar Apostrophe(0x2019);

QString EnglishOwner(const QString& name) { return name + Apostrophe + QLatin1Char('s'); }

// Lenas, Pauls; a name ending in an s sound takes an apostrophe: Jonas’, Max’, Moritz’.
QString GermanOwner(const QString& name)
{
    const QChar last = name.back();
    if (last == QLatin1Char('s') || last == QLatin1Char('x') || last == QLatin1Char('z') || last == QChar(0x00DF)) {
        return name + Apostrophe;
    }
    return name + QLatin1Char('s');
}

StoryLanguage English()
{
    return StoryLanguage{
        .code = QStringLiteral("en"),
        .femaleNames = Names({"Alice", "Amy", "Anna", "Beth", "Carol", "Chloe", "Claire", "Emily", "Emma", "Grace",
                              "Hannah", "Helen", "Jane", "Jessica", "Julia", "Kate", "Laura", "Lily", "Lucy", "Mary",
                              "Megan", "Olivia", "Rachel", "Rose", "Ruth", "Sarah", "Sophie", "Susan", "Zoe"}),
        .maleNames = Names({"Adam", "Andrew", "Ben", "Daniel", "David", "Edward", "George", "Harry", "Henry", "Ian",
                            "Jack", "James", "John", "Joseph", "Luke", "Mark", "Martin", "Matthew", "Michael",
                            "Oliver", "Paul", "Peter", "Richard", "Robert", "Simon", "Stephen", "Thomas", "William"}),
        .pronouns = {{"he", "she", "he"}, {"his", "her", "his"}, {"him", "her", "him"}},
        .weighingObjects = {{"tennis ball", "tennis balls", "a tennis ball"},
                            {"jar", "jars", "a jar"},
                            {"gold coin", "gold coins", "a gold coin"},
                            {"cup", "cups", "a cup"},
                            {"chocolate", "chocolates", "a chocolate"},
                            {"stone", "stones", "a stone"}},
        .pileObjects = {{"button", "buttons", "a button"},
                        {"coin", "coins", "a coin"},
                        {"rock", "rocks", "a rock"},
                        {"coconut", "coconuts", "a coconut"},
                        {"flower", "flowers", "a flower"},
                        {"newspaper", "newspapers", "a newspaper"}},
        .owner = EnglishOwner,
        .texts = {
            .weighing = "{a} {objects} plus {d}g weighs the same as {b} {objects} plus {c}g. "
                        "What is the weight of {an_object}?",
            .numberOne = "{name1} thinks of a number. If {he1} doubles it and adds {a}, {he1} gets the same result "
                         "as if {he1} multiplies it by {b} and subtracts {c}. What is {his1} number?",
            .secretNumber = "{name1} has a secret number. If {he1} multiplies it by {u} and subtracts the result "
                            "from {a}, {he1} gets {b}. What is {his1} number?",
            .albumSale = "{name1} and {name2} went to an album sale. {name1} took £{m1} with {him1}, and {name2} "
                         "took £{m2} with {him2}. {name1} bought {p} CDs and {name2} bought {q} CDs. When they "
                         "left the shop they each had the same amount of money. What is the price of a CD?",
            .seesawOne = "{name1} is sitting on one end of a seesaw with some barrels. {name1} and {his1} barrels "
                         "weigh {w1}kg. On the other end, {name2} is sitting with some barrels. {name2} and {his2} "
                         "barrels weigh {w2}kg. {name1} throws away {p} barrels and {name2} throws away {q} "
                         "barrels. Now they are balanced. What is the weight of a barrel?",
            .cinema = "At a cinema there are {t} times as many cheap seats as expensive seats. Altogether there "
                      "are {n} seats. {question}",
            .cinemaExpensive = "How many expensive seats are there?",
            .cinemaCheap = "How many cheap seats are there?",
            .band = "{name1} and {name2} bought tickets to hear a band. Because {name1} wanted a better view, "
                    "{his1} ticket cost {t} times as much as {name2's} ticket. Altogether they spent £{n} on "
                    "tickets. How much did {asked's} ticket cost?",
            .drive = "{name1} has to drive {n} miles to get from Hearetown to Thairville. At a certain point {he1} "
                     "stops for lunch. After lunch {he1} still has to drive {t} times as far as {he1} has already "
                     "driven. {question}",
            .driveBeforeLunch = "How far did {name1} drive before lunch?",
            .driveAfterLunch = "How far did {name1} have to drive after lunch?",
            .auction = "{name1} and {name2} went to an auction. {name1} took £{a} with {him1}, and {name2} took "
                       "£{c} with {him2}. {name1} spent {m} times as much money as {name2} spent. When they left "
                       "the auction they each had the same amount of money. How much did {asked} spend?",
            .seesawTwo = "{name1} is sitting on one end of a seesaw with some barrels. {name1} and {his1} barrels "
                         "weigh {a}kg. On the other end, {name2} is sitting with some barrels. {name2} and {his2} "
                         "barrels weigh {c}kg. {name1} throws away some barrels and {name2} throws away {m} times "
                         "as many. Now they are balanced. How much weight did {asked} throw away?",
            .pilesOne = "There are 3 piles of {objects}. The first pile has {a} less than the third, and the second "
                        "pile has {b} more than the third. There are {total} {objects} altogether. How many are in "
                        "the {pile} pile?",
            .pilesTwo = "There are 3 piles of {objects}. The second has {a} more than the first, and the third pile "
                        "has {c} times as many as the first. There are {total} {objects} altogether. How many are "
                        "in the {pile} pile?",
            .pileWords = {"first", "second", "third"},
            .field = "The perimeter of a field is {perimeter}m. The length is {t} times the width. {question}",
            .fieldLength = "What is the length?",
            .fieldWidth = "What is the width?",
            .ages = "{name1} is {a} and {his1} mother is {b}. In how many years will {name1's} mother be {factor} "
                    "as old as {name1}?",
            .ageFactors = {"twice", "three times", "four times"},
            .numberTwo = "{name1} thinks of a number. If {he1} doubles it and adds {a}, {he1} gets the same result "
                         "as if {he1} subtracts {b} and then multiplies by {c}. What is {his1} number?",
            .wallet = "A wallet contains £{total} in £5, £10 and £20 notes. The number of £5 notes exceeds twice "
                      "the number of £10 notes by {a}, while the number of £20 notes is {b} fewer than the number "
                      "of £10 notes. How many £{note} notes are there?",
            .chocolates = "{total} chocolates were given to {name1}, {name2} and {name3}. {name2} got {a} more than "
                          "{name1}, and {name3} got {b} times as many as {name2}. How many chocolates did {asked} "
                          "get?",
            .theatre = "A theatre has {n} seats, divided into front section and rear section. Front seats cost "
                       "£{front}, and rear seats are £{rear}. When all the seats are sold, the total income is "
                       "£{total}. {question}",
            .theatreFront = "How many front seats are there?",
            .theatreRear = "How many rear seats are there?",
        },
    };
}

// German: amounts, lengths and weights are written with a non-breaking space before the unit
// ("12.50 €", "350 km"), but numbers keep the decimal point that the learner types.
StoryLanguage German()
{
    return StoryLanguage{
        .code = QStringLiteral("de"),
        .femaleNames = Names({"Amelie", "Anna", "Charlotte", "Clara", "Emilia", "Emma", "Frieda", "Greta", "Hanna",
                              "Ida", "Jana", "Johanna", "Julia", "Katharina", "Laura", "Lea", "Lena", "Leonie",
                              "Lina", "Lisa", "Luisa", "Maja", "Marie", "Mia", "Nele", "Paula", "Sarah", "Sophie",
                              "Theresa"}),
        .maleNames = Names({"Alexander", "Anton", "Ben", "David", "Elias", "Emil", "Erik", "Felix", "Finn",
                            "Florian", "Jakob", "Jan", "Jonas", "Julian", "Leon", "Lukas", "Matthias", "Max",
                            "Moritz", "Niklas", "Noah", "Oskar", "Paul", "Philipp", "Sebastian", "Stefan", "Theo",
                            "Tobias"}),
        // The stories need the nominative and the possessive before a feminine or plural noun
        // ("seine Zahl", "ihre Fässer"); they are worded so that no other case is needed.
        .pronouns = {{"er", "sie", "er"}, {"seine", "ihre", "seine"}},
        .weighingObjects = {{"Tennisball", "Tennisbälle", "ein Tennisball"},
                            {"Marmeladenglas", "Marmeladengläser", "ein Marmeladenglas"},
                            {"Goldmünze", "Goldmünzen", "eine Goldmünze"},
                            {"Tasse", "Tassen", "eine Tasse"},
                            {"Schokoriegel", "Schokoriegel", "ein Schokoriegel"},
                            {"Stein", "Steine", "ein Stein"}},
        .pileObjects = {{"Knopf", "Knöpfe", "ein Knopf"},
                        {"Münze", "Münzen", "eine Münze"},
                        {"Kieselstein", "Kieselsteine", "ein Kieselstein"},
                        {"Kokosnuss", "Kokosnüsse", "eine Kokosnuss"},
                        {"Blume", "Blumen", "eine Blume"},
                        {"Zeitung", "Zeitungen", "eine Zeitung"}},
        .owner = GermanOwner,
        .texts = {
            .weighing = "{a} {objects} und {d}\u00A0g wiegen zusammen genauso viel wie {b} {objects} und "
                        "{c}\u00A0g. Wie schwer ist {an_object}?",
            .numberOne = "{name1} denkt sich eine Zahl aus. Wenn {er1} die Zahl verdoppelt und {a} addiert, erhält "
                         "{er1} dasselbe Ergebnis, wie wenn {er1} die Zahl mit {b} multipliziert und {c} "
                         "subtrahiert. Wie lautet {seine1} Zahl?",
            .secretNumber = "{name1} hat eine geheime Zahl. Wenn {er1} die Zahl mit {u} multipliziert und das "
                            "Ergebnis von {a} subtrahiert, erhält {er1} {b}. Wie lautet {seine1} Zahl?",
            .albumSale = "{name1} und {name2} gingen zu einem CD-Ausverkauf. {name1} hatte {m1}\u00A0€ dabei und "
                         "{name2} {m2}\u00A0€. {name1} kaufte {p} CDs und {name2} {q} CDs. Als sie das Geschäft "
                         "verließen, hatten beide noch gleich viel Geld. Wie viel kostet eine CD?",
            .seesawOne = "{name1} sitzt mit einigen Fässern an einem Ende einer Wippe. {name1} und {seine1} Fässer "
                         "wiegen zusammen {w1}\u00A0kg. Am anderen Ende sitzt {name2}, ebenfalls mit einigen "
                         "Fässern. {name2} und {seine2} Fässer wiegen zusammen {w2}\u00A0kg. {name1} wirft {p} "
                         "Fässer von der Wippe und {name2} {q} Fässer. Jetzt ist die Wippe im Gleichgewicht. Wie "
                         "schwer ist ein Fass?",
            .cinema = "In einem Kino gibt es {t}-mal so viele günstige Plätze wie teure Plätze. Insgesamt hat das "
                      "Kino {n} Plätze. {question}",
            .cinemaExpensive = "Wie viele teure Plätze gibt es?",
            .cinemaCheap = "Wie viele günstige Plätze gibt es?",
            .band = "{name1} und {name2} kauften Karten für ein Konzert. Weil {name1} besser sehen wollte, kostete "
                    "{seine1} Karte {t}-mal so viel wie {name2's} Karte. Zusammen gaben sie {n}\u00A0€ für die "
                    "Karten aus. Wie viel kostete {asked's} Karte?",
            .drive = "{name1} muss {n}\u00A0km von Hertenau nach Talwerden fahren. Unterwegs macht {er1} eine "
                     "Mittagspause. Nach der Pause muss {er1} noch {t}-mal so weit fahren, wie {er1} schon "
                     "gefahren ist. {question}",
            .driveBeforeLunch = "Wie weit ist {name1} vor der Mittagspause gefahren?",
            .driveAfterLunch = "Wie weit muss {name1} nach der Mittagspause noch fahren?",
            .auction = "{name1} und {name2} gingen zu einer Versteigerung. {name1} hatte {a}\u00A0€ dabei und "
                       "{name2} {c}\u00A0€. {name1} gab {m}-mal so viel Geld aus wie {name2}. Als sie die "
                       "Versteigerung verließen, hatten beide noch gleich viel Geld. Wie viel Geld hat {asked} "
                       "ausgegeben?",
            .seesawTwo = "{name1} sitzt mit einigen Fässern an einem Ende einer Wippe. {name1} und {seine1} Fässer "
                         "wiegen zusammen {a}\u00A0kg. Am anderen Ende sitzt {name2}, ebenfalls mit einigen "
                         "Fässern. {name2} und {seine2} Fässer wiegen zusammen {c}\u00A0kg. {name1} wirft einige "
                         "Fässer von der Wippe und {name2} {m}-mal so viele. Jetzt ist die Wippe im Gleichgewicht. "
                         "Wie viel wiegen die Fässer, die {asked} von der Wippe geworfen hat?",
            .pilesOne = "Es gibt 3 Haufen {objects}. Auf dem ersten Haufen liegen {a} weniger als auf dem dritten "
                        "und auf dem zweiten Haufen {b} mehr als auf dem dritten. Insgesamt sind es {total} "
                        "{objects}. Wie viele liegen auf dem {pile} Haufen?",
            .pilesTwo = "Es gibt 3 Haufen {objects}. Auf dem zweiten Haufen liegen {a} mehr als auf dem ersten und "
                        "auf dem dritten Haufen {c}-mal so viele wie auf dem ersten. Insgesamt sind es {total} "
                        "{objects}. Wie viele liegen auf dem {pile} Haufen?",
            .pileWords = {"ersten", "zweiten", "dritten"},
            .field = "Ein rechteckiges Feld hat einen Umfang von {perimeter}\u00A0m. Die Länge ist {t}-mal so "
                     "groß wie die Breite. {question}",
            .fieldLength = "Wie lang ist das Feld?",
            .fieldWidth = "Wie breit ist das Feld?",
            .ages = "{name1} ist {a} und {seine1} Mutter {b} Jahre alt. In wie vielen Jahren wird {name1's} "
                    "Mutter {factor} so alt sein wie {name1}?",
            .ageFactors = {"doppelt", "dreimal", "viermal"},
            .numberTwo = "{name1} denkt sich eine Zahl aus. Wenn {er1} die Zahl verdoppelt und {a} addiert, erhält "
                         "{er1} dasselbe Ergebnis, wie wenn {er1} von der Zahl {b} subtrahiert und das Ergebnis "
                         "mit {c} multipliziert. Wie lautet {seine1} Zahl?",
            .wallet = "In einer Geldbörse sind {total}\u00A0€ in 5-Euro-, 10-Euro- und 20-Euro-Scheinen. Die Anzahl "
                      "der 5-Euro-Scheine ist um {a} größer als das Doppelte der Anzahl der 10-Euro-Scheine, "
                      "während die Anzahl der 20-Euro-Scheine um {b} kleiner ist als die Anzahl der "
                      "10-Euro-Scheine. Wie viele {note}-Euro-Scheine sind in der Geldbörse?",
            .chocolates = "{total} Pralinen wurden an {name1}, {name2} und {name3} verteilt. {name2} bekam {a} mehr "
                          "als {name1} und {name3} bekam {b}-mal so viele wie {name2}. Wie viele Pralinen bekam "
                          "{asked}?",
            .theatre = "Ein Theater hat {n} Plätze, die auf einen vorderen und einen hinteren Bereich verteilt "
                       "sind. Ein Platz vorne kostet {front}\u00A0€, ein Platz hinten {rear}\u00A0€. Wenn alle "
                       "Plätze verkauft sind, nimmt das Theater insgesamt {total}\u00A0€ ein. {question}",
            .theatreFront = "Wie viele Plätze gibt es im vorderen Bereich?",
            .theatreRear = "Wie viele Plätze gibt es im hinteren Bereich?",
        },
    };
}

// The languages, English first: the one for an unknown code.
const std::vector<StoryLanguage>& Languages()
{
    static const std::vector<StoryLanguage> languages = {English(), German()};
    return languages;
}

const StoryLanguage& LanguageFor(const QString& language)
{
    const QString code = WordProblemLanguage(language);
    for (const StoryLanguage& candidate : Languages()) {
        if (candidate.code == code) {
            return candidate;
        }
    }
    return Languages().front();
}

// The language's part of a code: "de" of "de_AT", "de-CH" and "DE".
QString BaseCode(const QString& language)
{
    qsizetype end = language.size();
    for (const QChar separator : {QLatin1Char('_'), QLatin1Char('-')}) {
        const qsizetype at = language.indexOf(separator);
        if (at >= 0 && at < end) {
            end = at;
        }
    }
    return language.left(end).toLower();
}

}  // namespace

QStringList WordProblemLanguages()
{
    QStringList codes;
    for (const StoryLanguage& language : Languages()) {
        codes.append(language.code);
    }
    return codes;
}

bool HasWordProblemLanguage(const QString& language)
{
    return WordProblemLanguages().contains(BaseCode(language));
}

QString WordProblemLanguage(const QString& language)
{
    return HasWordProblemLanguage(language) ? BaseCode(language) : Languages().front().code;
}

const QStringList& FemaleNames(const QString& language) { return LanguageFor(language).femaleNames; }

const QStringList& MaleNames(const QString& language) { return LanguageFor(language).maleNames; }

QString MoneyText(float value)
{
    QString text = SingleText(value);
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    if (!IsWholeNumber(text) && point >= 0 && point == text.size() - 2) {
        text += QLatin1Char('0');
    }
    return text;
}

namespace {

QString N(float value) { return SingleText(value); }

bool IsWhole(float value) { return IsWholeNumber(SingleText(value)); }

float Round(float value) { return static_cast<float>(RoundHalfEven(value)); }

// Replaces each "{key}" of text by its value; a key without a value stays as it is.
QString Fill(const QString& text, const std::vector<std::pair<QString, QString>>& values)
{
    QString filled;
    qsizetype from = 0;
    while (from < text.size()) {
        const qsizetype open = text.indexOf(QLatin1Char('{'), from);
        const qsizetype close = open < 0 ? -1 : text.indexOf(QLatin1Char('}'), open);
        if (close < 0) {
            filled += QStringView(text).mid(from);
            break;
        }
        filled += QStringView(text).mid(from, open - from);
        const QStringView key = QStringView(text).mid(open + 1, close - open - 1);
        bool found = false;
        for (const auto& [name, value] : values) {
            if (name == key) {
                filled += value;
                found = true;
                break;
            }
        }
        if (!found) {
            filled += QStringView(text).mid(open, close - open + 1);
        }
        from = close + 1;
    }
    return filled;
}

// A person of a story: a place in the female or the male table of names.
struct Person {
    bool female = false;
    int name = 0;

    bool operator==(const Person&) const = default;
};

class Story {
public:
    Story(int level, Random& random, const StoryLanguage& language)
        : level_(level), random_(random), language_(language) {}

    // A whole number drawn as Int(n * rnd()).
    float Draw(double n) { return static_cast<float>(Int(n * random_.Next())); }

    Person DrawPerson()
    {
        Person person;
        person.female = Draw(2) + 1 == 1;
        person.name = static_cast<int>(Draw(person.female ? 29 : 28));
        return person;
    }

    std::vector<Person> DrawPeople(int count)
    {
        std::vector<Person> people;
        while (static_cast<int>(people.size()) < count) {
            const Person person = DrawPerson();
            bool repeated = false;
            for (const Person& earlier : people) {
                repeated = repeated || earlier == person;
            }
            if (!repeated) {
                people.push_back(person);
            }
        }
        return people;
    }

    const ObjectWords& WeighingObject() { return language_.weighingObjects.at(static_cast<int>(Draw(6))); }

    const ObjectWords& PileObject() { return language_.pileObjects.at(static_cast<int>(Draw(6))); }

    // A ratio 0.1 to 10 in tenths; 1 and 2 are replaced by larger ones.
    float DriveRatio()
    {
        float t = (Draw(100) + 1) / 10;
        if (t == 1.0f) {
            t = 1 + (Draw(100) + 1) / 10;
        }
        if (t == 2.0f) {
            t = 2 + (Draw(100) + 1) / 10;
        }
        return t;
    }

    void Make()
    {
        switch (level_) {
        case 13:
            Weighing();
            break;
        case 14:
            switch (static_cast<int>(Draw(4)) + 1) {
            case 1: NumberOne(); break;
            case 2: SecretNumber(); break;
            case 3: AlbumSale(); break;
            default: SeesawOne(); break;
            }
            break;
        case 15:
        case 17: {
            const bool easier = level_ == 15;
            switch (static_cast<int>(Draw(5)) + 1) {
            case 1: Cinema(easier); break;
            case 2: Band(easier ? 2 : 1); break;
            case 3: Drive(easier); break;
            case 4: Auction(easier ? 2 : 1); break;
            default: SeesawTwo(easier ? 1 : 2); break;
            }
            break;
        }
        case 16:
            switch (static_cast<int>(Draw(7)) + 1) {
            case 1: PilesOne(3); break;
            case 2: PilesTwo(1); break;
            case 3: Field(false); break;
            case 4: Ages(); break;
            case 5: NumberTwo(); break;
            case 6: Wallet(2); break;
            default: Chocolates(1); break;
            }
            break;
        default:  // 18
            switch (static_cast<int>(Draw(6)) + 1) {
            case 1: PilesOne(static_cast<int>(Draw(2)) + 1); break;
            case 2: PilesTwo(static_cast<int>(Draw(2)) + 2); break;
            case 3: Field(true); break;
            case 4: Theatre(static_cast<int>(Draw(2)) + 1); break;
            case 5: Wallet(static_cast<int>(2 * Draw(2)) + 1); break;
            default: Chocolates(static_cast<int>(Draw(2)) + 2); break;
            }
            break;
        }
    }

    WordProblem problem;

private:
    const StoryTexts& Texts() const { return language_.texts; }

    void Set(const char* key, const QString& value) { values_.emplace_back(QString::fromLatin1(key), value); }

    void SetNumber(const char* key, float value) { Set(key, N(value)); }

    // "{name<n>}", "{name<n>'s}" and the pronouns "{he<n>}", ... of a person; n is "1" to "3",
    // or "asked" for the name of the person a question asks about ("{asked}", "{asked's}").
    void SetPerson(const QString& n, const Person& person)
    {
        const QString name = (person.female ? language_.femaleNames : language_.maleNames).at(person.name);
        const bool asked = n == QLatin1String("asked");
        const QString key = asked ? n : QString(QStringLiteral("name") + n);
        values_.emplace_back(key, name);
        values_.emplace_back(key + QStringLiteral("'s"), language_.owner(name));
        if (!asked) {
            for (const PronounWords& pronoun : language_.pronouns) {
                values_.emplace_back(QString::fromLatin1(pronoun.key) + n,
                                     QString::fromUtf8(person.female ? pronoun.female : pronoun.male));
            }
        }
    }

    void SetPeople(const std::vector<Person>& people)
    {
        for (std::size_t i = 0; i < people.size(); ++i) {
            SetPerson(QString::number(i + 1), people[i]);
        }
    }

    void SetObject(const ObjectWords& object)
    {
        Set("object", QString::fromUtf8(object.one));
        Set("objects", QString::fromUtf8(object.many));
        Set("an_object", QString::fromUtf8(object.anOne));
    }

    // The problem's text: the template with its question in place, filled.
    void Write(const char* text, const char* question = nullptr)
    {
        QString filled = QString::fromUtf8(text);
        if (question != nullptr) {
            filled.replace(QLatin1String("{question}"), QString::fromUtf8(question));
        }
        problem.Text = Fill(filled, values_);
    }

    void Weighing()
    {
        const float x = static_cast<float>(Int(10 * random_.Next() + 40));
        const float u = Draw(12) + 1;
        const float v = x * u;
        const float a = Draw(20) + 2;
        const float b = a + u;
        const float c = Draw(200);
        const float d = v + c;
        SetObject(WeighingObject());
        SetNumber("a", a);
        SetNumber("b", b);
        SetNumber("c", c);
        SetNumber("d", d);
        Write(Texts().weighing);
        problem.Answer = x;
    }

    void NumberOne()
    {
        const Person p = DrawPeople(1)[0];
        const float x = Draw(200) + 1;
        const float u = Draw(12) + 1;
        const float v = x * u;
        const float a = Draw(v - 1) + 1;
        const float c = v - a;
        const float b = u + 2;
        SetPeople({p});
        SetNumber("a", a);
        SetNumber("b", b);
        SetNumber("c", c);
        Write(Texts().numberOne);
        problem.Answer = x;
    }

    void SecretNumber()
    {
        const Person p = DrawPeople(1)[0];
        const float x = Draw(201) - 100;
        const float u = Draw(12) + 2;
        const float v = x * u;
        const float a = Draw(200) + 1;
        const float b = a - v;
        SetPeople({p});
        SetNumber("u", u);
        SetNumber("a", a);
        SetNumber("b", b);
        Write(Texts().secretNumber);
        problem.Answer = x;
    }

    // Counts p and q bought or thrown away, and the two sums that leave both sides equal.
    void EqualAfter(float x, float& p, float& q, float& m1, float& m2)
    {
        p = Draw(11) + 2;
        q = Draw(11) + 2;
        if (q == p) {
            q = 5 * Draw(5) + 20;
        }
        const float v = x * (p - q);
        if (v < 0) {
            m1 = Draw(100) + p * x;
            m2 = m1 - v;
        } else {
            m2 = Draw(100) + q * x;
            m1 = m2 + v;
        }
    }

    void AlbumSale()
    {
        SetPeople(DrawPeople(2));
        const float x = Draw(9) + 6;
        float p = 0, q = 0, m1 = 0, m2 = 0;
        EqualAfter(x, p, q, m1, m2);
        SetNumber("m1", m1);
        SetNumber("m2", m2);
        SetNumber("p", p);
        SetNumber("q", q);
        Write(Texts().albumSale);
        problem.Answer = x;
    }

    void SeesawOne()
    {
        SetPeople(DrawPeople(2));
        const float x = Draw(18) + 3;
        float p = 0, q = 0, w1 = 0, w2 = 0;
        EqualAfter(x, p, q, w1, w2);
        SetNumber("w1", w1);
        SetNumber("w2", w2);
        SetNumber("p", p);
        SetNumber("q", q);
        Write(Texts().seesawOne);
        problem.Answer = x;
    }

    void Cinema(bool expensive)
    {
        const float t = (Draw(100) + 1) / 10;
        float n = Draw(1500) + 100;
        while (!IsWhole(n / (t + 1))) {
            n += 1;
        }
        const float e = n / (t + 1);
        SetNumber("t", t);
        SetNumber("n", n);
        Write(Texts().cinema, expensive ? Texts().cinemaExpensive : Texts().cinemaCheap);
        problem.Answer = Round(expensive ? e : t * e);
    }

    void Band(int asked)
    {
        const std::vector<Person> people = DrawPeople(2);
        float t = (Draw(90) + 11) / 10;
        if (t == 2.0f) {
            t = 2 + (Draw(90) + 11) / 10;
        }
        float n = Draw(14500) + 500;
        while (!IsWhole(n / (t + 1))) {
            n += 1;
        }
        n = n / 100;
        const float e = n / (t + 1);
        SetPeople(people);
        SetPerson(QStringLiteral("asked"), people[asked - 1]);
        SetNumber("t", t);
        Set("n", MoneyText(n));
        Write(Texts().band);
        problem.Answer = Round((asked == 1 ? t * e : e) * 100) / 100;
    }

    void Drive(bool beforeLunch)
    {
        const Person p = DrawPeople(1)[0];
        const float t = DriveRatio();
        float n = Draw(500) + 100;
        while (!IsWhole(n / (t + 1))) {
            n += 1;
        }
        SetPeople({p});
        SetNumber("n", n);
        SetNumber("t", t);
        Write(Texts().drive, beforeLunch ? Texts().driveBeforeLunch : Texts().driveAfterLunch);
        problem.Answer = beforeLunch ? Round(n / (t + 1)) : Round(10 * t * n / (t + 1)) / 10;
    }

    void Auction(int asked)
    {
        const std::vector<Person> people = DrawPeople(2);
        const float e = Draw(9) + 6;
        const float m = Draw(12) + 2;
        const float v = e * (m - 1);
        const float c = Draw(100) + 30;
        const float a = c + v;
        SetPeople(people);
        SetPerson(QStringLiteral("asked"), people[asked - 1]);
        SetNumber("a", a);
        SetNumber("c", c);
        SetNumber("m", m);
        Write(Texts().auction);
        problem.Answer = asked == 1 ? m * e : e;
    }

    void SeesawTwo(int asked)
    {
        const std::vector<Person> people = DrawPeople(2);
        const float e = Draw(9) + 6;
        const float m = Draw(12) + 2;
        const float v = e * (m - 1);
        const float a = Draw(100) + 50;
        const float c = a + v;
        SetPeople(people);
        SetPerson(QStringLiteral("asked"), people[asked - 1]);
        SetNumber("a", a);
        SetNumber("c", c);
        SetNumber("m", m);
        Write(Texts().seesawTwo);
        problem.Answer = asked == 1 ? e : m * e;
    }

    void PilesOne(int asked)
    {
        const float e = Draw(100) + 1;
        const float b = Draw(20) + 1;
        const float a = Draw(e + b - 1) + 1;
        const float total = 3 * e + b - a;
        SetObject(PileObject());
        SetNumber("a", a);
        SetNumber("b", b);
        SetNumber("total", total);
        Set("pile", QString::fromUtf8(Texts().pileWords[asked - 1]));
        Write(Texts().pilesOne);
        problem.Answer = asked == 1 ? e - a : asked == 2 ? e + b : e;
    }

    void PilesTwo(int asked)
    {
        const float e = Draw(100) + 1;
        const float a = Draw(20) + 1;
        const float c = Draw(12) + 3;
        const float total = e * (2 + c) + a;
        SetObject(PileObject());
        SetNumber("a", a);
        SetNumber("c", c);
        SetNumber("total", total);
        Set("pile", QString::fromUtf8(Texts().pileWords[asked - 1]));
        Write(Texts().pilesTwo);
        problem.Answer = asked == 1 ? e : asked == 2 ? e + a : c * e;
    }

    void Field(bool length)
    {
        const float t = DriveRatio();
        float a = Draw(98) + 2;
        while (!IsWhole(2 * a * (t + 1))) {
            a += 1;
        }
        const float perimeter = Round(2 * a * (t + 1));
        SetNumber("perimeter", perimeter);
        SetNumber("t", t);
        Write(Texts().field, length ? Texts().fieldLength : Texts().fieldWidth);
        problem.Answer = Round((length ? t * a : a) * 10) / 10;
    }

    void Ages()
    {
        const Person p = DrawPeople(1)[0];
        const float a = Draw(18) + 1;
        float g = 3;
        if (18 / a - 1 < g) {
            g = 18 / a - 1;
        }
        const float c = Draw(g) + 2;
        const float x = static_cast<float>(Int(22 * random_.Next() / (c - 1) + 19 / (c - 1))) - a;
        const float b = x * (c - 1) + a * c;
        SetPeople({p});
        SetNumber("a", a);
        SetNumber("b", b);
        Set("factor", QString::fromUtf8(Texts().ageFactors[c == 2 ? 0 : c == 3 ? 1 : 2]));
        Write(Texts().ages);
        problem.Answer = x;
    }

    void NumberTwo()
    {
        const Person p = DrawPeople(1)[0];
        const float x = Draw(200) + 1;
        const float u = Draw(12) + 1;
        const float v = x * u;
        const float c = u + 2;
        const float b = Draw(v / c - 1) + 1;
        const float a = v - b * c;
        SetPeople({p});
        SetNumber("a", a);
        SetNumber("b", b);
        SetNumber("c", c);
        Write(Texts().numberTwo);
        problem.Answer = x;
    }

    // note: 1 for the notes of 5, 2 for those of 10, 3 for those of 20.
    void Wallet(int note)
    {
        const float e = Draw(20) + 1;
        const float a = Draw(5) + 1;
        const float b = Draw(e - 1) + 1;
        const float total = 5 * (2 * e + a) + 10 * e + 20 * (e - b);
        SetNumber("total", total);
        SetNumber("a", a);
        SetNumber("b", b);
        SetNumber("note", note == 1 ? 5 : note == 2 ? 10 : 20);
        Write(Texts().wallet);
        problem.Answer = note == 1 ? 2 * e + a : note == 2 ? e : e - b;
    }

    void Chocolates(int asked)
    {
        const std::vector<Person> people = DrawPeople(3);
        const float e = Draw(40) + 1;
        const float a = Draw(20) + 1;
        const float b = Draw(5) + 2;
        const float total = e + (e + a) + b * (e + a);
        SetPeople(people);
        SetPerson(QStringLiteral("asked"), people[asked - 1]);
        SetNumber("total", total);
        SetNumber("a", a);
        SetNumber("b", b);
        Write(Texts().chocolates);
        problem.Answer = asked == 1 ? e : asked == 2 ? e + a : b * (e + a);
    }

    // section: 1 for the front seats, 2 for the rear.
    void Theatre(int section)
    {
        const float n = Draw(100) + 50;
        const float f = Draw(n - 25) + 20;
        const float front = Draw(80) / 2 + 2;
        const float rear = static_cast<float>(Int(2 * random_.Next() * (front / 2 - 1))) / 2
            + static_cast<float>(Int(front / 2));
        const float total = front * f + rear * (n - f);
        SetNumber("n", n);
        Set("front", MoneyText(front));
        Set("rear", MoneyText(rear));
        Set("total", MoneyText(total));
        Write(Texts().theatre, section == 1 ? Texts().theatreFront : Texts().theatreRear);
        problem.Answer = section == 1 ? f : n - f;
    }

    int level_;
    Random& random_;
    const StoryLanguage& language_;
    std::vector<std::pair<QString, QString>> values_;
};

}  // namespace

WordProblem MakeWordProblem(int level, Random& random, const QString& language)
{
    Story story(level, random, LanguageFor(language));
    story.Make();
    return story.problem;
}

void GenerateWordProblem(Session& session)
{
    session.random.Reseed();
    const WordProblem problem = MakeWordProblem(session.Level, session.random, session.Language);
    session.PuzzleText = problem.Text;
    session.PuzzleAnswer = problem.Answer;
}

}  // namespace tarvelon
