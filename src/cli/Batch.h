// Batch.h: many records through one encoder row, one record per input line.
#pragma once

#include "api/KeywordTable.h"
#include "cli/Exact.h"
#include "cli/Output.h"

#include <cstddef>

namespace stavewise::cli {

// Bytes a read asks for. Large enough that a read or write per chunk costs
// little next to encoding, small enough that memory stays flat however many
// records come. A line longer than this is not held whole: batch mode keeps
// only the few hundred bytes its encoder reads of it, and memory stays the
// same whatever the input.
inline constexpr std::size_t BATCH_READ_CHUNK = 64 * 1024;
// The smallest chunk the reading works with: a long line keeps its last byte
// back (it may be a CR) and needs room for one more.
inline constexpr std::size_t MIN_READ_CHUNK = 2;

// Reads records from the file descriptor until end of input and prints for each
// exactly what a single run with that record as the data would print. With
// checks, a record the symbol would not carry exactly (--exact) or that is not
// valid GS1 (--gs1) prints empty lines instead and is reported, and the status
// at the end is that of RecordCheck::status(). Returns the exit status. chunk is BATCH_READ_CHUNK but for tests, whose small chunks
// make lines longer than it common.
int runBatch(const api::Selection& selection, const int* options, int inputFd, Output& out, Output& err,
             Checks checks = {}, std::size_t chunk = BATCH_READ_CHUNK);

}  // namespace stavewise::cli
