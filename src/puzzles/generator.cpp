// The balance-puzzle generator.
#include "puzzles/generator.h"

#include "algebra/syntax.h"
#include "platform/numbers.h"
#include "platform/random.h"

namespace tarvelon {

namespace {

// Builds a linear equation backwards from its solution. Make picks a difference in barrels e and a
// difference in weights d for the level, then spreads them over sides 1 and 2, mostly through a
// Form method, so that the side with e more barrels has d less weight; the shared part cancels and
// d / e is the answer. The draws come from one random source in sequence, so adding, dropping or
// swapping a draw changes the puzzles made from the same state. MakePuzzle runs a Recipe once,
// GeneratePuzzle stores the result in the session, and PuzzleTextOf writes a shape as text.
class Recipe {
public:
    explicit Recipe(Random& random) : random_(random) {}

    double rnd() { return random_.Next(); }
    // Turns a draw in [0, 1) into 1 or 2: 0.3 gives 1, 0.7 gives 2. The opposite side is then 3 -
    // s.
    int Side() { return static_cast<int>(Int(2 * rnd())) + 1; }

    static bool IsWholeQuotient(double d, double e)
    {
        // The division is made in single precision, as Make does for the answer, so test and
        // answer round alike.
        return IsWholeNumber(SingleText(static_cast<float>(d) / static_cast<float>(e)));
    }

    // Barrels on one side only, weights on both.
    void FormB(double e, double d, double limit)
    {
        const int s = Side();
        puzzle.Shape.Barrels[s] = static_cast<float>(e);
        puzzle.Shape.Barrels[3 - s] = 0;
        // limit has to be at least d + 1; the lighter side then gets 1 to limit - d and the
        // heavier one at most limit. With e = 1, d = 8, limit = 21 and a draw of 0.5, the weights
        // are Int(6.5) + 1 = 7 and 15, so b + 7 = 15 and b = 8.
        puzzle.Shape.Weights[s] = static_cast<float>(Int((limit - d) * rnd()) + 1);
        puzzle.Shape.Weights[3 - s] = static_cast<float>(d) + puzzle.Shape.Weights[s];
    }

    // Barrels and weights on both sides.
    void FormC(double e, double d, double count, double limit)
    {
        const int s = Side();
        puzzle.Shape.Barrels[s] = static_cast<float>(Int(count * rnd()) + 1);
        puzzle.Shape.Barrels[3 - s] = puzzle.Shape.Barrels[s] + static_cast<float>(e);
        puzzle.Shape.Weights[3 - s] = static_cast<float>(Int((limit - d) * rnd()) + 1);
        puzzle.Shape.Weights[s] = static_cast<float>(d) + puzzle.Shape.Weights[3 - s];
    }

    // Either side may end up without barrels or without weights.
    void FormT(double e, double d, double barrelRange, double weightRange)
    {
        const int s = Side();
        // Without the + 1 of FormC, 0 can be drawn. Levels 5 to 8 pass ranges that shrink as e and
        // d grow, which caps the fuller side: a range of 16 - e gives at most 15 - e, plus e makes
        // 15 barrels.
        puzzle.Shape.Barrels[s] = static_cast<float>(Int(barrelRange * rnd()));
        puzzle.Shape.Barrels[3 - s] = puzzle.Shape.Barrels[s] + static_cast<float>(e);
        puzzle.Shape.Weights[3 - s] = static_cast<float>(Int(weightRange * rnd()));
        puzzle.Shape.Weights[s] = static_cast<float>(d) + puzzle.Shape.Weights[3 - s];
    }

    // Barrels on both sides, the difference e on side 3 - s; d taken off that side's weights.
    void FormNegative(double e, double d, double barrels, double barrelOffset, double weights,
                      double weightOffset)
    {
        const int s = Side();
        puzzle.Shape.Barrels[s] = static_cast<float>(Int(barrels * rnd()) + barrelOffset);
        puzzle.Shape.Barrels[3 - s] = puzzle.Shape.Barrels[s] + static_cast<float>(e);
        puzzle.Shape.Weights[s] = static_cast<float>(Int(weights * rnd()) + weightOffset);
        // Taking d off keeps d / e the answer for either sign of d: with e = 4, d = -12 and 5 on
        // side s, this side gets 17, and the 4 extra barrels must weigh -12, so b = -3.
        puzzle.Shape.Weights[3 - s] = puzzle.Shape.Weights[s] - static_cast<float>(d);
    }

    // A multiple of e from e up to about range.
    double MultipleOf(double e, double range) { return e * Int(range * rnd() / e) + e; }

    // Draws d with draw() until d / e is not a whole number.
    template <typename Draw>
    double NotWhole(double e, Draw draw)
    {
        double d = draw();
        // Ends only if draw() can give something other than a multiple of e. The draws are whole
        // numbers, so an e of 1 or -1 would loop forever; the levels that come here use 2 or more
        // in size.
        while (IsWholeQuotient(d, e)) {
            d = draw();
        }
        return d;
    }

