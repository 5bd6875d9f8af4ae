// The word-problem generator.
//
// A story draws its numbers, people and object first, the same way in every language, and
// then fills the placeholders of its language's sentence template (storylanguage.h).
//
// Every story can be true: what it counts (piles, coins, seats, notes, people's ages) is at
// least 1, a person on a seesaw weighs at least 25 kg, a factor "t times as many" is at least
// 2, a field's length is at least its width, no weighing adds "0 g", no number story adds or
// subtracts 0, and the secret number, which may come out negative, is said to be one that may
// be negative. A story whose numbers break one of these rules draws all of its numbers again,
// from the same random source, right after the ones it threw away; its kind, its question
// and its people stay. A draw that keeps the rules is told as it always was.
#include "puzzles/wordproblems.h"

#include "puzzles/storylanguage.h"

#include "algebra/syntax.h"
#include "session/session.h"
#include "platform/languagecode.h"
#include "platform/numbers.h"
#include "platform/random.h"

#include <algorithm>
#include <initializer_list>
#include <map>
#include <utility>
#include <vector>

namespace tarvelon {

namespace {

using stories::ObjectWords;
using stories::PronounWords;
using stories::StoryLanguage;
using stories::StoryTexts;

// The languages, English first: the one for an unknown code.
const std::vector<StoryLanguage>& Languages()
{
    // Built once, on the first call, and kept until the program ends. References into this list,
    // such as the one a Story holds, therefore stay valid after the call that fetched them.
    static const std::vector<StoryLanguage> languages = {stories::English(), stories::German(),
                                                          stories::French(), stories::Spanish()};
    return languages;
}

const StoryLanguage& LanguageFor(const QString& language)
{
    // WordProblemLanguage answers only with codes taken from the same list, so the loop below
    // finds a match: "de_AT" is looked up as "de", and an unlisted code as the front language's
    // own code.
    const QString code = WordProblemLanguage(language);
    for (const StoryLanguage& candidate : Languages()) {
        if (candidate.code == code) {
            return candidate;
        }
    }
    return Languages().front();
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
    return WordProblemLanguages().contains(LanguageOf(language));
}

QString WordProblemLanguage(const QString& language)
{
    return HasWordProblemLanguage(language) ? LanguageOf(language) : Languages().front().code;
}

const QStringList& FemaleNames(const QString& language) { return LanguageFor(language).femaleNames; }

const QStringList& MaleNames(const QString& language) { return LanguageFor(language).maleNames; }

// Works on the text with a point, so it has to run before a story swaps in its language's
// separator.
QString MoneyText(float value)
{
    QString text = SingleText(value);
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    // The point is second from the end just when one decimal follows it: "12.5" has size 4 and its
    // point at 2, while "12.25" has size 5 and its point at 2.
    if (!IsWholeNumber(text) && point >= 0 && point == text.size() - 2) {
        text += QLatin1Char('0');
    }
    return text;
}

namespace {

QString N(float value) { return SingleText(value); }

// Judges the number by the text SingleText gives it, the form in which a story would show it, not
// by its exact float value. The callers round their answers afterwards for the same reason.
bool IsWhole(float value) { return IsWholeNumber(SingleText(value)); }

float Round(float value) { return static_cast<float>(RoundHalfEven(value)); }

// Replaces each "{key}" of text by its value; a key without a value stays as it is.
QString Fill(const QString& text, const std::vector<std::pair<QString, QString>>& values)
{
    // One pass from left to right. Inserted values are not scanned again, so a placeholder inside
    // a value would remain as text.
    QString filled;
    qsizetype from = 0;
    while (from < text.size()) {
        const qsizetype open = text.indexOf(QLatin1Char('{'), from);
        const qsizetype close = open < 0 ? -1 : text.indexOf(QLatin1Char('}'), open);
        // Reached when no "{" is left, or when one has no "}" after it; the rest is copied
        // unchanged.
        if (close < 0) {
            filled += QStringView(text).mid(from);
            break;
        }
        filled += QStringView(text).mid(from, open - from);
        const QStringView key = QStringView(text).mid(open + 1, close - open - 1);
        bool found = false;
        // The first entry with the key wins, so setting a key twice keeps the earlier value.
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

    // Compares the table as well as the place: place 3 of the female table and place 3 of the male
    // table are two different people.
    bool operator==(const Person&) const = default;
};

// The random source as the stories draw from it.
class Draws {
public:
    explicit Draws(Random& random) : random_(random) {}

    double Next() { return random_.Next(); }

    // A whole number drawn as Int(n * rnd()).
    float Draw(double n) { return static_cast<float>(Int(n * random_.Next())); }

    // Uses two draws, the table first because it sets the range of the second. The fixed sizes 29
    // and 28, not the size of the language's own list, keep the places equal in all languages.
    Person DrawPerson()
    {
        Person person;
        person.female = Draw(2) + 1 == 1;
        person.name = static_cast<int>(Draw(person.female ? 29 : 28));
        return person;
    }

    // count people, each after the first drawn again while it is an earlier one.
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

    // A ratio 0.1 to 10 in tenths; 1 and 2 are replaced by larger ones. A story that needs a
    // factor of at least 2 draws it again.
    float DriveRatio()
    {
        float t = (Draw(100) + 1) / 10;
        // This test must precede the one for 2, because its replacement can be 2 itself: a second
        // draw of 9 gives 1 + 10 / 10 = 2, which the next test then replaces by 2.1 to 12.
        if (t == 1.0f) {
            t = 1 + (Draw(100) + 1) / 10;
        }
        if (t == 2.0f) {
            t = 2 + (Draw(100) + 1) / 10;
        }
        return t;
    }

    // Counts p and q bought or thrown away, and the two sums that leave both sides equal;
    // the result is what each side keeps.
    float EqualAfter(float x, float& p, float& q, float& m1, float& m2)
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
        return m1 - p * x;
    }

private:
    Random& random_;
};

// The numbers of a story, by the names its recipe gives them.
struct Numbers {
    float a = 0, b = 0, c = 0, d = 0, e = 0, f = 0, m = 0, n = 0, p = 0, q = 0, t = 0, u = 0, v = 0,
          x = 0;
    float m1 = 0, m2 = 0, w1 = 0, w2 = 0, kept = 0, note = 0, total = 0, perimeter = 0, front = 0,
          rear = 0;
    int word = 0;  // which of the recipe's words the story shows
};

// How a number is shown in a template: "{a}", "{a}" as money, "{a_objects}", "{a_years}".
enum class Shown { Number, Money, Count, Years };

struct Shows {
    const char* key;
    float Numbers::*value;
    Shown as = Shown::Number;
};

// The object a story counts, drawn after its numbers.
enum class Objects { None, Weighing, Piles };

using Template = const char* StoryTexts::*;

// One kind of story: how many people it draws and whether its question asks about one of them,
// the numbers it draws (once, and again while they break its rules), what it works out from
// the numbers kept, the template and questions it is told by, the numbers and words the
// template shows, and its answer. asked is the question the story is drawn for, 1 for the first.
struct Recipe {
    int people = 0;
    bool asksPerson = false;  // "{asked}" is the asked-th person
    Objects objects = Objects::None;
    void (*draw)(Draws&, Numbers&) = nullptr;
    bool (*broken)(const Numbers&) = nullptr;  // null: every draw can be true
    void (*work)(Numbers&, int asked) = nullptr;
    Template text = nullptr;
    std::vector<Template> questions = {};  // the asked-th replaces "{question}"
    std::vector<Shows> shows = {};
    const char* wordKey = nullptr;  // "{pile}", "{factor}": the template's words[Numbers::word]
    const char* (StoryTexts::*words)[3] = nullptr;
    float (*answer)(const Numbers&, int asked) = nullptr;
};

// The stories, one recipe each. Each draw keeps the order its story has always drawn in, and
// each rule is one a story that can be true keeps.
const Recipe Weighing = {
    .objects = Objects::Weighing,
    .draw = [](Draws& r, Numbers& n) {
        n.x = static_cast<float>(Int(10 * r.Next() + 40));
        n.u = r.Draw(12) + 1;
        n.a = r.Draw(20) + 2;
        n.c = r.Draw(200);
    },
    .broken = [](const Numbers& n) { return n.c < 1; },  // no "plus 0 g"
    .work = [](Numbers& n, int) {
        n.v = n.x * n.u;
        n.b = n.a + n.u;
        n.d = n.v + n.c;
    },
    .text = &StoryTexts::weighing,
    .shows = {{"a", &Numbers::a}, {"b", &Numbers::b}, {"a", &Numbers::a, Shown::Count},
              {"b", &Numbers::b, Shown::Count}, {"c", &Numbers::c}, {"d", &Numbers::d}},
    .answer = [](const Numbers& n, int) { return n.x; },
};

const Recipe NumberOne = {
    .people = 1,
    .draw = [](Draws& r, Numbers& n) {
        n.x = r.Draw(200) + 1;
        n.u = r.Draw(12) + 1;
        n.v = n.x * n.u;
        n.a = r.Draw(n.v - 1) + 1;
        n.c = n.v - n.a;
    },
    .broken = [](const Numbers& n) { return n.c < 1; },  // adds or subtracts no 0
    .work = [](Numbers& n, int) { n.b = n.u + 2; },
    .text = &StoryTexts::numberOne,
    .shows = {{"a", &Numbers::a}, {"b", &Numbers::b}, {"c", &Numbers::c}},
    .answer = [](const Numbers& n, int) { return n.x; },
};

// The number may come out negative, and the story says that it may be.
const Recipe SecretNumber = {
    .people = 1,
    .draw = [](Draws& r, Numbers& n) {
        n.x = r.Draw(201) - 100;
        n.u = r.Draw(12) + 2;
        n.v = n.x * n.u;
        n.a = r.Draw(200) + 1;
        n.b = n.a - n.v;
    },
    .text = &StoryTexts::secretNumber,
    .shows = {{"u", &Numbers::u}, {"a", &Numbers::a}, {"b", &Numbers::b}},
    .answer = [](const Numbers& n, int) { return n.x; },
};

const Recipe AlbumSale = {
    .people = 2,
    .draw = [](Draws& r, Numbers& n) {
        n.x = r.Draw(9) + 6;
        n.kept = r.EqualAfter(n.x, n.p, n.q, n.m1, n.m2);
    },
    .text = &StoryTexts::albumSale,
    .shows = {{"m1", &Numbers::m1}, {"m2", &Numbers::m2}, {"p", &Numbers::p}, {"q", &Numbers::q}},
    .answer = [](const Numbers& n, int) { return n.x; },
};

const Recipe SeesawOne = {
    .people = 2,
    .draw = [](Draws& r, Numbers& n) {
        n.x = r.Draw(18) + 3;
        n.kept = r.EqualAfter(n.x, n.p, n.q, n.w1, n.w2);
    },
    .broken = [](const Numbers& n) { return n.kept < 25; },  // what each side keeps holds the person
    .text = &StoryTexts::seesawOne,
    .shows = {{"w1", &Numbers::w1}, {"w2", &Numbers::w2}, {"p", &Numbers::p}, {"q", &Numbers::q}},
    .answer = [](const Numbers& n, int) { return n.x; },
};

bool FactorBelowTwo(const Numbers& n) { return n.t < 2; }

// The smallest n from n on that the factor t + 1 divides into a whole number.
void WholeShares(Numbers& n, int)
{
    while (!IsWhole(n.n / (n.t + 1))) {
        n.n += 1;
    }
}

// asked: 1 the expensive seats, 2 the cheap ones.
const Recipe Cinema = {
    .draw = [](Draws& r, Numbers& n) {
        n.t = (r.Draw(100) + 1) / 10;
        n.n = r.Draw(1500) + 100;
    },
    .broken = FactorBelowTwo,
    .work = [](Numbers& n, int asked) {
        WholeShares(n, asked);
        n.e = n.n / (n.t + 1);
    },
    .text = &StoryTexts::cinema,
    .questions = {&StoryTexts::cinemaExpensive, &StoryTexts::cinemaCheap},
    .shows = {{"t", &Numbers::t}, {"n", &Numbers::n}},
    .answer = [](const Numbers& n, int asked) { return Round(asked == 1 ? n.e : n.t * n.e); },
};

const Recipe Band = {
    .people = 2,
    .asksPerson = true,
    .draw = [](Draws& r, Numbers& n) {
        n.t = (r.Draw(90) + 11) / 10;
        if (n.t == 2.0f) {
            n.t = 2 + (r.Draw(90) + 11) / 10;
        }
        n.n = r.Draw(14500) + 500;
    },
    .broken = FactorBelowTwo,
    .work = [](Numbers& n, int asked) {
        WholeShares(n, asked);
        n.n = n.n / 100;
        n.e = n.n / (n.t + 1);
    },
    .text = &StoryTexts::band,
    .shows = {{"t", &Numbers::t}, {"n", &Numbers::n, Shown::Money}},
    .answer = [](const Numbers& n, int asked) { return Round((asked == 1 ? n.t * n.e : n.e) * 100) / 100; },
};

// asked: 1 before lunch, 2 after.
const Recipe Drive = {
    .people = 1,
    .draw = [](Draws& r, Numbers& n) {
        n.t = r.DriveRatio();
        n.n = r.Draw(500) + 100;
    },
    .broken = FactorBelowTwo,
    .work = WholeShares,
    .text = &StoryTexts::drive,
    .questions = {&StoryTexts::driveBeforeLunch, &StoryTexts::driveAfterLunch},
    .shows = {{"n", &Numbers::n}, {"t", &Numbers::t}},
    .answer = [](const Numbers& n, int asked) {
        return asked == 1 ? Round(n.n / (n.t + 1)) : Round(10 * n.t * n.n / (n.t + 1)) / 10;
    },
};

const Recipe Auction = {
    .people = 2,
    .asksPerson = true,
    .draw = [](Draws& r, Numbers& n) {
        n.e = r.Draw(9) + 6;
        n.m = r.Draw(12) + 2;
        n.v = n.e * (n.m - 1);
        n.c = r.Draw(100) + 30;
        n.a = n.c + n.v;
    },
    .text = &StoryTexts::auction,
    .shows = {{"a", &Numbers::a}, {"c", &Numbers::c}, {"m", &Numbers::m}},
    .answer = [](const Numbers& n, int asked) { return asked == 1 ? n.m * n.e : n.e; },
};

const Recipe SeesawTwo = {
    .people = 2,
    .asksPerson = true,
    .draw = [](Draws& r, Numbers& n) {
        n.e = r.Draw(9) + 6;
        n.m = r.Draw(12) + 2;
        n.v = n.e * (n.m - 1);
        n.a = r.Draw(100) + 50;
        n.c = n.a + n.v;
    },
    .text = &StoryTexts::seesawTwo,
    .shows = {{"a", &Numbers::a}, {"c", &Numbers::c}, {"m", &Numbers::m}},
    .answer = [](const Numbers& n, int asked) { return asked == 1 ? n.e : n.m * n.e; },
};

// asked: the pile, 1 to 3.
const Recipe PilesOne = {
    .objects = Objects::Piles,
    .draw = [](Draws& r, Numbers& n) {
        n.e = r.Draw(100) + 1;
        n.b = r.Draw(20) + 1;
        n.a = r.Draw(n.e + n.b - 1) + 1;
    },
    .broken = [](const Numbers& n) { return n.e - n.a < 1; },  // the first pile holds at least one
    .work = [](Numbers& n, int asked) {
        n.total = 3 * n.e + n.b - n.a;
        n.word = asked - 1;
    },
    .text = &StoryTexts::pilesOne,
    .shows = {{"a", &Numbers::a}, {"b", &Numbers::b}, {"a", &Numbers::a, Shown::Count},
              {"b", &Numbers::b, Shown::Count}, {"total", &Numbers::total},
              {"total", &Numbers::total, Shown::Count}},
    .wordKey = "pile",
    .words = &StoryTexts::pileWords,
    .answer = [](const Numbers& n, int asked) { return asked == 1 ? n.e - n.a : asked == 2 ? n.e + n.b : n.e; },
};

const Recipe PilesTwo = {
    .objects = Objects::Piles,
    .draw = [](Draws& r, Numbers& n) {
        n.e = r.Draw(100) + 1;
        n.a = r.Draw(20) + 1;
        n.c = r.Draw(12) + 3;
    },
    .work = [](Numbers& n, int asked) {
        n.total = n.e * (2 + n.c) + n.a;
        n.word = asked - 1;
    },
    .text = &StoryTexts::pilesTwo,
    .shows = {{"a", &Numbers::a}, {"c", &Numbers::c}, {"a", &Numbers::a, Shown::Count},
              {"total", &Numbers::total}, {"total", &Numbers::total, Shown::Count}},
    .wordKey = "pile",
    .words = &StoryTexts::pileWords,
    .answer = [](const Numbers& n, int asked) { return asked == 1 ? n.e : asked == 2 ? n.e + n.a : n.c * n.e; },
};

// asked: 1 the length, 2 the width.
const Recipe Field = {
    .draw = [](Draws& r, Numbers& n) {
        n.t = r.DriveRatio();
        n.a = r.Draw(98) + 2;
    },
    .broken = FactorBelowTwo,  // the length is at least the width
    .work = [](Numbers& n, int) {
        while (!IsWhole(2 * n.a * (n.t + 1))) {
            n.a += 1;
        }
        n.perimeter = Round(2 * n.a * (n.t + 1));
    },
    .text = &StoryTexts::field,
    .questions = {&StoryTexts::fieldLength, &StoryTexts::fieldWidth},
    .shows = {{"perimeter", &Numbers::perimeter}, {"t", &Numbers::t}},
    .answer = [](const Numbers& n, int asked) { return Round((asked == 1 ? n.t * n.a : n.a) * 10) / 10; },
};

const Recipe Ages = {
    .people = 1,
    .draw = [](Draws& r, Numbers& n) {
        n.a = r.Draw(18) + 1;
        float g = 3;
        if (18 / n.a - 1 < g) {
            g = 18 / n.a - 1;
        }
        n.c = r.Draw(g) + 2;
        n.x = static_cast<float>(Int(22 * r.Next() / (n.c - 1) + 19 / (n.c - 1))) - n.a;
    },
    .broken = [](const Numbers& n) { return n.x < 1; },  // the years asked for are at least one
    .work = [](Numbers& n, int) {
        n.b = n.x * (n.c - 1) + n.a * n.c;
        n.word = n.c == 2 ? 0 : n.c == 3 ? 1 : 2;
    },
    .text = &StoryTexts::ages,
    .shows = {{"a", &Numbers::a}, {"b", &Numbers::b}, {"a", &Numbers::a, Shown::Years}},
    .wordKey = "factor",
    .words = &StoryTexts::ageFactors,
    .answer = [](const Numbers& n, int) { return n.x; },
};

const Recipe NumberTwo = {
    .people = 1,
    .draw = [](Draws& r, Numbers& n) {
        n.x = r.Draw(200) + 1;
        n.u = r.Draw(12) + 1;
        n.v = n.x * n.u;
        n.c = n.u + 2;
        n.b = r.Draw(n.v / n.c - 1) + 1;
        n.a = n.v - n.b * n.c;
    },
    .broken = [](const Numbers& n) { return n.a < 1 || n.b < 1; },
    .text = &StoryTexts::numberTwo,
    .shows = {{"a", &Numbers::a}, {"b", &Numbers::b}, {"c", &Numbers::c}},
    .answer = [](const Numbers& n, int) { return n.x; },
};

// asked: 1 the notes of 5, 2 those of 10, 3 those of 20.
const Recipe Wallet = {
    .draw = [](Draws& r, Numbers& n) {
        n.e = r.Draw(20) + 1;
        n.a = r.Draw(5) + 1;
        n.b = r.Draw(n.e - 1) + 1;
    },
    .broken = [](const Numbers& n) { return n.e - n.b < 1; },  // at least one note of 20
    .work = [](Numbers& n, int asked) {
        n.total = 5 * (2 * n.e + n.a) + 10 * n.e + 20 * (n.e - n.b);
        n.note = asked == 1 ? 5 : asked == 2 ? 10 : 20;
    },
    .text = &StoryTexts::wallet,
    .shows = {{"total", &Numbers::total}, {"a", &Numbers::a}, {"b", &Numbers::b}, {"note", &Numbers::note}},
    .answer = [](const Numbers& n, int asked) {
        return asked == 1 ? 2 * n.e + n.a : asked == 2 ? n.e : n.e - n.b;
    },
};

const Recipe Chocolates = {
    .people = 3,
    .asksPerson = true,
    .draw = [](Draws& r, Numbers& n) {
        n.e = r.Draw(40) + 1;
        n.a = r.Draw(20) + 1;
        n.b = r.Draw(5) + 2;
    },
    .work = [](Numbers& n, int) { n.total = n.e + (n.e + n.a) + n.b * (n.e + n.a); },
    .text = &StoryTexts::chocolates,
    .shows = {{"total", &Numbers::total}, {"a", &Numbers::a}, {"b", &Numbers::b}},
    .answer = [](const Numbers& n, int asked) {
        return asked == 1 ? n.e : asked == 2 ? n.e + n.a : n.b * (n.e + n.a);
    },
};

// asked: 1 the front seats, 2 the rear.
const Recipe Theatre = {
    .draw = [](Draws& r, Numbers& n) {
        n.n = r.Draw(100) + 50;
        n.f = r.Draw(n.n - 25) + 20;
        n.front = r.Draw(80) / 2 + 2;
        n.rear = static_cast<float>(Int(2 * r.Next() * (n.front / 2 - 1))) / 2
            + static_cast<float>(Int(n.front / 2));
    },
    .work = [](Numbers& n, int) { n.total = n.front * n.f + n.rear * (n.n - n.f); },
    .text = &StoryTexts::theatre,
    .questions = {&StoryTexts::theatreFront, &StoryTexts::theatreRear},
    .shows = {{"n", &Numbers::n}, {"front", &Numbers::front, Shown::Money},
              {"rear", &Numbers::rear, Shown::Money}, {"total", &Numbers::total, Shown::Money}},
    .answer = [](const Numbers& n, int asked) { return asked == 1 ? n.f : n.n - n.f; },
};

// A story a level may draw and the question it asks: asked, or where among is more than 1,
// asked + step * Draw(among), drawn right after the kind.
struct Choice {
    const Recipe* recipe;
    int asked = 0;
    int among = 1;
    int step = 1;
};

// The stories of each level in the order of the level's draw of the kind (a level with one
// kind draws none). A level not listed draws as the last.
struct LevelStories {
    int level;
    std::vector<Choice> choices;
};

const std::vector<LevelStories>& Levels()
{
    static const std::vector<LevelStories> levels = {
        {13, {{&Weighing}}},
        {14, {{&NumberOne}, {&SecretNumber}, {&AlbumSale}, {&SeesawOne}}},
        {15, {{&Cinema, 1}, {&Band, 2}, {&Drive, 1}, {&Auction, 2}, {&SeesawTwo, 1}}},
        {16, {{&PilesOne, 3}, {&PilesTwo, 1}, {&Field, 2}, {&Ages}, {&NumberTwo}, {&Wallet, 2},
              {&Chocolates, 1}}},
        {17, {{&Cinema, 2}, {&Band, 1}, {&Drive, 2}, {&Auction, 1}, {&SeesawTwo, 2}}},
        {18, {{&PilesOne, 1, 2}, {&PilesTwo, 2, 2}, {&Field, 1}, {&Theatre, 1, 2}, {&Wallet, 1, 2, 2},
              {&Chocolates, 2, 2}}},
    };
    return levels;
}

const std::vector<Choice>& ChoicesOf(int level)
{
    for (const LevelStories& stories : Levels()) {
        if (stories.level == level) {
            return stories.choices;
        }
    }
    return Levels().back().choices;
}

// Tells one story: draws it by its recipe and fills its language's template.
class Story {
public:
    Story(Random& random, const StoryLanguage& language) : draws_(random), language_(language) {}

