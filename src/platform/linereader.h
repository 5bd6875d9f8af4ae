// Reading a text file a line at a time with a bound on memory: CR, LF and CR LF all end a
// line; a line longer than 1 MB, or one holding a NUL byte (a file that is not text), is
// reported with its number and passed over, never kept whole. A line is reported as too long
// as soon as it passes 1 MB, so a file that never ends (/dev/zero) is never read for ever:
// passing over the rest of such a line stops at a NUL byte, and nothing after it is read.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

class QIODevice;

namespace tarvelon {

class LineReader {
public:
    static constexpr qsizetype MaxLineBytes = 1024 * 1024;

    // The device is read from where it stands; it works for files, pipes and standard input.
    explicit LineReader(QIODevice& device) : device_(device) {}

    struct Line {
        QString text;  // decoded: UTF-8 when the line is valid UTF-8, else Windows-1252
        QString end;   // "\r\n", "\r", "\n", or "" for a last line without an end
    };

    // The next line; nullopt at the end of the file and when a line cannot be read, which
    // Error() then describes. Reading on after an error goes on after the line that failed.
    std::optional<Line> Next();

    // Why the last call gave no line ("Line 12 is longer than 1 MB"); empty at the end.
    const QString& Error() const { return error_; }
    // The number of the line last returned or failed, from 1.
    qint64 LineNumber() const { return lineNumber_; }

private:
    bool Fill();
    // Passes over the rest of a line found too long; false when nothing is left to read.
    bool PassOverRest();

    QIODevice& device_;
    QByteArray buffer_;
    qsizetype start_ = 0;    // where the next line begins in buffer_
    qsizetype scanned_ = 0;  // bytes of buffer_ known to hold no line end
    bool atEnd_ = false;
    bool overlong_ = false;  // the rest of a line too long to keep is still to be passed over
    qint64 lineNumber_ = 0;
    QString error_;
};

}  // namespace tarvelon
