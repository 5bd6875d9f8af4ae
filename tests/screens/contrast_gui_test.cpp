// Every text of the puzzle pictures stands out from its background by at least 4.5:1: the
// numbers drawn on the artwork (under its white shine, too) and the labels' palettes.
#include "contrast.h"
#include "guisession.h"
#include "screens/ui/algebrapicture.h"
#include "screens/ui/balancepicture.h"
#include "screens/ui/puzzlecontrols.h"

#include <QFile>
#include <QLabel>
#include <QMdiArea>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace tarvelon;
using namespace tarvelon::testing;

namespace {

constexpr double Enough = 4.5;

// The lowest contrast of the text of a piece of artwork: its fill against the last solid fill
// drawn before it, bare and under the strongest white shine the artwork lays over it.
double ArtTextContrast(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    const QString svg = QString::fromUtf8(file.readAll());
    const qsizetype textAt = svg.indexOf(QLatin1String("<text"));
    EXPECT_GE(textAt, 0) << path.toStdString();
    const QRegularExpression fill(QStringLiteral("fill=\"(#[0-9A-Fa-f]{6})\""));
    QColor background;
    for (auto match = fill.globalMatch(svg.left(textAt)); match.hasNext();) {
        background = QColor(match.next().captured(1));
    }
    const QColor text(fill.match(svg, textAt).captured(1));
    double shine = 0;
    const QRegularExpression whiteStop(
        QStringLiteral("stop-color=\"#FFFFFF\" stop-opacity=\"([0-9.]+)\""));
    for (auto match = whiteStop.globalMatch(svg); match.hasNext();) {
        shine = std::max(shine, match.next().captured(1).toDouble());
    }
    return std::min(ContrastRatio(text, background), ContrastRatio(text, UnderWhite(background, shine)));
}

double LabelContrast(const QWidget* label, QPalette::ColorRole text = QPalette::WindowText,
                     QPalette::ColorRole background = QPalette::Window)
{
    return ContrastRatio(label->palette().color(text), label->palette().color(background));
}

}  // namespace

TEST(Contrast, TheNumbersOnTheWeightsAndBarrels)
{
    LoadArt();
    for (const char* art : {"weight1", "weight5", "weight10", "weight50", "weight100", "weight500",
                            "bigbbarrel", "littlebbarrel"}) {
        const QString path = QStringLiteral(":/art/%1.svg").arg(QLatin1String(art));
        EXPECT_GE(ArtTextContrast(path), Enough) << art;
    }
}

TEST(Contrast, TheLabelsOfBothPictures)
{
    ManualClock clock;
    ScriptedRandom random;
    FakeDialogs dialogs;
    RecordingShell shell;
    Session session(clock, random, dialogs);
    session.shell = &shell;
    QMdiArea area;

    SetPuzzle(session, 7, 1, 20, 0, 25, 5);
    BalancePicture* balance = BalancePicture::Open(session, &area);
    for (const char* name : {"WeightLabel(1)", "FeedbackBox", "CorrectMsg"}) {
        EXPECT_GE(LabelContrast(balance->Control(QString::fromLatin1(name))), Enough) << name;
    }
    session.Level = 15;
    session.PuzzleText = QStringLiteral("A word problem.");
    AlgebraPicture* algebra = AlgebraPicture::Open(session, &area);
    EXPECT_GE(LabelContrast(algebra->Control(QStringLiteral("ProblemLabel")), QPalette::Text,
                            QPalette::Base),
              Enough);
    for (const char* name : {"FeedbackBox", "CorrectMsg", "EnteredEqLabel"}) {
        EXPECT_GE(LabelContrast(algebra->Control(QString::fromLatin1(name))), Enough) << name;
    }
    algebra->Discard();
}
