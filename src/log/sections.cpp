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
    // Only a leading sign and digits are read, so "12 abc" names 12.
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
        // Digits that still fail to convert are too large for the type and count as out of range;
        // an empty text or a lone sign is merely no number.
        outOfRange = end > 1 || (end == 1 && rest.at(0).isDigit());
        return false;
    }
    outOfRange = number < 1 || number > HighestLevel;
    // Written even when the level is out of range, so callers may use value only after a true
    // result.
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
    // A number below 1 gives the first session and one past the end gives the last.
    return sessions_.empty() ? Header() : sessions_[std::clamp(n, 1, Sessions()) - 1];
}

// Updates the running state (session, level, base time, unknown entries) from one entry and
// returns true for a separator. The entry's text is left in place, so that Next can move it into
// the section afterwards. section is null for the entries ahead of the first separator.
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
    // Must run before lastTime_ is updated: it keeps the time of the entry before the new session,
    // so that the gap between two sessions is not counted in the section. Only the first start
    // within a section sets it.
    if (start && section && sessionEnd_ < 0) {
        sessionEnd_ = lastTime_;
    }
    lastTime_ = entry.time;
    if (!baseSet_) {
        // Until a start entry brings its own stamp, the first entry read serves as the base.
        base_ = entry.stamp;
        baseSet_ = true;
    }
    LogHeader& header = sessions_.back();
    if (text == LogSeparator()) {
        return true;
    }
    // The opening entries, levels and puzzles below are known by their words; only the rest
    // is looked up among the entries the program writes.
    bool known = true;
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
            // A level named after the session's start holds for its first section.
            levelRestarts_ = false;
        } else if (outOfRange) {
            reader_.Skip(entry.line);
        }
    } else if (LogWords::Begins(text, LogWords::Puzzle)) {
        if (section) {
            // A later puzzle entry in the same section replaces an earlier one.
            section->puzzle = section->puzzleText = text.mid(LogWords::Puzzle.size());
        }
    } else if (LogWords::Begins(text, LogWords::Students)) {
        header.students = text.mid(LogWords::Students.size());
        // Kept apart from the header, so that the names survive a later session that logs none.
        lastStudents_ = header.students;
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
    } else {
        // Typed entries, the commonest after the buttons, are told at once.
        known = LogWords::Begins(text, LogWords::Entry) || LogWords::IsKnownEntry(text);
        // Raises the level but never lowers it: 5 becomes 8, while 10 stays. The raised level
        // carries over to the following sections.
        if (LogWords::Begins(text, LogWords::Subtract) && level_ < 8) {
            level_ = 8;
        }
    }
    if (!known && unknown_++ == 0) {
        firstUnknownLine_ = entry.line;
        firstUnknownText_ = text;
    }
    return false;
}

void SectionStream::BeginSection(StreamedSection& section)
{
    // A start followed by a separator gives level 1; a start, "Level: 4" and then a separator
    // gives 4, because the level entry has cleared the flag.
    if (levelRestarts_) {
        // A new session starts at level 1 until it logs its level.
        level_ = 1;
        levelRestarts_ = false;
    }
    // The entries' room is kept from section to section.
    std::vector<LogEntry> entries = std::move(section.entries);
    for (LogEntry& entry : entries) {
        // Enough for a long section; the texts of a longer one are let go.
        if (spare_.size() < 4096) {
            spare_.push_back(std::move(entry.text));
        }
    }
    entries.clear();
    section = StreamedSection{};
    section.entries = std::move(entries);
    section.number = ++count_;
    // Entry numbers count from 1; 0 marks a separator that Next made up itself.
    section.start = int(separatorEntry_);
    section.session = Sessions();
    section.puzzle = QLatin1Char('(') + QString::number(count_) + QLatin1Char(')');
    section.baseTime = base_;
    // The separator is always the section's first entry; IndexSections takes the section's
    // starting time from it.
    section.entries.push_back(std::move(separator_));
    sessionEnd_ = -1;
    pending_ = false;
}

