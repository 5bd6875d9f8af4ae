// The word-problem generator of levels 13 to 18: short stories that the learner models with
// an equation and then solves.
#pragma once

#include <QString>
#include <QStringList>

namespace tarvelon {

class Random;
struct Session;

// The codes of the languages the stories are written in: "en" first, then "de", "fr", "es".
QStringList WordProblemLanguages();

// True when language (a code such as "de", "de_AT" or "de-CH") names one of them.
bool HasWordProblemLanguage(const QString& language);

// The code of the stories' language for language: its part before '_' or '-', lower case,
// when the stories are written in it, else "en".
QString WordProblemLanguage(const QString& language);

// The two tables of first names of a language: 29 female and 28 male. No name is in both
// tables, and no name is in a table twice. A draw picks the same place in every language.
const QStringList& FemaleNames(const QString& language = QStringLiteral("en"));
const QStringList& MaleNames(const QString& language = QStringLiteral("en"));

struct WordProblem {
    QString Text;
    float Answer = 0;
};

// Draws a word problem of the level (13 to 18) from random, without reseeding it, and tells
// it in the language (see WordProblemLanguage). The draws are the same in every language, so
// that the same draws give the same numbers and the same answer.
// Order of the draws: the kind of problem (not at level 13), the question where the level
// asks one of two, the people (each after the first drawn again while it is an earlier one),
// the numbers of the story, and last the object of a weighing or pile story.
WordProblem MakeWordProblem(int level, Random& random, const QString& language = QStringLiteral("en"));

// "Solve a puzzle" at levels 13 to 18: reseeds session.random, draws a problem of
// session.Level in session.Language and writes PuzzleText and PuzzleAnswer; nothing else
// changes.
void GenerateWordProblem(Session& session);

// The text of an amount of money: the number's text, with a "0" appended when it has
// exactly one decimal (12.5 -> "12.50"; 12 and 12.25 stay as they are). Every language keeps
// the decimal point; a story shows it with its language's separator.
QString MoneyText(float value);

}  // namespace tarvelon
