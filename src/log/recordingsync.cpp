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

const QString kRecordingKey = QStringLiteral("recording");
const QString kOffsetKey = QStringLiteral("offset");
// "offset.2=" and on: the offset a later session was synced at on its own.
const QString kSessionOffsetKey = QStringLiteral("offset.");
const QString kLogTimeFactorKey = QStringLiteral("logtimefactor");

}  // namespace

// A session synced on its own keeps that offset. Otherwise the first entry of own_ is carried over
// by the time between the two starts: synced at -12.48, a session starting 1515.73 s later gets
// 1503.25. With nothing synced the offset is 0.
double RecordingSync::Offset(int session) const
{
    if (const auto own = own_.find(session); own != own_.end()) {
        return own->second;
    }
    if (own_.empty()) {
        return 0;
    }
    const auto& [synced, offset] = *own_.begin();
    const double between = StartOf(session) - StartOf(synced);
    // Without a finite distance between the starts, the synced offset is used unchanged, so that
    // no NaN or infinity reaches the position.
    return std::isfinite(between) ? offset + between : offset;
}

bool RecordingSync::Drifted(double position, double clock, int session) const
{
    return std::abs(position - PositionAt(clock, session)) > DriftLimit;
}

// Adjusts the lead by the error left over, rather than replacing it: a player 0.2 s short of the
// wanted position raises it by 0.2, one that is ahead lowers it. The clamp keeps one odd reading
// from pushing it below 0 or past MaxLead.
void RecordingSync::LearnLead(double position, double clock, int session)
{
    lead_ = std::clamp(lead_ + PositionAt(clock, session) - position, 0.0, MaxLead);
}

// Returns the last entry due by clock, looking only as far as the times keep rising. With times 0,
// 5, 9, 2, clock 7 gives the second entry and clock 20 the third, as the step back to 2 ends the
// search. Of entries with equal times the last is taken. The first entry is returned even before
// it is due; an empty range gives -1.
int EntryDueAt(int first, int last, const std::function<double(int)>& dueAt, double clock)
{
    if (last < first) {
        return -1;
    }
    int due = first;
    double before = dueAt(first);
    for (int i = first + 1; i <= last; ++i) {
        const double at = dueAt(i);
        if (at > clock || at < before) {
            break;
        }
        due = i;
        before = at;
    }
    return due;
}

Picture PictureFor(double wanted, double duration, std::optional<double> frameTime, double tolerance)
{
    if (wanted < 0) {
        return Picture::BeforeStart;
    }
    // A duration of 0 or less counts as not known, so the end is then not tested. The range checks
    // come before the frame's, so a frame still held from elsewhere cannot hide that the recording
    // does not cover this moment.
    if (duration > 0 && wanted >= duration) {
        return Picture::AfterEnd;
    }
    if (!frameTime) {
        return Picture::None;
    }
    return std::abs(*frameTime - wanted) <= tolerance ? Picture::Shown : Picture::Elsewhere;
}

