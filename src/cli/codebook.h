// The report's codebook: every column of every form with its type, unit and meaning, and the
// rules its values follow, as Markdown (docs/codebook.md holds the same text).
#pragma once

#include <QString>
#include <QStringList>

namespace tarvelon::cli {

QString Codebook();

// The summary file's keys, in the order the codebook names them.
QStringList SummaryKeys();

}  // namespace tarvelon::cli
