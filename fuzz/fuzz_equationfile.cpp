// Fuzz target: a teacher's file of equations read and every entry taken, as "tarvelon check"
// does.
#include "platform/clock.h"
#include "platform/random.h"
#include "platform/unattendeddialogs.h"
#include "puzzles/equationfile.h"

#include <QBuffer>
#include <cstddef>
#include <cstdint>

// Treats the input bytes as a file held in memory, reads it into a table and takes entries until
// the table reports that it is used up.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    tarvelon::ManualClock clock;
    // The fixed seed, like the manual clock, keeps a run dependent on the input bytes alone.
    tarvelon::SeededRandom random(1);
    tarvelon::UnattendedDialogs dialogs;
    tarvelon::Session session(clock, random, dialogs);
    tarvelon::FilePuzzles table;
    tarvelon::ReadEquationFile(session, table, buffer, QStringLiteral("fuzz"));
    while (tarvelon::TakeNextFilePuzzle(session, table) != tarvelon::FilePuzzleChoice::UsedUp) {
    }
    return 0;
}
