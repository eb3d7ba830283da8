// A field's construction and its property lookups, plain and with parameters.
#include "rules/meta/MetaFeld.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <stdexcept>
#include <utility>

#include "rules/errors/DefaultFehlerLookup.h"
#include "rules/errors/RuntimeFormalErrorEnum.h"
#include "rules/eval/store/PfadFunktionen.h"
#include "rules/format/BeschreibungsText.h"
#include "rules/format/DarstellungsInformation.h"
#include "rules/format/DarstellungsKontext.h"
#include "rules/format/FormatDefinitionDatumBereich.h"
#include "rules/format/FormatDefinitionFactory.h"
#include "rules/format/FormatDefinitionString.h"
#include "rules/format/Utf8CodePoints.h"
#include "rules/meta/IMetaContainer.h"
#include "rules/meta/IMetaDatenartVZApp.h"

namespace ravlinrules_52_0 {

namespace {

constexpr const char* FELDTYP_ENUMERATION = "Enumeration";
// Compared with the type number of the row, whereas FELDTYP_ENUMERATION is compared with the type
// text that the format reports.
constexpr int FORMAT_ART_STRING = 1;

const boost::any& keinWert()
{
    static const boost::any leer;
    return leer;
}

// Lists the keys that getWert answers from the format instead of the entity. A further format key
// has to be entered here, or the lookup goes to the entity.
bool istFormatSchluessel(const std::string& schluessel)
{
    static const char* const formatSchluessel[] = {IMetaFeld::KEY_MinLaenge,
                                                   IMetaFeld::KEY_MaxLaenge,
                                                   IMetaFeld::KEY_Feldtyp,
                                                   IMetaFeld::KEY_Fehlertext,
                                                   IMetaFeld::KEY_Nachkommastellen,
                                                   IMetaFeld::KEY_Format,
                                                   IMetaFeld::KEY_WertWahr,
                                                   IMetaFeld::KEY_WertFalsch,
                                                   IMetaFeld::KEY_EnumerationWerte,
                                                   IMetaFeld::KEY_EnumerationOberflaechenwerte,
                                                   IMetaFeld::KEY_EnumerationCategoryValues,
                                                   IMetaFeld::KEY_SValue};
    return std::any_of(std::begin(formatSchluessel), std::end(formatSchluessel),
                       [&](const char* key) { return schluessel == key; });
}

bool beginntMit(const std::string& text, const char* anfang)
{
    // Searching backwards from position 0 can match at the start alone, so this is a prefix test:
    // "JaNein" begins with "Ja", "NeinJa" does not.
    return text.rfind(anfang, 0) == 0;
}

// Lengths count characters, not bytes: "für" has 3 code points but 4 bytes in UTF-8.
int codePoints(const std::string& text)
{
    return utf8CodePointCount(text);
}

// The display text of the settings, else the field's own value of `schluessel`.
std::string anzeigeOderFeldwert(const std::string& anzeige, const IMetaFeld& feld, const char* schluessel)
{
    // The text "null" marks a setting without a display text. An empty text counts as set and has
    // the length 0.
    if (anzeige != "null") {
        return anzeige;
    }
    const auto* wert = boost::any_cast<std::string>(&feld.getWert(schluessel));
    return wert == nullptr ? std::string() : *wert;
}

} // namespace

// Copies the row's values into the entity under their keys. boost::any matches types exactly, so
// the casts below fix what readers must ask for: KEY_MaxZeile is a long, KEY_Validierung an int.
MetaFeld::MetaFeld(IMetaDatenartVZApp* app, const FeldBeschreibung* zeile, Annotationen annotationen)
    : app(app), format(createFormatDefinition(zeile->feldtyp, zeile->format, app)), formatArt(zeile->feldtyp),
      entity(ERLAUBTE_SCHLUESSEL)
{
    // A null pointer or a count of 0 or less leaves the list empty.
    if (zeile->sbKzZeilen != nullptr && zeile->sbKzAnzahl > 0) {
        sbKzZeilen.assign(zeile->sbKzZeilen, zeile->sbKzZeilen + zeile->sbKzAnzahl);
    }
    const std::string pfad = beschreibungsText(zeile->pfad);
    // getName and getPfad cast these two values to std::string references without a fallback, so
    // both must be set as std::string here.
    entity.setWert(KEY_Name, letzterSchritt(pfad));
    entity.setWert(KEY_UniqueName, beschreibungsText(zeile->uniqueName));
    entity.setWert(KEY_PfadName, pfad);
    entity.setWert(KEY_MaxZeile, static_cast<long>(zeile->maxZeile));
    entity.setWert(KEY_Validierung, static_cast<int>(zeile->nummer));
    entity.setWert(KEY_FormatKennzeichen, beschreibungsText(zeile->formatKennzeichen));
    entity.setWert(KEY_EingefuegtKennzeichen, beschreibungsText(zeile->eingefuegtKennzeichen));
    entity.setWert(KEY_Sonderdruck, beschreibungsText(zeile->sonderdruck));
    entity.setWert(KEY_VordruckZeilennummer, beschreibungsText(zeile->vordruckZeilennummer));
    entity.setWert(KEY_TransientField, static_cast<bool>(zeile->transientField));
    entity.setWert(KEY_ExplicitlyMandatory, static_cast<bool>(zeile->explicitlyMandatory));
    entity.setWert(KEY_IndexFieldRequired4SbKzQuery, beschreibungsText(zeile->indexFieldRequired4SbKzQuery));
    entity.setWert(KEY_IndexField, static_cast<bool>(zeile->indexField));
    entity.setWert(KEY_HierarchyLevel4UsbMapping, static_cast<int>(zeile->hierarchyLevel4UsbMapping));
    if (zeile->sbKzRepetition1 != nullptr) {
        // A negative count becomes 0, which stores an empty list. That differs from a null
        // pointer, where the key stays unset.
        const int anzahl = std::max(zeile->sbKzRepetition1Anzahl, 0);
        entity.setWert(KEY_SbKzRepetition1,
                       std::vector<long>(zeile->sbKzRepetition1, zeile->sbKzRepetition1 + anzahl));
    }
    // Without annotations the key stays unset, and the annotation lookup in getWertParams then
    // raises boost::bad_any_cast.
    if (!annotationen.empty()) {
        entity.setWert(KEY_Annotation, std::move(annotationen));
    }
    // Fields that are not explicitly mandatory leave this key unset. For the others the row's own
    // message wins, and an empty one is replaced by the general text for PFLICHTFELD.
    if (zeile->explicitlyMandatory) {
        std::string meldung = beschreibungsText(zeile->pflichtfeldMeldung);
        entity.setWert(KEY_CustomErrorMessageForRequired,
                       meldung.empty() ? getFormalenFehlertext(PFLICHTFELD) : std::move(meldung));
    }
}

MetaFeld::~MetaFeld() = default;

const std::string& MetaFeld::getName() const
{
    return boost::any_cast<const std::string&>(entity.getWert(KEY_Name));
}

const std::string& MetaFeld::getPfad() const
{
    return boost::any_cast<const std::string&>(entity.getWert(KEY_PfadName));
}

// Returns the empty text when the format is missing or gives no string. That text is static
// because a reference is returned.
const std::string& MetaFeld::getFeldtyp() const
{
    static const std::string keinFeldtyp;
    const auto* feldtyp = boost::any_cast<std::string>(&formatWert(KEY_Feldtyp));
    return feldtyp == nullptr ? keinFeldtyp : *feldtyp;
}

// The separator belongs to the root, not to the field. With MetaDatenartVZApp as the root it can
// be read once setzeWurzelwerte has run; before that the cast throws.
char MetaFeld::getDezimalTrenner() const
{
    return boost::any_cast<char>(app->getWert(IMetaDatenartVZApp::KEY_Dezimaltrenner));
}

// A field without a format answers with an empty value. With a format, getMetaWert must return a
// non-null pointer, since it is dereferenced at once.
const boost::any& MetaFeld::formatWert(const std::string& schluessel) const
{
    return format == nullptr ? keinWert() : *format->getMetaWert(schluessel);
}

// Chooses the source by key: the root for the decimal separator, the format for the keys of
// istFormatSchluessel, the entity for the rest, which throws for keys outside its set. A reference
// is returned, so computed values go through holder members instead of local variables.
const boost::any& MetaFeld::getWert(const std::string& schluessel) const
{
    if (schluessel == KEY_DezimalTrenner) {
        return app->getWert(IMetaDatenartVZApp::KEY_Dezimaltrenner);
    }
    if (schluessel == KEY_Name) {
        return name.get([&] { return boost::any(getName()); });
    }
    // Yields the field itself as const IMetaFeld*, not the stored path or unique name. The lookup
    // cannot move to the constructor, because fields of later rows are not registered with the
    // root at that time.
    if (schluessel == KEY_IndexFieldRequired4SbKzQuery) {
        return sbKzIndexfeld.get([&] {
            const boost::any& pfad = entity.getWert(KEY_IndexFieldRequired4SbKzQuery);
            return app->getWertParams(IMetaDatenartVZApp::KEY_MetaFeld, {pfad});
        });
    }
    if (!istFormatSchluessel(schluessel)) {
        return entity.getWert(schluessel);
    }
    return abgeleiteterFormatWert(schluessel);
}

// Replaces the format's answer for a few keys and passes the others through: categories, the error
// text of enumerations, and the lengths of enumerations and strings.
const boost::any& MetaFeld::abgeleiteterFormatWert(const std::string& schluessel) const
{
    if (schluessel == KEY_EnumerationCategoryValues) {
        return enumerationKategorien.get([&] {
            // An enumeration reports the categories of its own format; other field types get the
            // shared ones of FormatDefinitionString.
            if (getFeldtyp() == FELDTYP_ENUMERATION) {
                return formatWert(schluessel);
            }
            return boost::any(FormatDefinitionString::Kategorien());
        });
    }
    const std::string& feldtyp = getFeldtyp();
    // Null for a different kind of format and also for a missing one, since dynamic_cast accepts
    // null. Both cases then end in formatWert.
    const auto* string = dynamic_cast<const FormatDefinitionString*>(format.get());
    if (schluessel == KEY_Fehlertext && feldtyp == FELDTYP_ENUMERATION && string != nullptr) {
        return enumerationFehlertext.get([&] { return boost::any(string->getFehlertextFuerEnumeration()); });
    }
    const bool maximum = schluessel == KEY_MaxLaenge;
    // From here on the key is one of the two lengths, and `maximum` tells which.
    if (!maximum && schluessel != KEY_MinLaenge) {
        return formatWert(schluessel);
    }
    if (feldtyp == FELDTYP_ENUMERATION) {
        // One pass computes both lengths, the longest at index 0 and the shortest at index 1; the
        // index chosen here must match the order of the returned array. The values "A" and "BCD"
        // give 3 and 1.
        return enumerationLaengen.get(maximum ? 0 : 1, [&] {
            // An enumeration without values has the lengths 0.
            int groesste = 0;
            int kleinste = 0;
            const auto* werte = boost::any_cast<std::vector<std::string>>(&formatWert(KEY_EnumerationWerte));
            if (werte != nullptr && !werte->empty()) {
                // Both start from the first value. Starting from 0 would keep the minimum at 0
                // whatever the values are.
                groesste = kleinste = codePoints(werte->front());
                for (const std::string& wert : *werte) {
                    groesste = std::max(groesste, codePoints(wert));
                    kleinste = std::min(kleinste, codePoints(wert));
                }
            }
            return std::array<boost::any, 2>{boost::any(groesste), boost::any(kleinste)};
        });
    }
    // Both conditions are needed: the row's type number must be that of a string and the format
    // must be a FormatDefinitionString. Otherwise the format's own lengths apply.
    if (formatArt == FORMAT_ART_STRING && string != nullptr) {
        return maximum ? stringMaxLaenge.get([&] { return boost::any(string->getAnzeigeMaxLaenge()); })
                       : stringMinLaenge.get([&] { return boost::any(string->getAnzeigeMinLaenge()); });
    }
    return formatWert(schluessel);
}

boost::any MetaFeld::getWertParams(const std::string& schluessel, const std::vector<boost::any>& parameter) const
{
    // With parameters this key runs the validity check on them, while getWert returns the number
    // from the row for the same key.
    if (schluessel == KEY_Validierung) {
        return pruefeGueltigkeit(parameter);
    }
    if (schluessel == KEY_MaxLaenge || schluessel == KEY_MinLaenge) {
        // More than one parameter is refused for whatever field type. A single one matters for
        // types beginning with "Datum" or "Ja"; for others it is ignored and the plain length is
        // returned.
        if (parameter.size() > 1) {
            throw std::runtime_error(
                "Anzahl der zusaetzlich zum Schluessel uebergebenen Parameter darf hoechstens 1 sein");
        }
        const std::string& feldtyp = getFeldtyp();
        if (parameter.size() == 1 && (beginntMit(feldtyp, "Datum") || beginntMit(feldtyp, "Ja"))) {
            const auto* darstellung = boost::any_cast<DarstellungsInformation>(&parameter.front());
            if (darstellung == nullptr) {
                throw std::runtime_error("Falscher Datentyp fuer Parameter (erwartet: DarstellungsInformation).");
            }
            return laengeUnterDarstellung(schluessel, *darstellung);
        }
    }
    if (schluessel == KEY_Annotation) {
        return entity.getAnnotation(KEY_Annotation, parameter);
    }
    return getWert(schluessel);
}

// Works out a length as it appears under the given display settings, which are combined with the
// root's decimal separator and year. Lengths of texts are counted in code points.
boost::any MetaFeld::laengeUnterDarstellung(const std::string& schluessel,
                                            const DarstellungsInformation& darstellung) const
{
    const bool maximum = schluessel == KEY_MaxLaenge;
    const DarstellungsKontext kontext(getDezimalTrenner(), darstellung, getVZ());
    const std::string& feldtyp = getFeldtyp();
    // This type has a single display text, so its maximum and minimum are equal: the text "Ja"
    // gives 2 for both. Without a display text the format's length holds.
    if (feldtyp == "Ja") {
        return kontext.getWertWahr() != "null" ? boost::any(codePoints(kontext.getWertWahr())) : formatWert(schluessel);
    }
    // Either text can be shown, so the longer one sets the maximum and the shorter one the
    // minimum: "Ja" and "Nein" give 4 and 2. A text missing from the settings comes from the field
    // itself.
    if (feldtyp == "JaNein") {
        const int wahr = codePoints(anzeigeOderFeldwert(kontext.getWertWahr(), *this, KEY_WertWahr));
        const int falsch = codePoints(anzeigeOderFeldwert(kontext.getWertFalsch(), *this, KEY_WertFalsch));
        return boost::any(maximum ? std::max(wahr, falsch) : std::min(wahr, falsch));
    }
    // A date range needs its separator as well as the date pattern to determine the length; the
    // plain date below needs the pattern alone.
    if (const auto* bereich = dynamic_cast<const FormatDefinitionDatumBereich*>(format.get())) {
        return boost::any(maximum ? kontext.getMaxLaengeBereich(bereich->getFormat(), bereich->getBereichTrenner())
                                  : kontext.getMinLaengeBereich(bereich->getFormat(), bereich->getBereichTrenner()));
    }
    if (const auto* datum = dynamic_cast<const FormatDefinitionDatum*>(format.get())) {
        const std::string& muster = datum->getFormat();
        return boost::any(maximum ? kontext.getMaxLaenge(muster) : kontext.getMinLaenge(muster));
    }
    // A predefined type whose name begins like a date has no date pattern: its own lengths hold.
    return formatWert(schluessel);
}

// The root stores the year as text and leaves it unset for year 0; 2000 is used then. The text
// "2023" gives 2023.
int MetaFeld::getVZ() const
{
    const auto* vz = boost::any_cast<std::string>(&app->getWert(IMetaDatenartVZApp::KEY_VZ));
    return vz == nullptr ? 2000 : std::atoi(vz->c_str());
}

const IMetaContainer* MetaFeld::getObersterContainer() const
{
    const std::string& pfad = getPfad();
    // The search starts at position 1 to pass over the leading '/', which is kept because
    // containers are indexed by full path: "/A/B/c" gives "/A". A path without a second '/' is
    // returned whole, and an empty path gives null below.
    const std::string oberster = pfad.substr(0, pfad.find('/', 1));
    if (oberster.empty()) {
        return nullptr;
    }
    // The root stores its answer as const IMetaContainer*, the exact type this cast needs. An
    // unknown container comes back as a null pointer.
    return boost::any_cast<const IMetaContainer*>(
        app->getWertParams(IMetaDatenartVZApp::KEY_MetaContainer, {boost::any(oberster)}));
}

} // namespace ravlinrules_52_0
