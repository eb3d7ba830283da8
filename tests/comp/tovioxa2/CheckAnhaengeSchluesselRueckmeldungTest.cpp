/*
 * Runs the step that checks the reply key in the attachment part of a data block. The step walks
 * the block's values through an iterator, and a key that is not valid Base64 produces an error
 * code and a log line naming the indexed path. A block without the key passes, while a missing
 * iterator or identifier is an error of its own. The tests compare the host log, which is shared
 * between them, so the fixture empties it first.
 */
#include "comp/tovioxa2/CheckAnhaengeSchluesselRueckmeldung.h"

#include "comp/tovioxa2/OXADaten.h"
#include "host/lib/FactoryTable.h"
#include "host/lib/PluginContext.h"
#include "tests/comp/HostLogLines.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace tovi::oxa2 {
namespace {

using tovi::testing::takeHostLogLines;

class SchluesselStep : public ::testing::Test {
protected:
    SchluesselStep() { takeHostLogLines(); }
    // One test removes a factory from the process-wide table, so it is put back here for the tests
    // that follow.
    ~SchluesselStep() override { host::restoreDefaultFactories(); }

    int run(OXADaten& daten)
    {
        // The context must outlive the call to process, which only gets its address.
        host::PluginContext pluginContext;
        return step.process(nullptr, daten, ProcessingStepContext(&pluginContext, nullptr), nullptr);
    }

    CheckAnhaengeSchluesselRueckmeldung step;
};

TEST_F(SchluesselStep, ChecksTheReplyKeyOfTheBlockUnderItsIndexedPath)
{
    OXADaten daten("Block");
    daten.setWert(OXAIdentifier("/Anhaenge/Anhaenge/Anhang/Dateiname", {1, 1, 2, 1}), "a.pdf");
    // "AAAAA" has 5 characters, and 5 is not a multiple of 4, so the Base64 check fails. The
    // indices 1, 1, 1, 1 reappear in the logged path.
    daten.setWert(OXAIdentifier("/Anhaenge/Anhaenge/Rueckmeldung/SchluesselRueckmeldung", {1, 1, 1, 1}), "AAAAA");
    EXPECT_EQ(run(daten), 610001048);
    EXPECT_EQ(takeHostLogLines(),
              std::vector<std::string>{"4 Der Inhalt des Elements /Anhaenge[1]/Anhaenge[1]/Rueckmeldung[1]/"
                                       "SchluesselRueckmeldung[1] liegt nicht in einer gueltigen Base64-Kodierung "
                                       "vor: Invalid source, size is not a multiple of 4"});
}

TEST_F(SchluesselStep, ABlockWithoutTheKeyPassesEvenWithoutAChecker)
{
    // Without the checker factory, a step that asked for a checker too early would fail here; with
    // no key in the block it must return 0 and log nothing.
    host::removeFactory(plugin2::iface::kFactoryPublicKeyChecker);
    OXADaten daten;
    daten.setWert(OXAIdentifier("/Anhaenge/Anhaenge/Anhang/Dateiname", {1, 1, 1, 1}), "a.pdf");
    EXPECT_EQ(run(daten), 0);
    EXPECT_TRUE(takeHostLogLines().empty());
    EXPECT_TRUE(step.isA("class tovi::oxa2::CheckAnhaengeSchluesselRueckmeldung"));
    EXPECT_FALSE(step.isA("class tovi::oxa2::CheckEmpfaenger"));
}

// An iterator that stands on one pair whose identifier is missing.
class IteratorOhneIdentifier : public ravlinrules_52_0::IDatenIterator {
public:
    bool hasNext() const override { return !done; }
    void next() override { done = true; }
    const ravlinrules_52_0::IIdentifier* getIdentifier() const override { return nullptr; }
    // The value is present, so only the null identifier can cause the failure.
    std::string getWert() const override { return "AAAAA"; }

private:
    bool done = false;
};

// A block that hands out no iterator, or one with a missing identifier.
class KaputteDaten : public OXADaten {
public:
    explicit KaputteDaten(bool mitIterator) : mitIterator(mitIterator) {}
    ravlinrules_52_0::IDatenIterator* createIterator() const override
    {
        // Each call makes a new iterator that belongs to the caller.
        return mitIterator ? new IteratorOhneIdentifier : nullptr;
    }

private:
    bool mitIterator;
};

TEST_F(SchluesselStep, AMissingIteratorOrIdentifierIsAMissingObject)
{
    // Both faults give the same result code, so only the log line tells them apart.
    const std::pair<bool, const char*> cases[] = {
        {false, "4 Es liegt kein Daten-Iterator vor"},
        {true, "4 Der Daten-Iterator liefert einen ungueltigen Identifier"},
    };
    for (const auto& [mitIterator, line] : cases) {
        SCOPED_TRACE(line);
        KaputteDaten daten(mitIterator);
        EXPECT_EQ(run(daten), 610001032);
        EXPECT_EQ(takeHostLogLines(), std::vector<std::string>{line});
    }
}

} // namespace
} // namespace tovi::oxa2
