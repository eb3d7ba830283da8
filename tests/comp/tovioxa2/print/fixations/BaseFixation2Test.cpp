// The base fixation's print variables from the header, the global variables and the print mode.
#include "comp/tovioxa2/print/fixations/BaseFixation2.h"

#include "../PrintStateFixture.h"

#include "host/print/PrintException.h"

#include <boost/lexical_cast.hpp>

namespace tovi::print2::businesslogic {
namespace {

// Runs the base fixation on the state from the shared fixture; the results end up in exports or in
// the global variables.
class BaseFixation2Test : public testing::PrintStateFixture {
protected:
    // Uses a new BaseFixation2 each time, so whatever lasts from one call to the next must be held
    // in state, fixationVariables or exports, not in the object.
    void evaluate() { BaseFixation2().evaluate(state, {}, fixationVariables, exports); }
};

TEST_F(BaseFixation2Test, PrintModes)
{
    // 0 is a known mode with the name UNKNOWN, while 7 and -1 lie outside the range and give
    // UNGUELTIG. These three are also logged as errors.
    const struct {
        int mode;
        const char* name;
        const char* hinweis;
        const char* error;
    } cases[] = {
        {0, "UNKNOWN", "Unbekannter Druckmodus", "Unbekannter Druckmodus"},
        {1, "PREVIEW", "*** Vorschau ***", nullptr},
        {2, "LIVE", " ", nullptr},
        {3, "DEBUG", "*** Debugversion ***", nullptr},
        {7, "UNGUELTIG", "Ungueltiger Druckmodus", "Ungueltiger Druckmodus"},
        {-1, "UNGUELTIG", "Ungueltiger Druckmodus", "Ungueltiger Druckmodus"},
    };
    for (const auto& c : cases) {
        // The last two rows expect the same message, so the second must not find the entry of the
        // first.
        host::hostLogger().clear();
        globals->setIntVariable(getTOVIPRINT2_CONTEXT_PRINT_MODE(), c.mode);
        evaluate();
        EXPECT_EQ(exported("export.druckmodus"), c.name);
        EXPECT_EQ(exported("export.druckmodus.hinweis"), c.hinweis);
        // For a row without an error text, && stops before logged() is called; a std::string must
        // not be built from a null pointer.
        EXPECT_EQ(c.error != nullptr, c.error && logged(4, c.error)) << c.mode;
        EXPECT_EQ(exported("export.meta.copyright"), "");
    }
}

TEST_F(BaseFixation2Test, DebugVariablesOnlyInDebugMode)
{
    BaseIntrusivePtr<DataItem> item(new DataItem("Feld A"));
    // The property holds the name of the variable to set, and the field around the item holds its
    // value: export.debug.a becomes "wert".
    item->setProperty("ToviPrintDebugVariable", "export.debug.a");
    service->addDataField("ToviPrintDebugVariable.1", BaseIntrusivePtr<DataField>(new DataItemDataField("wert", item)));
    // A plain DataField has no item behind it, which leads to the first of the two errors checked
    // below.
    service->addDataField("ToviPrintDebugVariable.2", BaseIntrusivePtr<DataField>(new DataField("alt")));
    // This field does have an item, but the item lacks the property that names the variable, which
    // leads to the second error.
    service->addDataField("ToviPrintDebugVariable.3",
                          BaseIntrusivePtr<DataField>(new DataItemDataField("x", BaseIntrusivePtr<DataItem>(new DataItem("Feld C")))));
    // Number 4 is left out, so this field lies behind a gap in the numbering.
    service->addDataField("ToviPrintDebugVariable.5", BaseIntrusivePtr<DataField>(new DataField("nie")));
    // The first run uses mode 2 from the shared fixture: nothing is set, and a level 1 entry gives
    // the reason.
    evaluate();
    EXPECT_EQ(exported("export.debug.a"), "<unset>");
    EXPECT_TRUE(logged(1, "Debug-Variablen wurden nicht gesetzt, da diese Funktionalitaet nur im Druckmodus >DEBUG< "
                          "moeglich ist!"));
    globals->setIntVariable(getTOVIPRINT2_CONTEXT_PRINT_MODE(), 3);
    evaluate();
    EXPECT_EQ(exported("export.debug.a"), "wert");
    EXPECT_TRUE(logged(4, "Fehler: aufruf mit DataField, das keine DataItem ist! Dieser Iterator kann nur mit dem "
                          "neuen Data API benutzt werden!"));
    EXPECT_TRUE(logged(4, "Bei Feld mit ID >ToviPrintDebugVariable< ist die Eigenschaft >Feld C< nicht gesetzt.Konnte "
                          "Wert nicht laden - Feld wird ignoriert"));
}

TEST_F(BaseFixation2Test, OperatingModes)
{
    const struct {
        const char* variable;
        // Only the exact texts "1" and "2" select a mode. The leading blank in " 2" already gives
        // "unbekannt", while a missing variable gives "client".
        const char* mode;
    } cases[] = {{"1", "server"}, {"2", "client"}, {" 2", "unbekannt"}, {"abc", "unbekannt"}, {"3", "unbekannt"},
                 {nullptr, "client"}};
    for (const auto& c : cases) {
        // evaluate() keeps an operating mode that is already in the global variables, so without
        // new ones the "server" of the first row would stay for all later rows.
        globals.reset(new FormatStateVariables);
        state.setVariables(kScopeGlobal, globals);
        host::hostLogger().clear();
        if (c.variable) {
            globals->setStringVariable("tovi.betriebsmodus", c.variable);
        }
        evaluate();
        EXPECT_EQ(global("export.toviprint.betriebsmodus"), c.mode) << (c.variable ? c.variable : "absent");
    }
    // The log is cleared for each row, so this entry comes from the last row, the one without the
    // variable.
    EXPECT_TRUE(logged(3, "Betriebsmodus per Variable tovi.betriebsmodus NICHT angegeben - Annahme: Client - Betrieb"));
    globals.reset(new FormatStateVariables);
    state.setVariables(kScopeGlobal, globals);
    globals->setStringVariable("tovi.betriebsmodus", "abc");
    evaluate();
    // The text "abc" is reported as 0 in the message, not as it was given.
    EXPECT_TRUE(logged(4, "Unbekannter Betriebsmodus von toviprint: 0"));
    EXPECT_TRUE(logged(1, "ToViPrint Betriebsmodus: unbekannt"));
}

TEST_F(BaseFixation2Test, SignatureAndOperatingModeStayForTheWholePrint)
{
    info.druckKopf.signiert = true;
    info.druckKopf.versandart = "KALDOPOST";
    globals->setStringVariable("tovi.betriebsmodus", "2");
    evaluate();
    EXPECT_EQ(global("export.steuerfall.istSigniert"), "ja");
    EXPECT_TRUE(logged(1, "Steuerfall Versandart: KALDOPOST"));
    EXPECT_TRUE(logged(1, "Ausdruck gilt als signiert"));

    // Both inputs now say the opposite, but the values stored in the global variables by the first
    // run win: still "ja" and still "client".
    info.druckKopf.signiert = false;
    globals->setStringVariable("tovi.betriebsmodus", "1");
    host::hostLogger().clear();
    evaluate();
    EXPECT_EQ(global("export.steuerfall.istSigniert"), "ja");
    EXPECT_EQ(global("export.toviprint.betriebsmodus"), "client");
    EXPECT_TRUE(logged(1, "Ausdruck gilt bereits als signiert: ja"));

    // New global variables stand for a new print. Only now is the unsigned header taken over.
    globals.reset(new FormatStateVariables);
    state.setVariables(kScopeGlobal, globals);
    evaluate();
    EXPECT_EQ(global("export.steuerfall.istSigniert"), "nein");
    EXPECT_TRUE(logged(1, "Ausdruck gilt als nicht signiert"));
}

TEST_F(BaseFixation2Test, TestMarkers)
{
    // An empty marker, a single zero and nine zeros mean no test case. "00" does count as one, so
    // the marker is compared as text and not by its numeric value.
    const std::pair<const char*, const char*> cases[] = {
        {"", "nein"}, {"0", "nein"}, {"000000000", "nein"}, {"1", "ja"}, {"000000001", "ja"}, {"00", "ja"}};
    for (const auto& [marker, testfall] : cases) {
        info.druckKopf.testmerker = marker;
        evaluate();
        EXPECT_EQ(exported("datensatz.testmerker"), marker);
        EXPECT_EQ(exported("export.steuerfall.istTestfall"), testfall) << marker;
    }
    // The loop does not clear the log, so the entries of its different rows can both be found
    // here.
    EXPECT_TRUE(logged(1, "Steuerfall ist ein Testfall"));
    EXPECT_TRUE(logged(1, "Steuerfall ist kein Testfall"));
}

TEST_F(BaseFixation2Test, TransferTimes)
{
    // Fourteen digits, read as year, month, day, hour, minute and second: 2024 01 31 becomes
    // 31.01.2024, and 23 59 59 becomes 23:59:59.
    info.druckKopf.uebermittlungszeitpunkt = "20240131235959";
    evaluate();
    EXPECT_EQ(exported("export.meta.datenuebermittlung.datum"), "31.01.2024");
    EXPECT_EQ(exported("export.meta.datenuebermittlung.zeit"), "23:59:59");

    for (const char* unset : {"", "   ", "\t"}) {
        // Without a time evaluate() sets neither variable, so the date and time of the run before
        // would still be there if exports were not emptied.
        exports = SimplyTypedMap();
        host::hostLogger().clear();
        info.druckKopf.uebermittlungszeitpunkt = unset;
        evaluate();
        EXPECT_EQ(exported("export.meta.datenuebermittlung.datum"), "<unset>") << '"' << unset << '"';
        EXPECT_EQ(exported("export.meta.datenuebermittlung.zeit"), "<unset>");
        EXPECT_TRUE(logged(1, "Uebermittlungszeitpunkt nicht gesetzt!"));
    }
}

TEST_F(BaseFixation2Test, ProgramVersionFooterAndHashcode)
{
    // The first three parts are joined with dots and the fourth is dropped: "2025, 42, 1, 4"
    // becomes 2025.42.1.
    globals->setStringVariable("tovi.print.toviPrintVersion", "2025, 42, 1, 4");
    globals->setStringVariable("tovi.print.PluginName", "RavlinBereitstellung");
    globals->setStringVariable("tovi.print.PluginVersion", "42, 1, 4, 0");
    evaluate();
    EXPECT_EQ(exported("export.meta.programmversion"), "gedruckt mit ToVi-Print 2025.42.1/RavlinBereitstellung 42.1.4");
    // Without a footer and a hash code in the header data, these variables are not set at all, not
    // even to an empty text.
    EXPECT_EQ(exported("export.meta.fusstext"), "<unset>");
    EXPECT_EQ(exported("export.hashcode"), "<unset>");

    // A leading "check" is taken off the plugin name, so checkAbc is printed as Abc.
    globals->setStringVariable("tovi.print.PluginName", "checkAbc");
    info.fusstext = "Fuss";
    info.druckKopf.hashcode = "abc123";
    evaluate();
    EXPECT_EQ(exported("export.meta.programmversion"), "gedruckt mit ToVi-Print 2025.42.1/Abc 42.1.4");
    EXPECT_EQ(exported("export.meta.fusstext"), "Fuss");
    EXPECT_EQ(exported("export.hashcode"), "abc123");

    const BaseFixation2 fixation;
    // A version without commas is returned as it is, and an empty one stays empty.
    EXPECT_EQ(fixation.formatVersion("42"), "42");
    EXPECT_EQ(fixation.formatVersion(""), "");
    // "chec" is shorter than the prefix and must come back whole.
    EXPECT_EQ(fixation.stripCheckPrefix("chec"), "chec");
}

TEST_F(BaseFixation2Test, FieldVariablesInListOrder)
{
    service->addDataField("a", BaseIntrusivePtr<DataField>(new DataField("1")));
    service->addDataField("b", BaseIntrusivePtr<DataField>(new DataField("2")));
    fixationVariables.setStringVariable("feldvariablen.feldids", "a,b");
    // "c" has no field and is passed over because it is listed as optional. "a" is in both lists
    // and still ends up as 1.
    fixationVariables.setStringVariable("feldvariablen.feldids.optional", "c,a");
    // This text goes in front of the field id to form the variable name, so field a is exported as
    // f.a.
    fixationVariables.setStringVariable("prefix.feldvariablen", "f.");
    evaluate();
    EXPECT_EQ(exported("f.a"), "1");
    EXPECT_EQ(exported("f.b"), "2");
    EXPECT_EQ(exported("f.c"), "<unset>");

    // A missing field in the required list ends the fixation with an exception.
    fixationVariables.setStringVariable("feldvariablen.feldids", "a,fehlt");
    EXPECT_THROW(evaluate(), PrintException);
}

TEST_F(BaseFixation2Test, MissingPartsAbort)
{
    // Returns the message of the exception, so that the states below can be told apart by the part
    // they lack. A run without an exception gives a text that matches none of them.
    const auto messageOf = [this](FormatState& broken) {
        try {
            BaseFixation2().evaluate(broken, {}, fixationVariables, exports);
        } catch (const PrintException& e) {
            return std::string(e.what());
        }
        return std::string("no exception");
    };
    FormatState noService;
    noService.setVariables(kScopeGlobal, globals);
    EXPECT_EQ(messageOf(noService), "DataSetService nicht vorhanden - BaseFixation wird abgebrochen");
    // This state lacks the global variables too, but the message is about the print data: the data
    // is checked first.
    FormatState noPrintData;
    noPrintData.setService(DataSetServiceToViDataImpl::getDataSetServiceName(),
                           BaseIntrusivePtr<BaseObject>(new DataSetServiceToViDataImpl(nullptr)));
    EXPECT_EQ(messageOf(noPrintData), "Keine Steuerfalldaten vorhanden. Besteht eine ToViData Anbindung? Klasse "
                                      "nicht funktionsfaehig - BaseFixation wird abgebrochen");
    FormatState noGlobals;
    noGlobals.setService(DataSetServiceToViDataImpl::getDataSetServiceName(), service);
    EXPECT_EQ(messageOf(noGlobals), "Keine globalen Variablen gefunden - BaseFixation wird abgebrochen");
    // Called directly with null, the signature test logs an error and throws; it does not report
    // the print as unsigned.
    EXPECT_THROW(BaseFixation2().isSigniert(nullptr), PrintException);
    EXPECT_TRUE(logged(4, "Kein Steuerfall übergeben!"));
}

TEST_F(BaseFixation2Test, AssessmentPeriods)
{
    BaseFixation2 fixation;
    // An empty code and 19 stand for the whole year, 3 and 12 for months, and 41 and 44 for
    // quarters. For 13 the period name stays empty, which leaves the blank before the year, and
    // the call still returns true.
    const std::pair<const char*, const char*> cases[] = {
        {"", "Kalenderjahr 2024"}, {"19", "Kalenderjahr 2024"}, {"3", "März 2024"}, {"12", "Dezember 2024"},
        {"41", "1. Kalendervierteljahr 2024"}, {"44", "4. Kalendervierteljahr 2024"}, {"13", " 2024"}};
    for (const auto& [code, text] : cases) {
        EXPECT_TRUE(fixation.exportVeranlagungszeitraum(exports, "vz", "2024", code));
        EXPECT_EQ(exported("vz"), text) << code;
    }
    EXPECT_TRUE(logged(4, "Quartal/Monat im Veranlagungszeitraum nicht aufloesbar: 13 - wird ignoriert"));
    // A code that is not a number is not handled like 13: the exception of the cast reaches the
    // caller.
    EXPECT_THROW(fixation.exportVeranlagungszeitraum(exports, "vz", "2024", "x"), boost::bad_lexical_cast);
}

TEST_F(BaseFixation2Test, SendersAndNames)
{
    for (const auto& [id, value] : std::initializer_list<std::pair<const char*, const char*>>{
             {"n1", "Erika"}, {"n2", "Muster"}, {"str", "Weg"}, {"hnr", "007"}, {"plz", "12345"}, {"ort", "Ort"},
             {"tel", "0301"}, {"pf", "99"}, {"nach", "Muster"}, {"vor", "Erika"}, {"nach2", "Mann"}}) {
        service->addDataField(id, BaseIntrusivePtr<DataField>(new DataField(value)));
    }
    BaseFixation2 fixation;
    fixationVariables.setStringVariable("absender.prefix.telefonnr", "Tel. ");
    // Holds field ids, not values: "n1" is looked up in the service and gives "Erika".
    AbsenderFelder ids;
    ids.name1 = "n1";
    ids.name2 = "n2";
    ids.strasse = "str";
    ids.hausnummer = "hnr";
    ids.plz1 = "plz";
    ids.ort = "ort";
    ids.telefon = "tel";
    // The number 2 becomes part of the variable names, so several senders can stand side by side
    // in exports.
    EXPECT_TRUE(fixation.exportAbsender(state, fixationVariables, exports, 2, "Von:", ids));
    EXPECT_EQ(exported("export.absender.2.name"), "Erika Muster");
    EXPECT_EQ(exported("export.absender.2.ueberschrift"), "Von:");
    // Leading zeros of the house number are dropped: 007 is exported as 7.
    EXPECT_EQ(exported("export.absender.2.strasseMitHausNr"), "Weg 7");
    EXPECT_EQ(exported("export.absender.2.plzort"), "12345 Ort");
    EXPECT_EQ(exported("export.absender.2.telefonnr"), "Tel. 0301");
    // No field id was given for the e-mail, so its variable is not set, and the sender still
    // counts as exported.
    EXPECT_EQ(exported("export.absender.2.email"), "<unset>");

    AbsenderFelder postfach;
    // Only the third name part is given; the parts left out must not leave blanks before it.
    postfach.name3 = "n1";
    // With a post office box, "Postfach" and its number take the place of the street, and the
    // postcode comes from postfachPlz.
    postfach.postfach = "pf";
    postfach.postfachPlz = "plz";
    postfach.ort = "ort";
    EXPECT_TRUE(fixation.exportAbsender(state, fixationVariables, exports, 3, "", postfach));
    EXPECT_EQ(exported("export.absender.3.name"), "Erika");
    EXPECT_EQ(exported("export.absender.3.strasseMitHausNr"), "Postfach 99");
    EXPECT_EQ(exported("export.absender.3.plzort"), "12345 Ort");
    // Without a single field id there is nothing to export, which the return value reports.
    EXPECT_FALSE(fixation.exportAbsender(state, fixationVariables, exports, 4, "", AbsenderFelder()));

    fixationVariables.setStringVariable("feldid.stpfl1.nachname", "nach");
    fixationVariables.setStringVariable("feldid.stpfl1.vorname", "vor");
    // The second person has only a surname, so "und Mann" follows without a first name. For the
    // first person the surname comes first.
    fixationVariables.setStringVariable("feldid.stpfl2.nachname", "nach2");
    fixation.exportSteuernamen(*service, fixationVariables, exports);
    EXPECT_EQ(exported("export.steuernamen"), "Muster Erika und Mann");
    // Both ids now name a field that does not exist. This is logged with the two ids and does not
    // throw, unlike a missing required field variable.
    fixationVariables.setStringVariable("feldid.stpfl1.nachname", "fehlt");
    fixationVariables.setStringVariable("feldid.stpfl1.vorname", "fehlt");
    fixation.exportSteuernamen(*service, fixationVariables, exports);
    EXPECT_TRUE(logged(4, "Name(n) fuer Steuerpflichtige(r) nicht exportierbar! Entweder >fehlt< oder >fehlt< muss "
                          "im Nutzdatensatz vorhanden sein."));
}

TEST_F(BaseFixation2Test, TaxOfficeOutputNameAndDocumentType)
{
    BaseFixation2 fixation;
    // view was built over this block by the fixture, so texts set now are still seen through it.
    block.setText(oxa2::OXADaten::kEmpfaengerIdText, "L");
    block.setText(oxa2::OXADaten::kEmpfaengerText, "CS");
    fixation.exportFinanzamtname(&view, exports);
    // No name can be found for this number, so the number itself is exported and the failure is
    // logged.
    EXPECT_EQ(exported("export.meta.finanzamtname"), "CS");
    EXPECT_TRUE(logged(4, "Kann Namen fuer Finanzamt mit Nr=CS nicht ermitteln - vermerke Nummer"));

    info.druckKopf.datenart = "UZAntwort";
    // The file name is the directory, the datenart, the suffix and ".pdf" in a row. The directory
    // has to bring its own separator, as the slash in "out/" does.
    fixation.exportAusgabedateiname(info, "out/", "_1", exports);
    EXPECT_EQ(exported("toviprint.output.filename"), "out/UZAntwort_1.pdf");
    // The preview flag puts "_Preview" between the suffix and the extension, so a preview and the
    // final print get different names.
    info.vorschau = true;
    fixation.exportAusgabedateiname(info, "out/", "_1", exports);
    EXPECT_EQ(exported("toviprint.output.filename"), "out/UZAntwort_1_Preview.pdf");

    // The text is split after each full stop and exported as numbered parts, while the variable
    // without a number gets "-". The last part needs no full stop.
    fixationVariables.setStringVariable("A1", "Erster Satz. Zweiter Satz. Rest");
    exports.setStringVariable("export.dokument.typ", "FZD");
    fixation.exportDokumenttyp(true, true, "A1", "A2", "B1", "B2", "S", fixationVariables, exports);
    EXPECT_EQ(exported("export.block103031.beschreibung"), "-");
    EXPECT_EQ(exported("export.block103031.beschreibung.1"), "Erster Satz.");
    EXPECT_EQ(exported("export.block103031.beschreibung.2"), "Zweiter Satz.");
    EXPECT_EQ(exported("export.block103031.beschreibung.3"), "Rest");
}

} // namespace
} // namespace tovi::print2::businesslogic
