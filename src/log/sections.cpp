// Sections of a loaded log and the replay caption.
#include "log/sections.h"

#include "session/logwords.h"
#include "session/sessionlog.h"

namespace tarvelon {

namespace {

// The whole number that leads text (after blanks, with an optional sign); false when none.
bool LeadingNumber(const QString& text, int& value)
{
    qsizetype i = 0;
    while (i < text.size() && text.at(i).isSpace()) {
        ++i;
    }
    qsizetype start = i;
    if (i < text.size() && (text.at(i) == QLatin1Char('-') || text.at(i) == QLatin1Char('+'))) {
        ++i;
    }
    const qsizetype digits = i;
    while (i < text.size() && text.at(i).isDigit() && i - digits < 9) {
        ++i;
    }
    if (i == digits) {
        return false;
    }
    value = text.mid(start, i - start).toInt();
    return true;
}

}  // namespace

SectionIndex IndexSections(const LogBuffer& log, int entryCount)
{
    SectionIndex index;
    int& count = index.SectionCount;
    index.SectionLevel[0] = 1;
    index.SectionPuzzle[0] = QStringLiteral("(0)");
    double base = log.LogTimes[1];
    for (int i = 1; i <= entryCount; ++i) {
        const QString& text = log.LogTexts[i];
        if (text == LogSeparator() && count < MaxSections) {
            ++count;
            index.SectionStart[count] = i;
            index.SectionLevel[count] = index.SectionLevel[count - 1];
            index.SectionPuzzle[count] = QStringLiteral("(%1)").arg(count);
            index.SectionBaseTime[count] = base;
        } else if (text.startsWith(LogWords::Start)) {
            base = log.LogTimes[i];
            index.SessionDate = text.mid(LogWords::Start.size());
        } else if (text.startsWith(LogWords::LevelLogged)) {
            int level = 0;
            if (LeadingNumber(text.mid(LogWords::LevelLogged.size()), level)) {
                index.SectionLevel[count] = level;
            }
        } else if (text.startsWith(LogWords::Puzzle)) {
            index.SectionPuzzle[count] = text.mid(LogWords::Puzzle.size());
        } else if (text.startsWith(LogWords::Students)) {
            index.Students = text.mid(LogWords::Students.size());
        } else if (text.startsWith(LogWords::Subtract) && index.SectionLevel[count] < 8) {
            index.SectionLevel[count] = 8;
        }
    }
    index.SectionStart[count + 1] = entryCount + 1;
    index.SectionLevel[count + 1] = index.SectionLevel[count];
    index.SectionBaseTime[count + 1] = base;
    index.SectionPuzzle[count] = QStringLiteral("End");
    return index;
}

QString ReplayCaption(const QString& sessionDate, const QString& students, const QString& logPath)
{
    QString caption = QStringLiteral("Replay: ");
    caption += sessionDate.isEmpty() ? QStringLiteral("Unknown date") : sessionDate;
    caption += QStringLiteral(", ");
    if (!students.isEmpty()) {
        return caption + students;
    }
    const qsizetype classDir = logPath.indexOf(QLatin1String("Classd~1"), 0, Qt::CaseInsensitive);
    if (classDir >= 0) {
        return caption + logPath.mid(classDir + 9);
    }
    if (logPath.size() > 30) {
        QString tail = logPath.right(30);
        const qsizetype back = tail.indexOf(QLatin1Char('\\'));
        const qsizetype slash = tail.indexOf(QLatin1Char('/'));
        qsizetype cut = back;
        if (cut < 0 || (slash >= 0 && slash < cut)) {
            cut = slash;
        }
        if (cut >= 0) {
            tail = tail.mid(cut + 1);
        }
        return caption + tail;
    }
    return caption + logPath;
}

}  // namespace tarvelon
