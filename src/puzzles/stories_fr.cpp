// The word problems' tables in French: euros, kilometres, kilograms and metres, with a
// non-breaking space before the unit ("12,50 €"), the decimal comma, and a narrow
// non-breaking space before a question mark.
#include "puzzles/storylanguage.h"

#include <QRegularExpression>

namespace tarvelon::stories {

namespace {

// Leaves the "de" unshortened even before a vowel and relies on MendFrench for the rest: "la mère
// {name1's}" first becomes "la mère de Alice" and only then "la mère d’Alice". The owner comes
// after the noun, so a text must not add a "de" of its own before the placeholder.
QString FrenchOwner(const QString& name) { return QStringLiteral("de ") + name; }

// "de Alice" becomes "d’Alice", "que Hugo" "qu’Hugo" and "si il" "s’il"; a question mark is
// set off by a narrow non-breaking space.
void MendFrench(QString& text)
{
    // Group 1 keeps the d or qu, group 2 the first letter of the next word. \b requires the d or
    // qu to begin a word, so the end of "monde" or "lorsque" is not touched; with the Unicode
    // option accented letters count as part of a word too. The class lists accented capitals for
    // names like Élodie and Étienne. It takes every h as silent, which suits Hugo, so a text must
    // not put "de" or "que" before a word like "haut". Digits are not in the class: "de 10" stays.
    static const QRegularExpression elided(
        QStringLiteral("\\b(d|qu)e ([AEIOUYHÀÂÉÈÊËÎÏÔÙÛaeiouyhàâéèêëîïôùû])"),
        QRegularExpression::UseUnicodePropertiesOption);
    // Both groups are put back around the apostrophe while the e and the blank drop out: "que
    // Inès" becomes "qu’Inès". This works on the filled text only, since in the template "que
    // {name1}" a brace follows the blank and nothing matches.
    text.replace(elided, QStringLiteral("\\1\u2019\\2"));
    // "Si" shortens before "il" alone, so it cannot join the pattern above, which acts before any
    // vowel: "Si elle le double" has to stay as it is. The texts write "Si {il1}", and the clash
    // appears once the pronoun is filled in for a male name.
    text.replace(QStringLiteral("Si il"), QStringLiteral("S\u2019il"));
    // The search is case-sensitive, hence a second pass for "si" inside a sentence. Both passes
    // look for plain character runs, not words, so a text must avoid phrases such as "aussi il".
    text.replace(QStringLiteral("si il"), QStringLiteral("s\u2019il"));
    // The texts are typed with an ordinary blank before the question mark, which could let a line
    // break leave the mark alone on the next line; U+202F prevents that. A question mark typed
    // without the blank gets no space, so new questions must include it.
    text.replace(QStringLiteral(" ?"), QStringLiteral("\u202F?"));
}

// A count below 2 takes the singular ("0,5 tonneau", "1,5 tonneau"), 2 and more the plural.
int FrenchCount(float n) { return n < 2 ? 0 : 1; }

}  // namespace

// The stories use "il"/"elle" only where it cannot start a sentence, and possessives that
// agree with the thing owned (son, sa, ses), so that no other form of a person is needed.
StoryLanguage French()
{
    // {il1} stands only where the person is meant, as in "a-t-{il1}", which gives "a-t-il" or
    // "a-t-elle". The "il" of "il lui reste" is impersonal and the "elle" of "aura-t-elle" is the
    // mother, so both are fixed words and must not become placeholders. "Combien de" fits either
    // gender, so the pile objects may be masculine or feminine. The age factors run from two to
    // four: at 10 and 40 years with "trois fois", the answer is (40 - 3 * 10) / 2 = 5, when the
    // ages are 15 and 45.
    return StoryLanguage{
        .code = QStringLiteral("fr"),
        .femaleNames = Names({"Alice", "Amélie", "Anaïs", "Camille", "Charlotte", "Chloé", "Clara", "Claire",
                              "Élodie", "Emma", "Inès", "Jade", "Juliette", "Laura", "Léa", "Lina", "Louise",
                              "Lucie", "Manon", "Margaux", "Marie", "Mathilde", "Nina", "Océane", "Pauline",
                              "Rose", "Sarah", "Sophie", "Zoé"}),
        .maleNames = Names({"Adam", "Alexandre", "Antoine", "Arthur", "Baptiste", "Benjamin", "Clément", "Enzo",
                            "Étienne", "Gabriel", "Hugo", "Jules", "Julien", "Léo", "Louis", "Lucas", "Mathis",
                            "Maxime", "Nathan", "Nicolas", "Noah", "Paul", "Pierre", "Raphaël", "Romain",
                            "Samuel", "Théo", "Thomas"}),
        .pronouns = {{"il", "elle", "il"}},
        .weighingObjects = {{"balle de tennis|balles de tennis", "balles de tennis", "une balle de tennis"},
                            {"pot de confiture|pots de confiture", "pots de confiture", "un pot de confiture"},
                            {"pièce d’or|pièces d’or", "pièces d’or", "une pièce d’or"},
                            {"tasse|tasses", "tasses", "une tasse"},
                            {"chocolat|chocolats", "chocolats", "un chocolat"},
                            {"pierre|pierres", "pierres", "une pierre"}},
        // The piles are "tas de …": every object begins with a consonant.
        .pileObjects = {{"bouton|boutons", "boutons", "un bouton"},
                        {"pièce|pièces", "pièces", "une pièce"},
                        {"caillou|cailloux", "cailloux", "un caillou"},
                        {"noix de coco|noix de coco", "noix de coco", "une noix de coco"},
                        {"fleur|fleurs", "fleurs", "une fleur"},
                        {"journal|journaux", "journaux", "un journal"}},
        .owner = FrenchOwner,
        .texts = {
            .weighing = "{a_objects} et {d}\u00A0g pèsent autant que {b_objects} et {c}\u00A0g. Combien pèse "
                        "{an_object} ?",
            .numberOne = "{name1} pense à un nombre. Si {il1} le double et ajoute {a}, {il1} obtient le même "
                         "résultat qu’en le multipliant par {b} et en soustrayant {c}. Quel est son nombre ?",
            .secretNumber = "{name1} a un nombre secret, qui peut être négatif. Si {il1} le multiplie par {u} et soustrait le résultat "
                            "de {a}, {il1} obtient {b}. Quel est son nombre ?",
            .albumSale = "{name1} et {name2} vont à une braderie de CD. {name1} emporte {m1}\u00A0€ et {name2} "
                         "{m2}\u00A0€. {name1} achète {p} CD et {name2} {q} CD. En sortant du magasin, {name1} "
                         "a autant d’argent que {name2}. Combien coûte un CD ?",
            .seesawOne = "{name1} se trouve à un bout d’une balançoire à bascule avec des tonneaux. {name1} et ses "
                         "tonneaux pèsent {w1}\u00A0kg. À l’autre bout se trouve {name2}, également avec des "
                         "tonneaux. {name2} et ses tonneaux pèsent {w2}\u00A0kg. {name1} jette {p} {p:tonneau|tonneaux} et "
                         "{name2} en jette {q}. La bascule est maintenant en équilibre. Combien pèse un tonneau ?",
            .cinema = "Dans un cinéma, il y a {t} fois autant de places bon marché que de places chères. Le "
                      "cinéma compte {n} {n:place|places} en tout. {question}",
            .cinemaExpensive = "Combien y a-t-il de places chères ?",
            .cinemaCheap = "Combien y a-t-il de places bon marché ?",
            .band = "{name1} et {name2} achètent des billets pour un concert. Comme {name1} veut mieux voir, son "
                    "billet coûte {t} fois le prix du billet {name2's}. Les deux billets coûtent {n}\u00A0€ en "
                    "tout. Combien coûte le billet {asked's} ?",
            .drive = "{name1} doit parcourir {n}\u00A0km en voiture pour aller de Valbrune à Montclair. En "
                     "chemin, {il1} s’arrête pour déjeuner. Après le déjeuner, il lui reste encore {t} fois la "
                     "distance déjà parcourue. {question}",
            .driveBeforeLunch = "Quelle distance {name1} a-t-{il1} parcourue avant le déjeuner ?",
            .driveAfterLunch = "Quelle distance {name1} doit-{il1} encore parcourir après le déjeuner ?",
            .auction = "{name1} et {name2} vont à une vente aux enchères. {name1} emporte {a}\u00A0€ et {name2} "
                       "{c}\u00A0€. {name1} dépense {m} fois la somme dépensée par {name2}. À la sortie, {name1} "
                       "a autant d’argent que {name2}. Combien d’argent a dépensé {asked} ?",
            .seesawTwo = "{name1} se trouve à un bout d’une balançoire à bascule avec des tonneaux. {name1} et ses "
                         "tonneaux pèsent {a}\u00A0kg. À l’autre bout se trouve {name2}, également avec des "
                         "tonneaux. {name2} et ses tonneaux pèsent {c}\u00A0kg. {name1} jette quelques tonneaux "
                         "et {name2} en jette {m} fois autant. La bascule est maintenant en équilibre. Combien "
                         "pèsent les tonneaux jetés par {asked} ?",
            .pilesOne = "{total_objects} {total:forme|forment} trois tas. Le premier tas compte {a_objects} de moins "
                        "que le troisième, et le deuxième {b_objects} de plus que le troisième. Combien de "
                        "{objects} y a-t-il dans le {pile} tas ?",
            .pilesTwo = "{total_objects} {total:forme|forment} trois tas. Le deuxième tas compte {a_objects} de plus "
                        "que le premier, et le troisième {c} fois autant que le premier. Combien de {objects} "
                        "y a-t-il dans le {pile} tas ?",
            .pileWords = {"premier", "deuxième", "troisième"},
            .field = "Le périmètre d’un champ rectangulaire est de {perimeter}\u00A0m. Sa longueur vaut {t} fois "
                     "sa largeur. {question}",
            .fieldLength = "Quelle est sa longueur ?",
            .fieldWidth = "Quelle est sa largeur ?",
            .ages = "{name1} a {a_years} et sa mère {b} {b:an|ans}. Dans combien d’années la mère {name1's} aura-t-elle "
                    "{factor} l’âge {name1's} ?",
            .ageFactors = {"deux fois", "trois fois", "quatre fois"},
            .numberTwo = "{name1} pense à un nombre. Si {il1} le double et ajoute {a}, {il1} obtient le même "
                         "résultat qu’en lui soustrayant {b} et en multipliant la différence par {c}. Quel est "
                         "son nombre ?",
            .wallet = "Un portefeuille contient {total}\u00A0€ en billets de 5\u00A0€, de 10\u00A0€ et de "
                      "20\u00A0€. Le nombre de billets de 5\u00A0€ dépasse de {a} le double du nombre de billets "
                      "de 10\u00A0€, tandis que le nombre de billets de 20\u00A0€ est inférieur de {b} au nombre "
                      "de billets de 10\u00A0€. Combien y a-t-il de billets de {note}\u00A0€ ?",
            .chocolates = "{total} {total:chocolat a été partagé|chocolats ont été partagés} entre {name1}, {name2} et {name3}. {name2} en a reçu "
                          "{a} de plus que {name1}, et {name3} {b} fois autant que {name2}. Combien de chocolats "
                          "a reçus {asked} ?",
            .theatre = "Un théâtre compte {n} {n:place|places}, réparties entre une zone avant et une zone arrière. Une "
                       "place à l’avant coûte {front}\u00A0€ et une place à l’arrière {rear}\u00A0€. Quand toutes "
                       "les places sont vendues, la recette totale est de {total}\u00A0€. {question}",
            .theatreFront = "Combien y a-t-il de places à l’avant ?",
            .theatreRear = "Combien y a-t-il de places à l’arrière ?",
            .years = "an|ans",
        },
        .countForm = FrenchCount,
        .decimalSeparator = QLatin1Char(','),
        .mend = MendFrench,
    };
}

}  // namespace tarvelon::stories
