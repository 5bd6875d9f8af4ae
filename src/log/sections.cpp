// Sections of a loaded log and the replay caption.
#include "log/sections.h"

#include "platform/numbers.h"
#include "session/logwords.h"
#include "session/sessionlog.h"

#include <QCoreApplication>
#include <algorithm>

namespace tarvelon {

namespace {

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

// The entries a session opens with.
bool OpensSession(const QString& text)
{
    return LogWords::Begins(text, LogWords::Start) || LogWords::Begins(text, LogWords::Class) ||
           LogWords::Begins(text, LogWords::Students) || LogWords::IsCondition(text);
}

}  // namespace

const LogHeader& SectionStream::Header() const
{
    static const LogHeader none;
    return sessions_.empty() ? none : sessions_.back();
}

const LogHeader& SectionStream::SessionHeader(int n) const
{
    return sessions_.empty() ? Header() : sessions_[std::clamp(n, 1, Sessions()) - 1];
}

bool SectionStream::Take(LogEntry& entry, StreamedSection* section)
{
    ++entries_;
    const QString& text = entry.text;
    const bool start = LogWords::Begins(text, LogWords::Start);
    if (start || sessions_.empty()) {
        LogHeader header;
        header.session = Sessions() + 1;
        sessions_.push_back(std::move(header));
    }
    if (start && section && sessionEnd_ < 0) {
        sessionEnd_ = lastTime_;
    }
    lastTime_ = entry.time;
    if (!baseSet_) {
        base_ = entry.stamp;
        baseSet_ = true;
    }
    if (!LogWords::IsKnownEntry(text) && unknown_++ == 0) {
        firstUnknownLine_ = entry.line;
        firstUnknownText_ = text;
    }
    LogHeader& header = sessions_.back();
    if (text == LogSeparator()) {
        return true;
    }
    if (start) {
        base_ = entry.stamp;
        header.startText = text.mid(LogWords::Start.size());
        header.startLine = entry.line;
        levelRestarts_ = true;
    } else if (LogWords::Begins(text, LogWords::LevelLogged)) {
        int level = 0;
        bool outOfRange = false;
        if (LoggedLevel(text.mid(LogWords::LevelLogged.size()), level, outOfRange)) {
            level_ = level;
        } else if (outOfRange) {
            reader_.Skip(entry.line);
        }
    } else if (LogWords::Begins(text, LogWords::Puzzle)) {
        if (section) {
            section->puzzle = section->puzzleText = text.mid(LogWords::Puzzle.size());
        }
    } else if (LogWords::Begins(text, LogWords::Students)) {
        header.students = text.mid(LogWords::Students.size());
    } else if (LogWords::Begins(text, LogWords::Class)) {
        header.className = text.mid(LogWords::Class.size());
    } else if (LogWords::Begins(text, LogWords::Feedback)) {
        header.feedback = text.mid(LogWords::Feedback.size());
    } else if (LogWords::Begins(text, LogWords::Language)) {
        header.language = text.mid(LogWords::Language.size());
    } else if (LogWords::Begins(text, LogWords::Version)) {
        header.version = text.mid(LogWords::Version.size());
    } else if (LogWords::Begins(text, LogWords::Mode)) {
        header.mode = text.mid(LogWords::Mode.size());
    } else if (LogWords::Begins(text, LogWords::Subtract) && level_ < 8) {
        level_ = 8;
    }
    return false;
}

void SectionStream::BeginSection(StreamedSection& section)
{
    if (levelRestarts_) {
        // A new session starts at level 1 until it logs its level.
        level_ = 1;
        levelRestarts_ = false;
    }
    // The entries' room is kept from section to section.
    std::vector<LogEntry> entries = std::move(section.entries);
    entries.clear();
    section = StreamedSection{};
    section.entries = std::move(entries);
    section.number = ++count_;
    section.session = Sessions();
    section.puzzle = QLatin1Char('(') + QString::number(count_) + QLatin1Char(')');
    section.baseTime = base_;
    section.entries.push_back(std::move(separator_));
    sessionEnd_ = -1;
    pending_ = false;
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
            if (entries_ == 0 && entry.text != LogSeparator() && !OpensSession(entry.text) &&
                LogWords::IsKnownEntry(entry.text)) {
                // The log continues a session: its first entry opens a section of its own,
                // behind a separator the log does not hold.
                separator_ = LogEntry{entry.stamp, entry.time, LogSeparator(), entry.line};
                sessions_.emplace_back().session = 1;
                base_ = entry.stamp;
                baseSet_ = true;
                carry_ = std::move(entry);
                carried_ = true;
                pending_ = true;
                break;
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
    BeginSection(section);
    bool more = carried_;
    if (carried_) {
        carried_ = false;
        entry = std::move(carry_);
    } else {
        more = reader_.Next(entry);
    }
    for (; more; more = reader_.Next(entry)) {
        if (Take(entry, &section)) {
            separator_ = std::move(entry);
            pending_ = true;
            section.level = level_;
            section.endTime = sessionEnd_ >= 0 ? sessionEnd_ : separator_.time;
            return true;
        }
        section.entries.push_back(std::move(entry));
    }
    ended_ = true;
    section.level = level_;
    section.puzzle = QCoreApplication::translate("Sections", "End");
    section.endTime = sessionEnd_ >= 0 ? sessionEnd_ : lastTime_;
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
    int session = 1;
    // The entry before the next session's "Start: " when one lies inside a section: its time
    // ends the section's seconds.
    std::array<int, SectionIndex::Slots> lastOfSession{};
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
            index.SectionSession[count] = session;
        } else if (LogWords::Begins(text, LogWords::Start)) {
            // The first entry begins the first session; every later start one more.
            session += i > 1 ? 1 : 0;
            if (count > 0 && lastOfSession[count] == 0) {
                lastOfSession[count] = i - 1;
            }
            base = log.LogTimes[i];
            index.SessionDate = text.mid(LogWords::Start.size());
        } else if (LogWords::Begins(text, LogWords::LevelLogged)) {
            // Read as the stream reads it: a level beyond the program's is passed over.
            int level = 0;
            bool outOfRange = false;
            if (LoggedLevel(text.mid(LogWords::LevelLogged.size()), level, outOfRange)) {
                index.SectionLevel[count] = level;
            }
        } else if (LogWords::Begins(text, LogWords::Puzzle)) {
            index.SectionPuzzle[count] = text.mid(LogWords::Puzzle.size());
        } else if (LogWords::Begins(text, LogWords::Students)) {
            index.Students = text.mid(LogWords::Students.size());
        } else if (LogWords::Begins(text, LogWords::Subtract) && index.SectionLevel[count] < 8) {
            index.SectionLevel[count] = 8;
        }
    }
    index.SectionStart[count + 1] = entryCount + 1;
    index.SectionLevel[count + 1] = index.SectionLevel[count];
    index.SectionBaseTime[count + 1] = base;
    index.SectionSession[count + 1] = session;
    //: The replay's last section: the end of the log.
    index.SectionPuzzle[count] = QCoreApplication::translate("Sections", "End");
    for (int s = 1; s <= count; ++s) {
        const int end = lastOfSession[s] > 0 ? lastOfSession[s] : index.SectionStart[s + 1];
        index.SectionSeconds[s] = SectionSeconds(double(log.LogTimes[end]) -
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
