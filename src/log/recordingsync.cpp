// The recording beside a replay: offset, drift and the settings file.
#include "log/recordingsync.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTextStream>
#include <algorithm>
#include <cmath>

namespace tarvelon {

namespace {

// Turns replay clock readings into recording positions, corrects the seek lead, finds the entry
// due at a clock reading, and reads and writes the settings file. The offset links the two
// timelines, and the drift test and the lead correction both measure against PositionAt. Reader
// and writer share the two keys below; since the reader passes over unknown keys, renaming one
// would make files already written fail as lacking a recording or an offset.
const QString kRecordingKey = QStringLiteral("recording");
const QString kOffsetKey = QStringLiteral("offset");

}  // namespace

bool RecordingSync::Drifted(double position, double clock) const
{
    // With an offset of 2, clock 10 expects position 12: 12.05 is still in step, 12.1 has drifted.
    // The sign is dropped, so running ahead counts like lagging.
    return std::abs(position - PositionAt(clock)) > DriftLimit;
}

void RecordingSync::LearnLead(double position, double clock)
{
    // A lead of 0.1 with 12 expected and 11.95 reached becomes 0.15; a recording found ahead
    // shrinks it. The clamp keeps one odd measurement from pushing later seeks backwards or beyond
    // MaxLead.
    lead_ = std::clamp(lead_ + PositionAt(clock) - position, 0.0, MaxLead);
}

int EntryDueAt(int first, int last, const std::function<double(int)>& dueAt, double clock)
{
    // This comes before the first call of dueAt, which may index by entry.
    if (last < first) {
        return -1;
    }
    int due = first;
    double before = dueAt(first);
    for (int i = first + 1; i <= last; ++i) {
        const double at = dueAt(i);
        // Due times 0, 5, 9, 2 at clock 20 give the entry due at 9, because the fall to 2 ends the
        // search. Equal times pass, so the last of several entries due together is chosen.
        if (at > clock || at < before) {
            break;
        }
        due = i;
        before = at;
    }
    return due;
}

QString RecordingSettingsPath(const QString& logPath)
{
    return logPath + QStringLiteral(".recording");
}

// The file holds one "key=value" line for each setting, in UTF-8:
//   recording=class/2026-12-01.mp4
//   offset=-12.48
// Unknown keys are passed over, so that a later version may add some.
std::optional<RecordingSettings> ReadRecordingSettings(const QString& logPath, QString* error)
{
    const auto fail = [error](const QString& why) {
        if (error) {
            *error = why;
        }
        return std::nullopt;
    };
    QFile file(RecordingSettingsPath(logPath));
    if (!file.exists()) {
        // The empty reason lets a caller tell a log without settings from settings that can't be
        // used.
        return fail(QString());
    }
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return fail(file.errorString());
    }
    RecordingSettings settings;
    bool hasRecording = false;
    bool hasOffset = false;
    QTextStream in(&file);
    in.setEncoding(QStringConverter::Utf8);
    while (!in.atEnd()) {
        const QString line = in.readLine();
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (line.trimmed().isEmpty() || line.startsWith(QLatin1Char('#'))) {
            continue;
        }
        if (equals < 0) {
            return fail(QStringLiteral("a line without \"=\": %1").arg(line));
        }
        const QString key = line.left(equals).trimmed();
        const QString value = line.mid(equals + 1).trimmed();
        // Only the first equals sign splits the line, so a path may contain others. An empty value
        // is passed over and does not count as naming a recording.
        if (key == kRecordingKey && !value.isEmpty()) {
            settings.recording = QFileInfo(value).isAbsolute()
                                     ? QDir::cleanPath(value)
                                     : QDir::cleanPath(QFileInfo(logPath).absoluteDir().filePath(value));
            hasRecording = true;
        } else if (key == kOffsetKey) {
            bool ok = false;
            settings.offset = value.toDouble(&ok);
            if (!ok || !std::isfinite(settings.offset)) {
                return fail(QStringLiteral("the offset is not a number: %1").arg(value));
            }
            hasOffset = true;
        }
    }
    if (!hasRecording) {
        return fail(QStringLiteral("no recording is named"));
    }
    if (!hasOffset) {
        return fail(QStringLiteral("no offset is given"));
    }
    return settings;
}

bool WriteRecordingSettings(const QString& logPath, const RecordingSettings& settings,
                            QString* error)
{
    const QDir folder = QFileInfo(logPath).absoluteDir();
    QString recording = folder.relativeFilePath(QFileInfo(settings.recording).absoluteFilePath());
    // A path that climbs out of the log's folder is written absolute instead.
    if (recording.startsWith(QLatin1String("../"))) {
        recording = QFileInfo(settings.recording).absoluteFilePath();
    }
    QSaveFile file(RecordingSettingsPath(logPath));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        if (error) {
            *error = file.errorString();
        }
        return false;
    }
    const QString text = kRecordingKey + QLatin1Char('=') + recording + QLatin1Char('\n') +
                         kOffsetKey + QLatin1Char('=') + QString::number(settings.offset, 'f', 3) +
                         QLatin1Char('\n');
    file.write(text.toUtf8());
    // QSaveFile replaces the old file only on commit, which also fails if the write before it did,
    // so this one check covers both.
    if (!file.commit()) {
        if (error) {
            *error = file.errorString();
        }
        return false;
    }
    return true;
}

}  // namespace tarvelon
