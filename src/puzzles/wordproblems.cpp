// The word-problem generator.
#include "puzzles/wordproblems.h"

#include "algebra/syntax.h"
#include "session/session.h"
#include "platform/numbers.h"
#include "platform/random.h"

#include <vector>

namespace tarvelon {

const QStringList& FemaleNames()
{
    static const QStringList names = {
        QStringLiteral("Alice"),  QStringLiteral("Amy"),    QStringLiteral("Anna"),
        QStringLiteral("Beth"),   QStringLiteral("Carol"),  QStringLiteral("Chloe"),
        QStringLiteral("Claire"), QStringLiteral("Emily"),  QStringLiteral("Emma"),
        QStringLiteral("Grace"),  QStringLiteral("Hannah"), QStringLiteral("Helen"),
        QStringLiteral("Jane"),   QStringLiteral("Jessica"), QStringLiteral("Julia"),
        QStringLiteral("Kate"),   QStringLiteral("Laura"),  QStringLiteral("Lily"),
        QStringLiteral("Lucy"),   QStringLiteral("Mary"),   QStringLiteral("Megan"),
        QStringLiteral("Olivia"), QStringLiteral("Rachel"), QStringLiteral("Rose"),
        QStringLiteral("Ruth"),   QStringLiteral("Sarah"),  QStringLiteral("Sophie"),
        QStringLiteral("Susan"),  QStringLiteral("Zoe"),
    };
    return names;
}

const QStringList& MaleNames()
{
    static const QStringList names = {
        QStringLiteral("Adam"),    QStringLiteral("Andrew"),  QStringLiteral("Ben"),
        QStringLiteral("Daniel"),  QStringLiteral("David"),   QStringLiteral("Edward"),
        QStringLiteral("George"),  QStringLiteral("Harry"),   QStringLiteral("Henry"),
        QStringLiteral("Ian"),     QStringLiteral("Jack"),    QStringLiteral("James"),
        QStringLiteral("John"),    QStringLiteral("Joseph"),  QStringLiteral("Luke"),
        QStringLiteral("Mark"),    QStringLiteral("Martin"),  QStringLiteral("Matthew"),
        QStringLiteral("Michael"), QStringLiteral("Oliver"),  QStringLiteral("Paul"),
        QStringLiteral("Peter"),   QStringLiteral("Richard"), QStringLiteral("Robert"),
        QStringLiteral("Simon"),   QStringLiteral("Stephen"), QStringLiteral("Thomas"),
        QStringLiteral("William"),
    };
    return names;
}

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

const QString Apostrophe = QString(QChar(0x2019)) + QLatin1Char('s');

class Story {
public:
    Story(int level, Random& random) : level_(level), random_(random) {}

    // A whole number drawn as Int(n * rnd()).
    float Draw(double n) { return static_cast<float>(Int(n * random_.Next())); }

    Person DrawPerson()
    {
        Person person;
        if (Draw(2) + 1 == 1) {
            person.Name = FemaleNames().at(static_cast<int>(Draw(29)));
            person.He = QStringLiteral("she");
            person.His = QStringLiteral("her");
            person.Him = QStringLiteral("her");
        } else {
            person.Name = MaleNames().at(static_cast<int>(Draw(28)));
            person.He = QStringLiteral("he");
            person.His = QStringLiteral("his");
            person.Him = QStringLiteral("him");
        }
        return person;
    }

    std::vector<Person> DrawPeople(int count)
    {
        std::vector<Person> people;
        while (static_cast<int>(people.size()) < count) {
            Person person = DrawPerson();
            bool repeated = false;
            for (const Person& earlier : people) {
                repeated = repeated || earlier.Name == person.Name;
            }
            if (!repeated) {
                people.push_back(person);
            }
        }
        return people;
    }

    QString WeighingObject()
    {
        static const char* const objects[] = {"tennis ball", "jar", "gold coin", "cup", "chocolate", "stone"};
        return QString::fromLatin1(objects[static_cast<int>(Draw(6))]);
    }

