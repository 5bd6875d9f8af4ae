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
    static const std::vector<StoryLanguage> languages = {stories::English(), stories::German(),
                                                          stories::French(), stories::Spanish()};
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

    // A ratio 0.1 to 10 in tenths; 1 and 2 are replaced by larger ones. A story that needs a
    // factor of at least 2 draws it again.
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
    // True when the numbers just drawn break the story's rules and are drawn again. A random
    // source that never gives numbers keeping them (a test's fixed draws) is taken as it is
    // after MaxRedraws tries instead of being asked forever; a uniform source never gets there.
    bool Again(bool broken) { return broken && ++redraws_ < MaxRedraws; }

    static constexpr int MaxRedraws = 10000;

    const StoryTexts& Texts() const { return language_.texts; }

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

    void Weighing()
    {
        float x = 0, u = 0, a = 0, c = 0;
        do {
            x = static_cast<float>(Int(10 * random_.Next() + 40));
            u = Draw(12) + 1;
            a = Draw(20) + 2;
            c = Draw(200);
        } while (Again(c < 1));
        const float v = x * u;
        const float b = a + u;
        const float d = v + c;
        SetObject(WeighingObject());
        SetNumber("a", a);
        SetNumber("b", b);
        SetCount("a", a);
        SetCount("b", b);
        SetNumber("c", c);
        SetNumber("d", d);
        Write(Texts().weighing);
        problem.Answer = x;
    }

    void NumberOne()
    {
        const Person p = DrawPeople(1)[0];
        float x = 0, u = 0, v = 0, a = 0, c = 0;
        do {
            x = Draw(200) + 1;
            u = Draw(12) + 1;
            v = x * u;
            a = Draw(v - 1) + 1;
            c = v - a;
        } while (Again(c < 1));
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
        // What each side keeps holds the person: at least 25 kg.
        float x = 0, p = 0, q = 0, w1 = 0, w2 = 0;
        do {
            x = Draw(18) + 3;
        } while (Again(EqualAfter(x, p, q, w1, w2) < 25));
        SetNumber("w1", w1);
        SetNumber("w2", w2);
        SetNumber("p", p);
        SetNumber("q", q);
        Write(Texts().seesawOne);
        problem.Answer = x;
    }

    void Cinema(bool expensive)
    {
        float t = 0, n = 0;
        do {
            t = (Draw(100) + 1) / 10;
            n = Draw(1500) + 100;
        } while (Again(t < 2));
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
        float t = 0, n = 0;
        do {
            t = (Draw(90) + 11) / 10;
            if (t == 2.0f) {
                t = 2 + (Draw(90) + 11) / 10;
            }
            n = Draw(14500) + 500;
        } while (Again(t < 2));
        while (!IsWhole(n / (t + 1))) {
            n += 1;
        }
        n = n / 100;
        const float e = n / (t + 1);
        SetPeople(people);
        SetPerson(QStringLiteral("asked"), people[asked - 1]);
        SetNumber("t", t);
        SetMoney("n", n);
        Write(Texts().band);
        problem.Answer = Round((asked == 1 ? t * e : e) * 100) / 100;
    }

    void Drive(bool beforeLunch)
    {
        const Person p = DrawPeople(1)[0];
        float t = 0, n = 0;
        do {
            t = DriveRatio();
            n = Draw(500) + 100;
        } while (Again(t < 2));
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
        // The first pile, e - a, holds at least one.
        float e = 0, b = 0, a = 0;
        do {
            e = Draw(100) + 1;
            b = Draw(20) + 1;
            a = Draw(e + b - 1) + 1;
        } while (Again(e - a < 1));
        const float total = 3 * e + b - a;
        SetObject(PileObject());
        SetNumber("a", a);
        SetNumber("b", b);
        SetCount("a", a);
        SetCount("b", b);
        SetNumber("total", total);
        SetCount("total", total);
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
        SetCount("a", a);
        SetNumber("total", total);
        SetCount("total", total);
        Set("pile", QString::fromUtf8(Texts().pileWords[asked - 1]));
        Write(Texts().pilesTwo);
        problem.Answer = asked == 1 ? e : asked == 2 ? e + a : c * e;
    }

    void Field(bool length)
    {
        float t = 0, a = 0;
        do {
            t = DriveRatio();
            a = Draw(98) + 2;
        } while (Again(t < 2));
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
        // The years asked for are at least one.
        float a = 0, c = 0, x = 0;
        do {
            a = Draw(18) + 1;
            float g = 3;
            if (18 / a - 1 < g) {
                g = 18 / a - 1;
            }
            c = Draw(g) + 2;
            x = static_cast<float>(Int(22 * random_.Next() / (c - 1) + 19 / (c - 1))) - a;
        } while (Again(x < 1));
        const float b = x * (c - 1) + a * c;
        SetPeople({p});
        SetNumber("a", a);
        SetNumber("b", b);
        SetYears("a", a);
        Set("factor", QString::fromUtf8(Texts().ageFactors[c == 2 ? 0 : c == 3 ? 1 : 2]));
        Write(Texts().ages);
        problem.Answer = x;
    }

    void NumberTwo()
    {
        const Person p = DrawPeople(1)[0];
        float x = 0, c = 0, b = 0, a = 0;
        do {
            x = Draw(200) + 1;
            const float u = Draw(12) + 1;
            const float v = x * u;
            c = u + 2;
            b = Draw(v / c - 1) + 1;
            a = v - b * c;
        } while (Again(a < 1 || b < 1));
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
        // There is at least one note of each kind: e - b notes of 20.
        float e = 0, a = 0, b = 0;
        do {
            e = Draw(20) + 1;
            a = Draw(5) + 1;
            b = Draw(e - 1) + 1;
        } while (Again(e - b < 1));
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
        SetMoney("front", front);
        SetMoney("rear", rear);
        SetMoney("total", total);
        Write(Texts().theatre, section == 1 ? Texts().theatreFront : Texts().theatreRear);
        problem.Answer = section == 1 ? f : n - f;
    }

    int level_;
    Random& random_;
    const StoryLanguage& language_;
    std::vector<std::pair<QString, QString>> values_;
    std::map<QString, float> numbers_;
    int redraws_ = 0;
    const ObjectWords* object_ = nullptr;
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
