// The bounded line reader.
#include "platform/linereader.h"

#include "platform/fieldreader.h"

#include <QIODevice>

namespace tarvelon {

namespace {
// Splits a device's bytes into decoded lines while holding little more than one line. Next() looks
// for a line end from scanned_ on and calls Fill() for another chunk when there is none; start_
// and scanned_ then move behind the line it cuts out. A line that grows too long sets overlong_,
// and the following Next() has PassOverRest() drop the remainder first. Fill() shifts the buffer,
// so a position must be kept in start_ or scanned_ to stay right across it.
constexpr qint64 ChunkBytes = 64 * 1024;
}  // namespace

bool LineReader::Fill()
{
    if (atEnd_) {
        return false;
    }
    // What was handed out already goes before the buffer grows.
    if (start_ > 0) {
        buffer_.remove(0, start_);
        scanned_ -= start_;
        start_ = 0;
    }
    const qsizetype had = buffer_.size();
    // The buffer grows by a whole chunk for read() to write into, then shrinks to what came; a
    // failed read gives -1, which counts as 0 bytes.
    buffer_.resize(had + ChunkBytes);
    const qint64 got = device_.read(buffer_.data() + had, ChunkBytes);
    buffer_.resize(had + std::max<qint64>(got, 0));
    if (got <= 0) {
        atEnd_ = true;
        if (got < 0 && error_.isEmpty()) {
            error_ = device_.errorString();
        }
        return false;
    }
    return true;
}

bool LineReader::PassOverRest()
{
    for (;;) {
        for (qsizetype i = start_; i < buffer_.size(); ++i) {
            const char c = buffer_[i];
            if (c == '\0') {
                // Not text, and perhaps without end (/dev/zero): nothing after it is read.
                buffer_.clear();
                start_ = 0;
                scanned_ = 0;
                atEnd_ = true;
                overlong_ = false;
                return false;
            }
            if (c == '\r' || c == '\n') {
                start_ = i;
                scanned_ = i;
                // With the CR last in the buffer, its LF may still be on the device; left there,
                // it would come out as an empty line.
                if (c == '\r' && i + 1 == buffer_.size()) {
                    Fill();  // the CR stays first in the buffer
                }
                const bool crlf = buffer_[start_] == '\r' && start_ + 1 < buffer_.size() && buffer_[start_ + 1] == '\n';
                start_ += crlf ? 2 : 1;
                scanned_ = start_;
                overlong_ = false;
                return true;
            }
        }
        // Marks all held bytes as used, so Fill() drops them and memory does not grow with the
        // length of the line.
        start_ = buffer_.size();
        scanned_ = start_;
        if (!Fill()) {
            overlong_ = false;
            return false;
        }
    }
}

std::optional<LineReader::Line> LineReader::Next()
{
    error_.clear();
    if (overlong_ && !PassOverRest()) {
        return std::nullopt;
    }
    for (;;) {
        qsizetype end = -1;
        for (qsizetype i = scanned_; i < buffer_.size(); ++i) {
            if (buffer_[i] == '\r' || buffer_[i] == '\n') {
                end = i;
                break;
            }
        }
        // A CR at the end of what is held may be the first half of CR LF.
        if (end >= 0 && buffer_[end] == '\r' && end + 1 == buffer_.size()) {
            scanned_ = end;
            if (Fill()) {
                continue;
            }
            // Fill() may have moved the CR to a lower index even though it read nothing; scanned_
            // moved along with it, end did not.
            end = scanned_;
        }
        if (end < 0) {
            scanned_ = buffer_.size();
            if (buffer_.size() - start_ > MaxLineBytes) {
                // Said at once: the rest of the line may never come (a device such as
                // /dev/zero). The next call passes over it.
                ++lineNumber_;
                overlong_ = true;
                buffer_.clear();
                start_ = 0;
                scanned_ = 0;
                error_ = QStringLiteral("Line %1 is longer than 1 MB").arg(lineNumber_);
                return std::nullopt;
            }
            if (Fill()) {
                continue;
            }
            // Text that ends in a line end gives no extra empty line, and the line number stays.
            if (buffer_.size() == start_) {
                return std::nullopt;
            }
            end = buffer_.size();
        }
        qsizetype next = end;
        QString lineEnd;
        if (end < buffer_.size()) {
            const bool crlf = buffer_[end] == '\r' && end + 1 < buffer_.size() && buffer_[end + 1] == '\n';
            next = end + (crlf ? 2 : 1);
            lineEnd = crlf ? QStringLiteral("\r\n") : QString(QLatin1Char(buffer_[end]));
        }
        ++lineNumber_;
        const QByteArray bytes = buffer_.mid(start_, end - start_);
        start_ = next;
        scanned_ = next;
        // Reached when the end arrives in the chunk that passes the limit: 1048576 bytes without
        // an end are still allowed, and the next chunk may end the line at 1048580. start_ is
        // already behind it, so nothing is left to pass over.
        if (bytes.size() > MaxLineBytes) {
            error_ = QStringLiteral("Line %1 is longer than 1 MB").arg(lineNumber_);
            return std::nullopt;
        }
        if (bytes.contains('\0')) {
            error_ = QStringLiteral("Line %1 is not text").arg(lineNumber_);
            return std::nullopt;
        }
        QString text = DecodeText(bytes);
        return Line{std::move(text), lineEnd};
    }
}

}  // namespace tarvelon