// Reads up to the next separator, which is held in separator_ with pending_ set and opens the
// section of the following call. When the reader runs out, the section read so far is still
// returned with true, and the call after that returns false. A log that yields no separator gives
// no section at all.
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
            // entries_ is still 0 only for the very first entry, since Take counts each one it is
            // given.
            if (entries_ == 0 && entry.text != LogSeparator() && !OpensSession(entry.text) &&
                LogWords::IsKnownEntry(entry.text)) {
                // The log continues a session: its first entry opens a section of its own,
                // behind a separator the log does not hold.
                separator_ = LogEntry{entry.stamp, entry.time, LogSeparator(), entry.line};
                separatorEntry_ = 0;
                // The session must exist before BeginSection, which numbers the section by it;
                // Take then finds one and adds no second.
                sessions_.emplace_back().session = 1;
                base_ = entry.stamp;
                baseSet_ = true;
                // Held back so that it passes through Take after BeginSection and lands in the
                // section's entries.
                carry_ = std::move(entry);
                carried_ = true;
                pending_ = true;
                break;
            }
            if (Take(entry, nullptr)) {
                separator_ = std::move(entry);
                separatorEntry_ = entries_;
                pending_ = true;
            }
        }
    }
    if (!pending_) {
        return false;
    }
    BeginSection(section);
    if (!spare_.empty()) {
        entry.text = std::move(spare_.back());
        spare_.pop_back();
    }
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
            separatorEntry_ = entries_;
            pending_ = true;
            // Read at the section's end, so a level logged or raised within the section counts for
            // it.
            section.level = level_;
            // With the last entry of a session at 400, a new start at 9000 and the separator at
            // 9100, the section ends at 400.
            section.endTime = sessionEnd_ >= 0 ? sessionEnd_ : separator_.time;
            return true;
        }
        section.entries.push_back(std::move(entry));
        if (!spare_.empty()) {
            entry.text = std::move(spare_.back());
            spare_.pop_back();
        }
    }
    ended_ = true;
    section.level = level_;
    // Replaces only the caption; puzzleText keeps the section's real puzzle.
    section.puzzle = QCoreApplication::translate("Sections", "End");
    section.endTime = sessionEnd_ >= 0 ? sessionEnd_ : lastTime_;
    return true;
}

int SectionSeconds(double units)
{
    // Ten million units make a day, so 10000 units are 86.4 seconds and give 86. Negative spans,
    // as from a clock set back, give 0.
    return static_cast<int>(RoundHalfEven(std::max(0.0, units) * 86400.0 / 1e7));
}

// Each list starts with two slots: 0 lies before the first section and the other stays behind the
// last. Sections are inserted between them, so they are numbered from 1.
SectionIndex::SectionIndex()
    : SectionStart(2, 0), SectionLevel(2, 1), SectionPuzzle{QStringLiteral("(0)"), QString()},
      SectionBaseTime(2, 0), SectionSeconds(2, 0), SectionSession(2, 1)
{
}

SectionIndex IndexSections(const LoadedLog& log, int maxSections)
{
    SectionIndex index;
    LoadedLogReader reader(log);
    SectionStream stream(reader);
    StreamedSection section;
    int& count = index.SectionCount;
    std::int64_t lastSeparator = 0;  // the time of the last section's separator
    while (stream.Next(section)) {
        const std::int64_t separator = section.entries.front().time;
        const int seconds = SectionSeconds(double(section.endTime - separator));
        // With room for 3 and a log of 5 sections, 4 and 5 fold into 3: it takes the level of 5
        // and the seconds from its own separator to the end of 5, and FoldedFromEntry is the start
        // of 4.
        if (count == std::max(maxSections, 1)) {
            // Played as part of the last section held.
            if (index.FoldedFromEntry == 0) {
                index.FoldedFromEntry = section.start;
            }
            index.SectionLevel[count] = section.level;
            index.SectionSeconds[count] = SectionSeconds(double(section.endTime - lastSeparator));
            continue;
        }
        ++count;
        lastSeparator = separator;
        index.SectionStart.insert(index.SectionStart.begin() + count, section.start);
        index.SectionLevel.insert(index.SectionLevel.begin() + count, section.level);
        index.SectionPuzzle.insert(index.SectionPuzzle.begin() + count, std::move(section.puzzle));
        index.SectionBaseTime.insert(index.SectionBaseTime.begin() + count, section.baseTime);
        index.SectionSeconds.insert(index.SectionSeconds.begin() + count, seconds);
        index.SectionSession.insert(index.SectionSession.begin() + count, section.session);
    }
    //: The replay's last section: the end of the log.
    index.SectionPuzzle[count] = QCoreApplication::translate("Sections", "End");
    // The slot behind the last section lets entries SectionStart[s] to SectionStart[s + 1] - 1 be
    // taken for the last section as for the others.
    index.SectionStart[count + 1] = log.EntryCount + 1;
    index.SectionLevel[count + 1] = index.SectionLevel[count];
    index.SectionBaseTime[count + 1] = index.SectionBaseTime[count];
    index.SectionSession[count + 1] = std::max(stream.Sessions(), 1);
    index.Students = stream.LastStudents();
    index.SessionDate = stream.Header().startText;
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
        // Skips the eight characters of the directory name and the separator after it, leaving the
        // path below it.
        return caption + logPath.mid(classDir + 9);
    }
    if (logPath.size() > 30) {
        QString tail = logPath.right(30);
        const qsizetype back = tail.indexOf(QLatin1Char('\\'));
        const qsizetype slash = tail.indexOf(QLatin1Char('/'));
        // The last 30 characters usually begin inside a name, so the tail is cut after its first
        // separator of either kind: "ools\data\log.txt" becomes "data\log.txt". Without a
        // separator it stays whole.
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
