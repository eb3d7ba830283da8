// How the data-set check and the receiver transfer behave with the host's objects: the public-key checker
// missing, null, rejecting or throwing, no logger, the stored receiver record and the header writes.
#include "DatasetCheckFixture.h"
#include "DatensatzBuilder.h"

#include "host/iface/IPublicKeyChecker.h"
#include "host/lib/FactoryTable.h"
#include "host/lib/FinanzamtVerzeichnis.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace tovi::testing {
namespace {

using plugin2::iface::FactoryFunc;
using plugin2::iface::IPluginContext;
using plugin2::iface::IPublicKeyChecker;
using plugin2::iface::kFactoryPluginLogger;
using plugin2::iface::kFactoryPublicKeyChecker;

// The path as the messages print it: element names from the root down, without prefixes or
// positions. It has to follow the nesting that datensatz() builds.
const std::string kSchluesselPfad = "/Ravlin/DatenTeil/Nutzdatenblock/Nutzdaten/Anhaenge/Rueckmeldung/SchluesselRueckmeldung";
const std::string kNichtPruefbar =
    "4 Das Element " + kSchluesselPfad + " kann mit der vorliegenden Version des ToVi-Kerns nicht geprueft werden";

// Counts outside the checker objects, because the code under test deletes them and a test can look
// only afterwards.
int checkerDeletions = 0;

class CountedChecker : public IPublicKeyChecker {
public:
    explicit CountedChecker(int result, bool throws = false) : result(result), throws(throws) {}
    ~CountedChecker() override { ++checkerDeletions; }
    int check(const std::string& key) override
    {
        // Noted before the throw, so the key is on record in both variants. The field is static
        // because the object is gone by the time the test reads it.
        seenKey = key;
        if (throws) {
            throw std::runtime_error("Schluessel kaputt");
        }
        return result;
    }
    static inline std::string seenKey;

private:
    int result;
    bool throws;
};

// Each call makes a new object that the caller has to delete. The factory table takes the function
// through a cast to a general type, so the compiler does not notice a wrong signature; it has to
// stay a function from a context pointer to a checker pointer.
IPublicKeyChecker* rejectingChecker(IPluginContext*)
{
    return new CountedChecker(4711);
}

IPublicKeyChecker* throwingChecker(IPluginContext*)
{
    return new CountedChecker(0, true);
}

class HostObjects : public DatasetCheckFixture {
protected:
    // GoogleTest builds a new fixture for each test, so the count starts at zero every time.
    HostObjects() { checkerDeletions = 0; }

