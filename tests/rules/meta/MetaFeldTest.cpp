// Field metadata on the shared test rule set: properties per format kind, derived lengths and texts, the
// validity query, lengths under display settings and the conversion between data and display form.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "../fixture/Regelmenge.h"
#include "rules/FormalUngueltigException.h"
#include "rules/SchluesselNichtDefiniertException.h"
#include "rules/errors/DefaultFehlerLookup.h"
#include "rules/errors/RuntimeFormalErrorEnum.h"
#include "rules/format/DarstellungsInformation.h"
#include "rules/format/DarstellungsKontext.h"
#include "rules/meta/MetaContainer.h"
#include "rules/meta/ValidType.h"

namespace ravlinrules_52_0 {
namespace {

using fixture::Regelmenge;

// T must be the exact stored type, for example long for KEY_MaxZeile but int for KEY_Validierung.
// A different type or an empty any throws boost::bad_any_cast, so properties that may be unset are
// tested with getWert(...).empty() instead.
template <class T>
T wert(const IMetaFeld& feld, const char* schluessel)
{
    return boost::any_cast<T>(feld.getWert(schluessel));
}

// Runs the check through the parameter form of the key. A valid text gives an any holding true, an
// invalid one raises std::runtime_error rather than giving false, and a value that cannot be
// checked gives a ValidType. The text has to be wrapped as std::string.
boost::any gueltigkeit(const IMetaFeld& feld, const std::string& text)
{
    return feld.getWertParams(IMetaFeld::KEY_Validierung, {boost::any(text)});
}

class MetaFeldTest : public ::testing::Test {
protected:
    // Built anew for each test. The MetaFeld references taken from it are used while the fixture
    // is alive, so tests can hold them in local variables.
    Regelmenge regelmenge;
};

// Both texts are in data form, so the invalid ones may look reasonable: "12.50" fails on the
// separator, "Roggen" because the stored value is "R", and "20231332" has month 13. The long
// HofName text has 49 characters against a limit of 40, and the two IBANs differ just in their
// check digits.
struct ArtFall {
    const char* uniqueName;
    const char* feldtyp;
    const char* gueltig;
    const char* ungueltig;
};

// One field of each format kind with a valid and an invalid value in data form.
const ArtFall ARTEN[] = {
    {"Hofnummer", "Zahl", "4711", "47x1"},
    {"Flaeche", "GeldBetragMitCent", "12,50", "12.50"},
    {"HofName", "String", "Gut Halmbach", "Hof mit einem Namen, der viel zu lang geraten ist"},
    {"Postleitzahl", "String", "12345", "1234a"},
    {"Betriebsart", "Enumeration", "Kombi", "Wald"},
    {"Fruchtart", "Enumeration", "R", "Roggen"},
    {"Erntedatum", "Datum", "20230815", "20231332"},
    {"Pachtzeit", "DatumBereich", "20230101-20231231", "2023-01"},
    {"Gepflegt", "Ja", "X", "Y"},
    {"Verpachtet", "JaNein", "J", "Q"},
    {"Konto", "IBAN", "DE43123456789012345678", "DE44123456789012345678"},
};

// Sends the same pair of texts through three entry points that report failure differently: the
// validity query throws std::runtime_error, pruefeEinzelwert returns a code with a text, and
// konvertiere throws FormalUngueltigException. A change to one format kind has to keep them in
// agreement.
TEST_F(MetaFeldTest, EachFormatKindChecksItsValues)
{
    for (const ArtFall& fall : ARTEN) {
        SCOPED_TRACE(fall.uniqueName);
        const MetaFeld& feld = regelmenge.feld(fall.uniqueName);
        EXPECT_EQ(fall.feldtyp, wert<std::string>(feld, IMetaFeld::KEY_Feldtyp));
        EXPECT_TRUE(boost::any_cast<bool>(gueltigkeit(feld, fall.gueltig)));
        try {
            gueltigkeit(feld, fall.ungueltig);
            ADD_FAILURE() << "no error for " << fall.ungueltig;
        } catch (const std::runtime_error& fehler) {
            // The message names the field by its path, not by the unique name used for the lookup.
            EXPECT_EQ(std::string("Der Wert '") + fall.ungueltig + "' ist fuer das Feld '" +
                          wert<std::string>(feld, IMetaFeld::KEY_PfadName) + "' nicht gueltig.",
                      fehler.what());
        }
        // The context has a comma as separator and empty display settings, so the texts are judged
        // in the same form as in the validity query above.
        const DarstellungsKontext kontext(',', DarstellungsInformation(), 2023);
        const MetaFeld::Einzelpruefung gut = feld.pruefeEinzelwert(fall.gueltig, kontext, nullptr);
        EXPECT_EQ(0, gut.ergebnis);
        EXPECT_EQ("", gut.fehlertext);
        const MetaFeld::Einzelpruefung schlecht = feld.pruefeEinzelwert(fall.ungueltig, kontext, nullptr);
        // An invalid value is reported through the result, not by an exception: 1 with a non-empty
        // error text, against 0 and an empty text for a valid one.
        EXPECT_EQ(1, schlecht.ergebnis);
        EXPECT_FALSE(schlecht.fehlertext.empty());
        // Without display settings a valid value keeps its form both ways; an invalid one is refused.
        EXPECT_EQ(fall.gueltig, feld.konvertiere(fall.gueltig, nullptr, true, nullptr));
        EXPECT_EQ(fall.gueltig, feld.konvertiere(fall.gueltig, nullptr, false, nullptr));
        EXPECT_THROW(feld.konvertiere(fall.ungueltig, nullptr, false, nullptr), FormalUngueltigException);
    }
}

TEST_F(MetaFeldTest, PlainPropertiesComeFromTheRow)
{
    const MetaFeld& feld = regelmenge.feld("KindVorname");
    // The lookup uses the unique name "KindVorname", while getName gives the last part of the
    // path, "Vorname". Code that needs to identify a field must not rely on getName.
    EXPECT_EQ("Vorname", feld.getName());
    EXPECT_EQ("Vorname", wert<std::string>(feld, IMetaFeld::KEY_Name));
    EXPECT_EQ("/Hof/Kind/Vorname", wert<std::string>(feld, IMetaFeld::KEY_PfadName));
    EXPECT_EQ("KindVorname", wert<std::string>(feld, IMetaFeld::KEY_UniqueName));
    EXPECT_EQ(1L, wert<long>(feld, IMetaFeld::KEY_MaxZeile));
    // Without parameters this key gives a stored number; with a text passed to getWertParams the
    // same key runs the check.
    EXPECT_EQ(112, wert<int>(feld, IMetaFeld::KEY_Validierung));
    EXPECT_EQ(2, wert<int>(feld, IMetaFeld::KEY_HierarchyLevel4UsbMapping));
    EXPECT_EQ(',', wert<char>(feld, IMetaFeld::KEY_DezimalTrenner));
    EXPECT_FALSE(wert<bool>(feld, IMetaFeld::KEY_IndexField));
    // Properties the row leaves unset are allowed keys with an empty any, in contrast to
    // "Unbekannt" below, which is outside the key list and throws.
    EXPECT_TRUE(feld.getWert(IMetaFeld::KEY_InterneNr).empty());
    EXPECT_TRUE(feld.getWert(IMetaFeld::KEY_SbKzRepetition1).empty());
    EXPECT_THROW(feld.getWert("Unbekannt"), SchluesselNichtDefiniertException);
    EXPECT_EQ(34u, feld.getSchluessel().size());

    const MetaFeld& name = regelmenge.feld("HofName");
    EXPECT_EQ("S1", wert<std::string>(name, IMetaFeld::KEY_Sonderdruck));
    EXPECT_EQ("E1", wert<std::string>(name, IMetaFeld::KEY_EingefuegtKennzeichen));
    EXPECT_EQ("T", wert<std::string>(name, IMetaFeld::KEY_FormatKennzeichen));
    EXPECT_EQ("3", wert<std::string>(name, IMetaFeld::KEY_VordruckZeilennummer));
    EXPECT_TRUE(wert<bool>(regelmenge.feld("Postleitzahl"), IMetaFeld::KEY_TransientField));
    // Zero is a real entry here: the vector {0} differs from the empty any that KindVorname gives
    // for the same key.
    EXPECT_EQ((std::vector<long>{0}), wert<std::vector<long>>(regelmenge.feld("Menge"), IMetaFeld::KEY_SbKzRepetition1));
}

TEST_F(MetaFeldTest, MandatoryMessageOnlyForExplicitlyMandatoryFields)
{
    // Three cases: HofName falls back to the standard text for mandatory fields, Postleitzahl
    // brings its own text, and Menge has no message at all, which shows as an empty any and not as
    // an empty string.
    EXPECT_EQ(getFormalenFehlertext(PFLICHTFELD),
              wert<std::string>(regelmenge.feld("HofName"), IMetaFeld::KEY_CustomErrorMessageForRequired));
    EXPECT_EQ("Bitte die Postleitzahl des Hofs angeben.",
              wert<std::string>(regelmenge.feld("Postleitzahl"), IMetaFeld::KEY_CustomErrorMessageForRequired));
    EXPECT_TRUE(regelmenge.feld("Menge").getWert(IMetaFeld::KEY_CustomErrorMessageForRequired).empty());
}

TEST_F(MetaFeldTest, EnumerationLengthsCountCodePoints)
{
    // Values A, Grünland (8 code points, 9 bytes) and Kombi.
    const MetaFeld& feld = regelmenge.feld("Betriebsart");
    // The lengths are taken from the permitted values: "A" gives the minimum of 1 and "Grünland"
    // the maximum of 8. Counting bytes would give 9, as the umlaut takes two in UTF-8.
    EXPECT_EQ(1, wert<int>(feld, IMetaFeld::KEY_MinLaenge));
    EXPECT_EQ(8, wert<int>(feld, IMetaFeld::KEY_MaxLaenge));
    EXPECT_EQ(1, wert<int>(regelmenge.feld("KindNr"), IMetaFeld::KEY_MaxLaenge));
}

TEST_F(MetaFeldTest, StringLengthsAreTheDisplayLengths)
{
    // Checked up to 40 code points, reported as 1 to 30.
    const MetaFeld& feld = regelmenge.feld("HofName");
    // These are the limits to show to a user, not those of the check; a text of 35 code points
    // exceeds the reported maximum yet stays within the 40 that are checked.
    EXPECT_EQ(1, wert<int>(feld, IMetaFeld::KEY_MinLaenge));
    EXPECT_EQ(30, wert<int>(feld, IMetaFeld::KEY_MaxLaenge));
}

TEST_F(MetaFeldTest, EnumerationErrorTextAndCategories)
{
    // A field without an error text of its own reports the standard text for enumerations; KindNr,
    // also an enumeration, overrides it.
    EXPECT_EQ(getFormalenFehlertext(ENUMERATION_UNGUELTIG),
              wert<std::string>(regelmenge.feld("Betriebsart"), IMetaFeld::KEY_Fehlertext));
    EXPECT_EQ("Nur die Kinder 1 bis 3 sind erfasst.", wert<std::string>(regelmenge.feld("KindNr"), IMetaFeld::KEY_Fehlertext));
    EXPECT_EQ("Die Postleitzahl besteht aus fuenf Ziffern.",
              wert<std::string>(regelmenge.feld("Postleitzahl"), IMetaFeld::KEY_Fehlertext));

    using Kategorien = std::map<std::string, std::map<std::string, std::string>>;
    // The outer key is the enumeration value and the inner key the category, so "Kombi" leads to
    // "Gruppe" and then to "Misch". A field that is no enumeration gives an empty map, not an
    // empty any, so the cast still succeeds.
    const auto kategorien = wert<Kategorien>(regelmenge.feld("Betriebsart"), IMetaFeld::KEY_EnumerationCategoryValues);
    EXPECT_EQ("Misch", kategorien.at("Kombi").at("Gruppe"));
    EXPECT_TRUE(wert<Kategorien>(regelmenge.feld("HofName"), IMetaFeld::KEY_EnumerationCategoryValues).empty());
    // The vector comparison also fixes the order of the values, so reordering them breaks this
    // test.
    EXPECT_EQ((std::vector<std::string>{"W", "R", "M"}),
              wert<std::vector<std::string>>(regelmenge.feld("Fruchtart"), IMetaFeld::KEY_EnumerationWerte));
}

TEST_F(MetaFeldTest, FormatValuesPassThrough)
{
    EXPECT_EQ("X", wert<std::string>(regelmenge.feld("Gepflegt"), IMetaFeld::KEY_WertWahr));
    EXPECT_EQ("N", wert<std::string>(regelmenge.feld("Verpachtet"), IMetaFeld::KEY_WertFalsch));
    EXPECT_EQ("yyyyMMdd", wert<std::string>(regelmenge.feld("Erntedatum"), IMetaFeld::KEY_Format));
    EXPECT_EQ(2, wert<int>(regelmenge.feld("Flaeche"), IMetaFeld::KEY_Nachkommastellen));
    EXPECT_EQ("A", wert<std::string>(regelmenge.feld("Betriebsart"), IMetaFeld::KEY_SValue));
    // A property that belongs to another format kind is empty rather than refused, since the key
    // list is the same whatever the kind.
    EXPECT_TRUE(regelmenge.feld("Hofnummer").getWert(IMetaFeld::KEY_WertWahr).empty());
}

TEST_F(MetaFeldTest, AnnotationsOfTheRow)
{
    const MetaFeld& feld = regelmenge.feld("Betriebsart");
    EXPECT_EQ("eine Art je Hof",
              boost::any_cast<std::string>(feld.getWertParams(IMetaFeld::KEY_Annotation, {boost::any(std::string("Hinweis"))})));
    // A missing entry in an existing annotation map gives an empty any. Menge has no map at all,
    // so there the lookup throws boost::bad_any_cast; callers have to handle both.
    EXPECT_TRUE(feld.getWertParams(IMetaFeld::KEY_Annotation, {boost::any(std::string("Fehlt"))}).empty());
    EXPECT_THROW(regelmenge.feld("Menge").getWertParams(IMetaFeld::KEY_Annotation, {boost::any(std::string("Hinweis"))}),
                 boost::bad_any_cast);
}

TEST_F(MetaFeldTest, TaxNumberWithoutTaxOfficeDataIsNotChecked)
{
    const boost::any ergebnis = gueltigkeit(regelmenge.feld("Stallsteuernummer"), "irgendwas");
    // The any holds a ValidType here and not a bool, so casting the result straight to bool would
    // throw. Check the type first where a field may lack the data for its check.
    EXPECT_EQ(ValidType::NichtGeprueft, boost::any_cast<ValidType>(ergebnis));
}

TEST_F(MetaFeldTest, ValidityQueryNeedsAText)
{
    const MetaFeld& feld = regelmenge.feld("Hofnummer");
    try {
        // The two misuses raise unrelated exception types: a missing text gives
        // std::runtime_error, while the int below gives boost::bad_any_cast, which derives from
        // std::bad_cast and is not caught by a handler for the former.
        feld.getWertParams(IMetaFeld::KEY_Validierung, {});
        ADD_FAILURE();
    } catch (const std::runtime_error& fehler) {
        EXPECT_STREQ("Unerwarteter Fehler beim Aufruf des internen Schluessels MetaFeld::KEY_Validierung.", fehler.what());
    }
    EXPECT_THROW(feld.getWertParams(IMetaFeld::KEY_Validierung, {boost::any(4711)}), boost::bad_any_cast);
}

// Settings not listed stay unset, and the length and conversion code then falls back to the
// field's own values.
DarstellungsInformation darstellung(std::initializer_list<std::pair<const char*, const char*>> werte)
{
    DarstellungsInformation info;
    for (const auto& [schluessel, text] : werte) {
        info.set(schluessel, text);
    }
    return info;
}

// An empty parameter list asks for the field's own length; one DarstellungsInformation asks for
// the length under those settings. The cast expects int.
int laenge(const IMetaFeld& feld, const char* schluessel, std::vector<boost::any> parameter)
{
    return boost::any_cast<int>(feld.getWertParams(schluessel, parameter));
}

TEST_F(MetaFeldTest, LengthsUnderDisplaySettings)
{
    const boost::any jaNein = darstellung({{"WertWahr", "J"}, {"WertFalsch", "Nein"}});
    const MetaFeld& verpachtet = regelmenge.feld("Verpachtet");
    // Maximum and minimum are taken over both texts: "Nein" has 4 characters and "J" has 1.
    EXPECT_EQ(4, laenge(verpachtet, IMetaFeld::KEY_MaxLaenge, {jaNein}));
    EXPECT_EQ(1, laenge(verpachtet, IMetaFeld::KEY_MinLaenge, {jaNein}));
    // A "null" text falls back to the field's own value (here "N").
    const boost::any nurWahr = darstellung({{"WertWahr", "Jawohl"}});
    // "Jawohl" gives 6, and the unset false text counts as "N" with 1. Without parameters both own
    // texts, "J" and "N", have length 1.
    EXPECT_EQ(6, laenge(verpachtet, IMetaFeld::KEY_MaxLaenge, {nurWahr}));
    EXPECT_EQ(1, laenge(verpachtet, IMetaFeld::KEY_MinLaenge, {nurWahr}));
    EXPECT_EQ(1, laenge(verpachtet, IMetaFeld::KEY_MaxLaenge, {}));

    const MetaFeld& gepflegt = regelmenge.feld("Gepflegt");
    EXPECT_EQ(6, laenge(gepflegt, IMetaFeld::KEY_MaxLaenge, {nurWahr}));
    // With empty settings the length is that of the field's own "X".
    EXPECT_EQ(1, laenge(gepflegt, IMetaFeld::KEY_MaxLaenge, {boost::any(DarstellungsInformation())}));

    const boost::any leer = DarstellungsInformation();
    EXPECT_EQ(8, laenge(regelmenge.feld("Erntedatum"), IMetaFeld::KEY_MaxLaenge, {leer}));
    // A range is two dates of 8 characters with a hyphen between them: 8 + 1 + 8 = 17.
    EXPECT_EQ(17, laenge(regelmenge.feld("Pachtzeit"), IMetaFeld::KEY_MaxLaenge, {leer}));
    // Other kinds ignore the parameter.
    EXPECT_EQ(30, laenge(regelmenge.feld("HofName"), IMetaFeld::KEY_MaxLaenge, {boost::any(42)}));
}

TEST_F(MetaFeldTest, LengthParametersAreChecked)
{
    const MetaFeld& feld = regelmenge.feld("Erntedatum");
    const boost::any leer = DarstellungsInformation();
    try {
        // Two parameters fail on their number although both have the right type.
        feld.getWertParams(IMetaFeld::KEY_MaxLaenge, {leer, leer});
        ADD_FAILURE();
    } catch (const std::runtime_error& fehler) {
        EXPECT_STREQ("Anzahl der zusaetzlich zum Schluessel uebergebenen Parameter darf hoechstens 1 sein", fehler.what());
    }
    try {
        // A bare date pattern is not accepted as a shorthand; it has to be wrapped in a
        // DarstellungsInformation.
        feld.getWertParams(IMetaFeld::KEY_MinLaenge, {boost::any(std::string("dd.MM."))});
        ADD_FAILURE();
    } catch (const std::runtime_error& fehler) {
        EXPECT_STREQ("Falscher Datentyp fuer Parameter (erwartet: DarstellungsInformation).", fehler.what());
    }
}

// The third argument of konvertiere gives the direction: true goes from data to display form,
// false back. The input is read in the source form, so the same text can be valid one way and
// refused the other.
TEST_F(MetaFeldTest, ConvertsBetweenDataAndDisplayForm)
{
    const DarstellungsInformation punkt = darstellung({{"DezimalTrenner", "."}});
    const MetaFeld& flaeche = regelmenge.feld("Flaeche");
    EXPECT_EQ("12.50", flaeche.konvertiere("12,50", &punkt, true, nullptr));
    EXPECT_EQ("12,50", flaeche.konvertiere("12.50", &punkt, false, nullptr));
    // To display form the value is checked as stored, so the display separator fails there.
    EXPECT_THROW(flaeche.konvertiere("12.50", &punkt, true, nullptr), FormalUngueltigException);
    EXPECT_EQ("12,50", flaeche.konvertiere("12,50", nullptr, true, nullptr));

    const DarstellungsInformation enumerationen = darstellung({{"KonvertiereEnumerationen", "j"}});
    const MetaFeld& art = regelmenge.feld("Betriebsart");
    // The setting swaps the stored value for its display text and back again. With null settings
    // "Kombi" would stay as it is.
    EXPECT_EQ("Gemischt", art.konvertiere("Kombi", &enumerationen, true, nullptr));
    EXPECT_EQ("Kombi", art.konvertiere("Gemischt", &enumerationen, false, nullptr));

    const DarstellungsInformation jaNein = darstellung({{"WertWahr", "ja"}, {"WertFalsch", "nein"}});
    // The boolean texts are replaced in the same manner: "J" is shown as "ja", and "nein" is
    // stored as "N".
    EXPECT_EQ("ja", regelmenge.feld("Verpachtet").konvertiere("J", &jaNein, true, nullptr));
    EXPECT_EQ("N", regelmenge.feld("Verpachtet").konvertiere("nein", &jaNein, false, nullptr));
}

TEST_F(MetaFeldTest, ConversionOfAnInvalidValueRaises)
{
    try {
        regelmenge.feld("Postleitzahl").konvertiere("1234a", nullptr, false, nullptr);
        ADD_FAILURE();
    } catch (const FormalUngueltigException& fehler) {
        // The message ends with the field's own error text, the same one KEY_Fehlertext gives for
        // Postleitzahl, so changing that text in the rule set changes this message too.
        EXPECT_STREQ("Der Wert '1234a' ist mit der gegebenen Darstellungsinformation formal ungueltig: "
                     "Die Postleitzahl besteht aus fuenf Ziffern.",
                     fehler.what());
    }
}

TEST_F(MetaFeldTest, FieldsWithoutConversionKeepTheirValue)
{
    // The first names are not converted, not even checked.
    const std::string zuLang(25, 'a');
    // For such a field a successful call says nothing about validity, so callers that need a check
    // must use the validity query.
    EXPECT_EQ(zuLang, regelmenge.feld("KindVorname").konvertiere(zuLang, nullptr, true, nullptr));
}

TEST_F(MetaFeldTest, AssessmentYearAndTopLevelContainer)
{
    EXPECT_EQ(2023, regelmenge.feld("Menge").getVZ());
    // Menge can lie below several layers; the result is the outermost container, whose path is the
    // first part, "/Hof".
    EXPECT_EQ("/Hof", boost::any_cast<std::string>(
                          regelmenge.feld("Menge").getObersterContainer()->getWert(IMetaContainer::KEY_PfadName)));
    // The description is copied before the year is changed, so the shared one used by other tests
    // keeps its value.
    DatenartBeschreibung ohneJahr = fixture::datenart();
    ohneJahr.vz = 0;
    // A year of 0 counts as not given and yields 2000. The temporary rule set lives until the end
    // of the full expression, long enough for the field reference used here; storing that
    // reference would leave it dangling.
    EXPECT_EQ(2000, Regelmenge(ohneJahr).feld("Menge").getVZ());
}

} // namespace
} // namespace ravlinrules_52_0
