// The XML reader on a data set of about 100 MB (one payload block, a hundred attachments with
// Base64 content), read at the paths the plug-in registers, beside a bare progressive SAX2 parse
// of the same buffer with the same parser features and an empty handler.
//
// Also the reader's start-tag scan on its own over the same buffer.
//
// Counters: bytes_per_second, and peak_heap: the most heap bytes in use during one reading beyond
// what was in use before it (the buffer itself is not counted; values are ranges into it).
#include "bench/BareSax2Parse.h"
#include "bench/XmlReaderPaths.h"
#include "util/xml/XmlReader.h"
#include "util/xml/internal/StartTagScanner.h"

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>

namespace {

std::atomic<long long> heapInUse{0};
std::atomic<long long> heapPeak{0};

void noteAllocation(void* p)
{
    const long long now = heapInUse += static_cast<long long>(malloc_usable_size(p));
    long long peak = heapPeak.load();
    while (now > peak && !heapPeak.compare_exchange_weak(peak, now)) {
    }
}

} // namespace

// Every allocation of the process, the parser's included, goes through these. They are kept out of
// line so that the compiler does not pair an inlined free() with a new-expression.
__attribute__((noinline)) void* operator new(std::size_t size)
{
    void* p = std::malloc(size == 0 ? 1 : size);
    if (p == nullptr)
        throw std::bad_alloc();
    noteAllocation(p);
    return p;
}

__attribute__((noinline)) void operator delete(void* p) noexcept
{
    if (p == nullptr)
        return;
    heapInUse -= static_cast<long long>(malloc_usable_size(p));
    std::free(p);
}

__attribute__((noinline)) void operator delete(void* p, std::size_t) noexcept
{
    operator delete(p);
}

namespace {

constexpr int kAttachments = 100;
constexpr std::size_t kContentBytes = 1000 * 1000; // Base64 characters per attachment

std::string base64Lines(std::size_t size, unsigned seed)
{
    static const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    text.reserve(size + size / 76 + 1);
    unsigned state = seed * 2654435761u + 1;
    for (std::size_t k = 0; k < size; ++k) {
        state = state * 1103515245u + 12345u;
        text += alphabet[(state >> 16) % 64];
        if (k % 76 == 75)
            text += '\n';
    }
    return text;
}

const std::string& dataSet()
{
    static const std::string xml = [] {
        std::string x = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                        "<Ravlin xmlns=\"http://www.example.org/ravlin/1\" version=\"11\">\n"
                        "<TransferHeader><Verfahren>RavlinBereitstellung</Verfahren><DatenArt>UZBescheid</DatenArt>"
                        "</TransferHeader>\n<DatenTeil>\n<Nutzdatenblock>\n<NutzdatenHeader version=\"11\">"
                        "<NutzdatenTicket>1</NutzdatenTicket><Empfaenger id=\"L\">CS</Empfaenger>"
                        "<Zusatz><Info>Benchmark</Info><Info>100 Anhaenge</Info></Zusatz></NutzdatenHeader>\n"
                        "<Nutzdaten><Anhaenge>\n";
        for (int i = 0; i < kAttachments; ++i) {
            x += "<Anhang><Dateiname>anhang" + std::to_string(i)
                + ".pdf</Dateiname><Virengeprueft>true</Virengeprueft><Normalisiert>false</Normalisiert>"
                  "<Dateiinhalt>";
            x += base64Lines(kContentBytes, static_cast<unsigned>(i));
            x += "</Dateiinhalt></Anhang>\n";
        }
        x += "<Rueckmeldung><SchluesselRueckmeldung>" + base64Lines(600, 7)
            + "</SchluesselRueckmeldung></Rueckmeldung>\n</Anhaenge></Nutzdaten>\n</Nutzdatenblock>\n</DatenTeil>\n"
              "</Ravlin>\n";
        return x;
    }();
    return xml;
}

// Runs `read` once per iteration and reports throughput and the peak heap of one reading.
template <typename Read>
void measure(benchmark::State& state, Read read)
{
    const std::string& xml = dataSet();
    long long peak = 0;
    for (auto _ : state) {
        const long long base = heapInUse.load();
        heapPeak = base;
        read(xml);
        peak = std::max(peak, heapPeak.load() - base);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * xml.size()));
    state.counters["peak_heap"] = benchmark::Counter(static_cast<double>(peak), benchmark::Counter::kDefaults,
        benchmark::Counter::kIs1024);
    state.counters["document"] = benchmark::Counter(static_cast<double>(xml.size()), benchmark::Counter::kDefaults,
        benchmark::Counter::kIs1024);
}

void BM_ReadXmlPaths(benchmark::State& state)
{
    const tovi::util::xml::QueryPathNode root = tovi::bench::pluginPathTree();
    measure(state, [&](const std::string& xml) {
        tovi::util::xml::XmlResultSet result;
        tovi::util::xml::readXmlPaths(result, xml.data(), xml.size(), root, "", nullptr, "UTF-8");
        if (result.hasError() || result.getSubResults(0).size() != kAttachments)
            throw std::runtime_error("benchmark data set not read: " + result.getErrorText());
        benchmark::DoNotOptimize(result);
    });
}

void BM_BareSax2Parse(benchmark::State& state)
{
    measure(state, [](const std::string& xml) { tovi::bench::bareSax2Parse(xml); });
}

// The reader's start-tag scan on its own, in chunks of the parser's raw-buffer size: its share of
// BM_ReadXmlPaths.
void BM_StartTagScan(benchmark::State& state)
{
    static constexpr std::size_t kChunk = 48 * 1024;
    measure(state, [](const std::string& xml) {
        tovi::util::xml::internal::StartTagScanner scanner;
        for (std::size_t pos = 0; pos < xml.size(); pos += kChunk) {
            const std::size_t length = std::min(kChunk, xml.size() - pos);
            if (scanner.scan(xml.data() + pos, length) != length)
                throw std::runtime_error("benchmark data set refused: " + scanner.getViolation());
        }
    });
}

// Medians of several runs; on a busy machine add --benchmark_enable_random_interleaving=true so that
// both see the same load.
BENCHMARK(BM_BareSax2Parse)->Unit(benchmark::kMillisecond)->MinTime(1)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_ReadXmlPaths)->Unit(benchmark::kMillisecond)->MinTime(1)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_StartTagScan)->Unit(benchmark::kMillisecond)->MinTime(1)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();
