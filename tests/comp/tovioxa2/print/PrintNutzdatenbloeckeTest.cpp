// The print loop over payload blocks: names, positions, log lines and how failures end it.
#include "comp/tovioxa2/print/PrintNutzdatenbloecke.h"

#include "comp/tovioxa2/OXANutzdatenListe.h"
#include "host/iface/IPrintDaten.h"
#include "host/lib/Datensatz.h"
#include "host/lib/DefaultFactories.h"
#include "host/print/IPrintEngine.h"
#include "host/print/ObjectFactory.h"
#include "host/print/PrintException.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace tovi::oxa2 {
namespace {

// One createPdf call as the fake engine saw it. The values are copied during the call, so the
// tests can check them after the loop has ended.
struct Call {
    std::string name;
    int index;
    int anzahl;
    bool severalBlocks;
};

// Stands in for the real engine and ends each call in the way that outcome selects. A call is
// recorded before it fails, so calls.size() counts failed calls too.
class FakeEngine : public print2::IPrintEngine {
public:
    enum class Outcome { ok, error, runtimeError, printException };

    int createPdf(plugin2::iface::IDatensatz&, plugin2::iface::IPrintDaten& printDaten, const print2::ObjectFactory&,
                  const ConfigurationList& configuration, const std::string& printTemplate, bool severalBlocks, int,
                  int) override
    {
        // Template and configuration must arrive as run() passes them: the same template text and
        // a list with one entry.
        EXPECT_EQ(printTemplate, "<toviprint/>");
        EXPECT_EQ(configuration.size(), 1u);
        calls.push_back({printDaten.getName(), printDaten.getIndex(), printDaten.getAnzahl(), severalBlocks});
        switch (outcome) {
        case Outcome::error:
            return 610001999;
        case Outcome::runtimeError:
            throw std::runtime_error("kaputt");
        case Outcome::printException:
            throw print2::PrintException("abgebrochen", __FILE__, __LINE__);
        case Outcome::ok:
            break;
        }
        // Zero is the success code; the loop treats the nonzero code above as an error.
        return 0;
    }

    Outcome outcome = Outcome::ok;
    std::vector<Call> calls;
};

// GoogleTest builds a new fixture for every test, so the constructor gives each one an empty log
// although the logger itself is shared.
class PrintLoop : public ::testing::Test {
protected:
    PrintLoop() { host::hostLogger().clear(); }

    // Puts one block per name into a new list and hands the list to datensatz. The fixture keeps
    // no pointer to list or blocks and deletes neither. A second call replaces the earlier list:
    // two names followed by three leave 3 blocks, not 5.
    void addBlocks(std::initializer_list<const char*> names)
    {
        auto* liste = new OXANutzdatenListe;
        for (const char* name : names) {
            auto* block = new OXADaten(name);
            block->setText(1, name);
            liste->add(block);
        }
        datensatz.setNutzdaten(liste);
    }
    // Runs the loop over the current list with the fake engine. With nurErster set, only the first
    // block is printed and the engine is told that anzahl is 1.
    int run(bool nurErster = false)
    {
        return printNutzdatenbloecke(nullptr, datensatz, engine, factory, nullptr, {{"isBetaVersion", "false"}},
                                     "<toviprint/>", nullptr, nurErster, 0);
    }
    static std::vector<host::LogEntry> log() { return host::hostLogger().entries(); }

