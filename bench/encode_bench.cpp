// encode() of every encoder on a short input (about 20 bytes of what the
// symbology usually carries) and on an input at its length limit. Each run
// builds the encoder and encodes once, as batch mode does per record; the
// bytes/s counter is data bytes, so equal figures for short and limit inputs
// mean the cost is linear in the input.
//
// Adding a class: include its header and add one line to registerAll().
#include <benchmark/benchmark.h>

#include <string>

#include "code128/Code128A.h"
#include "code128/Code128B.h"
#include "code128/Code128C.h"

namespace {

template <class Encoder, class... Options>
void encodeOnce(benchmark::State& state, const std::string& data, Options... options) {
    for (auto _ : state) {
        Encoder encoder(data, options...);
        std::string font = encoder.encode();
        benchmark::DoNotOptimize(font);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * data.size()));
}

// Registers name/short and name/limit.
template <class Encoder, class... Options>
void add(const std::string& name, const std::string& shortInput, const std::string& limitInput,
         Options... options) {
    benchmark::RegisterBenchmark((name + "/short").c_str(), encodeOnce<Encoder, Options...>, shortInput, options...);
    benchmark::RegisterBenchmark((name + "/limit").c_str(), encodeOnce<Encoder, Options...>, limitInput, options...);
}

// The first count bytes of unit repeated.
std::string filled(const std::string& unit, std::size_t count) {
    std::string s;
    while (s.size() < count) s += unit;
    s.resize(count);
    return s;
}

void registerAll() {
    add<stavewise::Code128A>("Code128A", "SHIPMENT 0042-ABC/17", filled("PART-4711/X ", 254));
    add<stavewise::Code128B>("Code128B", "Order #4711, box 3/7", filled("Hello World 123 ", 254));
    add<stavewise::Code128C>("Code128C", "12345678901234567890", filled("0123456789", 253));
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    registerAll();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
