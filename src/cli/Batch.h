// Batch.h: many records through one encoder row, one record per input line.
#pragma once

#include "api/KeywordTable.h"
#include "cli/Output.h"

namespace stavewise::cli {

// Reads records from the file descriptor until end of input and prints for each
// exactly what a single run with that record as the data would print. With
// exact, a record the symbol would not carry exactly prints empty lines
// instead and is reported, and the status is EXIT_REJECTED at the end. Returns
// the exit status.
int runBatch(const api::Selection& selection, const int* options, int inputFd, Output& out, Output& err,
             bool exact = false);

}  // namespace stavewise::cli
