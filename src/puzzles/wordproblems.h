// The word-problem generator of levels 13 to 18: short stories that the learner models with
// an equation and then solves.
#pragma once

#include <QString>
#include <QStringList>

namespace tarvelon {

class Random;
struct Session;

// A person of a story: first name and pronouns.
struct Person {
    QString Name;
    QString He;   // "she" / "he"
    QString His;  // "her" / "his"
    QString Him;  // "her" / "him"
};

// The two tables of first names: 29 female (she, her, her) and 28 male (he, his, him).
// No name is in both tables.
const QStringList& FemaleNames();
const QStringList& MaleNames();

struct WordProblem {
    QString Text;
    float Answer = 0;
};

// Draws a word problem of the level (13 to 18) from random, without reseeding it.
// Order of the draws: the kind of problem (not at level 13), the question where the level
// asks one of two, the people (each after the first drawn again while its name repeats an
// earlier one), the numbers of the story, and last the object of a weighing or pile story.
WordProblem MakeWordProblem(int level, Random& random);

// "Solve a puzzle" at levels 13 to 18: reseeds session.random, draws a problem of
// session.Level and writes PuzzleText and PuzzleAnswer; nothing else changes.
void GenerateWordProblem(Session& session);

// The text of an amount of money: the number's text, with a "0" appended when it has
// exactly one decimal (12.5 -> "12.50"; 12 and 12.25 stay as they are).
QString MoneyText(float value);

}  // namespace tarvelon
