// Rebuilding a logged puzzle from its text.
#include "log/puzzletext.h"

#include "puzzles/equationanalysis.h"

namespace tarvelon {

namespace {

// The text with an empty side of its equals sign written as 0.
QString WithEmptySidesAsZero(const QString& text)
{
    const qsizetype equals = text.indexOf(QLatin1Char('='));
    if (equals < 0 || text.indexOf(QLatin1Char('='), equals + 1) >= 0) {
        return text;
    }
    QString left = text.left(equals);
    QString right = text.mid(equals + 1);
    if (left.trimmed().isEmpty()) {
        left = QStringLiteral("0 ");
    }
    if (right.trimmed().isEmpty()) {
        right = QStringLiteral(" 0");
    }
    return left + QLatin1Char('=') + right;
}

}  // namespace

bool AnalysePuzzleText(Session& session, const QString& text, float& answer)
{
    const QString equation = WithEmptySidesAsZero(text);
    QString message;
    return AnalyseEquation(equation, message, session, nullptr, &answer);
}

bool PuzzleTextReader::Read(Session& session, const QString& text, float& answer)
{
    if (const auto known = read_.constFind(text); known != read_.constEnd()) {
        // The analysis sets the two pans and the letter, nothing else of the session.
        for (int pan = 1; pan <= 2; ++pan) {
            session.Barrels[pan] = known->barrels[pan];
            session.Weights[pan] = known->weights[pan];
        }
        session.UnknownLetter = known->letter;
        answer = known->answer;
        return true;
    }
    if (!AnalysePuzzleText(session, text, answer)) {
        return false;
    }
    if (read_.size() >= Limit) {
        read_.clear();
    }
    read_.insert(text, Remembered{session.Barrels, session.Weights, session.UnknownLetter, answer});
    return true;
}

}  // namespace tarvelon
