// "Get a file of equations": the open-file dialog and the loading of the chosen file, between
// the main menu hiding and showing again.
#pragma once

#include "app/session.h"
#include "puzzles/equationfile.h"

namespace tarvelon {

// Asks for a text file in the program's directory and reads it into table, logging
// "File: " with its full path and, once read through, "No. of puzzles: " with the count.
// A cancelled dialog logs "ESC" and leaves a file already in play as it was.
void ChooseEquationFile(Session& session, FilePuzzles& table);

}  // namespace tarvelon