    void Make(int level)
    {
        const std::vector<Choice>& choices = ChoicesOf(level);
        const Choice* choice = &choices.back();
        if (choices.size() > 1) {
            // A draw past the table (from a test's fixed draws) takes the last kind.
            const int kind = static_cast<int>(draws_.Draw(static_cast<double>(choices.size())));
            if (kind >= 0 && kind < static_cast<int>(choices.size()) - 1) {
                choice = &choices[kind];
            }
        }
        int asked = choice->asked;
        if (choice->among > 1) {
            asked += choice->step * static_cast<int>(draws_.Draw(choice->among));
        }
        Tell(*choice->recipe, asked);
    }

    // Write fills the text and each story method the answer; read it after Make.
    WordProblem problem;

private:
    // A random source that never gives numbers keeping a story's rules (a test's fixed draws)
    // is taken as it is after MaxRedraws tries instead of being asked forever; a uniform
    // source never gets there.
    static constexpr int MaxRedraws = 10000;

    void Tell(const Recipe& recipe, int asked)
    {
        const std::vector<Person> people = draws_.DrawPeople(recipe.people);
        Numbers numbers;
        int redraws = 0;
        do {
            recipe.draw(draws_, numbers);
        } while (recipe.broken != nullptr && recipe.broken(numbers) && ++redraws < MaxRedraws);
        if (recipe.work != nullptr) {
            recipe.work(numbers, asked);
        }
        if (recipe.objects != Objects::None) {
            const auto& objects =
                recipe.objects == Objects::Weighing ? language_.weighingObjects : language_.pileObjects;
            SetObject(objects.at(static_cast<int>(draws_.Draw(6))));
        }
        SetPeople(people);
        if (recipe.asksPerson) {
            SetPerson(QStringLiteral("asked"), people[asked - 1]);
        }
        for (const Shows& shown : recipe.shows) {
            const float value = numbers.*shown.value;
            switch (shown.as) {
            case Shown::Number: SetNumber(shown.key, value); break;
            case Shown::Money: SetMoney(shown.key, value); break;
            case Shown::Count: SetCount(shown.key, value); break;
            case Shown::Years: SetYears(shown.key, value); break;
            }
        }
        if (recipe.words != nullptr) {
            Set(recipe.wordKey, QString::fromUtf8((Texts().*recipe.words)[numbers.word]));
        }
        Write(Texts().*recipe.text, recipe.questions.empty() ? nullptr : Texts().*recipe.questions.at(asked - 1));
        problem.Answer = recipe.answer(numbers, asked);
    }