    Outcome checkKurzmitteilung(const std::string& schluessel)
    {
        DatensatzTeile teile;
        teile.schluessel = schluessel;
        return check("UZKurzmitteilung", "UZKurzmitteilung", datensatz(teile));
    }
};

TEST_F(HostObjects, NoCheckerFactoryFailsOnlyWithAKey)
{
    // The missing factory counts only when there is a key to check. With the empty string
    // datensatz() leaves the key element out, and the same data set passes without a line.
    host::removeFactory(kFactoryPublicKeyChecker);
    Outcome outcome = checkKurzmitteilung(kGueltigerSchluessel);
    EXPECT_EQ(outcome.result, 610001032);
    EXPECT_EQ(outcome.lines, std::vector<std::string>{kNichtPruefbar});
    outcome = checkKurzmitteilung("");
    EXPECT_EQ(outcome.result, 0);
    EXPECT_TRUE(outcome.lines.empty());
}

TEST_F(HostObjects, NullCheckerIsMissing)
{
    // Here the factory is present but yields a null pointer, which has to end like a missing
    // factory: same number, same line.
    host::setNullFactory(kFactoryPublicKeyChecker);
    const Outcome outcome = checkKurzmitteilung(kGueltigerSchluessel);
    EXPECT_EQ(outcome.result, 610001032);
    EXPECT_EQ(outcome.lines, std::vector<std::string>{kNichtPruefbar});
}

TEST_F(HostObjects, RejectedKeyGivesTheCheckersNumberAndTheCheckerIsDeleted)
{
    host::setFactory(kFactoryPublicKeyChecker, reinterpret_cast<FactoryFunc>(&rejectingChecker));
    // "TWFu" is Base64 for "Man"; the line break splits the group in the middle. The checker
    // therefore has to see the decoded "Man", and its own number 4711 has to come back unchanged
    // as the result.
    const Outcome outcome = checkKurzmitteilung("TW\nFu");
    EXPECT_EQ(outcome.result, 4711);
    EXPECT_EQ(outcome.lines, std::vector<std::string>{"4 Das Element " + kSchluesselPfad +
                                                      " enthaelt keinen gueltigen oeffentlichen Schluessel"});
    EXPECT_EQ(CountedChecker::seenKey, "Man") << "line breaks inside the key are skipped";
    EXPECT_EQ(checkerDeletions, 1);
}

TEST_F(HostObjects, ThrowingCheckerCountsAsNotBase64)
{
    // The exception must not leave the plug-in. Its text ends up behind the Base64 message, and
    // the checker is deleted on this path too.
    host::setFactory(kFactoryPublicKeyChecker, reinterpret_cast<FactoryFunc>(&throwingChecker));
    const Outcome outcome = checkKurzmitteilung(kGueltigerSchluessel);
    EXPECT_EQ(outcome.result, 610001048);
    EXPECT_EQ(outcome.lines, std::vector<std::string>{"4 Der Inhalt des Elements " + kSchluesselPfad +
                                                      " liegt nicht in einer gueltigen Base64-Kodierung vor: "
                                                      "Schluessel kaputt"});
    EXPECT_EQ(checkerDeletions, 1);
}

TEST_F(HostObjects, NoLoggerSkipsTheLines)
{
    // One round with the logger factory removed, one with a factory that yields null. The calls
    // have to return their usual numbers without a logger. The table is restored at the end of
    // each round, so the second round does not build on the first.
    for (const bool nullLogger : {false, true}) {
        if (nullLogger) {
            host::setNullFactory(kFactoryPluginLogger);
        } else {
            host::removeFactory(kFactoryPluginLogger);
        }
        EXPECT_EQ(check("UZKurzmitteilung", "UZKurzmitteilung", "<broken").result, 610301006);
        EXPECT_EQ(check("UZAntwort", "UZBescheid", "").result, 610001044);
        host::Datensatz satz("", "UZAntwort");
        EXPECT_EQ(service("UZAntwort").checkAndTransferEmpfaenger(&satz, nullptr, 0), 610001032);
        host::restoreDefaultFactories();
    }
}

TEST_F(HostObjects, OperationsNotOfferedSayNothing)
{
    auto& dataProcessing = service("RavlinBereitstellung");
    host::Datensatz satz(datensatz({}), "UZBescheid");
    // Drops the lines collected so far, so that the final expectation sees only what the two calls
    // below write.
    takeLines();
    EXPECT_EQ(dataProcessing.checkDatensatzErweitert(&satz, 0), 610001863);
    EXPECT_EQ(dataProcessing.transformDatensatz(&satz, nullptr, 0), 610001863);
    EXPECT_TRUE(takeLines().empty());
}

class ReceiverTransfer : public DatasetCheckFixture {
protected:
    int transfer(host::Datensatz& satz)
    {
        // Clears earlier lines first: a takeLines() after transfer() shows the lines of the
        // transfer alone, not those of the check before it.
        takeLines();
        return service("UZKurzmitteilung").checkAndTransferEmpfaenger(&satz, &verzeichnis, 0);
    }

