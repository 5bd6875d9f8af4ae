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

}  // namespace tarvelon