    const StoryTexts& Texts() const { return language_.texts; }

    // Appends without looking for an earlier entry of the same key.
    void Set(const char* key, const QString& value) { values_.emplace_back(QString::fromLatin1(key), value); }

    // A number as the language writes it: "2.5" or "2,5".
    QString Local(const QString& number) const
    {
        QString text = number;
        text.replace(QLatin1Char('.'), language_.decimalSeparator);
        return text;
    }

    void SetNumber(const char* key, float value)
    {
        numbers_[QString::fromLatin1(key)] = value;
        Set(key, Local(N(value)));
    }

    // MoneyText looks for a point, so the separator is swapped last: 12.5 becomes "12.50" and
    // then, with a comma, "12,50".
    void SetMoney(const char* key, float value) { Set(key, Local(MoneyText(value))); }

    // The form of forms ("stone|stones") that the count value calls for in the language.
    QString CountedForm(QStringView forms, float value) const
    {
        const QList<QStringView> each = forms.split(QLatin1Char('|'));
        const int form = language_.countForm(value);
        return each.at(std::clamp<qsizetype>(form, 0, each.size() - 1)).toString();
    }

    // "{<key>_objects}": the number with the object's word for that count.
    void SetCount(const char* key, float value)
    {
        Set((QByteArray(key) + "_objects").constData(),
            Local(N(value)) + QLatin1Char(' ') + CountedForm(QString::fromUtf8(object_->counted), value));
    }