    host::Datensatz datensatz{"<Ravlin/>", "UZBescheid"};
    FakeEngine engine;
    print2::ObjectFactory factory;
};

TEST_F(PrintLoop, LogsEveryBlockOnSuccess)
{
    addBlocks({""});
    datensatz.getInfo().ausgabepfad = "out/report.pdf";
    EXPECT_EQ(run(), 0);
    ASSERT_EQ(engine.calls.size(), 1u);
    EXPECT_EQ(engine.calls[0].name, "out\\report.pdf");
    EXPECT_FALSE(engine.calls[0].severalBlocks);
    // The whole log is compared, so an extra line or another order fails too. Level 2 frames the
    // run and level 1 frames the block, whose number starts at 0.
    const std::vector<host::LogEntry> expected = {
        {2, "Beginne PDF-Erstellung von 1 Nutzdatenbloecken"},
        {1, "Beginn PDF-Erstellung des 0-ten Nutzdatenblocks"},
        {1, "Beende PDF-Erstellung des 0-ten Nutzdatenblocks: Keine Fehler"},
        {2, "Beende PDF-Erstellung: Keine Fehler"},
    };
    EXPECT_EQ(log(), expected);
}

TEST_F(PrintLoop, NamesAndPositionsOfSeveralBlocks)
{
    addBlocks({"a", "b"});
    datensatz.getInfo().ausgabepfad = "out/report.pdf";
    EXPECT_EQ(run(), 0);
    ASSERT_EQ(engine.calls.size(), 2u);
    EXPECT_EQ(engine.calls[0].name, "out\\report_a.pdf");
    EXPECT_EQ(engine.calls[1].name, "out\\report_b.pdf");
    EXPECT_EQ(engine.calls[1].index, 1);
    EXPECT_EQ(engine.calls[1].anzahl, 2);
    EXPECT_TRUE(engine.calls[1].severalBlocks);

    // From here only the document name is wanted, so the path that is still set has no effect. The
    // first block's name is empty, which gives the default name "Uebertragungsprotokoll".
    datensatz.getInfo().nurDokumentname = 1;
    addBlocks({"", "x", "y"});
    // Calls and log still hold the first run; without clearing them, the count of 1 and the check
    // of the first log entry would fail.
    engine.calls.clear();
    host::hostLogger().clear();
    EXPECT_EQ(run(true), 0);
    ASSERT_EQ(engine.calls.size(), 1u);
    EXPECT_EQ(engine.calls[0].name, "Uebertragungsprotokoll");
    EXPECT_EQ(engine.calls[0].anzahl, 1);
    EXPECT_EQ(log().front(), (host::LogEntry{2, "Druck erfolgt nur fuer den ersten von 3 Nutzdatenbloecken"}));
}

TEST_F(PrintLoop, EngineErrorEndsTheLoopAtOnce)
{
    addBlocks({"a", "b"});
    engine.outcome = FakeEngine::Outcome::error;
    // The engine's own code is returned unchanged, unlike an exception, which is turned into
    // 610001001.
    EXPECT_EQ(run(), 610001999);
    EXPECT_EQ(engine.calls.size(), 1u);
    const auto entries = log();
    // Guards the index below: with fewer than two entries, size() - 2 would wrap around, as the
    // type is unsigned.
    ASSERT_GE(entries.size(), 2u);
    EXPECT_EQ(entries[entries.size() - 2], (host::LogEntry{4, "Aufruf der PDF-Erstellung ist gescheitert, Fehlercode = 610001999"}));
    EXPECT_EQ(entries.back(), (host::LogEntry{2, "Beende PDF-Erstellung: Fehler sind aufgetreten"}));
}

TEST_F(PrintLoop, EngineExceptionsBecomePrintFailed)
{
    const std::pair<FakeEngine::Outcome, const char*> cases[] = {
        {FakeEngine::Outcome::runtimeError, "kaputt"}, {FakeEngine::Outcome::printException, "abgebrochen"}};
    // Both cases share one fixture, so the log is cleared and a new block list is set before each
    // run.
    for (const auto& [outcome, text] : cases) {
        host::hostLogger().clear();
        addBlocks({""});
        engine.outcome = outcome;
        EXPECT_EQ(run(), 610001001);
        const auto entries = log();
        ASSERT_GE(entries.size(), 2u);
        EXPECT_EQ(entries[entries.size() - 2],
                  (host::LogEntry{4, std::string("Es wurde eine Ausnahme beim Druck erzeugt und gefangen: ") + text}));
        EXPECT_EQ(entries.back(), (host::LogEntry{2, "Beende PDF-Erstellung: Fehler sind aufgetreten"}));
    }
}

// Without a list the loop never starts: the return code is the same as for an exception, but the
// log holds a single entry, with no begin or end line.
TEST_F(PrintLoop, WithoutPayloadList)
{
    EXPECT_EQ(run(), 610001001);
    EXPECT_EQ(log(), (std::vector<host::LogEntry>{{4, "Keine Nutzdaten vorhanden"}}));
    EXPECT_TRUE(engine.calls.empty());
}

} // namespace
} // namespace tovi::oxa2
