// The data-type root: its name and values, its lookups by path, unique name and annotation, and the
// ownership of what it builds and is given (run under the leak check of AddressSanitizer).
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "../fixture/Regelmenge.h"
#include "rules/format/StringBeschreibung.h"
#include "rules/format/VordefiniertBeschreibung.h"
#include "rules/format/ZahlBeschreibung.h"
#include "rules/FormalUngueltigException.h"
#include "rules/format/DarstellungsInformation.h"
#include "rules/format/DarstellungsKontext.h"
#include "rules/meta/IMetaContainer.h"
#include "rules/meta/IXMLReader.h"
#include "rules/meta/IXMLWriter.h"
#include "rules/meta/MetadatenAbfragen.h"

namespace ravlinrules_52_0 {
namespace {

using fixture::Regelmenge;

// any_cast demands the exact stored type and does not convert: a value stored as long must be
// asked for as long, and a pointer with its const. An empty value throws bad_any_cast.
template <class T>
T wert(const IMetaEntity& entity, const char* schluessel)
{
    return boost::any_cast<T>(entity.getWert(schluessel));
}

// Returns a fixed text when nothing is thrown, so a missing error appears as a readable mismatch.
// Any std::exception is caught, which means the text alone tells the right error from a wrong one.
std::string fehlerText(const std::function<void()>& aufruf)
{
    try {
        aufruf();
    } catch (const std::exception& fehler) {
        return fehler.what();
    }
    return "kein Fehler";
}

const IMetaFeld* feldNach(const IMetaDatenartVZApp& app, const char* schluessel, const std::string& name)
{
    // The name travels as std::string inside the any; a bare literal would be stored as const
    // char* and refused as the wrong type. A name that is not found comes back as a null pointer,
    // not as an error.
    return boost::any_cast<const IMetaFeld*>(app.getWertParams(schluessel, {boost::any(name)}));
}

// The period is the year when vzBasiert is set and the application version otherwise. An empty
// period keeps its separators, which leaves two underscores in a row.
TEST(MetaDatenartVZAppTest, NameJoinsApplicationDataTypePeriodAndIdentifier)
{
    const struct {
        bool vzBasiert;
        const char* appVersion;
        const char* name;
    } faelle[] = {
        {true, "", "Kornfeld_Ernte_2023_K1"},
        {false, "1.2", "Kornfeld_Ernte_1.2_K1"},
        // Without an assessment year and without a version the period is empty.
        {false, nullptr, "Kornfeld_Ernte__K1"},
    };
    for (const auto& fall : faelle) {
        DatenartBeschreibung datenart = fixture::datenart();
        datenart.vzBasiert = fall.vzBasiert;
        datenart.appVersion = fall.appVersion;
        EXPECT_EQ(fall.name, Regelmenge(datenart).app().getName());
    }
}

TEST(MetaDatenartVZAppTest, RootValuesComeFromTheDataTypeRow)
{
    const Regelmenge regelmenge;
    const MetaDatenartVZApp& app = regelmenge.app();
    EXPECT_EQ("Ernte", wert<std::string>(app, IMetaDatenartVZApp::KEY_Datenart));
    EXPECT_EQ("2023", wert<std::string>(app, IMetaDatenartVZApp::KEY_VZ));
    // A missing version is an empty any, while the missing reader and writer below are null
    // pointers inside a filled any, so the cast to the pointer type still works.
    EXPECT_TRUE(app.getWert(IMetaDatenartVZApp::KEY_AppVersion).empty());
    EXPECT_EQ("Saatgut", wert<std::string>(app, IMetaDatenartVZApp::KEY_BranchUrsprung));
    EXPECT_EQ(',', wert<char>(app, IMetaDatenartVZApp::KEY_Dezimaltrenner));
    EXPECT_TRUE(wert<bool>(app, IMetaDatenartVZApp::KEY_IndexFields));
    EXPECT_FALSE(wert<bool>(app, IMetaDatenartVZApp::KEY_Z07DV));
    EXPECT_EQ(nullptr, wert<const IXMLReader*>(app, IMetaDatenartVZApp::KEY_XMLReader));
    EXPECT_EQ(nullptr, wert<const IXMLWriter*>(app, IMetaDatenartVZApp::KEY_XMLWriter));

    EXPECT_EQ("urn:kornfeld:anhaenge", getAnhaengeNamespace(app));
    EXPECT_EQ("1.2", getAnhaengeVersion(app));
    EXPECT_EQ("urn:kornfeld:ernte", getDVLNamespace(app));
    EXPECT_EQ("ErnteDaten", getEXMLRootElementName(app));
    EXPECT_EQ("2.4", getEXMLSchemaSpecificationVersion(app));
    EXPECT_FALSE(isEXMLRootGroupLevelAsRoot(app));

    // Only the top level is listed, in this order; /Hof/Kind and /Hof/Lager are reached through
    // /Hof.
    const auto oberste = wert<std::vector<const IMetaContainer*>>(app, IMetaDatenartVZApp::KEY_ContainerListe);
    // Fatal, because the next lines index the vector.
    ASSERT_EQ(2u, oberste.size());
    EXPECT_EQ("Hof", oberste[0]->getName());
    EXPECT_EQ("Stall", oberste[1]->getName());
}

TEST(MetaDatenartVZAppTest, WithoutAssessmentYearThereIsNoVZ)
{
    DatenartBeschreibung datenart = fixture::datenart();
    // Zero stands for no year: the key then holds an empty value, and the view, which casts it to
    // text, throws.
    datenart.vz = 0;
    const Regelmenge regelmenge(datenart);
    EXPECT_TRUE(regelmenge.app().getWert(IMetaDatenartVZApp::KEY_VZ).empty());
    EXPECT_THROW(regelmenge.validierung().getVZText(), boost::bad_any_cast);
}

TEST(MetaDatenartVZAppTest, ReferenceYearOutsideTheCalendarFails)
{
    DatenartBeschreibung datenart = fixture::datenart();
    // Boost's Gregorian calendar starts in 1400, so 1399 is the last year it refuses. Its bad_year
    // exception derives from out_of_range.
    datenart.datumsjahr = 1399;
    // The braces matter: with parentheses the statement would declare a default-built variable
    // named datenart, and nothing would throw.
    EXPECT_THROW(Regelmenge{datenart}, std::out_of_range);
}

// getWert has no room for a parameter, so lookup keys send the caller to getWertParams. That in
// turn checks the number of parameters and the type of the value, and each key names the kind of
// string it expects.
TEST(MetaDatenartVZAppTest, LookupKeysNeedAParameter)
{
    const Regelmenge regelmenge;
    const MetaDatenartVZApp& app = regelmenge.app();
    for (const char* schluessel : {"MetaContainer", "MetaFeld"}) {
        EXPECT_EQ(std::string("Fuer den Schluessel 'KEY_") + schluessel +
                      "' muss ein Parameter angegeben werden. Dies erfolgt mit getWertParams().",
                  fehlerText([&] { app.getWert(schluessel); }));
    }
    // Kept out of the loop because this message names the key KEY_MetaFeldUnique, not the string
    // that was passed.
    EXPECT_EQ("Fuer den Schluessel 'KEY_MetaFeldUnique' muss ein Parameter angegeben werden. Dies erfolgt mit "
              "getWertParams().",
              fehlerText([&] { app.getWert("MetaFeldEindeutig"); }));

    const struct {
        const char* schluessel;
        std::vector<boost::any> parameter;
        const char* text;
    } faelle[] = {
        {"MetaFeld", {}, "Anzahl der Parameter muss 1 sein"},
        {"MetaFeld", {boost::any(7)}, "Falscher Datentyp fuer Parameter (erwartet: std::string als Feldpfad)."},
        {"MetaContainer", {boost::any(7)}, "Falscher Datentyp fuer Parameter (erwartet: std::string als Pfadname)."},
        {"MetaFeldEindeutig", {boost::any(7)},
         "Falscher Datentyp fuer Parameter (erwartet: std::string als UniqueName)."},
        {"ALL_AnnotatedEntities", {}, "Anzahl der zusaetzlich zum Schluessel uebergebenen Parameter muss 1 sein"},
    };
    for (const auto& fall : faelle) {
        EXPECT_EQ(fall.text, fehlerText([&] { app.getWertParams(fall.schluessel, fall.parameter); })) << fall.schluessel;
    }
}

TEST(MetaDatenartVZAppTest, FindsFieldsByPathOrUniqueNameAndContainersByPath)
{
    const Regelmenge regelmenge;
    const MetaDatenartVZApp& app = regelmenge.app();
    EXPECT_EQ(&regelmenge.feld("HofName"), feldNach(app, "MetaFeld", "/Hof/Name"));
    EXPECT_EQ(&regelmenge.feld("HofName"), feldNach(app, "MetaFeld", "HofName"));
    // This mixes the two forms: the path of the field ends in Name, and HofName is its unique
    // name, so neither lookup matches.
    EXPECT_EQ(nullptr, feldNach(app, "MetaFeld", "/Hof/HofName"));
    EXPECT_EQ(&regelmenge.feld("HofName"), feldNach(app, "MetaFeldEindeutig", "HofName"));
    const auto* kind = boost::any_cast<const IMetaContainer*>(
        app.getWertParams("MetaContainer", {boost::any(std::string("/Hof/Kind"))}));
    ASSERT_NE(nullptr, kind);
    EXPECT_EQ(9L, wert<long>(*kind, IMetaContainer::KEY_MaxIndex));
    // The container itself has no such number. The view's getMaxUsbNummer still answers 3 for it,
    // the number of the form around it.
    EXPECT_TRUE(kind->getWert(IMetaContainer::KEY_MaxUSB).empty());
    // The path of a field is no container path; the result is a null pointer of the container
    // type, so the cast succeeds.
    EXPECT_EQ(nullptr, boost::any_cast<const IMetaContainer*>(
                           app.getWertParams("MetaContainer", {boost::any(std::string("/Hof/Name"))})));
}

TEST(MetaDatenartVZAppTest, ContainersKnowTheirMembers)
{
    const Regelmenge regelmenge;
    const auto* hof = boost::any_cast<const IMetaContainer*>(
        regelmenge.app().getWertParams("MetaContainer", {boost::any(std::string("/Hof"))}));
    EXPECT_EQ(3L, wert<long>(*hof, IMetaContainer::KEY_MaxUSB));
    // Must be the very object that a lookup by name returns, hence the comparison of addresses.
    EXPECT_EQ(&regelmenge.feld("Hofnummer"), wert<const IMetaFeld*>(*hof, IMetaContainer::KEY_USBIndexFeld));
    EXPECT_EQ(10u, wert<std::vector<const IMetaFeld*>>(*hof, IMetaContainer::KEY_FelderListe).size());
    EXPECT_EQ(2u, wert<std::vector<const IMetaContainer*>>(*hof, IMetaContainer::KEY_ContainerListe).size());
    EXPECT_EQ("Hofstelle", boost::any_cast<std::string>(
                               hof->getWertParams(IMetaContainer::KEY_Annotation, {boost::any(std::string("Herkunft"))})));
    const auto* lager = boost::any_cast<const IMetaContainer*>(
        regelmenge.app().getWertParams("MetaContainer", {boost::any(std::string("/Hof/Lager"))}));
    // Without repetitions the limit is absent here, while the view shows 0 for the same container.
    EXPECT_TRUE(lager->getWert(IMetaContainer::KEY_MaxIndex).empty());
    // Without a USB index field the value is a null pointer; an empty value would make the cast
    // throw.
    EXPECT_EQ(nullptr, wert<const IMetaFeld*>(*boost::any_cast<const IMetaContainer*>(regelmenge.app().getWertParams(
                                                  "MetaContainer", {boost::any(std::string("/Stall"))})),
                                              IMetaContainer::KEY_USBIndexFeld));
}

// The search covers the root, containers and fields alike. The result maps each entity's path to
// its annotation text, with the empty path standing for the root, and an unknown annotation gives
// an empty map.
TEST(MetaDatenartVZAppTest, AnnotationsOfAllEntities)
{
    const Regelmenge regelmenge;
    const MetaDatenartVZApp& app = regelmenge.app();
    using Entitaeten = std::map<std::string, std::string>;
    EXPECT_EQ((Entitaeten{{"", "Ackerland"}, {"/Hof", "Hofstelle"}}),
              boost::any_cast<Entitaeten>(app.getWertParams("ALL_AnnotatedEntities", {boost::any(std::string("Herkunft"))})));
    EXPECT_EQ((Entitaeten{{"/Hof/Betriebsart", "eine Art je Hof"}}),
              boost::any_cast<Entitaeten>(app.getWertParams("ALL_AnnotatedEntities", {boost::any(std::string("Hinweis"))})));
    EXPECT_TRUE(
        boost::any_cast<Entitaeten>(app.getWertParams("ALL_AnnotatedEntities", {boost::any(std::string("Fehlt"))})).empty());
    // A null value reads as the empty text.
    EXPECT_EQ("", boost::any_cast<std::string>(app.getWertParams("Annotation", {boost::any(std::string("Pruefstufe"))})));
}

TEST(MetaDatenartVZAppTest, TableCacheMustHaveBeenGiven)
{
    const Regelmenge regelmenge;
    EXPECT_EQ(&regelmenge.tabellen(), regelmenge.app().getTableCache());
    // The list of field tables ends at a null pointer, so this one holds no table at all.
    const FeldBeschreibung* const keineFelder[] = {nullptr};
    // Building without a cache is allowed; only asking for it throws.
    const MetaDatenartVZApp ohneCache(&fixture::datenart(), keineFelder, fixture::containerZeilen(), nullptr);
    EXPECT_EQ("MetaDatenartVZApp::getTableCache() has been called although the generated code has not provided any "
              "ITableCache. This should not happen.",
              fehlerText([&] { ohneCache.getTableCache(); }));
}

// Counts living readers and writers, so that a test sees each one destroyed exactly once.
struct Zaehler {
    // One counter for readers and writers together, so the expected numbers below are sums of
    // both.
    static int& lebend()
    {
        static int anzahl = 0;
        return anzahl;
    }
};
// Overriding the destructor makes the count fall even when the object is deleted through a pointer
// to its interface.
struct TestReader : IXMLReader {
    TestReader() { ++Zaehler::lebend(); }
    ~TestReader() override { --Zaehler::lebend(); }
};
struct TestWriter : IXMLWriter {
    TestWriter() { ++Zaehler::lebend(); }
    ~TestWriter() override { --Zaehler::lebend(); }
};

// The setters take over the raw pointers, so the test deletes nothing itself. The inner block ends
// the rule set before the last count is taken.
TEST(MetaDatenartVZAppTest, OwnsReaderAndWriterAndDestroysReplacedOnes)
{
    {
        Regelmenge regelmenge;
        MetaDatenartVZApp& app = regelmenge.app();
        auto* ersterReader = new TestReader;
        app.setXMLReader(ersterReader);
        // Setting the same reader again must not destroy it, or the root would keep a dangling
        // pointer.
        app.setXMLReader(ersterReader);
        EXPECT_EQ(1, Zaehler::lebend());
        auto* zweiterReader = new TestReader;
        app.setXMLReader(zweiterReader);
        // Two readers were alive before the call; the replaced one is gone after it.
        EXPECT_EQ(1, Zaehler::lebend());
        EXPECT_EQ(zweiterReader, wert<const IXMLReader*>(app, IMetaDatenartVZApp::KEY_XMLReader));
        app.setXMLWriter(new TestWriter);
        app.setXMLWriter(new TestWriter);
        // One reader and one writer: the first writer went when the second was set.
        EXPECT_EQ(2, Zaehler::lebend());
    }
    EXPECT_EQ(0, Zaehler::lebend());
}

// A one-container rule set whose single field table the tests fill.
const ContainerBeschreibung EIN_CONTAINER[] = {{"/A", 1, "", -1, "", nullptr}, {nullptr, 0, nullptr, 0, nullptr, nullptr}};
const ZahlBeschreibung ZAHL{false, true, false, 5, 0, -1, -1, -1, -1, 5, 0, "", ""};
// Accepts digits only and has an empty error text, so a failed check has nothing to report but its
// result.
const StringBeschreibung ZIFFERN_OHNE_TEXT{0, 0, 0, 0, "[0-9]+", "", false, false};
const VordefiniertBeschreibung ID_NUMMER{0, 0, "IDNr"};
const TabellenEnumerationBeschreibung OHNE_CACHE{"", "Fruechte", "Wert", nullptr};

// The kind in art decides how the untyped format pointer is read, so the two must fit together: in
// these tests 0 goes with a number, 1 with a string, 6 with a predefined format and 9 with a table
// enumeration. The compiler cannot check this.
FeldBeschreibung zeile(int nummer, const char* uniqueName, const char* pfad, int art, const void* format)
{
    return {nummer, uniqueName, pfad, 1, art, format, "", "", "", "", false, false, nullptr, false, 1, 0, nullptr, 0,
            nullptr, "", nullptr};
}

// Null unique name and path mark the end of a field table.
const FeldBeschreibung ENDE = zeile(0, nullptr, nullptr, 0, nullptr);

// Builds a root without a table cache. The rows and the table list are locals that end with the
// call, so the returned root must not point into them. The container rows and the data type are
// the caller's and should outlive the root.
MetaDatenartVZApp baue(const std::vector<FeldBeschreibung>& felder, const ContainerBeschreibung* container = EIN_CONTAINER,
                       const DatenartBeschreibung& datenart = fixture::datenart())
{
    std::vector<FeldBeschreibung> mitEnde = felder;
    mitEnde.push_back(ENDE);
    const FeldBeschreibung* const tabellen[] = {mitEnde.data(), nullptr};
    return MetaDatenartVZApp(&datenart, tabellen, container, nullptr);
}

TEST(MetaDatenartVZAppBauTest, MissingParentsRaiseNamingThePath)
{
    // A field directly below the root path has no container to belong to.
    EXPECT_EQ("Feld '/Frei' liegt in keinem definierten Container",
              fehlerText([] { baue({zeile(1, "Frei", "/Frei", 0, &ZAHL)}); }));
    // The message names the second row, the one at fault, although the first was already built.
    EXPECT_EQ("Feld '/B/X' liegt in keinem definierten Container",
              fehlerText([] { baue({zeile(1, "Ok", "/A/Ok", 0, &ZAHL), zeile(2, "X", "/B/X", 0, &ZAHL)}); }));
    // /A/B is not defined. The direct parent has to exist; the more distant /A does not stand in
    // for it.
    const ContainerBeschreibung waise[] = {
        {"/A", 1, "", -1, "", nullptr}, {"/A/B/C", 2, "", -1, "", nullptr}, {nullptr, 0, nullptr, 0, nullptr, nullptr}};
    EXPECT_EQ("Container '/A/B/C' liegt in keinem definierten Container", fehlerText([&] { baue({}, waise); }));
}

// When a constructor throws, the object's destructor does not run, so what was built so far must
// be released by its own owners. The assertion sees only the exception; a leak shows up only under
// the leak check.
TEST(MetaDatenartVZAppBauTest, FailureHalfWayLeaksNothing)
{
    // The table enumeration needs the cache that this root lacks; the fields before it are freed.
    EXPECT_THROW(baue({zeile(1, "Ok", "/A/Ok", 0, &ZAHL), zeile(2, "T", "/A/T", 9, &OHNE_CACHE)}), std::runtime_error);
}

TEST(MetaDatenartVZAppBauTest, RepeatedPathsLeakNothingAndTheLaterRowStands)
{
    // The first two rows share a path but not a unique name; the third repeats the number 1 under
    // a path of its own.
    const MetaDatenartVZApp app = baue({zeile(1, "Erst", "/A/F", 0, &ZAHL), zeile(2, "Zweit", "/A/F", 0, &ZAHL),
                                        zeile(1, "Dritt", "/A/G", 0, &ZAHL)});
    const IMetaDataValidierung& view = *app.getMetaDataValidierung();
    EXPECT_EQ("Zweit", view.bestimmeUniqueName("/A/F"));
    // The unique name of the first row leads to its path, where the later row's field now stands.
    EXPECT_EQ(2, view.getFeldnummer("Erst"));
    // Field numbers may repeat: Dritt keeps its 1 although an earlier row had the same number.
    EXPECT_EQ(1, view.getFeldnummer("Dritt"));
}

// The two lookups resolve a repeated unique name in opposite ways: the unique one keeps the first
// row, the plain one gives the last. Swapping them would lead to another field without any error.
TEST(MetaDatenartVZAppBauTest, FirstRowOfAUniqueNameIsTheUniqueOne)
{
    const MetaDatenartVZApp app = baue({zeile(1, "Doppelt", "/A/Eins", 0, &ZAHL), zeile(2, "Doppelt", "/A/Zwei", 0, &ZAHL)});
    EXPECT_EQ("/A/Eins", boost::any_cast<std::string>(
                             feldNach(app, "MetaFeldEindeutig", "Doppelt")->getWert(IMetaFeld::KEY_PfadName)));
    EXPECT_EQ("/A/Zwei",
              boost::any_cast<std::string>(feldNach(app, "MetaFeld", "Doppelt")->getWert(IMetaFeld::KEY_PfadName)));
    // With Z07DV the unique lookup is the plain one: the last row.
    DatenartBeschreibung z07dv = fixture::datenart();
    z07dv.z07dv = true;
    // The root receives the address of z07dv, which therefore has to be a variable that lives as
    // long as the root.
    const MetaDatenartVZApp mitZ07dv = baue(
        {zeile(1, "Doppelt", "/A/Eins", 0, &ZAHL), zeile(2, "Doppelt", "/A/Zwei", 0, &ZAHL)}, EIN_CONTAINER, z07dv);
    EXPECT_EQ("/A/Zwei", boost::any_cast<std::string>(
                             feldNach(mitZ07dv, "MetaFeldEindeutig", "Doppelt")->getWert(IMetaFeld::KEY_PfadName)));
    // The view answers the negated flag.
    EXPECT_FALSE(mitZ07dv.getMetaDataValidierung()->isNichtZ07DV());
}

// The kind 42 is not known, so the number description passed along goes unread and the field is no
// number field either. Building still succeeds.
TEST(MetaDatenartVZAppBauTest, UnknownFormatKindHasNoFormat)
{
    const MetaDatenartVZApp app = baue({zeile(1, "Alt", "/A/Alt", 42, &ZAHL)});
    const IMetaFeld& feld = *feldNach(app, "MetaFeld", "Alt");
    // Reading format values gives empty results, while checking or converting a value throws,
    // because neither can be done without a format.
    for (const char* schluessel : {"Feldtyp", "MaxLaenge", "MinLaenge", "Fehlertext", "EnumerationWerte", "WertWahr"}) {
        EXPECT_TRUE(feld.getWert(schluessel).empty()) << schluessel;
    }
    const std::string keinFormat = "Feld '/A/Alt' hat keine Formatdefinition";
    EXPECT_EQ(keinFormat, fehlerText([&] { feld.getWertParams("Validierung", {boost::any(std::string("1"))}); }));
    EXPECT_EQ(keinFormat, fehlerText([&] { feld.konvertiere("1", nullptr, true, nullptr); }));
    EXPECT_FALSE(isZahlFeld("Alt", *app.getMetaDataValidierung()));
    EXPECT_EQ(nullptr, app.getMetaDataValidierung()->getFormatDefinition("Alt"));
}

// The outcome of the check decides, not whether it has a text. The exception's message therefore
// simply ends after the colon and a space.
TEST(MetaDatenartVZAppBauTest, FailedCheckWithoutMessageStillFailsTheConversion)
{
    const MetaDatenartVZApp app = baue({zeile(1, "Ziffern", "/A/Ziffern", 1, &ZIFFERN_OHNE_TEXT)});
    const IMetaFeld& feld = *feldNach(app, "MetaFeld", "Ziffern");
    EXPECT_EQ("123", feld.konvertiere("123", nullptr, false, nullptr));
    EXPECT_EQ("Der Wert 'x1' ist mit der gegebenen Darstellungsinformation formal ungueltig: ",
              fehlerText([&] { feld.konvertiere("x1", nullptr, false, nullptr); }));
}

TEST(MetaDatenartVZAppBauTest, TestIdentificationNumberIsValid)
{
    // The check reports a test number (result 2) without failing the value.
    const MetaDatenartVZApp app = baue({zeile(1, "IdNr", "/A/IdNr", 6, &ID_NUMMER)});
    const IMetaFeld& feld = *feldNach(app, "MetaFeld", "IdNr");
    // pruefeEinzelwert is reached through MetaFeld and not the interface; the reference cast
    // throws bad_cast if the field were another type.
    const auto& pruefung = dynamic_cast<const MetaFeld&>(feld).pruefeEinzelwert(
        "00123456785", DarstellungsKontext(',', DarstellungsInformation(), 2023), nullptr);
    // Result 2 sets the test number apart from an ordinary value, yet the error text stays empty
    // and both calls below accept it.
    EXPECT_EQ(2, pruefung.ergebnis);
    EXPECT_EQ("", pruefung.fehlertext);
    EXPECT_TRUE(boost::any_cast<bool>(feld.getWertParams("Validierung", {boost::any(std::string("00123456785"))})));
    // The leading zeros survive because the value is handled as text.
    EXPECT_EQ("00123456785", feld.konvertiere("00123456785", nullptr, false, nullptr));
    // Ten digits where the accepted number has eleven: the conversion throws the exception for
    // formally invalid values.
    EXPECT_THROW(feld.konvertiere("8609574271", nullptr, false, nullptr), FormalUngueltigException);
}

} // namespace
} // namespace ravlinrules_52_0
