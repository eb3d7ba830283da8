/*
 * Checks the receiver in the payload header and its transfer into the record header. The
 * configured receiver kind decides which value and which id are accepted, and the outcome is a
 * result code plus host log lines. The check compares its arguments as given, while process first
 * trims the texts stored in the block. The transfer turns a tax office number into the code of its
 * Land and writes to the record header only on success.
 */
#include "comp/tovioxa2/CheckEmpfaenger.h"

#include "comp/tovioxa2/DataProcessingInfo.h"
#include "comp/tovioxa2/OXADaten.h"
#include "comp/tovioxa2/TransferEmpfaenger.h"
#include "host/lib/Datensatz.h"
#include "host/lib/DefaultFactories.h"
#include "tests/comp/HostLogLines.h"
#include "host/lib/FinanzamtVerzeichnis.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tovi::oxa2 {
namespace {

using tovi::testing::takeHostLogLines;

// Expected lines begin with the log level, so 4 here, and 1 or 3 for the kinds X and Q further
// down.
const std::string kIdL = "4 Als Empfaenger id im NutzdatenHeader ist der Wert 'L' (fuer Landeskuerzel) anzugeben";
const std::string kIdF = "4 Als Empfaenger id im NutzdatenHeader ist der Wert 'F' (fuer Finanzamtsnummer) anzugeben";
const std::string kBufa = "4 Empfaenger im NutzdatenHeader enthaelt ungueltige Bundesfinanzamtnummer";

// One row holds the configured kind, the receiver and id to check, and the expected result with
// the complete log output.
struct ReceiverCase {
    const char* validReceiver;
    const char* empfaenger;
    const char* id;
    int result;
    std::vector<std::string> lines;
};

// GoogleTest finds this by argument-dependent lookup and uses it to show a failing row as readable
// text instead of raw bytes.
void PrintTo(const ReceiverCase& c, std::ostream* out)
{
    *out << c.validReceiver << " " << c.empfaenger << " " << c.id;
}

class CheckEmpfaengerRules : public ::testing::TestWithParam<ReceiverCase> {};

TEST_P(CheckEmpfaengerRules, ChecksKindThenValue)
{
    const ReceiverCase& c = GetParam();
    // The log is shared by the whole process, so lines left by an earlier row would break the
    // comparison.
    host::hostLogger().clear();
    const host::FinanzamtVerzeichnis verzeichnis;
    const CheckEmpfaenger step(DataProcessingInfo(ConfigurationList{{"validReceiver", c.validReceiver}}));
    EXPECT_EQ(step.check(c.empfaenger, c.id, &verzeichnis), c.result);
    EXPECT_EQ(takeHostLogLines(), c.lines);
}

// Only the first byte of the configured kind counts: "LX" acts as L, so id "F" fails with the
// message asking for 'L'. The result codes separate a wrong fixed value or id (610001869), a bad
// tax office number (610001038) and an unknown Land (610001528). " 9198" fails because check does
// not trim. X and Q both return 0, but Q logs at level 3 because the kind is unknown.
INSTANTIATE_TEST_SUITE_P(Kinds, CheckEmpfaengerRules, ::testing::Values(
    ReceiverCase{"C", "CS", "L", 0, {}},
    ReceiverCase{"C", "cs", "L", 610001869, {"4 Als Empfaenger im NutzdatenHeader ist der Wert 'CS' anzugeben"}},
    ReceiverCase{"C", "CS", "F", 610001869, {kIdL}},
    ReceiverCase{"O", "OP", "L", 0, {}},
    ReceiverCase{"O", "CS", "L", 610001869, {"4 Als Empfaenger im NutzdatenHeader ist der Wert 'OP' anzugeben"}},
    ReceiverCase{"F", "9198", "F", 0, {}},
    ReceiverCase{"F", "9198", "L", 610001869, {kIdF}},
    ReceiverCase{"F", "9199", "F", 610001038, {kBufa}},
    ReceiverCase{"F", "91a8", "F", 610001038, {kBufa}},
    ReceiverCase{"F", " 9198", "F", 610001038, {kBufa}},
    ReceiverCase{"L", "BY", "L", 0, {}},
    ReceiverCase{"L", "XX", "L", 610001528,
                 {"4 Der Empfaenger im NutzdatenHeader enthaelt ein ungueltiges Landeskuerzel"}},
    ReceiverCase{"LX", "BY", "F", 610001869, {kIdL}},
    ReceiverCase{"X", "", "", 0, {"1 Die Pruefung des Elements <Empfaenger> in den Nutzdaten ist deaktiviert"}},
    ReceiverCase{"Q", "", "", 0, {"3 Interner Fehler: Unbekannter Empfaengertyp im NutzdatenHeader erwartet"}},
    // No "validReceiver" value counts as "F".
    ReceiverCase{"", "9198", "F", 0, {}}));

TEST(CheckEmpfaenger, ProcessTrimsTheBlockHeaderTexts)
{
    host::hostLogger().clear();
    const host::FinanzamtVerzeichnis verzeichnis;
    CheckEmpfaenger step(DataProcessingInfo(ConfigurationList{{"validReceiver", "F"}}));
    OXADaten daten;
    // The blanks and line ends would fail in check, as " 9198" does in the table above, so a
    // result of 0 shows that process trims both texts.
    daten.setText(OXADaten::kEmpfaengerText, " 9198\r\n");
    daten.setText(OXADaten::kEmpfaengerIdText, "\tF ");
    // The context takes a non-const directory pointer, hence the cast; the first argument, the
    // plug-in context, may be null for this step.
    const ProcessingStepContext context(nullptr, const_cast<host::FinanzamtVerzeichnis*>(&verzeichnis));
    EXPECT_EQ(step.process(nullptr, daten, context, nullptr), 0);
    EXPECT_TRUE(step.isA("class tovi::oxa2::CheckEmpfaenger"));
    // The type name must match in full, including the leading "class ".
    EXPECT_FALSE(step.isA("tovi::oxa2::CheckEmpfaenger"));
}

TEST(TransferEmpfaenger, TurnsATaxOfficeIntoItsLand)
{
    const host::FinanzamtVerzeichnis verzeichnis;
    host::Datensatz datensatz("", "UZBescheid");
    // The number 9198 is resolved through the directory to "BY", and the id changes from "F" to
    // "L" with it.
    EXPECT_EQ(transferEmpfaenger(&datensatz, "9198", "F", &verzeichnis), 0);
    EXPECT_EQ(datensatz.getKopf().getEmpfaenger(), "BY");
    EXPECT_EQ(datensatz.getKopf().getEmpfaengerId(), "L");

    host::Datensatz unknown("", "UZBescheid");
    // An unknown number and a text that is no number give the same code, and the record header
    // stays empty in both cases.
    EXPECT_EQ(transferEmpfaenger(&unknown, "9998", "F", &verzeichnis), 610001038);
    EXPECT_EQ(transferEmpfaenger(&unknown, "x", "F", &verzeichnis), 610001038);
    EXPECT_EQ(unknown.getKopf().getEmpfaenger(), "");
    EXPECT_EQ(unknown.getKopf().getEmpfaengerId(), "");

    // With an id other than "F" no directory lookup is needed for the call to succeed, and the id
    // written is "L", not the "X" passed in.
    EXPECT_EQ(transferEmpfaenger(&unknown, "OP", "X", &verzeichnis), 0);
    EXPECT_EQ(unknown.getKopf().getEmpfaengerId(), "L");
}

} // namespace
} // namespace tovi::oxa2