    // Expects a fresh Recipe. A level outside 1 to 11 falls to the default case and gets the rules
    // of 12.
    void Make(int level)
    {
        double e = 1;
        double d = 1;
        switch (level) {
        case 1:
            if (rnd() < 0.5) {
                e = Int(4 * rnd()) + 2;
                // With e = 4 and a draw of 0.5, d = 4 * Int(1.875) + 4 = 8, so 4b = 8.
                d = MultipleOf(e, 15);
                const int s = Side();
                puzzle.Shape.Barrels[s] = static_cast<float>(e);
                puzzle.Shape.Barrels[3 - s] = 0;
                puzzle.Shape.Weights[s] = 0;
                puzzle.Shape.Weights[3 - s] = static_cast<float>(d);
            } else {
                e = 1;
                d = Int(20 * rnd()) + 1;
                FormB(e, d, 21);
            }
            break;
        case 2:
            if (rnd() < 0.5) {
                e = Int(4 * rnd()) + 1;
                d = MultipleOf(e, 20);
                FormB(e, d, 25);
            } else {
                e = 1;
                d = Int(20 * rnd()) + 1;
                const int s = Side();
                puzzle.Shape.Barrels[s] = static_cast<float>(Int(4 * rnd()) + 1);
                puzzle.Shape.Barrels[3 - s] = puzzle.Shape.Barrels[s] + 1;
                puzzle.Shape.Weights[s] = static_cast<float>(d);
                puzzle.Shape.Weights[3 - s] = 0;
            }
            break;
        case 3:
            e = 1;
            d = Int(20 * rnd()) + 1;
            FormC(e, d, 4, 21);
            break;
        case 4:
            e = 2;
            // An even d makes d / 2 whole, from 1 to 25, and its top of 50 stays under the limit
            // of 51 that FormC needs.
            d = 2 * Int(25 * rnd()) + 2;
            FormC(e, d, 13, 51);
            break;
        case 5:
            e = Int(10 * rnd()) + 3;
            d = MultipleOf(e, 372);
            FormT(e, d, 16 - e, 385 - d);
            break;
        case 6: {
            static constexpr double Differences[] = {2, 4, 5, 10};
            e = Differences[static_cast<int>(Int(4 * rnd()))];
            d = NotWhole(e, [this] { return Int(50 * rnd()) + 1; });
            FormT(e, d, 16 - e, 51 - d);
            break;
        }
        case 7:
            e = Int(13 * rnd()) + 3;
            d = NotWhole(e, [this] { return Int(50 * rnd()) + 1; });
            FormT(e, d, 16 - e, 51 - d);
            break;
        case 8:
            e = Int(29 * rnd()) + 2;
            d = rnd() < 0.5 ? MultipleOf(e, 200) : NotWhole(e, [this] { return Int(200 * rnd()) + 1; });
            // MultipleOf can pass its range by less than e: e = 28 reaches 28 * 7 + 28 = 224. The
            // 226 keeps the weight range positive even then.
            FormT(e, d, 31 - e, 226 - d);
            break;
        case 9:
            e = Int(10 * rnd()) + 1;
            d = MultipleOf(e, 50);
            FormT(e, d, 20, 50);
            break;
        case 10:
            e = Int(20 * rnd()) + 2;
            d = rnd() < 0.5 ? MultipleOf(e, 500) : NotWhole(e, [this] { return Int(500 * rnd()) + 1; });
            FormT(e, d, 20, 500);
            break;
        case 11:
            e = Int(20 * rnd()) + 2;
            // With e = 5 and a draw of 0.5 this is -5 * 5 - 5 = -30, so the answer is -6.
            d = rnd() < 0.5 ? -e * Int(50 * rnd() / e) - e
                            : NotWhole(e, [this] { return -Int(50 * rnd()) - 1; });
            FormNegative(e, d, 20, 0, 50, 1);
            break;
        default: {  // 12
            // Two draws inside one product could be made in either order, since C++ doesn't fix
            // it; separate statements do. A p of 0.3 gives the sign -1 and a q of 0.5 the size 12,
            // so e = -12.
            const double p = rnd();
            const double q = rnd();
            e = (2 * Int(2 * p) - 1) * (Int(20 * q) + 2);
            if (rnd() < 0.5) {
                const double u = rnd();
                const double v = rnd();
                d = e * (2 * Int(2 * u) - 1) * (Int(50 * v / e) + 1);
            } else {
                d = NotWhole(e, [this] {
                    const double u = rnd();
                    const double v = rnd();
                    return (2 * Int(2 * u) - 1) * (Int(50 * v) + 1);
                });
            }
            FormNegative(e, d, 31, -15, 101, -50);
            break;
        }
        }
        // 0 / -e would be -0; the answer is plain 0 then.
        puzzle.Answer = static_cast<float>(d) / static_cast<float>(e) + 0.0f;
        // Has to be set before PuzzleTextOf, which writes the letter after each barrel count.
        puzzle.Shape.UnknownLetter = QStringLiteral("b");
        puzzle.Text = PuzzleTextOf(puzzle.Shape);
    }

    GeneratedPuzzle puzzle;

private:
    Random& random_;
};

}  // namespace

GeneratedPuzzle MakePuzzle(int level, Random& random)
{
    Recipe recipe(random);
    recipe.Make(level);
    return recipe.puzzle;
}

void GeneratePuzzle(Session& session)
{
    session.random.Reseed();
    GeneratedPuzzle puzzle = MakePuzzle(session.Level, session.random);
    // Assigns only the PuzzleShape part of the session, so its other fields keep their values.
    static_cast<PuzzleShape&>(session) = puzzle.Shape;
    session.PuzzleAnswer = puzzle.Answer;
    session.PuzzleText = puzzle.Text;
}

QString PuzzleTextOf(const PuzzleShape& shape)
{
    QString text;
    for (int side = 1; side <= 2; ++side) {
        const float barrels = shape.Barrels[side];
        const float weights = shape.Weights[side];
        if (barrels != 0) {
            text += SingleText(barrels) + shape.UnknownLetter;
            // A negative weight brings its own minus sign, so only a blank goes before it.
            if (weights < 0) {
                text += QLatin1Char(' ');
            } else if (weights > 0) {
                text += QLatin1String(" + ");
            }
        }
        if (weights != 0) {
            text += SingleText(weights);
        }
        if (side == 1) {
            text += QLatin1String(" = ");
        }
    }
    return text;
}

}  // namespace tarvelon
