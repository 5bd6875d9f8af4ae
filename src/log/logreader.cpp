// Reading a session log back, as a stream or into the log buffer.
#include "log/logreader.h"

#include "platform/fieldreader.h"
#include "session/logwords.h"

#include <QCoreApplication>
#include <QBuffer>
#include <QFile>
#include <algorithm>
#include <cstring>
#include <string_view>

namespace tarvelon {

namespace {

// A log line is split by one rule, whether it was decoded to text or is read as the ASCII
// bytes it came in (the common case, where only the entry's text becomes a string). These
// give the rule what differs between the two.
qsizetype FirstOf(QStringView line, char c, qsizetype from) { return line.indexOf(QLatin1Char(c), from); }
qsizetype LastOf(QStringView line, char c) { return line.lastIndexOf(QLatin1Char(c)); }
bool IsBlank(QChar c) { return c.isSpace(); }
char16_t Unit(QChar c) { return c.unicode(); }

qsizetype FirstOf(QByteArrayView line, char c, qsizetype from)
{
    const void* at = std::memchr(line.data() + from, c, std::size_t(line.size() - from));
    return at ? static_cast<const char*>(at) - line.data() : -1;
}
qsizetype LastOf(QByteArrayView line, char c)
{
    const std::size_t at = std::string_view(line.data(), std::size_t(line.size())).rfind(c);
    return at == std::string_view::npos ? -1 : qsizetype(at);
}
bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
char16_t Unit(char c) { return static_cast<unsigned char>(c); }

// The text is written into the string's own room when it has enough and holds it alone, as
// the entries a caller hands back to be read again do, so that reading an entry allocates
// nothing.
void SetText(QString& to, QStringView text) { to = text.toString(); }
void SetText(QString& to, QByteArrayView text)
{
    const qsizetype size = text.size();
    to.resize(size);
    char16_t* out = reinterpret_cast<char16_t*>(to.data());
    const unsigned char* in = reinterpret_cast<const unsigned char*>(text.data());
    for (qsizetype i = 0; i < size; ++i) {
        out[i] = in[i];
    }
}

template <typename View>
bool SplitLogLine(View line, std::int32_t& stamp, QString& text)
{
    const qsizetype comma = FirstOf(line, ',', 0);
    if (comma < 0) {
        return false;
    }
    const View digits = line.first(comma);
    qint64 value = 0;
    // The writer's stamps are plain digits, read as they stand; anything else is read by
    // the general conversion, blanks around it allowed.
    bool plain = !digits.empty() && digits.size() <= 10;
    for (qsizetype i = 0; plain && i < digits.size(); ++i) {
        plain = Unit(digits[i]) >= u'0' && Unit(digits[i]) <= u'9';
        value = value * 10 + (Unit(digits[i]) - u'0');
    }
    if (!plain) {
        bool ok = false;
        value = digits.trimmed().toLongLong(&ok);
        if (!ok) {
            return false;
        }
    }
    if (value < INT32_MIN || value > INT32_MAX) {
        return false;
    }
    const qsizetype open = FirstOf(line, '"', comma + 1);
    const qsizetype close = LastOf(line, '"');
    if (open < 0 || close <= open) {
        return false;
    }
    for (qsizetype i = comma + 1; i < open; ++i) {
        if (!IsBlank(line[i])) {
            return false;
        }
    }
    stamp = static_cast<std::int32_t>(value);
    SetText(text, line.sliced(open + 1, close - open - 1));
    return true;
}

// Whether a line holds a NUL byte and whether all its bytes are ASCII, eight at a time.
void ScanBytes(QByteArrayView bytes, bool& nul, bool& ascii)
{
    constexpr std::uint64_t ones = 0x0101010101010101u;
    constexpr std::uint64_t highs = 0x8080808080808080u;
    std::uint64_t high = 0;
    std::uint64_t zero = 0;
    const char* at = bytes.data();
    qsizetype left = bytes.size();
    for (; left >= 8; at += 8, left -= 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, at, 8);
        high |= word;
        zero |= (word - ones) & ~word & highs;
    }
    unsigned char tail = 0;
    for (; left > 0; ++at, --left) {
        tail |= static_cast<unsigned char>(*at);
        nul = nul || *at == '\0';
    }
    nul = nul || zero != 0;
    ascii = (high & highs) == 0 && tail < 0x80;
}

}  // namespace

