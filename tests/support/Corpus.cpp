#include "support/Corpus.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "stavewise/stavewise.h"

namespace stavewise::test {

std::string fromHex(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i + 1 < text.size(); i += 2)
        out.push_back(static_cast<char>(std::stoi(text.substr(i, 2), nullptr, 16)));
    return out;
}

std::vector<CorpusRecord> readCorpus() {
    std::ifstream file(STAVEWISE_SOURCE_DIR "/tests/corpus/records.tsv");
    EXPECT_TRUE(file) << "tests/corpus/records.tsv";
    std::vector<CorpusRecord> records;
    std::string line;
    while (std::getline(file, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> fields;
        std::istringstream in(line);
        for (std::string field; std::getline(in, field, '\t');) fields.push_back(field);
        if (line.back() == '\t') fields.emplace_back();
        CorpusRecord record{fields.at(0), fromHex(fields.size() > 1 ? fields[1] : ""), {}};
        for (std::size_t i = 2; i < fields.size(); ++i)
            record.options.push_back(stavewise_parse_option(fields[i].data(), fields[i].size()));
        records.push_back(std::move(record));
    }
    return records;
}

}  // namespace stavewise::test