// Negative seconds show as 0:00:00.0. The hours do not wrap as in ClockText: 90000 s gives
// 25:00:00.0 here and 1:00:00 there.
QString TenthsText(double seconds)
{
    // Cut, not rounded: a frame from 19.96 s is shown at 0:00:19.9, within the second it is of.
    const long long tenths = static_cast<long long>(std::floor(std::max(0.0, seconds) * 10.0 + 1e-6));
    // The 1e-6 added above lets a product just under a whole tenth, such as 198.9999999, count as
    // 199 and show 19.9 instead of 19.8.
    const long long whole = tenths / 10;
    return QStringLiteral("%1:%2:%3.%4")
        .arg(whole / 3600)
        .arg(whole / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(whole % 60, 2, 10, QLatin1Char('0'))
        .arg(tenths % 10);
}

// Compares the end of the name in any case, so "A.MP4" matches. ".recording" must stay the suffix
// that RecordingSettingsPath appends.
bool KeptBesideLogs(const QString& fileName)
{
    static const QStringList suffixes{
        QStringLiteral(".recording"), QStringLiteral(".codes"),
        // The kinds of recording the replay opens: cameras', camcorders', phones'.
        QStringLiteral(".mp4"), QStringLiteral(".m4v"), QStringLiteral(".mov"), QStringLiteral(".mkv"),
        QStringLiteral(".webm"), QStringLiteral(".ogv"), QStringLiteral(".avi"), QStringLiteral(".mts"),
        QStringLiteral(".m2ts"), QStringLiteral(".mp3"), QStringLiteral(".m4a"), QStringLiteral(".ogg"),
        QStringLiteral(".opus"), QStringLiteral(".wav")};
    for (const QString& suffix : suffixes) {
        if (fileName.endsWith(suffix, Qt::CaseInsensitive)) {
            return true;
        }
    }
    return false;
}

// The suffix follows the full name, extension included, so logs that differ only in extension have
// separate settings.
QString RecordingSettingsPath(const QString& logPath)
{
    return logPath + QStringLiteral(".recording");
}

// The file holds one "key=value" line for each setting, in UTF-8:
//   recording=class/2026-12-01.mp4
//   offset=-12.480
//   offset.1=-12.480
//   offset.2=1503.250
//   logtimefactor=0.83
// offset is the first synced session's, for the reader of a file of one offset; where any
// session but the first was synced, offset.N gives every synced session's own offset. Unknown keys are
// passed over, so that a later version may add some.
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
        // An empty error text tells a log that has no settings file from one whose file could not
        // be read.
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
        if (key == kRecordingKey && !value.isEmpty()) {
            // A relative path is taken from the log's folder, not the working directory: beside
            // /data/a.log, class/x.mp4 becomes /data/class/x.mp4.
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
        } else if (key.startsWith(kSessionOffsetKey)) {
            bool sessionOk = false;
            bool ok = false;
            const int session = key.mid(kSessionOffsetKey.size()).toInt(&sessionOk);
            const double offset = value.toDouble(&ok);
            // Sessions count from 1. One bad offset line refuses the whole file, so a replay never
            // runs with part of its offsets.
            if (!sessionOk || session < 1 || !ok || !std::isfinite(offset)) {
                return fail(QStringLiteral("not a session's offset: %1").arg(line));
            }
            settings.offsets[session] = offset;
        } else if (key == kLogTimeFactorKey) {
            bool ok = false;
            const double factor = value.toDouble(&ok);
            // Unlike a bad offset, an unusable factor is passed over and logTimeFactor stays
            // unset.
            if (ok && std::isfinite(factor) && factor > 0) {
                settings.logTimeFactor = factor;
            }
        }
    }
    // offset alone, as a file of one session has it, is the first session's.
    if (hasOffset && settings.offsets.empty()) {
        settings.offsets[1] = settings.offset;
    }
    if (!hasRecording) {
        return fail(QStringLiteral("no recording is named"));
    }
    // Required even when offset.N lines are present, which is why the writer puts out an offset
    // line every time.
    if (!hasOffset) {
        return fail(QStringLiteral("no offset is given"));
    }
    return settings;
}

bool WriteRecordingSettings(const QString& logPath, const RecordingSettings& settings,
                            QString* error)
{
    const QDir folder = QFileInfo(logPath).absoluteDir();
    // A recording in the log's folder or below it is stored relative, so the two can be moved
    // together. One reached through "../" is stored with its absolute path.
    QString recording = folder.relativeFilePath(QFileInfo(settings.recording).absoluteFilePath());
    if (recording.startsWith(QLatin1String("../"))) {
        recording = QFileInfo(settings.recording).absoluteFilePath();
    }
    // QSaveFile writes to a temporary file and replaces the old settings only on commit, so a
    // failed save leaves them as they were.
    QSaveFile file(RecordingSettingsPath(logPath));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        if (error) {
            *error = file.errorString();
        }
        return false;
    }
    QString text = kRecordingKey + QLatin1Char('=') + recording + QLatin1Char('\n') + kOffsetKey +
                   QLatin1Char('=') +
                   QString::number(settings.offsets.empty() ? settings.offset : settings.offsets.begin()->second,
                                   'f', 3) +
                   QLatin1Char('\n');
    // Session 1 alone needs no offset.1 line, since the reader gives a lone offset to session 1.
    // Session 2 alone does need its offset.2 line, or its offset would come back as session 1's.
    const bool firstAlone = settings.offsets.size() == 1 && settings.offsets.count(1) == 1;
    for (const auto& [session, offset] : settings.offsets) {
        if (!firstAlone) {
            text += kSessionOffsetKey + QString::number(session) + QLatin1Char('=') +
                    QString::number(offset, 'f', 3) + QLatin1Char('\n');
        }
    }
    if (settings.logTimeFactor) {
        text += kLogTimeFactorKey + QLatin1Char('=') + QString::number(*settings.logTimeFactor, 'g', 6) +
                QLatin1Char('\n');
    }
    // The result of write is not tested here because QSaveFile remembers a write error and commit
    // then fails.
    file.write(text.toUtf8());
    if (!file.commit()) {
        if (error) {
            *error = file.errorString();
        }
        return false;
    }
    return true;
}

}  // namespace tarvelon