    QString PileObject()
    {
        static const char* const objects[] = {"button", "coin", "rock", "coconut", "flower", "newspaper"};
        return QString::fromLatin1(objects[static_cast<int>(Draw(6))]);
    }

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
    void Weighing()
    {
        const float x = static_cast<float>(Int(10 * random_.Next() + 40));
        const float u = Draw(12) + 1;
        const float v = x * u;
        const float a = Draw(20) + 2;
        const float b = a + u;
        const float c = Draw(200);
        const float d = v + c;
        const QString object = WeighingObject();
        problem.Text = N(a) + QLatin1Char(' ') + object + QStringLiteral("s plus ") + N(d)
            + QStringLiteral("g weighs the same as ") + N(b) + QLatin1Char(' ') + object
            + QStringLiteral("s plus ") + N(c) + QStringLiteral("g. What is the weight of a ")
            + object + QLatin1Char('?');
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
        problem.Text = p.Name + QStringLiteral(" thinks of a number. If ") + p.He
            + QStringLiteral(" doubles it and adds ") + N(a) + QStringLiteral(", ") + p.He
            + QStringLiteral(" gets the same result as if ") + p.He + QStringLiteral(" multiplies it by ")
            + N(b) + QStringLiteral(" and subtracts ") + N(c) + QStringLiteral(". What is ") + p.His
            + QStringLiteral(" number?");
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
        problem.Text = p.Name + QStringLiteral(" has a secret number. If ") + p.He
            + QStringLiteral(" multiplies it by ") + N(u) + QStringLiteral(" and subtracts the result from ")
            + N(a) + QStringLiteral(", ") + p.He + QStringLiteral(" gets ") + N(b)
            + QStringLiteral(". What is ") + p.His + QStringLiteral(" number?");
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
        const std::vector<Person> people = DrawPeople(2);
        const Person& p1 = people[0];
        const Person& p2 = people[1];
        const float x = Draw(9) + 6;
        float p = 0, q = 0, m1 = 0, m2 = 0;
        EqualAfter(x, p, q, m1, m2);
        problem.Text = p1.Name + QStringLiteral(" and ") + p2.Name + QStringLiteral(" went to an album sale. ")
            + p1.Name + QStringLiteral(" took £") + N(m1) + QStringLiteral(" with ") + p1.Him
            + QStringLiteral(", and ") + p2.Name + QStringLiteral(" took £") + N(m2) + QStringLiteral(" with ")
            + p2.Him + QStringLiteral(". ") + p1.Name + QStringLiteral(" bought ") + N(p)
            + QStringLiteral(" CDs and ") + p2.Name + QStringLiteral(" bought ") + N(q)
            + QStringLiteral(" CDs. When they left the shop they each had the same amount of money. "
                            "What is the price of a CD?");
        problem.Answer = x;
    }

    void SeesawOne()
    {
        const std::vector<Person> people = DrawPeople(2);
        const Person& p1 = people[0];
        const Person& p2 = people[1];
        const float x = Draw(18) + 3;
        float p = 0, q = 0, w1 = 0, w2 = 0;
        EqualAfter(x, p, q, w1, w2);
        problem.Text = p1.Name + QStringLiteral(" is sitting on one end of a seesaw with some barrels. ")
            + p1.Name + QStringLiteral(" and ") + p1.His + QStringLiteral(" barrels weigh ") + N(w1)
            + QStringLiteral("kg. On the other end, ") + p2.Name
            + QStringLiteral(" is sitting with some barrels. ") + p2.Name + QStringLiteral(" and ") + p2.His
            + QStringLiteral(" barrels weigh ") + N(w2) + QStringLiteral("kg. ") + p1.Name
            + QStringLiteral(" throws away ") + N(p) + QStringLiteral(" barrels and ") + p2.Name
            + QStringLiteral(" throws away ") + N(q)
            + QStringLiteral(" barrels. Now they are balanced. What is the weight of a barrel?");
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
        problem.Text = QStringLiteral("At a cinema there are ") + N(t)
            + QStringLiteral(" times as many cheap seats as expensive seats. Altogether there are ") + N(n)
            + QStringLiteral(" seats. How many ") + (expensive ? QStringLiteral("expensive") : QStringLiteral("cheap"))
            + QStringLiteral(" seats are there?");
        problem.Answer = Round(expensive ? e : t * e);
    }

