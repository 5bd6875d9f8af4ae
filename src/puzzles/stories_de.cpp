// The word problems' tables in German: euros, kilometres, kilograms and metres, with a
// non-breaking space before the unit ("12,50 €", "350 km") and the decimal comma.
#include "puzzles/storylanguage.h"

namespace tarvelon::stories {

namespace {

// Lenas, Pauls; a name ending in an s sound takes an apostrophe: Jonas’, Max’, Moritz’.
QString GermanOwner(const QString& name)
{
    // back() needs at least one character, so the name must not be empty. The last letter alone
    // settles the form: gender and length play no part, and one function serves both name lists.
    const QChar last = name.back();
    // The test goes by spelling and by case: a closing s, x, z or ß is caught, while a capital S
    // or an s sound spelt another way, as in Alice, is not. Of the names below, nine male ones
    // take this branch, among them Felix, Lukas and Moritz, and no female one does. The ß is given
    // by its code point, U+00DF, because in a UTF-8 source it takes two bytes and does not fit a
    // one-byte character literal.
    if (last == QLatin1Char('s') || last == QLatin1Char('x') || last == QLatin1Char('z') || last == QChar(0x00DF)) {
        // The apostrophe stands in place of the s, not before it: "Niklas" gives "Niklas’", so
        // "{name2's} Karte" reads "Niklas’ Karte". The typographic apostrophe, U+2019, lies
        // outside Latin-1 and therefore needs QChar, where QLatin1Char is enough for the plain
        // letters.
        return name + QChar(0x2019);
    }
    // Other names take the s directly, without the apostrophe that English puts there: "Emma"
    // gives "Emmas". The owner comes before the thing owned, so the texts write "{name1's} Mutter"
    // and get "Emmas Mutter"; Spanish and French set the same placeholder after the noun.
    return name + QLatin1Char('s');
}

// 1 takes the singular, every other count the plural ("0 Steine", "1,5 Steine").
int GermanCount(float n) { return n == 1 ? 0 : 1; }

}  // namespace

// Builds a new table on each call and returns it by value. GermanOwner and GermanCount go in
// uncalled, to be run later with a name or a count. Each bar pair has the singular first, in step
// with GermanCount: 1 gives 0, the first form, "Fass"; 0, 1.5 and 2 give 1, the second, "Fässer".
// A pair may hold a longer phrase where the verb changes with the count, as in "Praline
// wurde|Pralinen wurden".
StoryLanguage German()
{
    // Designated initialisers must follow the order in which the struct declares its members; mend
    // is left out and keeps its default. The wording carries the equation, so each placeholder
    // must keep its part when a sentence changes. In auction {name1} spends {m} times as much: 100
    // € and 60 € with m = 3 leave 100 - 60 = 60 - 20. In seesawTwo it is {name2} who throws off
    // {m} times as many: 90 kg and 130 kg with m = 3 leave 90 - 20 = 130 - 60.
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
        .weighingObjects = {{"Tennisball|Tennisbälle", "Tennisbälle", "ein Tennisball"},
                            {"Marmeladenglas|Marmeladengläser", "Marmeladengläser", "ein Marmeladenglas"},
                            {"Goldmünze|Goldmünzen", "Goldmünzen", "eine Goldmünze"},
                            {"Tasse|Tassen", "Tassen", "eine Tasse"},
                            {"Schokoriegel|Schokoriegel", "Schokoriegel", "ein Schokoriegel"},
                            {"Stein|Steine", "Steine", "ein Stein"}},
        .pileObjects = {{"Knopf|Knöpfe", "Knöpfe", "ein Knopf"},
                        {"Münze|Münzen", "Münzen", "eine Münze"},
                        {"Kieselstein|Kieselsteine", "Kieselsteine", "ein Kieselstein"},
                        {"Kokosnuss|Kokosnüsse", "Kokosnüsse", "eine Kokosnuss"},
                        {"Blume|Blumen", "Blumen", "eine Blume"},
                        {"Zeitung|Zeitungen", "Zeitungen", "eine Zeitung"}},
        .owner = GermanOwner,
        .texts = {
            .weighing = "{a_objects} und {d}\u00A0g wiegen zusammen genauso viel wie {b_objects} und "
                        "{c}\u00A0g. Wie schwer ist {an_object}?",
            .numberOne = "{name1} denkt sich eine Zahl aus. Wenn {er1} die Zahl verdoppelt und {a} addiert, erhält "
                         "{er1} dasselbe Ergebnis, wie wenn {er1} die Zahl mit {b} multipliziert und {c} "
                         "subtrahiert. Wie lautet {seine1} Zahl?",
            .secretNumber = "{name1} hat eine geheime Zahl, die auch negativ sein kann. Wenn {er1} die Zahl mit {u} multipliziert und das "
                            "Ergebnis von {a} subtrahiert, erhält {er1} {b}. Wie lautet {seine1} Zahl?",
            .albumSale = "{name1} und {name2} gingen zu einem CD-Ausverkauf. {name1} hatte {m1}\u00A0€ dabei und "
                         "{name2} {m2}\u00A0€. {name1} kaufte {p} {p:CD|CDs} und {name2} {q} {q:CD|CDs}. Als sie das Geschäft "
                         "verließen, hatten beide noch gleich viel Geld. Wie viel kostet eine CD?",
            .seesawOne = "{name1} sitzt mit einigen Fässern an einem Ende einer Wippe. {name1} und {seine1} Fässer "
                         "wiegen zusammen {w1}\u00A0kg. Am anderen Ende sitzt {name2}, ebenfalls mit einigen "
                         "Fässern. {name2} und {seine2} Fässer wiegen zusammen {w2}\u00A0kg. {name1} wirft {p} "
                         "{p:Fass|Fässer} von der Wippe und {name2} {q} {q:Fass|Fässer}. Jetzt ist die Wippe im Gleichgewicht. Wie "
                         "schwer ist ein Fass?",
            .cinema = "In einem Kino gibt es {t}-mal so viele günstige Plätze wie teure Plätze. Insgesamt hat das "
                      "Kino {n} {n:Platz|Plätze}. {question}",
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
            .pilesOne = "{total_objects} {total:liegt|liegen} auf drei Haufen. Auf dem ersten Haufen "
                        "{a:liegt|liegen} {a_objects} weniger als auf dem dritten, auf dem zweiten "
                        "{b:liegt|liegen} {b_objects} mehr als auf dem dritten. Wie viele {objects} liegen auf "
                        "dem {pile} Haufen?",
            .pilesTwo = "{total_objects} {total:liegt|liegen} auf drei Haufen. Auf dem zweiten Haufen "
                        "{a:liegt|liegen} {a_objects} mehr als auf dem ersten, auf dem dritten liegen {c}-mal so "
                        "viele wie auf dem ersten. Wie viele {objects} liegen auf dem {pile} Haufen?",
            .pileWords = {"ersten", "zweiten", "dritten"},
            .field = "Ein rechteckiges Feld hat einen Umfang von {perimeter}\u00A0m. Die Länge ist {t}-mal so "
                     "groß wie die Breite. {question}",
            .fieldLength = "Wie lang ist das Feld?",
            .fieldWidth = "Wie breit ist das Feld?",
            .ages = "{name1} ist {a_years} alt und {seine1} Mutter {b}. In wie vielen Jahren wird {name1's} "
                    "Mutter {factor} so alt sein wie {name1}?",
            .ageFactors = {"doppelt", "dreimal", "viermal"},
            .numberTwo = "{name1} denkt sich eine Zahl aus. Wenn {er1} die Zahl verdoppelt und {a} addiert, erhält "
                         "{er1} dasselbe Ergebnis, wie wenn {er1} von der Zahl {b} subtrahiert und das Ergebnis "
                         "mit {c} multipliziert. Wie lautet {seine1} Zahl?",
            .wallet = "In einer Geldbörse sind {total}\u00A0€ in 5-Euro-, 10-Euro- und 20-Euro-Scheinen. Die Anzahl "
                      "der 5-Euro-Scheine ist um {a} größer als das Doppelte der Anzahl der 10-Euro-Scheine, "
                      "während die Anzahl der 20-Euro-Scheine um {b} kleiner ist als die Anzahl der "
                      "10-Euro-Scheine. Wie viele {note}-Euro-Scheine sind in der Geldbörse?",
            .chocolates = "{total} {total:Praline wurde|Pralinen wurden} an {name1}, {name2} und {name3} verteilt. {name2} bekam {a} mehr "
                          "als {name1} und {name3} bekam {b}-mal so viele wie {name2}. Wie viele Pralinen bekam "
                          "{asked}?",
            .theatre = "Ein Theater hat {n} {n:Platz|Plätze}, die auf einen vorderen und einen hinteren Bereich verteilt "
                       "sind. Ein Platz vorne kostet {front}\u00A0€, ein Platz hinten {rear}\u00A0€. Wenn alle "
                       "Plätze verkauft sind, nimmt das Theater insgesamt {total}\u00A0€ ein. {question}",
            .theatreFront = "Wie viele Plätze gibt es im vorderen Bereich?",
            .theatreRear = "Wie viele Plätze gibt es im hinteren Bereich?",
            .years = "Jahr|Jahre",
        },
        .countForm = GermanCount,
        .decimalSeparator = QLatin1Char(','),
    };
}

}  // namespace tarvelon::stories