bool ParseLogLine(const QString& line, std::int32_t& stamp, QString& text)
{
    return SplitLogLine(QStringView(line), stamp, text);
}

LogStreamReader::LogStreamReader(const QString& path)
{
    auto file = std::make_unique<QFile>(path);
    const bool opened = path == QLatin1String("-") ? file->open(stdin, QIODevice::ReadOnly)
                                                   : file->open(QIODevice::ReadOnly);
    if (!opened) {
        error_ = file->errorString();
        return;
    }
    owned_ = std::move(file);
    device_ = owned_.get();
}

LogStreamReader::LogStreamReader(QIODevice& device) : device_(&device) {}

LogStreamReader::~LogStreamReader() = default;

bool LogStreamReader::Fill()
{
    if (eof_) {
        return false;
    }
    if (pos_ > 0) {
        buffer_.remove(0, pos_);
        pos_ = 0;
    }
    constexpr qint64 chunk = 64 * 1024;
    const qsizetype had = buffer_.size();
    buffer_.resize(had + chunk);
    qint64 got = device_->read(buffer_.data() + had, chunk);
    while (got == 0 && device_->isSequential() && !device_->atEnd() &&
           device_->waitForReadyRead(-1)) {
        got = device_->read(buffer_.data() + had, chunk);
    }
    if (got < 0) {
        buffer_.resize(had);
        eof_ = true;
        // A pipe at its end reports -1 too; only a real read error is worth a word.
        if (auto* file = qobject_cast<QFileDevice*>(device_);
            file && file->error() != QFileDevice::NoError) {
            error_ = file->errorString();
        }
        return false;
    }
    buffer_.resize(had + got);
    if (got == 0) {
        eof_ = true;
        return false;
    }
    return true;
}

bool LogStreamReader::ReadLine(QByteArrayView& line)
{
    for (;;) {
        if (lastWasCR_ && pos_ < buffer_.size()) {
            // The LF of a CR LF whose CR ended the line before.
            lastWasCR_ = false;
            if (buffer_.at(pos_) == '\n') {
                ++pos_;
            }
        }
        const char* const begin = buffer_.constData();
        const char* const from = begin + pos_;
        const char* const end = begin + buffer_.size();
        // A line ends at the first LF or CR; both are found with memchr, the CR only before
        // the LF (logs written on Windows) or when there is no LF left.
        const char* stop = static_cast<const char*>(std::memchr(from, '\n', std::size_t(end - from)));
        const char* const cr = static_cast<const char*>(
            std::memchr(from, '\r', std::size_t((stop ? stop : end) - from)));
        if (cr) {
            stop = cr;
        } else if (!stop) {
            stop = end;
        }
        if (stop != end) {
            line = QByteArrayView(from, stop - from);
            lastWasCR_ = *stop == '\r';
            pos_ = (stop - begin) + 1;
            ++lineNumber_;
            return true;
        }
        if (buffer_.size() - pos_ > MaxLogLineBytes) {
            const int limit = static_cast<int>(MaxLogLineBytes);
            error_ = QCoreApplication::translate("LogReader", "line %1 is longer than %n bytes; reading stopped there",
                                                 nullptr, limit)
                         .arg(lineNumber_ + 1);
            return false;
        }
        if (!Fill()) {
            if (!error_.isEmpty() || pos_ >= buffer_.size()) {
                return false;
            }
            line = QByteArrayView(buffer_).sliced(pos_);
            pos_ = buffer_.size();
            ++lineNumber_;
            return true;
        }
    }
}