    void Band(int asked)
    {
        const std::vector<Person> people = DrawPeople(2);
        const Person& p1 = people[0];
        const Person& p2 = people[1];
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
        problem.Text = p1.Name + QStringLiteral(" and ") + p2.Name
            + QStringLiteral(" bought tickets to hear a band. Because ") + p1.Name
            + QStringLiteral(" wanted a better view, ") + p1.His + QStringLiteral(" ticket cost ") + N(t)
            + QStringLiteral(" times as much as ") + p2.Name + Apostrophe
            + QStringLiteral(" ticket. Altogether they spent £") + MoneyText(n)
            + QStringLiteral(" on tickets. How much did ") + (asked == 1 ? p1.Name : p2.Name) + Apostrophe
            + QStringLiteral(" ticket cost?");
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
        problem.Text = p.Name + QStringLiteral(" has to drive ") + N(n)
            + QStringLiteral(" miles to get from Hearetown to Thairville. At a certain point ") + p.He
            + QStringLiteral(" stops for lunch. After lunch ") + p.He + QStringLiteral(" still has to drive ")
            + N(t) + QStringLiteral(" times as far as ") + p.He
            + QStringLiteral(" has already driven. How far did ") + p.Name
            + (beforeLunch ? QStringLiteral(" drive before lunch?") : QStringLiteral(" have to drive after lunch?"));
        problem.Answer = beforeLunch ? Round(n / (t + 1)) : Round(10 * t * n / (t + 1)) / 10;
    }

    void Auction(int asked)
    {
        const std::vector<Person> people = DrawPeople(2);
        const Person& p1 = people[0];
        const Person& p2 = people[1];
        const float e = Draw(9) + 6;
        const float m = Draw(12) + 2;
        const float v = e * (m - 1);
        const float c = Draw(100) + 30;
        const float a = c + v;
        problem.Text = p1.Name + QStringLiteral(" and ") + p2.Name + QStringLiteral(" went to an auction. ")
            + p1.Name + QStringLiteral(" took £") + N(a) + QStringLiteral(" with ") + p1.Him
            + QStringLiteral(", and ") + p2.Name + QStringLiteral(" took £") + N(c) + QStringLiteral(" with ")
            + p2.Him + QStringLiteral(". ") + p1.Name + QStringLiteral(" spent ") + N(m)
            + QStringLiteral(" times as much money as ") + p2.Name
            + QStringLiteral(" spent. When they left the auction they each had the same amount of money. "
                            "How much did ")
            + (asked == 1 ? p1.Name : p2.Name) + QStringLiteral(" spend?");
        problem.Answer = asked == 1 ? m * e : e;
    }

    void SeesawTwo(int asked)
    {
        const std::vector<Person> people = DrawPeople(2);
        const Person& p1 = people[0];
        const Person& p2 = people[1];
        const float e = Draw(9) + 6;
        const float m = Draw(12) + 2;
        const float v = e * (m - 1);
        const float a = Draw(100) + 50;
        const float c = a + v;
        problem.Text = p1.Name + QStringLiteral(" is sitting on one end of a seesaw with some barrels. ")
            + p1.Name + QStringLiteral(" and ") + p1.His + QStringLiteral(" barrels weigh ") + N(a)
            + QStringLiteral("kg. On the other end, ") + p2.Name
            + QStringLiteral(" is sitting with some barrels. ") + p2.Name + QStringLiteral(" and ") + p2.His
            + QStringLiteral(" barrels weigh ") + N(c) + QStringLiteral("kg. ") + p1.Name
            + QStringLiteral(" throws away some barrels and ") + p2.Name + QStringLiteral(" throws away ")
            + N(m) + QStringLiteral(" times as many. Now they are balanced. How much weight did ")
            + (asked == 1 ? p1.Name : p2.Name) + QStringLiteral(" throw away?");
        problem.Answer = asked == 1 ? e : m * e;
    }

    static QString PileWord(int pile)
    {
        return pile == 1 ? QStringLiteral("first") : pile == 2 ? QStringLiteral("second") : QStringLiteral("third");
    }

    void PilesOne(int asked)
    {
        const float e = Draw(100) + 1;
        const float b = Draw(20) + 1;
        const float a = Draw(e + b - 1) + 1;
        const float total = 3 * e + b - a;
        const QString object = PileObject();
        problem.Text = QStringLiteral("There are 3 piles of ") + object + QStringLiteral("s. The first pile has ")
            + N(a) + QStringLiteral(" less than the third, and the second pile has ") + N(b)
            + QStringLiteral(" more than the third. There are ") + N(total) + QLatin1Char(' ') + object
            + QStringLiteral("s altogether. How many are in the ") + PileWord(asked) + QStringLiteral(" pile?");
        problem.Answer = asked == 1 ? e - a : asked == 2 ? e + b : e;
    }

