// checkDatensatz of the provision service on a generated "UZBescheid" data set of about 200 MB (one payload
// block, a hundred attachments with inline Base64 content), beside a bare progressive SAX2 parse of the same
// buffer with the reader's parser features and an empty handler; and the decoded-size count of Base64
// content on its own.
//
// Counters: bytes_per_second; for the check also input (the data set's size) and rss_growth: how far the
// process's peak resident memory rose during the check above the peak it had with the input in memory.
#include "bench/BareSax2Parse.h"
#include "comp/plugins/checkRavlinBereitstellung/ConfigurationLists.h"
#include "comp/plugins/checkRavlinBereitstellung/RavlinBereitstellungProcessingService.h"
#include "comp/tovioxa2/Base64DecodedSize.h"
#include "host/lib/Datensatz.h"
#include "host/lib/PluginContext.h"

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace {

constexpr int kAttachments = 100;
constexpr std::size_t kContentBytes = 2000 * 1000;  // Base64 characters per attachment: 1.5 MB decoded
constexpr std::size_t kReserve = 210u << 20;         // room for the whole data set, so it never moves

const char* const kSchluessel =
    "MFkwEwYHKoZIzj0CAQYIKoZIzj0DAQcDQgAENWHP3JxkcafiwBI/3AW9p3kIDAfs\n"
    "mPIoO4PWPGRn+geuXs7l/MlmT848bwiG4N6mK3bozy+zmeLvbN5v7+V1ug==";

void appendBase64Lines(std::string& out, std::size_t size, unsigned seed)
{
    static const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    unsigned state = seed * 2654435761u + 1;
    for (std::size_t k = 0; k < size; ++k) {
        state = state * 1103515245u + 12345u;
        out += alphabet[(state >> 16) % 64];
        if (k % 76 == 75) {
            out += '\n';
        }
    }
}

const std::string& dataSet()
{
    static const std::string xml = [] {
        std::string x;
        x.reserve(kReserve);
        x += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
             "<Ravlin xmlns=\"http://www.ravlin.de/1.0\" version=\"11\">\n"
             "<TransferHeader><Verfahren>RavlinBereitstellung</Verfahren><DatenArt>UZBescheid</DatenArt>"
             "</TransferHeader>\n<DatenTeil>\n<Nutzdatenblock>\n<NutzdatenHeader version=\"11\">"
             "<NutzdatenTicket>1</NutzdatenTicket><Empfaenger id=\"L\">CS</Empfaenger>"
             "<Zusatz><Info>Benchmark</Info></Zusatz></NutzdatenHeader>\n<Nutzdaten><Anhaenge>\n";
        for (int i = 0; i < kAttachments; ++i) {
            x += "<Anhang><Dateiname>anhang" + std::to_string(i) +
                 ".pdf</Dateiname><Virengeprueft>true</Virengeprueft><Normalisiert>false</Normalisiert>"
                 "<Dateiinhalt>";
            appendBase64Lines(x, kContentBytes, static_cast<unsigned>(i));
            x += "</Dateiinhalt></Anhang>\n";
        }
        x += std::string("<Rueckmeldung><SchluesselRueckmeldung>") + kSchluessel +
             "</SchluesselRueckmeldung></Rueckmeldung>\n</Anhaenge></Nutzdaten>\n</Nutzdatenblock>\n"
             "</DatenTeil>\n</Ravlin>\n";
        if (x.capacity() != kReserve) {
            throw std::logic_error("benchmark data set outgrew its reserve");
        }
        return x;
    }();
    return xml;
}

long peakRssKb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

void BM_CheckDatensatz(benchmark::State& state)
{
    using tovi::ravlinbereitstellung::RavlinBereitstellungProcessingService;
    RavlinBereitstellungProcessingService service("RavlinBereitstellung",
                                                  tovi::ravlinbereitstellung::configurationBescheidMitteilung(),
                                                  new tovi::host::PluginContext, "L", "CS", nullptr, 0, 0);
    // The data set holds its own copy of the text, as the host's does.
    tovi::host::Datensatz datensatz(dataSet(), "UZBescheid");
    const long before = peakRssKb();
    for (auto _ : state) {
        if (service.checkDatensatz(&datensatz, 0) != 0) {
            throw std::runtime_error("benchmark data set rejected");
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * datensatz.getXml().size()));
    state.counters["input"] = benchmark::Counter(static_cast<double>(datensatz.getXml().size()),
                                                 benchmark::Counter::kDefaults, benchmark::Counter::kIs1024);
    state.counters["rss_growth"] = benchmark::Counter(static_cast<double>(peakRssKb() - before) * 1024,
                                                      benchmark::Counter::kDefaults, benchmark::Counter::kIs1024);
}

void BM_BareSax2Parse(benchmark::State& state)
{
    const std::string& xml = dataSet();
    for (auto _ : state) {
        tovi::bench::bareSax2Parse(xml);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * xml.size()));
}

void BM_Base64DecodedSize(benchmark::State& state)
{
    const std::string& xml = dataSet();
    for (auto _ : state) {
        benchmark::DoNotOptimize(tovi::oxa2::getBase64DecodedSize(xml.data(), xml.size()));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * xml.size()));
}

// The check runs first, so that its memory growth is measured before other runs raise the peak. Medians of
// several runs; on a busy machine add --benchmark_enable_random_interleaving=true so that both parses see
// the same load.
BENCHMARK(BM_CheckDatensatz)->Unit(benchmark::kMillisecond)->MinTime(1)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_BareSax2Parse)->Unit(benchmark::kMillisecond)->MinTime(1)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_Base64DecodedSize)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();
