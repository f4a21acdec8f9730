// MatrixBatch.h: batch mode for the two-dimensional keywords, whose symbols
// libzint makes. A symbol costs thousands of times a linear one, so the
// records are encoded by several threads at once, each record into its own
// output, while the main thread reads the next ones and writes the outputs in
// input order: what comes out is exactly what one thread gives.
#pragma once

#include <cstddef>

#include "api/KeywordTable.h"
#include "cli/Exact.h"
#include "cli/Output.h"

namespace stavewise::cli {

// The threads batch mode encodes with: STAVEWISE_THREADS when it is a number
// from 1 to 256, else every processor the process may run on.
unsigned batchThreads();

// runBatch for a row that refuses data (row.refuse): each record's lines and
// an empty line, a refused record its empty line alone with "stavewise:
// record N: KEYWORD: reason" on standard error. A line longer than any symbol
// holds is kept only as far as is needed to refuse it.
int runMatrixBatch(const api::Selection& selection, const int* options, int inputFd, Output& out, Output& err,
                   Checks checks, std::size_t chunk, unsigned threads);

}  // namespace stavewise::cli