    void PilesTwo(int asked)
    {
        const float e = Draw(100) + 1;
        const float a = Draw(20) + 1;
        const float c = Draw(12) + 3;
        const float total = e * (2 + c) + a;
        const QString object = PileObject();
        problem.Text = QStringLiteral("There are 3 piles of ") + object + QStringLiteral("s. The second has ")
            + N(a) + QStringLiteral(" more than the first, and the third pile has ") + N(c)
            + QStringLiteral(" times as many as the first. There are ") + N(total) + QLatin1Char(' ') + object
            + QStringLiteral("s altogether. How many are in the ") + PileWord(asked) + QStringLiteral(" pile?");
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
        problem.Text = QStringLiteral("The perimeter of a field is ") + N(perimeter)
            + QStringLiteral("m. The length is ") + N(t) + QStringLiteral(" times the width. What is the ")
            + (length ? QStringLiteral("length") : QStringLiteral("width")) + QLatin1Char('?');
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
        const QString factor = c == 2 ? QStringLiteral("twice")
                             : c == 3 ? QStringLiteral("three times")
                                      : QStringLiteral("four times");
        problem.Text = p.Name + QStringLiteral(" is ") + N(a) + QStringLiteral(" and ") + p.His
            + QStringLiteral(" mother is ") + N(b) + QStringLiteral(". In how many years will ") + p.Name
            + Apostrophe + QStringLiteral(" mother be ") + factor + QStringLiteral(" as old as ") + p.Name
            + QLatin1Char('?');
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
        problem.Text = p.Name + QStringLiteral(" thinks of a number. If ") + p.He
            + QStringLiteral(" doubles it and adds ") + N(a) + QStringLiteral(", ") + p.He
            + QStringLiteral(" gets the same result as if ") + p.He + QStringLiteral(" subtracts ") + N(b)
            + QStringLiteral(" and then multiplies by ") + N(c) + QStringLiteral(". What is ") + p.His
            + QStringLiteral(" number?");
        problem.Answer = x;
    }

    // note: 1 for £5 notes, 2 for £10, 3 for £20.
    void Wallet(int note)
    {
        const float e = Draw(20) + 1;
        const float a = Draw(5) + 1;
        const float b = Draw(e - 1) + 1;
        const float total = 5 * (2 * e + a) + 10 * e + 20 * (e - b);
        problem.Text = QStringLiteral("A wallet contains £") + N(total)
            + QStringLiteral(" in £5, £10 and £20 notes. The number of £5 notes exceeds twice the number "
                            "of £10 notes by ")
            + N(a) + QStringLiteral(", while the number of £20 notes is ") + N(b)
            + QStringLiteral(" fewer than the number of £10 notes. How many £")
            + (note == 1 ? QStringLiteral("5") : note == 2 ? QStringLiteral("10") : QStringLiteral("20"))
            + QStringLiteral(" notes are there?");
        problem.Answer = note == 1 ? 2 * e + a : note == 2 ? e : e - b;
    }

    void Chocolates(int asked)
    {
        const std::vector<Person> people = DrawPeople(3);
        const float e = Draw(40) + 1;
        const float a = Draw(20) + 1;
        const float b = Draw(5) + 2;
        const float total = e + (e + a) + b * (e + a);
        problem.Text = N(total) + QStringLiteral(" chocolates were given to ") + people[0].Name
            + QStringLiteral(", ") + people[1].Name + QStringLiteral(" and ") + people[2].Name
            + QStringLiteral(". ") + people[1].Name + QStringLiteral(" got ") + N(a)
            + QStringLiteral(" more than ") + people[0].Name + QStringLiteral(", and ") + people[2].Name
            + QStringLiteral(" got ") + N(b) + QStringLiteral(" times as many as ") + people[1].Name
            + QStringLiteral(". How many chocolates did ") + people[asked - 1].Name + QStringLiteral(" get?");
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
        problem.Text = QStringLiteral("A theatre has ") + N(n)
            + QStringLiteral(" seats, divided into front section and rear section. Front seats cost £")
            + MoneyText(front) + QStringLiteral(", and rear seats are £") + MoneyText(rear)
            + QStringLiteral(". When all the seats are sold, the total income is £") + MoneyText(total)
            + QStringLiteral(". How many ") + (section == 1 ? QStringLiteral("front") : QStringLiteral("rear"))
            + QStringLiteral(" seats are there?");
        problem.Answer = section == 1 ? f : n - f;
    }

    int level_;
    Random& random_;
};

}  // namespace

WordProblem MakeWordProblem(int level, Random& random)
{
    Story story(level, random);
    story.Make();
    return story.problem;
}

void GenerateWordProblem(Session& session)
{
    session.random.Reseed();
    const WordProblem problem = MakeWordProblem(session.Level, session.random);
    session.PuzzleText = problem.Text;
    session.PuzzleAnswer = problem.Answer;
}

}  // namespace tarvelon
