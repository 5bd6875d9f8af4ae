// The open-file dialog of "Get a file of equations" and the loading of the file.
#include "app/equationfilemenu.h"

#include "log/sessionlog.h"

namespace tarvelon {

void ChooseEquationFile(Session& session, FilePuzzles& table)
{
    const QString path = session.dialogs.OpenFile(
        QStringLiteral("Get File of Equations"), session.ProgramDirectory,
        QStringLiteral("(Textfiles)|*.txt"), QStringLiteral("TXT"), true);
    if (path.isEmpty()) {
        LogInput(session, QStringLiteral("ESC"));
        return;
    }
    const EquationFileReading reading = ReadEquationFile(
        session, table, path,
        [&session](const QString& fullPath) { LogInput(session, QStringLiteral("File: ") + fullPath); });
    if (reading.Completed) {
        LogInput(session, QStringLiteral("No. of puzzles: ") + QString::number(session.FilePuzzleCount));
    }
}

}  // namespace tarvelon
