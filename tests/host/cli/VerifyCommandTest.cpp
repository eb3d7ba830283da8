// tovi-host verify: one line per value from the arguments or from standard input, the conversions, and the
// errors of a wrong type or a value that cannot be converted.
#include "HostRun.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>

namespace {

using namespace tovi::testing;

// Calls the verify command with a type and values and compares its tab-separated lines. A line
// holds id, key and value; --data or --display appends the converted value and a message, which
// makes five fields. Values come from the arguments or, if there are none, from standard input. A
// value found invalid is still a normal answer with status 0; one that raises an error is reported
// on standard error and turns the status to 1, and a wrong call gives 2.
TEST(VerifyCommand, PrintsIdKeyAndValuePerValue) {
    struct Case {
        const char* arguments;
        const char* out;
    };
    // Two conversions traced: --display splits 5112034567894 into 5, 112, 0, 3456 and 7894 and
    // prints 112/3456/7894@51, and --data turns 012/345/67892@30 into 3, 012, 0, 345 and 67892.
    // Conversion and check are separate: 012/345/67893@30 fails with 1005 yet is converted, while
    // 12/345@30 cannot be and is repeated with a message.
    const Case cases[] = {
        {"verify Steuernummer 2812012345676 2812012345675 281201234567 1212012345676 2812000045676",
         "0\t\t2812012345676\n"
         "1005\tungueltigeSteuernummer\t2812012345675\n"
         "1001\tungueltigeSteuernummer\t281201234567\n"
         "1002\tungueltigeSteuernummer\t1212012345676\n"
         "1003\tungueltigeSteuernummer\t2812000045676\n"},
        {"verify Bundessteuernummer 9116081508157 9116081508158 2812012345676",
         "0\t\t9116081508157\n"
         "301\tungueltigeBundessteuernummer\t9116081508158\n"
         "301\tungueltigeBundessteuernummer\t2812012345676\n"},
        {"verify --display Steuernummer 5112034567894 5112034567895",
         "0\t\t5112034567894\t112/3456/7894@51\t\n"
         "1005\tungueltigeSteuernummer\t5112034567895\t5112034567895\tKonvertiere nur gültige Steuernummmern.\n"},
        {"verify Steuernummer --data 012/345/67892@30 012/345/67893@30 12/345@30",
         "0\t\t012/345/67892@30\t3012034567892\t\n"
         "1005\tungueltigeSteuernummer\t012/345/67893@30\t3012034567893\t\n"
         "1001\tungueltigeSteuernummer\t12/345@30\t12/345@30\t"
         "Feld '$<fieldName>$': Sie haben eine ungültige Steuernummer angegeben.\n"},
        {"verify --data Bundessteuernummer 9116081508157", "0\t\t9116081508157\t9116081508157\t\n"},
        {"verify EinheitswertAktenzeichen 9102481508151234566 9102481508151234565 9181481508151234565 "
         "9102081508151234566 12",
         "0\t\t9102481508151234566\n"
         "1603\tungueltigesEinheitswertAktenzeichen\t9102481508151234565\n"
         "1602\tungueltigesEinheitswertAktenzeichen\t9181481508151234565\n"
         "1606\tungueltigesEinheitswertAktenzeichen\t9102081508151234566\n"
         "1601\tungueltigesEinheitswertAktenzeichen\t12\n"},
        {"verify --data EinheitswertAktenzeichen 102-815-0815-123-456-6@BY 102-815-0815-123-456-6@XY",
         "0\t\t102-815-0815-123-456-6@BY\t9102481508151234566\t\n"
         "1601\tungueltigesEinheitswertAktenzeichen\t102-815-0815-123-456-6@XY\t102-815-0815-123-456-6@XY\t"
         "Sie haben ein ungültiges Aktenzeichen angegeben.\n"},
        {"verify --display EinheitswertAktenzeichen 2457012345679",
         "0\t\t2457012345679\t5712345679@HB\t\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments);
        const HostRun run = runHost(c.arguments);
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.out, c.out);
        EXPECT_EQ(run.err, "");
    }
}

TEST(VerifyCommand, ReadsStandardInputWhenNoValueIsGiven) {
    const std::string datei = ::testing::TempDir() + "tovi_verify_" + std::to_string(getpid()) + ".txt";
    // The empty line counts as a value and gets 1001 with an empty value field; the last line is
    // read although no newline ends it.
    std::ofstream(datei) << "2812012345676\n\n1212012345676\n2812012345675";
    // The redirection works because runHost passes the arguments through a shell.
    const HostRun run = runHost("verify Steuernummer < " + datei);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "0\t\t2812012345676\n"
                       "1001\tungueltigeSteuernummer\t\n"
                       "1002\tungueltigeSteuernummer\t1212012345676\n"
                       "1005\tungueltigeSteuernummer\t2812012345675\n");
    std::remove(datei.c_str());
}

TEST(VerifyCommand, UnknownTypeIsAUsageError) {
    // Type names are case-sensitive: with a small s the type is unknown.
    const HostRun run = runHost("verify steuernummer 2812012345676");
    expectOneLineError(run, 2);
    EXPECT_EQ(run.err, "tovi-host: Ungueltiger Vordefinierter Typ\n");
    expectOneLineError(runHost("verify"), 2);
    // The options --data and --display exclude each other.
    expectOneLineError(runHost("verify --data --display Steuernummer 1"), 2);
}

TEST(VerifyCommand, AValueThatRaisesIsReportedAndTheOthersGoOn) {
    const HostRun run = runHost("verify --data Steuernummer 12/123/45676 12/123/45676@28");
    EXPECT_EQ(run.status, 1);
    // The first value lacks the @ and so prints no line, but the second still runs: 28, 12, 0, 123
    // and 45676 form 2812012345676.
    EXPECT_EQ(run.out, "0\t\t12/123/45676@28\t2812012345676\t\n");
    EXPECT_EQ(run.err, "tovi-host: 12/123/45676: Der uebergebene String \"12/123/45676\" muss neben der Steuernummer "
                       "in Oberflaechendarstellung, getrennt durch das Zeichen '@', auch die Bundeslandnummer "
                       "enthalten.\n");
}

} // namespace
