// The word problems' tables in Spanish: euros, kilometres, kilograms and metres, with a
// non-breaking space before the unit ("12,50 €") and the decimal comma.
#include "puzzles/storylanguage.h"

#include <QRegularExpression>

namespace tarvelon::stories {

namespace {

// The owner follows the thing owned in Spanish, so the result begins with the preposition and the
// texts set the placeholder after the noun: "la entrada {name2's}" becomes "la entrada de Ana",
// and "la madre {name1's}" becomes "la madre de Hugo". A text must not write its own "de" before
// such a placeholder, or the word would appear twice. Nothing is shortened before a vowel, so the
// ending and the first letter of the name do not matter, and MendSpanish leaves "de" alone.
QString SpanishOwner(const QString& name) { return QStringLiteral("de ") + name; }

// "y" becomes "e" before a word that begins with an i sound: "Pablo e Inés", "e hijos" (but
// "y hierro", where "hie" sounds as "ye").
void MendSpanish(QString& text)
{
    // Being static, the pattern is compiled on the first call only. \b makes the y a word of its
    // own, and the Unicode option counts accented letters as word characters, so that a y after
    // "é" does not pass for a separate word. The lookahead checks the next word without taking it
    // into the match. Its first branch accepts an i, plain or accented, as in Irene or Iván; the
    // second accepts "hi" unless a, e or o follows: "hijos" passes, "hierro" is stopped by its e,
    // and "Hugo" fails at the u.
    static const QRegularExpression before(
        QStringLiteral("\\by (?=[IÍií]|[Hh][iíIÍ](?![aeoáéó]))"),
        QRegularExpression::UseUnicodePropertiesOption);
    // Only the y and its blank are matched, so the next word stays whole: "Pablo y Iván" becomes
    // "Pablo e Iván". Each place in the text is changed, the length stays the same, and a second
    // run finds nothing more to do. The names must already be filled in, because in the raw
    // template "y {name2}" a brace follows the blank and the pattern does not match. A capital Y,
    // or a y followed by a non-breaking space, is left as it is.
    text.replace(before, QStringLiteral("e "));
}

// 1 takes the singular, every other count the plural ("0,5 barriles", "1,5 barriles").
int SpanishCount(float n) { return n == 1 ? 0 : 1; }

}  // namespace

// Spanish leaves the subject pronoun out and its possessive ("su", "sus") does not change with
// the owner, so the stories need no pronouns of a person.
StoryLanguage Spanish()
{
    // The pronoun table is empty, so a text here must not use placeholders like {he1}. "Primer"
    // and "tercer" are the short forms needed before "montón"; where no noun follows, the texts
    // write "tercero" themselves. The pile objects must be masculine for "repartido|repartidos" as
    // well as for the question. "CD" has no separate plural and needs no bar pair. In pilesOne the
    // third pile is the base: with a total of 35, a = 2 and b = 7 it holds (35 + 2 - 7) / 3 = 10,
    // the first 8 and the second 17.
    return StoryLanguage{
        .code = QStringLiteral("es"),
        .femaleNames = Names({"Alba", "Ana", "Andrea", "Beatriz", "Carmen", "Claudia", "Cristina", "Daniela",
                              "Elena", "Inés", "Irene", "Julia", "Laura", "Lola", "Lucía", "María", "Marta",
                              "Martina", "Noelia", "Nuria", "Patricia", "Paula", "Raquel", "Rocío", "Sara",
                              "Silvia", "Sofía", "Teresa", "Valeria"}),
        .maleNames = Names({"Adrián", "Alejandro", "Álvaro", "Antonio", "Carlos", "Daniel", "David", "Diego",
                            "Francisco", "Gonzalo", "Hugo", "Iván", "Javier", "Jorge", "José", "Juan", "Luis",
                            "Manuel", "Marcos", "Mario", "Miguel", "Óscar", "Pablo", "Pedro", "Rafael", "Raúl",
                            "Rubén", "Sergio"}),
        .pronouns = {},
        .weighingObjects = {{"pelota de tenis|pelotas de tenis", "pelotas de tenis", "una pelota de tenis"},
                            {"tarro de mermelada|tarros de mermelada", "tarros de mermelada", "un tarro de mermelada"},
                            {"moneda de oro|monedas de oro", "monedas de oro", "una moneda de oro"},
                            {"taza|tazas", "tazas", "una taza"},
                            {"bombón|bombones", "bombones", "un bombón"},
                            {"piedra|piedras", "piedras", "una piedra"}},
        // The pile questions ask "¿Cuántos …?": every object is masculine.
        .pileObjects = {{"botón|botones", "botones", "un botón"},
                        {"caramelo|caramelos", "caramelos", "un caramelo"},
                        {"cromo|cromos", "cromos", "un cromo"},
                        {"coco|cocos", "cocos", "un coco"},
                        {"lápiz|lápices", "lápices", "un lápiz"},
                        {"periódico|periódicos", "periódicos", "un periódico"}},
        .owner = SpanishOwner,
        .texts = {
            .weighing = "{a_objects} y {d}\u00A0g pesan lo mismo que {b_objects} y {c}\u00A0g. ¿Cuánto pesa "
                        "{an_object}?",
            .numberOne = "{name1} piensa en un número. Si lo multiplica por dos y le suma {a}, obtiene el mismo "
                         "resultado que si lo multiplica por {b} y le resta {c}. ¿Cuál es su número?",
            .secretNumber = "{name1} tiene un número secreto, que puede ser negativo. Si lo multiplica por {u} y resta el resultado de "
                            "{a}, obtiene {b}. ¿Cuál es su número?",
            .albumSale = "{name1} y {name2} van a una liquidación de discos. {name1} lleva {m1}\u00A0€ y {name2}, "
                         "{m2}\u00A0€. {name1} compra {p} CD y {name2}, {q} CD. Al salir de la tienda, {name1} "
                         "tiene el mismo dinero que {name2}. ¿Cuánto cuesta un CD?",
            .seesawOne = "{name1} está en un extremo de un balancín con unos barriles. {name1} y sus barriles "
                         "pesan {w1}\u00A0kg. En el otro extremo está {name2}, también con unos barriles. {name2} "
                         "y sus barriles pesan {w2}\u00A0kg. {name1} tira {p} {p:barril|barriles} y {name2}, {q}. Ahora el "
                         "balancín está en equilibrio. ¿Cuánto pesa un barril?",
            .cinema = "En un cine, el número de butacas baratas es {t} veces el de butacas caras. En total hay {n} "
                      "{n:butaca|butacas}. {question}",
            .cinemaExpensive = "¿Cuántas butacas caras hay?",
            .cinemaCheap = "¿Cuántas butacas baratas hay?",
            .band = "{name1} y {name2} compran entradas para un concierto. Como {name1} quiere ver mejor, su "
                    "entrada cuesta {t} veces lo que cuesta la entrada {name2's}. En total gastan {n}\u00A0€ en "
                    "las entradas. ¿Cuánto cuesta la entrada {asked's}?",
            .drive = "{name1} tiene que recorrer {n}\u00A0km en coche para ir de Villaclara a Montealto. En algún "
                     "punto del camino se detiene a comer. Después de comer, todavía le queda por recorrer {t} "
                     "veces la distancia que ya ha recorrido. {question}",
            .driveBeforeLunch = "¿Cuántos kilómetros ha recorrido {name1} antes de comer?",
            .driveAfterLunch = "¿Cuántos kilómetros le quedan por recorrer a {name1} después de comer?",
            .auction = "{name1} y {name2} van a una subasta. {name1} lleva {a}\u00A0€ y {name2}, {c}\u00A0€. "
                       "{name1} gasta {m} veces lo que gasta {name2}. Al salir de la subasta, {name1} tiene el "
                       "mismo dinero que {name2}. ¿Cuánto ha gastado {asked}?",
            .seesawTwo = "{name1} está en un extremo de un balancín con unos barriles. {name1} y sus barriles "
                         "pesan {a}\u00A0kg. En el otro extremo está {name2}, también con unos barriles. {name2} "
                         "y sus barriles pesan {c}\u00A0kg. {name1} tira algunos barriles y {name2}, {m} veces "
                         "esa cantidad. Ahora el balancín está en equilibrio. ¿Cuánto pesan los barriles que ha "
                         "tirado {asked}?",
            .pilesOne = "Hay {total_objects} {total:repartido|repartidos} en tres montones. El primer montón tiene {a_objects} "
                        "menos que el tercero, y el segundo, {b_objects} más que el tercero. ¿Cuántos {objects} "
                        "hay en el {pile} montón?",
            .pilesTwo = "Hay {total_objects} {total:repartido|repartidos} en tres montones. El segundo montón tiene {a_objects} "
                        "más que el primero, y el tercero, {c} veces los del primero. ¿Cuántos {objects} hay en "
                        "el {pile} montón?",
            .pileWords = {"primer", "segundo", "tercer"},
            .field = "El perímetro de un campo rectangular mide {perimeter}\u00A0m. Su largo es {t} veces su "
                     "ancho. {question}",
            .fieldLength = "¿Cuánto mide el largo?",
            .fieldWidth = "¿Cuánto mide el ancho?",
            .ages = "{name1} tiene {a_years} y su madre, {b} {b:año|años}. ¿Dentro de cuántos años tendrá la madre "
                    "{name1's} {factor} la edad {name1's}?",
            .ageFactors = {"el doble de", "el triple de", "el cuádruple de"},
            .numberTwo = "{name1} piensa en un número. Si lo multiplica por dos y le suma {a}, obtiene el mismo "
                         "resultado que si le resta {b} y multiplica la diferencia por {c}. ¿Cuál es su número?",
            .wallet = "Una cartera contiene {total}\u00A0€ en billetes de 5\u00A0€, 10\u00A0€ y 20\u00A0€. El "
                      "número de billetes de 5\u00A0€ supera en {a} al doble del número de billetes de 10\u00A0€, "
                      "mientras que el número de billetes de 20\u00A0€ es {b} menos que el de billetes de "
                      "10\u00A0€. ¿Cuántos billetes de {note}\u00A0€ hay?",
            .chocolates = "Se {total:ha|han} repartido {total} {total:bombón|bombones} entre {name1}, {name2} y {name3}. {name2} ha recibido "
                          "{a} más que {name1}, y {name3}, {b} veces los que ha recibido {name2}. ¿Cuántos "
                          "bombones ha recibido {asked}?",
            .theatre = "Un teatro tiene {n} {n:butaca|butacas}, repartidas entre una zona delantera y una zona trasera. Una "
                       "butaca delantera cuesta {front}\u00A0€ y una trasera, {rear}\u00A0€. Cuando se venden "
                       "todas las butacas, la recaudación total es de {total}\u00A0€. {question}",
            .theatreFront = "¿Cuántas butacas hay en la zona delantera?",
            .theatreRear = "¿Cuántas butacas hay en la zona trasera?",
            .years = "año|años",
        },
        .countForm = SpanishCount,
        .decimalSeparator = QLatin1Char(','),
        .mend = MendSpanish,
    };
}

}  // namespace tarvelon::stories
