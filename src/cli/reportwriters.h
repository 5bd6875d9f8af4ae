// The writers behind RowWriter, one for each form; MakeRowWriter chooses among them.
#pragma once

#include "cli/reportforms.h"

#include <span>

namespace tarvelon::cli {

std::unique_ptr<RowWriter> MakeTableWriter();
// One row per section (steps false) or per action (steps true).
std::unique_ptr<RowWriter> MakeCsvWriter(bool steps);
std::unique_ptr<RowWriter> MakeJsonWriter(bool steps);
std::unique_ptr<RowWriter> MakeDataShopWriter();
// One row per code marked beside a log.
std::unique_ptr<RowWriter> MakeCodesWriter();

// DataShop's columns, in the order the file has them, with what each holds.
struct DataShopColumn {
    const char* name;
    const char* meaning;
};
std::span<const DataShopColumn> DataShopColumns();

}  // namespace tarvelon::cli