    // "{<key>_years}": the number with the word for years.
    void SetYears(const char* key, float value)
    {
        Set((QByteArray(key) + "_years").constData(),
            Local(N(value)) + QLatin1Char(' ') + CountedForm(QString::fromUtf8(Texts().years), value));
    }

    // Replaces each "{key:form|form}" of text by the form the number of key calls for.
    QString ChooseForms(const QString& text) const
    {
        QString chosen;
        qsizetype from = 0;
        while (true) {
            const qsizetype open = text.indexOf(QLatin1Char('{'), from);
            const qsizetype close = open < 0 ? -1 : text.indexOf(QLatin1Char('}'), open);
            const qsizetype colon = close < 0 ? -1 : text.indexOf(QLatin1Char(':'), open);
            if (close < 0) {
                chosen += QStringView(text).mid(from);
                return chosen;
            }
            chosen += QStringView(text).mid(from, open - from);
            const auto number = colon < 0 || colon > close ? numbers_.end()
                                                           : numbers_.find(text.mid(open + 1, colon - open - 1));
            if (number == numbers_.end()) {
                chosen += QStringView(text).mid(open, close - open + 1);
            } else {
                chosen += CountedForm(QStringView(text).mid(colon + 1, close - colon - 1), number->second);
            }
            from = close + 1;
        }
    }

