// The enter-an-equation dialog's OK and Cancel.
#include "puzzles/enterequation.h"

#include "platform/numbers.h"
#include "platform/typedtext.h"
#include "session/logwords.h"
#include "session/shell.h"
#include "session/sessionlog.h"
#include "puzzles/equationanalysis.h"
#include "puzzles/equationmessages.h"

namespace tarvelon {

// Places the dialog and carries out its OK and Cancel. A main window of 800 by 600 and a dialog of
// 400 by 250 give (200, 150). OK logs the entry, checks its length, then has it analysed; a
// failure leaves the dialog open with a message, and success closes it and passes the equation to
// the shell. Cancel empties the session's equation and returns to the main menu. Once Closed is
// set, both return at once.
DialogPlace EnterEquationPlace(int mainWidth, int mainHeight, int ownWidth, int ownHeight)
{
    return {(mainWidth - ownWidth) / 2,
            static_cast<int>(3 * (0.75 * mainHeight - ownHeight) / 4)};
}

void EnterEquationModel::Close()
{
    // Set before Unload, so an OK or Cancel arriving during it does nothing.
    Closed = true;
    Unload();
}

void EnterEquationModel::SetEquationEntry(const QString& text)
{
    // Stored unchecked, as OK does the judging; the signal goes out even when the text is the
    // same.
    EquationEntry = text;
    emit changed(Change::Entry);
}

void EnterEquationModel::OK()
{
    if (Closed) {
        return;
    }
    // A decimal comma is read as a point, and logged so; otherwise the log keeps what was
    // typed, and the puzzle is the equation as read (typographic and full-width characters
    // in their plain forms).
    const QString typed = WithDecimalPoints(EquationEntry);
    // Logged ahead of the checks, so a refused entry is in the log too.
    LogInput(session_, LogWords::Entry + typed);
    FocusEntry = false;
    // The length is that of the raw entry, before any conversion.
    if (!FitsBox(EquationEntry, EnterEquationLayout::EquationEntryMaxLength)) {
        FocusEntry = true;
        MessageLabel = TooLongForBox(EnterEquationLayout::EquationEntryMaxLength);
        session_.EnteredEquationText.clear();
        emit changed(Change::Everything);
        return;
    }
    session_.EnteredEquationText = WithDecimalPoints(AsPlainTyped(EquationEntry));
    QString message;
    if (!AnalyseEquation(session_.EnteredEquationText, message, session_, &session_.Level,
                         &session_.PuzzleAnswer)) {
        FocusEntry = true;
        MessageLabel = ShownEquationMessage(message);
        // The log takes the message as the analysis gave it, the label its shown form.
        LogInput(session_, LogWords::EquationError + typed + LogWords::EquationErrorMessage + message);
        session_.EnteredEquationText.clear();
        emit changed(Change::Everything);
        return;
    }
    Close();
    if (session_.shell == nullptr) {
        return;
    }
    // An equation that is empty after passing the analysis starts no puzzle.
    if (!session_.EnteredEquationText.isEmpty()) {
        session_.PuzzleText = session_.EnteredEquationText;
        session_.shell->StartPuzzle();
    } else {
        session_.shell->DisplayMainMenu();
    }
}

void EnterEquationModel::Cancel()
{
    if (Closed) {
        return;
    }
    LogInput(session_, LogWords::Escape);
    session_.EnteredEquationText.clear();
    Close();
    if (session_.shell != nullptr) {
        session_.shell->DisplayMainMenu();
    }
}

}  // namespace tarvelon
