#include "comp/tovioxa2/CheckAnhaengeSchluesselRueckmeldung.h"

#include "comp/tovioxa2/OXADaten.h"
#include "host/lib/FactoryTable.h"
#include "host/lib/PluginContext.h"
#include "tests/comp/HostLogLines.h"

#include <gtest/gtest.h>

namespace tovi::oxa2 {
namespace {

using tovi::testing::takeHostLogLines;

class SchluesselStep : public ::testing::Test {
protected:
    SchluesselStep() { takeHostLogLines(); }
    ~SchluesselStep() override { host::restoreDefaultFactories(); }

    int run(OXADaten& daten)
    {
        host::PluginContext pluginContext;
        return step.process(nullptr, daten, ProcessingStepContext(&pluginContext, nullptr), nullptr);
    }

    CheckAnhaengeSchluesselRueckmeldung step;
};

TEST_F(SchluesselStep, ChecksTheReplyKeyOfTheBlockUnderItsIndexedPath)
{
    OXADaten daten("Block");
    daten.setWert(OXAIdentifier("/Anhaenge/Anhaenge/Anhang/Dateiname", {1, 1, 2, 1}), "a.pdf");
    daten.setWert(OXAIdentifier("/Anhaenge/Anhaenge/Rueckmeldung/SchluesselRueckmeldung", {1, 1, 1, 1}), "AAAAA");
    EXPECT_EQ(run(daten), 610001048);
    EXPECT_EQ(takeHostLogLines(),
              std::vector<std::string>{"4 Der Inhalt des Elements /Anhaenge[1]/Anhaenge[1]/Rueckmeldung[1]/"
                                       "SchluesselRueckmeldung[1] liegt nicht in einer gueltigen Base64-Kodierung "
                                       "vor: Invalid source, size is not a multiple of 4"});
}

TEST_F(SchluesselStep, ABlockWithoutTheKeyPassesEvenWithoutAChecker)
{
    host::removeFactory(plugin2::iface::kFactoryPublicKeyChecker);
    OXADaten daten;
    daten.setWert(OXAIdentifier("/Anhaenge/Anhaenge/Anhang/Dateiname", {1, 1, 1, 1}), "a.pdf");
    EXPECT_EQ(run(daten), 0);
    EXPECT_TRUE(takeHostLogLines().empty());
    EXPECT_TRUE(step.isA("class tovi::oxa2::CheckAnhaengeSchluesselRueckmeldung"));
    EXPECT_FALSE(step.isA("class tovi::oxa2::CheckEmpfaenger"));
}

} // namespace
} // namespace tovi::oxa2
