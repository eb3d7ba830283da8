// The payload-header service on its own, with configurations and defaults the plug-in does not use.
#include "comp/tovioxa2/NdhProcessingService.h"

#include "host/lib/Datensatz.h"
#include "host/lib/DefaultFactories.h"
#include "host/lib/FinanzamtVerzeichnis.h"
#include "host/lib/PluginContext.h"

#include <gtest/gtest.h>

#include <string>

namespace tovi::oxa2 {
namespace {

// Builds a document with the given number of blocks, each for receiver 9198 with id F. With
// tickets switched on they are numbered from 1, so no two blocks share one.
std::string bloecke(int count, bool tickets)
{
    std::string xml = "<Ravlin><DatenTeil>";
    for (int i = 0; i < count; ++i) {
        xml += "<Nutzdatenblock><NutzdatenHeader>";
        if (tickets) {
            xml += "<NutzdatenTicket>" + std::to_string(i + 1) + "</NutzdatenTicket>";
        }
        xml += "<Empfaenger id=\"F\">9198</Empfaenger></NutzdatenHeader></Nutzdatenblock>";
    }
    return xml + "</DatenTeil></Ravlin>";
}

// Runs checkDatensatz on a fresh service and record, so no state carries over from one expectation
// to the next.
int checkWith(const ConfigurationList& list, const std::string& xml)
{
    NdhProcessingService service(list, new host::PluginContext);
    host::Datensatz datensatz(xml, "UZBescheid");
    return service.checkDatensatz(&datensatz, 0);
}

// Without a setting the limit is 1: two blocks with tickets 1 and 2 fail with 610301110, and a
// limit of 2 accepts the same document. Three blocks against a limit of 2, or one against 0, fail
// with 610301115 even without tickets. The largest 32-bit value must not overflow into a small
// limit.
TEST(NdhProcessingService, AllowMultipleDataLimitsTheBlocks)
{
    EXPECT_EQ(checkWith({}, bloecke(2, false)), 0) << "one block with a ticket, the second without";
    EXPECT_EQ(checkWith({}, bloecke(2, true)), 610301110);
    EXPECT_EQ(checkWith({{"allowMultipleData", "2"}}, bloecke(2, true)), 0);
    EXPECT_EQ(checkWith({{"allowMultipleData", "2"}}, bloecke(3, false)), 610301115);
    EXPECT_EQ(checkWith({{"allowMultipleData", "0"}}, bloecke(1, false)), 610301115);
    EXPECT_EQ(checkWith({{"allowMultipleData", "4294967295"}}, bloecke(5, true)), 0);
}

// DataProcessingInfo throws boost::bad_lexical_cast for these values; the service must turn that
// into a limit of 1, so one block passes and two with tickets fail.
TEST(NdhProcessingService, MalformedAllowMultipleDataCountsAsOneBlock)
{
    for (const char* value : {"abc", "-1", "", "4294967296"}) {
        SCOPED_TRACE(value);
        host::hostLogger().clear();
        EXPECT_EQ(checkWith({{"allowMultipleData", value}}, bloecke(1, true)), 0);
        EXPECT_EQ(checkWith({{"allowMultipleData", value}}, bloecke(2, true)), 610301110);
        ASSERT_FALSE(host::hostLogger().entries().empty());
        // The first entry since the clear must be the level 3 message about the bad setting, ahead
        // of anything logged about the blocks.
        EXPECT_EQ(host::hostLogger().entries().front().level, 3);
    }
}

TEST(NdhProcessingService, WithoutDefaultsTheReceiverReadIsTransferred)
{
    const host::FinanzamtVerzeichnis verzeichnis;
    NdhProcessingService service({{"validReceiver", "F"}}, new host::PluginContext);
    host::Datensatz datensatz(bloecke(1, true), "UZBescheid");
    // This call has to come first, because it reads the receiver from the document that the
    // transfer below then uses.
    ASSERT_EQ(service.checkDatensatz(&datensatz, 0), 0);
    EXPECT_EQ(service.checkAndTransferEmpfaenger(&datensatz, const_cast<host::FinanzamtVerzeichnis*>(&verzeichnis), 0),
              0);
    // The document says 9198 with id F, and the record header ends up with the Land code and id L.
    EXPECT_EQ(datensatz.getKopf().getEmpfaenger(), "BY");
    EXPECT_EQ(datensatz.getKopf().getEmpfaengerId(), "L");
}

// The receiver check and the lookup of the Land each log their own message for "91a8", while the
// caller gets a single result code.
TEST(NdhProcessingService, InvalidTaxOfficeIsLoggedTwice)
{
    const host::FinanzamtVerzeichnis verzeichnis;
    NdhProcessingService service({{"validReceiver", "F"}}, new host::PluginContext);
    host::Datensatz datensatz("<Ravlin><DatenTeil><Nutzdatenblock><NutzdatenHeader><Empfaenger id=\"F\">91a8"
                              "</Empfaenger></NutzdatenHeader></Nutzdatenblock></DatenTeil></Ravlin>",
                              "UZBescheid");
    // Reading the document does not judge the receiver, so the bad number still gives 0 here and
    // is reported only by the next call.
    ASSERT_EQ(service.checkDatensatz(&datensatz, 0), 0);
    // Drops what checkDatensatz may have logged, so the two entries counted below belong to the
    // transfer alone.
    host::hostLogger().clear();
    EXPECT_EQ(service.checkAndTransferEmpfaenger(&datensatz, const_cast<host::FinanzamtVerzeichnis*>(&verzeichnis), 0),
              610001038);
    const auto entries = host::hostLogger().entries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].text, "Empfaenger im NutzdatenHeader enthaelt ungueltige Bundesfinanzamtnummer");
    EXPECT_EQ(entries[1].text, "Konnte kein Bundesland aus der Bundesfinanzamtnummer im NutzdatenHeader bestimmen. "
                               "Bundesfinanzamtnummer ungueltig oder unbekannt");
    // A failed transfer must leave the record header untouched.
    EXPECT_EQ(datensatz.getKopf().getEmpfaenger(), "");
}

} // namespace
} // namespace tovi::oxa2