    host::FinanzamtVerzeichnis verzeichnis;
};

TEST_F(ReceiverTransfer, WithoutAnEarlierCheckThereIsNoRecord)
{
    host::Datensatz satz(datensatz({}), "UZKurzmitteilung");
    EXPECT_EQ(transfer(satz), 610001032);
    EXPECT_EQ(takeLines(), std::vector<std::string>{"4 Es liegen keine passenden NDH-Daten zum Uebertragen vor"});
    EXPECT_EQ(satz.getKopf().getEmpfaenger(), "");
}

TEST_F(ReceiverTransfer, WritesTheDefaultReceiverAfterACheck)
{
    host::Datensatz satz(datensatz({}), "UZKurzmitteilung");
    // The transfer reads the record that a successful check leaves in the same data set, so the
    // check has to come first. In the dump the default receiver and the one read from the header
    // are equal, CS and L.
    ASSERT_EQ(check("UZKurzmitteilung", satz).result, 0);
    satz.getNutzdaten()->dump();
    EXPECT_EQ(takeLines(), std::vector<std::string>{"2 EmpfaengerData: Empfaenger = CS, EmpfaengerId = L, "
                                                    "NDH-Empfaenger = CS, NDH-EmpfaengerId = L"});
    EXPECT_EQ(transfer(satz), 0);
    EXPECT_TRUE(takeLines().empty());
    EXPECT_EQ(satz.getKopf().getEmpfaenger(), "CS");
    EXPECT_EQ(satz.getKopf().getEmpfaengerId(), "L");
}

TEST_F(ReceiverTransfer, TheRecordStaysAfterALaterFailure)
{
    DatensatzTeile teile;
    // Five characters do not make whole Base64 groups, so the check fails at the key. The receiver
    // record is stored before that point, which is why the transfer still succeeds.
    teile.schluessel = "AAAAA";
    host::Datensatz satz(datensatz(teile), "UZKurzmitteilung");
    ASSERT_EQ(check("UZKurzmitteilung", satz).result, 610001048);
    EXPECT_EQ(transfer(satz), 0);
    EXPECT_EQ(satz.getKopf().getEmpfaenger(), "CS");
}

TEST_F(ReceiverTransfer, ChecksTheReceiverReadNotTheDefault)
{
    struct Case {
        const char* header;
        std::string line;
    };
    // Each header departs from the default in one way: lower case, another id, a leading blank.
    // The last one shows that the text is compared untrimmed.
    const Case cases[] = {
        {"<Empfaenger id=\"L\">cs</Empfaenger>", "4 Als Empfaenger im NutzdatenHeader ist der Wert 'CS' anzugeben"},
        {"<Empfaenger id=\"F\">9198</Empfaenger>",
         "4 Als Empfaenger id im NutzdatenHeader ist der Wert 'L' (fuer Landeskuerzel) anzugeben"},
        {"<Empfaenger id=\"L\"> CS</Empfaenger>", "4 Als Empfaenger im NutzdatenHeader ist der Wert 'CS' anzugeben"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.header);
        DatensatzTeile teile;
        teile.header = c.header;
        host::Datensatz satz(datensatz(teile), "UZKurzmitteilung");
        ASSERT_EQ(check("UZKurzmitteilung", satz).result, 0) << "the header check takes any receiver";
        EXPECT_EQ(transfer(satz), 610001869);
        EXPECT_EQ(takeLines(), std::vector<std::string>{c.line});
        EXPECT_EQ(satz.getKopf().getEmpfaenger(), "");
        // A refused transfer writes nothing to the header but leaves the record in place.
        EXPECT_NE(satz.getNutzdaten(), nullptr);
    }
}

TEST_F(ReceiverTransfer, AFailedCheckKeepsTheEarlierRecord)
{
    host::Datensatz satz(datensatz({}), "UZKurzmitteilung");
    ASSERT_EQ(check("UZKurzmitteilung", satz).result, 0);
    // Compares the pointer, not the content: the failed check of the second data set must neither
    // store a record there nor replace the one of the first.
    const auto* record = satz.getNutzdaten();
    host::Datensatz broken("<Ravlin>", "UZKurzmitteilung");
    ASSERT_EQ(check("UZKurzmitteilung", broken).result, 610301006);
    EXPECT_EQ(broken.getNutzdaten(), nullptr);
    EXPECT_EQ(satz.getNutzdaten(), record);
}

} // namespace
} // namespace tovi::testing
