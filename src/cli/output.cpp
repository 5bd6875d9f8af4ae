// Checking standard output at the end of a form.
#include "cli/output.h"

#include <QIODevice>

namespace tarvelon::cli {

bool OutputFailed(Streams& io)
{
    return io.out.status() == QTextStream::WriteFailed;
}

int FinishOutput(Streams& io, int status)
{
    // The stream buffers text, so a failed write may show in its status only after this flush.
    io.out.flush();
    if (!OutputFailed(io)) {
        return status;
    }
    // A stream writing into a string has no device to ask.
    const QIODevice* device = io.out.device();
    QString reason = device != nullptr ? device->errorString() : QString();
    // Qt's default error text explains nothing, so a plain reason replaces it.
    if (reason.isEmpty() || reason == QLatin1String("Unknown error")) {
        reason = QStringLiteral("standard output could not be written");
    }
    io.err << "tarvelon: write error: " << reason << "\n";
    io.err.flush();
    return 2;
}

}  // namespace tarvelon::cli
