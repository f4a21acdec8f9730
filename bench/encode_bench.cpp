// encode() of every encoder on a short input (about 20 bytes of what the
// symbology usually carries) and on an input at its length limit, and append(),
// batch mode's step per record, on the short input. The bytes/s counter is
// data bytes, so equal figures for short and limit inputs mean the cost is
// linear in the input.
//
// Adding a class: include its header and add one line to registerAll().
#include <benchmark/benchmark.h>

#include <string>

#include "code128/Code128A.h"
#include "code128/Code128Auto.h"
#include "code128/Code128B.h"
#include "code128/Code128C.h"
#include "code39/Code39.h"
#include "code39/Code39ASCII.h"
#include "code39/Code93.h"
#include "common/AppendBuffer.h"
#include "discrete/Codabar.h"
#include "discrete/ModifiedPlessy.h"
#include "discrete/POSTNET.h"
#include "eanupc/EAN13.h"
#include "eanupc/EAN8.h"
#include "eanupc/EXT2.h"
#include "eanupc/EXT5.h"
#include "eanupc/UPCA.h"
#include "eanupc/UPCE.h"
#include "gs1/GS1Databar14.h"
#include "gs1/UCCEAN.h"
#include "twoof5/I2of5.h"
#include "twoof5/ITF14.h"
#include "twoof5/Industrial2of5.h"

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

// encode() alone: one encoder, encoded again and again (it must give the same
// result each time, so this is the cost of the call itself).
template <class Encoder, class... Options>
void encodeOnly(benchmark::State& state, const std::string& data, Options... options) {
    Encoder encoder(data, options...);
    for (auto _ : state) {
        std::string font = encoder.encode();
        benchmark::DoNotOptimize(font);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * data.size()));
}

// append() alone, into buffers kept from one call to the next: what batch
// mode does per record.
template <class Encoder, class... Options>
void appendOnly(benchmark::State& state, const std::string& data, Options... options) {
    const Encoder encoder(std::string(), options...);
    stavewise::AppendBuffer font;
    stavewise::AppendBuffer text;
    for (auto _ : state) {
        font.clear();
        text.clear();
        encoder.append(data, font, text);
        benchmark::DoNotOptimize(font.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * data.size()));
}

std::string filled(const std::string& unit, std::size_t count);

// The largest argument Linux passes (128 KiB less its NUL), of everything a
// filter has to look at: digits, letters, brackets, controls, UTF-8. Its
// bytes/s must not fall below the short input's, or some step is worse than
// linear.
const std::string& hostileInput() {
    static const std::string data = filled("((01)0123456789ABC)abc\t\x7f\xC3\xA9 -", 128 * 1024 - 1);
    return data;
}

// Registers name/short and name/limit (build, encode, release: a single run),
// name/encode (encode() alone, short input), name/append (append() alone,
// short input: a batch record) and name/hostile128k.
template <class Encoder, class... Options>
void add(const std::string& name, const std::string& shortInput, const std::string& limitInput,
         Options... options) {
    benchmark::RegisterBenchmark((name + "/short").c_str(), encodeOnce<Encoder, Options...>, shortInput, options...);
    benchmark::RegisterBenchmark((name + "/limit").c_str(), encodeOnce<Encoder, Options...>, limitInput, options...);
    benchmark::RegisterBenchmark((name + "/encode").c_str(), encodeOnly<Encoder, Options...>, shortInput, options...);
    benchmark::RegisterBenchmark((name + "/append").c_str(), appendOnly<Encoder, Options...>, shortInput, options...);
    benchmark::RegisterBenchmark((name + "/hostile128k").c_str(), encodeOnce<Encoder, Options...>, hostileInput(),
                                 options...);
}

// The first count bytes of unit repeated.
std::string filled(const std::string& unit, std::size_t count) {
    std::string s;
    while (s.size() < count) s += unit;
    s.resize(count);
    return s;
}

// Options are those a label run uses: check characters on where the
// symbology has them (they cost the most), the normal EAN/UPC style, strict
// GS1 separators. Symbologies with a fixed digit count take more digits than
// they keep as their "limit" input, so the cut is measured too.
void registerAll() {
    using namespace stavewise;
    add<Code128A>("Code128A", "SHIPMENT 0042-ABC/17", filled("PART-4711/X ", 254));
    add<Code128B>("Code128B", "Order #4711, box 3/7", filled("Hello World 123 ", 254));
    add<Code128C>("Code128C", "12345678901234567890", filled("0123456789", 253));
    add<Code128Auto>("Code128Auto", "Hello 12345678 World", filled("Lot AB12345678 x7 ", 254));
    add<UCCEAN>("UCCEAN", "(01)12345678901231(10)ABC123", filled("(10)ABC123(21)456789", 254), 1);
    add<Code39>("Code39", "SHIPMENT 4711-ABC/17", filled("PART 4711-X/2 ", 255), 1);
    add<Code39ASCII>("Code39ASCII", "Order #4711, box 3/7", filled("Hello World 123 ", 255), 1);
    add<Code93>("Code93", "Code 93 test 4711/AB", filled("Hello World 123 ", 254), 1);
    add<Codabar>("Codabar", "A40156-7788/1234.5+B", filled("A123-456$789:0/1.2+3B", 255));
    add<ModifiedPlessy>("ModifiedPlessy", "1234567", filled("1234567890", 15), 1);
    add<POSTNET>("POSTNET", "12345-6789", "12345-6789-01");
    add<I2of5>("I2of5", "12345678901234567890", filled("0123456789", 255), 1);
    add<ITF14>("ITF14", "1540014128876", filled("0123456789", 255), 1, 0);
    add<Industrial2of5>("Industrial2of5", "12345678901234567890", filled("0123456789", 254), 1);
    add<EAN13>("EAN13", "978-0-306-40615-7", "4006381333931", 0);
    add<UPCA>("UPCA", "0 36000 29145 2", "036000291452", 0);
    add<EAN8>("EAN8", "9638-5074", "96385074", 0);
    add<UPCE>("UPCE", "0 654321 7", "06543217", 0);
    add<EXT2>("EXT2", "add-on 34", "345");
    add<EXT5>("EXT5", "add-on 52495", "524951");
    add<GS1Databar14>("GS1Databar14", "(01)20012345678909", "200123456789090", 0);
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
