// Sections of a loaded log and the replay caption.
#include "log/sections.h"

#include "platform/numbers.h"
#include "session/logwords.h"
#include "session/sessionlog.h"

#include <QCoreApplication>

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

// The level a "Level: " entry names: false when it names none, outOfRange when its number
// lies outside the levels the program plays.
bool LoggedLevel(const QString& text, int& value, bool& outOfRange)
{
    const QString rest = text.trimmed();
    qsizetype end = 0;
    if (end < rest.size() && (rest.at(end) == QLatin1Char('-') || rest.at(end) == QLatin1Char('+'))) {
        ++end;
    }
    while (end < rest.size() && rest.at(end).isDigit()) {
        ++end;
    }
    bool ok = false;
    const qlonglong number = rest.left(end).toLongLong(&ok);
    if (!ok) {
        outOfRange = end > 1 || (end == 1 && rest.at(0).isDigit());
        return false;
    }
    outOfRange = number < 1 || number > HighestLevel;
    value = static_cast<int>(number);
    return !outOfRange;
}

}  // namespace

bool SectionStream::Take(LogEntry& entry, StreamedSection* section)
{
    ++entries_;
    lastTime_ = entry.time;
    const QString& text = entry.text;
    if (!baseSet_) {
        base_ = entry.stamp;
        baseSet_ = true;
    }
    if (text == LogSeparator()) {
        return true;
    }
    if (text.startsWith(LogWords::Start)) {
        base_ = entry.stamp;
        header_.startText = text.mid(LogWords::Start.size());
        header_.startLine = entry.line;
    } else if (text.startsWith(LogWords::LevelLogged)) {
        int level = 0;
        bool outOfRange = false;
        if (LoggedLevel(text.mid(LogWords::LevelLogged.size()), level, outOfRange)) {
            level_ = level;
        } else if (outOfRange) {
            reader_.Skip(entry.line);
        }
    } else if (text.startsWith(LogWords::Puzzle)) {
        if (section) {
            section->puzzle = section->puzzleText = text.mid(LogWords::Puzzle.size());
        }
    } else if (text.startsWith(LogWords::Students)) {
        header_.students = text.mid(LogWords::Students.size());
    } else if (text.startsWith(LogWords::Class)) {
        header_.className = text.mid(LogWords::Class.size());
    } else if (text.startsWith(LogWords::Subtract) && level_ < 8) {
        level_ = 8;
    }
    return false;
}

bool SectionStream::Next(StreamedSection& section)
{
    LogEntry entry;
    if (!started_) {
        started_ = true;
        while (!pending_) {
            if (!reader_.Next(entry)) {
                ended_ = true;
                return false;
            }
            if (Take(entry, nullptr)) {
                separator_ = std::move(entry);
                pending_ = true;
            }
        }
    }
    if (!pending_) {
        return false;
    }
    section = StreamedSection{};
    section.number = ++count_;
    section.puzzle = QStringLiteral("(%1)").arg(count_);
    section.baseTime = base_;
    section.entries.push_back(std::move(separator_));
    pending_ = false;
    while (reader_.Next(entry)) {
        if (Take(entry, &section)) {
            separator_ = std::move(entry);
            pending_ = true;
            section.level = level_;
            section.endTime = separator_.time;
            return true;
        }
        section.entries.push_back(std::move(entry));
    }
    ended_ = true;
    section.level = level_;
    section.puzzle = QCoreApplication::translate("Sections", "End");
    section.endTime = lastTime_;
    return true;
}

int SectionSeconds(double units)
{
    return static_cast<int>(RoundHalfEven(std::max(0.0, units) * 86400.0 / 1e7));
}

SectionIndex IndexSections(const LogBuffer& log, int entryCount)
{
    SectionIndex index;
    int& count = index.SectionCount;
    index.SectionLevel[0] = 1;
    index.SectionPuzzle[0] = QStringLiteral("(0)");
    double base = log.LogTimes[1];
    for (int i = 1; i <= entryCount; ++i) {
        const QString& text = log.LogTexts[i];
        if (text == LogSeparator() && count == MaxSections && index.FoldedFromEntry == 0) {
            index.FoldedFromEntry = i;
        }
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
    //: The replay's last section: the end of the log.
    index.SectionPuzzle[count] = QCoreApplication::translate("Sections", "End");
    for (int s = 1; s <= count; ++s) {
        index.SectionSeconds[s] = SectionSeconds(double(log.LogTimes[index.SectionStart[s + 1]]) -
                                                 double(log.LogTimes[index.SectionStart[s]]));
    }
    return index;
}

QString ReplayCaption(const QString& sessionDate, const QString& students, const QString& logPath)
{
    QString caption = QCoreApplication::translate("Sections", "Replay: ");
    caption += sessionDate.isEmpty() ? QCoreApplication::translate("Sections", "Unknown date") : sessionDate;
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