    // "{name<n>}", "{name<n>'s}" and the pronouns "{he<n>}", ... of a person; n is "1" to "3",
    // or "asked" for the name of the person a question asks about ("{asked}", "{asked's}").
    void SetPerson(const QString& n, const Person& person)
    {
        const QString name = (person.female ? language_.femaleNames : language_.maleNames).at(person.name);
        const bool asked = n == QLatin1String("asked");
        const QString key = asked ? n : QString(QStringLiteral("name") + n);
        values_.emplace_back(key, name);
        values_.emplace_back(key + QStringLiteral("'s"), language_.owner(name));
        // The asked person is also one of the numbered people, whose pronouns are set under their
        // own number.
        if (!asked) {
            for (const PronounWords& pronoun : language_.pronouns) {
                values_.emplace_back(QString::fromLatin1(pronoun.key) + n,
                                     QString::fromUtf8(person.female ? pronoun.female : pronoun.male));
            }
        }
    }

    void SetPeople(const std::vector<Person>& people)
    {
        // Counts from 1 as the templates do, which is why the stories take the asked person from
        // people[asked - 1].
        for (std::size_t i = 0; i < people.size(); ++i) {
            SetPerson(QString::number(i + 1), people[i]);
        }
    }

    void SetObject(const ObjectWords& object)
    {
        object_ = &object;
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
        problem.Text = Fill(ChooseForms(filled), values_);
        if (language_.mend != nullptr) {
            language_.mend(problem.Text);
        }
    }

    Draws draws_;
    const StoryLanguage& language_;
    std::vector<std::pair<QString, QString>> values_;
    std::map<QString, float> numbers_;
    const ObjectWords* object_ = nullptr;
};

}  // namespace

WordProblem MakeWordProblem(int level, Random& random, const QString& language)
{
    Story story(random, LanguageFor(language));
    story.Make(level);
    return story.problem;
}

void GenerateWordProblem(Session& session)
{
    // Reseeding happens here and not in MakeWordProblem, so that a caller with its own generator
    // can repeat a sequence of draws.
    session.random.Reseed();
    const WordProblem problem = MakeWordProblem(session.Level, session.random, session.Language);
    session.PuzzleText = problem.Text;
    session.PuzzleAnswer = problem.Answer;
}

}  // namespace tarvelon
