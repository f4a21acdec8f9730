// Corpus.h: the records of tests/corpus/records.tsv, which every binding is
// checked against, for tests that drive the C interface in-process.
#pragma once

#include <string>
#include <vector>

namespace stavewise::test {

struct CorpusRecord {
    std::string keyword;
    std::string data;
    std::vector<int> options;  // the option texts as the command reads them
};

std::vector<CorpusRecord> readCorpus();

// The bytes of the corpus files' hex columns.
std::string fromHex(const std::string& text);

}  // namespace stavewise::test