void LogStreamReader::PassOver()
{
    for (;;) {
        const char* const begin = buffer_.constData();
        const char* const from = begin + pos_;
        const char* const end = begin + buffer_.size();
        // The first quote a word follows. A word cut off at the end of what is held is found
        // once the rest is read: the line it is on is held on and looked through again.
        const char* found = nullptr;
        for (const char* at = from;
             (at = static_cast<const char*>(std::memchr(at, '"', std::size_t(end - at)))) != nullptr;) {
            ++at;
            if (WordAt(at, end)) {
                found = at - 1;
                break;
            }
        }
        // Everything before the line holding it (or before the line cut off at the end of what
        // is held) is passed over.
        const char* const stop = found ? found : end;
        const char* lineEnd = stop;
        while (lineEnd > from && lineEnd[-1] != '\n' && lineEnd[-1] != '\r') {
            --lineEnd;
        }
        if (lineEnd > from) {
            pos_ = lineEnd - begin;
            lastWasCR_ = lineEnd[-1] == '\r';
        }
        if (found || buffer_.size() - pos_ > MaxLogLineBytes || !Fill()) {
            // ReadLine goes on from here: the line found, the line too long, the end.
            return;
        }
    }
}

bool LogStreamReader::WordAt(const char* at, const char* end) const
{
    const std::size_t left = std::size_t(end - at);
    for (const QByteArray& word : words_) {
        // The first byte alone tells most quotes apart.
        if (!word.isEmpty() && std::size_t(word.size()) <= left && *at == word.front() &&
            std::memcmp(at, word.constData(), std::size_t(word.size())) == 0) {
            return true;
        }
    }
    return false;
}

bool LogStreamReader::HoldsWord(QByteArrayView line) const
{
    const char* at = line.data();
    const char* const end = at + line.size();
    while ((at = static_cast<const char*>(std::memchr(at, '"', std::size_t(end - at)))) != nullptr) {
        if (WordAt(++at, end)) {
            return true;
        }
    }
    return false;
}

void LogStreamReader::Skip(qint64 line)
{
    if (skippedLines_++ == 0) {
        firstSkippedLine_ = line;
    }
}

bool LogStreamReader::Next(LogEntry& entry)
{
    if (!device_ || !error_.isEmpty()) {
        return false;
    }
    QByteArrayView bytes;
    for (;;) {
        const bool passingOver = any_ && !words_.empty();
        if (passingOver) {
            PassOver();
        }
        if (!ReadLine(bytes)) {
            break;
        }
        if (passingOver && !HoldsWord(bytes)) {
            continue;
        }
        // Plain ASCII, the common case, reads the same in every encoding the reader accepts.
        bool nul = false;
        bool ascii = true;
        ScanBytes(bytes, nul, ascii);
        if (nul) {
            // Damage, as a power cut leaves it: the line cut off, a run of NUL bytes, and what
            // was written after them (often a new session, appended to the damaged end). The
            // bytes up to the last NUL are passed over and the rest of the line is read.
            const qsizetype cut = bytes.lastIndexOf('\0') + 1;
            if (damagedRuns_++ == 0) {
                firstDamagedLine_ = lineNumber_;
                firstDamagedBytes_ = cut;
            }
            damagedBytes_ += cut;
            bytes = bytes.sliced(cut);
            nul = false;
            ScanBytes(bytes, nul, ascii);
        }
        if (lineNumber_ == 1 && bytes.startsWith("\xEF\xBB\xBF")) {
            bytes = bytes.sliced(3);
        }
        std::int32_t stamp = 0;
        QString& text = entry.text;
        if (ascii) {
            // Read from the bytes, so that only the text becomes a string. A blank line, which
            // never splits, is passed over without a word.
            if (!SplitLogLine(bytes, stamp, text)) {
                if (!bytes.trimmed().isEmpty()) {
                    Skip(lineNumber_);
                }
                continue;
            }
        } else {
            const QString line = DecodeText(bytes.toByteArray());
            if (line.trimmed().isEmpty()) {
                continue;
            }
            if (!ParseLogLine(line, stamp, text)) {
                Skip(lineNumber_);
                continue;
            }
        }
        if (stamp < 0) {
            if (negativeStamps_++ == 0) {
                firstNegativeLine_ = lineNumber_;
            }
            continue;
        }
        if (LogWords::Begins(text, LogWords::Start)) {
            day_ = 0;
        } else if (any_ && stamp < lastStamp_) {
            // A stamp far below the one before means the session went past a whole day.
            if (std::int64_t(stamp) < std::int64_t(lastStamp_) - StampsPerDay / 2) {
                ++day_;
            } else if (backwardStamps_++ == 0) {
                firstBackwardLine_ = lineNumber_;
                firstBackwardFrom_ = lastStamp_;
                firstBackwardTo_ = stamp;
            }
        }
        any_ = true;
        lastStamp_ = stamp;
        entry.stamp = stamp;
        entry.time = day_ * StampsPerDay + stamp;
        entry.line = lineNumber_;
        return true;
    }
    return false;
}

