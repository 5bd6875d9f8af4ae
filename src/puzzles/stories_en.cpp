// The word problems' tables in English: pounds, miles, kilograms and metres.
#include "puzzles/storylanguage.h"

namespace tarvelon::stories {

namespace {

// Adds ’s to whatever name comes in, also after a closing s: "Emma" gives "Emma’s" and "James"
// gives "James’s", so no ending needs a case of its own. The placeholders, such as {name2's}, are
// spelt with the straight apostrophe in all four languages; only the finished text gets the
// typographic one.
QString EnglishOwner(const QString& name) { return name + QChar(0x2019) + QLatin1Char('s'); }

// 1 takes the singular, every other count the plural ("0 stones", "1.5 stones").
int EnglishCount(float n) { return n == 1 ? 0 : 1; }

}  // namespace

// Turns a braced list of literals into a QStringList, keeping order and duplicates; an empty list
// gives an empty result. It stands outside the unnamed namespace because the German, Spanish and
// French tables call it as well, so a change here reaches their names too.
QStringList Names(std::initializer_list<const char*> names)
{
    QStringList list;
    for (const char* name : names) {
        // The bytes are read as UTF-8, which the accented names of the other tables depend on: the
        // é of "José" is the two bytes C3 A9, and a Latin-1 reading would make two characters of
        // it. The literals must therefore reach the program in UTF-8.
        list.append(QString::fromUtf8(name));
    }
    return list;
}

// Builds the table anew on each call. The pronoun rows are keyed by their first word: the row
// "he", "she", "he" serves {he1}, and the rows of "his" and "him" serve {his1}, {his2}, {him1} and
// {him2}, where the digit is that of the name. A renamed first word therefore has to be changed in
// the texts too. English needs the third row for phrases like "with {him1}"; German manages with
// two rows and French with one.
StoryLanguage English()
{
    // The decimal separator and mend are not set here and keep the struct's defaults. Adjacent
    // literals join without a space, so each piece that ends between two words must keep its
    // closing blank. Letters change their part from story to story. In numberOne 2x + a = bx - c:
    // with a = 7, b = 5, c = 8 the number is 15 / 3 = 5. In numberTwo 2x + a = (x - b)c: with a =
    // 2, b = 2, c = 5 it is 12 / 3 = 4. In wallet, 4 ten-pound notes with a = 3, b = 1 mean 11
    // fives and 3 twenties, £155 in total.
    return StoryLanguage{
        .code = QStringLiteral("en"),
        .femaleNames = Names({"Alice", "Amy", "Anna", "Beth", "Carol", "Chloe", "Claire", "Emily", "Emma", "Grace",
                              "Hannah", "Helen", "Jane", "Jessica", "Julia", "Kate", "Laura", "Lily", "Lucy", "Mary",
                              "Megan", "Olivia", "Rachel", "Rose", "Ruth", "Sarah", "Sophie", "Susan", "Zoe"}),
        .maleNames = Names({"Adam", "Andrew", "Ben", "Daniel", "David", "Edward", "George", "Harry", "Henry", "Ian",
                            "Jack", "James", "John", "Joseph", "Luke", "Mark", "Martin", "Matthew", "Michael",
                            "Oliver", "Paul", "Peter", "Richard", "Robert", "Simon", "Stephen", "Thomas", "William"}),
        .pronouns = {{"he", "she", "he"}, {"his", "her", "his"}, {"him", "her", "him"}},
        .weighingObjects = {{"tennis ball|tennis balls", "tennis balls", "a tennis ball"},
                            {"jar|jars", "jars", "a jar"},
                            {"gold coin|gold coins", "gold coins", "a gold coin"},
                            {"cup|cups", "cups", "a cup"},
                            {"chocolate|chocolates", "chocolates", "a chocolate"},
                            {"stone|stones", "stones", "a stone"}},
        .pileObjects = {{"button|buttons", "buttons", "a button"},
                        {"coin|coins", "coins", "a coin"},
                        {"rock|rocks", "rocks", "a rock"},
                        {"coconut|coconuts", "coconuts", "a coconut"},
                        {"flower|flowers", "flowers", "a flower"},
                        {"newspaper|newspapers", "newspapers", "a newspaper"}},
        .owner = EnglishOwner,
        .texts = {
            .weighing = "{a_objects} plus {d}\u00A0g weighs the same as {b_objects} plus {c}\u00A0g. "
                        "What is the weight of {an_object}?",
            .numberOne = "{name1} thinks of a number. If {he1} doubles it and adds {a}, {he1} gets the same result "
                         "as if {he1} multiplies it by {b} and subtracts {c}. What is {his1} number?",
            .secretNumber = "{name1} has a secret number, which may be negative. If {he1} multiplies it by {u} and subtracts the result "
                            "from {a}, {he1} gets {b}. What is {his1} number?",
            .albumSale = "{name1} and {name2} went to an album sale. {name1} took £{m1} with {him1}, and {name2} "
                         "took £{m2} with {him2}. {name1} bought {p} {p:CD|CDs} and {name2} bought {q} {q:CD|CDs}. When they "
                         "left the shop they each had the same amount of money. What is the price of a CD?",
            .seesawOne = "{name1} is sitting on one end of a seesaw with some barrels. {name1} and {his1} barrels "
                         "weigh {w1}\u00A0kg. On the other end, {name2} is sitting with some barrels. {name2} and {his2} "
                         "barrels weigh {w2}\u00A0kg. {name1} throws away {p} {p:barrel|barrels} and {name2} throws away {q} "
                         "{q:barrel|barrels}. Now they are balanced. What is the weight of a barrel?",
            .cinema = "At a cinema there are {t} times as many cheap seats as expensive seats. Altogether there "
                      "are {n} {n:seat|seats}. {question}",
            .cinemaExpensive = "How many expensive seats are there?",
            .cinemaCheap = "How many cheap seats are there?",
            .band = "{name1} and {name2} bought tickets to hear a band. Because {name1} wanted a better view, "
                    "{his1} ticket cost {t} times as much as {name2's} ticket. Altogether they spent £{n} on "
                    "tickets. How much did {asked's} ticket cost?",
            .drive = "{name1} has to drive {n} {n:mile|miles} to get from Hearetown to Thairville. At a certain point {he1} "
                     "stops for lunch. After lunch {he1} still has to drive {t} times as far as {he1} has already "
                     "driven. {question}",
            .driveBeforeLunch = "How far did {name1} drive before lunch?",
            .driveAfterLunch = "How far did {name1} have to drive after lunch?",
            .auction = "{name1} and {name2} went to an auction. {name1} took £{a} with {him1}, and {name2} took "
                       "£{c} with {him2}. {name1} spent {m} times as much money as {name2} spent. When they left "
                       "the auction they each had the same amount of money. How much did {asked} spend?",
            .seesawTwo = "{name1} is sitting on one end of a seesaw with some barrels. {name1} and {his1} barrels "
                         "weigh {a}\u00A0kg. On the other end, {name2} is sitting with some barrels. {name2} and {his2} "
                         "barrels weigh {c}\u00A0kg. {name1} throws away some barrels and {name2} throws away {m} times "
                         "as many. Now they are balanced. How much weight did {asked} throw away?",
            .pilesOne = "There are 3 piles of {objects}. The first pile has {a} less than the third, and the second "
                        "pile has {b} more than the third. There are {total_objects} altogether. How many are in "
                        "the {pile} pile?",
            .pilesTwo = "There are 3 piles of {objects}. The second has {a} more than the first, and the third pile "
                        "has {c} times as many as the first. There are {total_objects} altogether. How many are "
                        "in the {pile} pile?",
            .pileWords = {"first", "second", "third"},
            .field = "The perimeter of a field is {perimeter}\u00A0m. The length is {t} times the width. {question}",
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
            .chocolates = "{total} {total:chocolate was|chocolates were} given to {name1}, {name2} and {name3}. {name2} got {a} more than "
                          "{name1}, and {name3} got {b} times as many as {name2}. How many chocolates did {asked} "
                          "get?",
            .theatre = "A theatre has {n} {n:seat|seats}, divided into front section and rear section. Front seats cost "
                       "£{front}, and rear seats are £{rear}. When all the seats are sold, the total income is "
                       "£{total}. {question}",
            .theatreFront = "How many front seats are there?",
            .theatreRear = "How many rear seats are there?",
            .years = "year|years",
        },
        .countForm = EnglishCount,
    };
}

}  // namespace tarvelon::stories