QString SkippedLinesMessage(int skippedLines, qint64 firstSkippedLine)
{
    //: %1 is the number of the first line skipped; the English singular reads "1 line of the
    //: logfile could not be read and was skipped: line %1."
    return QCoreApplication::translate("LogReader",
                                       "%n lines of the logfile could not be read and were skipped; the first is "
                                       "line %1.",
                                       nullptr, skippedLines)
        .arg(firstSkippedLine);
}

namespace {

LogReadResult ReadLog(LogStreamReader& reader, LoadedLog& log, int maxEntries)
{
    LogReadResult result;
    log.EntryCount = 0;
    log.LogTexts.assign(1, QString());
    log.LogTimes.assign(1, 0);
    log.Times.assign(1, 0);
    log.Lines.assign(1, 0);
    if (!reader.Opened()) {
        result.error = reader.Error();
        log.LogTexts.resize(2);
        log.LogTimes.resize(2, 0);
        log.Times.resize(2, 0);
        log.Lines.resize(2, 0);
        return result;
    }
    result.opened = true;
    int count = 0;
    qint64 lastLine = 0;
    LogEntry entry;
    while (reader.Next(entry)) {
        if (count == maxEntries) {
            result.cutAfterLine = lastLine;
            break;
        }
        ++count;
        log.LogTimes.push_back(entry.stamp);
        log.Times.push_back(entry.time);
        log.Lines.push_back(entry.line);
        log.LogTexts.push_back(std::move(entry.text));
        lastLine = entry.line;
    }
    log.EntryCount = count;
    result.entryCount = count;
    // Lines with a negative stamp or damage are skipped too; the window names them with the
    // rest.
    result.skippedLines = reader.SkippedLines() + reader.NegativeStamps() + reader.DamagedRuns();
    qint64 first = reader.FirstSkippedLine();
    if (reader.NegativeStamps() > 0 && (first == 0 || reader.FirstNegativeLine() < first)) {
        first = reader.FirstNegativeLine();
    }
    if (reader.DamagedRuns() > 0 && (first == 0 || reader.FirstDamagedLine() < first)) {
        first = reader.FirstDamagedLine();
    }
    result.firstSkippedLine = static_cast<int>(first);
    result.stopped = reader.Error();
    log.LogTimes[0] = count > 0 ? log.LogTimes[1] : 0;
    log.Times[0] = count > 0 ? log.Times[1] : 0;
    log.LogTexts.emplace_back();
    log.LogTimes.push_back(log.LogTimes[count]);
    log.Times.push_back(log.Times[count]);
    log.Lines.push_back(0);
    return result;
}

}  // namespace

bool LoadedLogReader::Next(LogEntry& entry)
{
    if (next_ > log_.EntryCount) {
        return false;
    }
    entry.stamp = log_.LogTimes[next_];
    entry.time = log_.Times[next_];
    entry.text = log_.LogTexts[next_];
    entry.line = log_.Lines[next_];
    ++next_;
    return true;
}

LogReadResult ReadLogText(const QString& content, LoadedLog& log, int maxEntries)
{
    QByteArray bytes = content.toUtf8();
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    LogStreamReader reader(buffer);
    return ReadLog(reader, log, maxEntries);
}

LogReadResult ReadLogFile(const QString& path, LoadedLog& log, int maxEntries)
{
    LogStreamReader reader(path);
    return ReadLog(reader, log, maxEntries);
}

}  // namespace tarvelon
