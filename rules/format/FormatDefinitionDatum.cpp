// The date format: properties, the formal check, conversion and order.
#include "rules/format/FormatDefinitionDatum.h"

#include <stdexcept>

#include <boost/date_time/posix_time/posix_time_types.hpp>

#include "rules/StringUtil.h"
#include "rules/errors/DefaultFehlerLookup.h"
#include "rules/errors/IFormaleFehlerConstants.h"
#include "rules/errors/RuntimeFormalErrorEnum.h"
#include "rules/eval/data/ValidationLogger.h"
#include "rules/format/BeschreibungsText.h"
#include "rules/format/DarstellungsKontext.h"
#include "rules/format/DatePatternParser.h"
#include "rules/format/DateTimeUtil.h"
#include "rules/format/DatumsGrenzen.h"
#include "rules/format/FormalCheckContext.h"
#include "rules/format/FormaleFehlermeldung.h"
#include "rules/format/PruefDarstellung.h"
#include "rules/format/TeilbekanntesDatum.h"
#include "rules/meta/IMetaDataValidierung.h"

namespace ravlinrules_52_0 {

namespace {

// Checks, converts and orders single dates by a letter pattern. pruefe works on the display form:
// it maps the data pattern to the display pattern, brings the value into a complete form, parses
// it and then tests the date limits, and the first failure ends the check with one message.
// Conversion is left to the display settings, while the order comes from parsing both values with
// the data pattern.
int laengeOhneApostrophe(const std::string& muster)
{
    return static_cast<int>(muster.size()) - StringUtil::countChar(muster, '\'');
}

} // namespace

// The description is read without a null test; createFormatDefinition throws before a null one
// gets here. The pattern yyyyMMdd gives 8 for both length properties.
FormatDefinitionDatum::FormatDefinitionDatum(const DatumBeschreibung* b)
    : FormatDefinitionDatum(beschreibungsText(b->muster), b->vor1900Pruefung, "Datum",
                            formatText(beschreibungsText(b->muster)),
                            laengeOhneApostrophe(beschreibungsText(b->muster)))
{
    // The delegated constructor sets 0, the state the range format keeps. A delegating constructor
    // cannot have further member initialisers, so the mode is assigned in the body.
    teilbekanntheit = b->teilbekanntheit;
}

FormatDefinitionDatum::FormatDefinitionDatum(const std::string& muster, bool vor1900Pruefung,
                                             const std::string& feldtyp, const std::string& formatText, int laenge)
    : muster(muster), vor1900Pruefung(vor1900Pruefung), teilbekanntheit(0), feldtyp(feldtyp), format(formatText),
      laenge(laenge)
{
}

std::string FormatDefinitionDatum::formatText(const std::string& muster)
{
    // One letter is swapped for one letter, so the length stays the same: "TT.MM.JJJJ" gives
    // "dd.MM.yyyy".
    return StringUtil::replaceChar(StringUtil::replaceChar(muster, 'T', 'd'), 'J', 'y');
}

std::string FormatDefinitionDatum::meldeFormat(const std::string& muster)
{
    // Shrinking "dd" to "d" before writing "TT" lets both day forms end alike; without it "dd"
    // would become "TTTT". Months go the same way, from "MM" to "M" and back to "MM".
    std::string f = StringUtil::replaceAll(muster, "dd", "d");
    f = StringUtil::replaceAll(f, "d", "TT");
    f = StringUtil::replaceAll(f, "MM", "M");
    f = StringUtil::replaceAll(f, "y", "J");
    f = StringUtil::replaceAll(f, "a", "AM/PM");
    return StringUtil::replaceAll(f, "M", "MM");
}

const boost::any* FormatDefinitionDatum::getMetaWert(const std::string& key) const
{
    return waehleMetaWert(key,
                          {{"MinLaenge", &laenge}, {"MaxLaenge", &laenge}, {"Feldtyp", &feldtyp}, {"Format", &format}});
}

const std::string& FormatDefinitionDatum::getFormat() const { return muster; }

const char* FormatDefinitionDatum::getFormatPlatzhalter() const { return "<dateFormat>"; }

int FormatDefinitionDatum::meldeDatumsfehler(FormalCheckContext& ctx, const std::string& anzeigeMuster, int id,
                                             const char* key) const
{
    // The placeholder comes from a virtual method, so the range format can use this function for
    // its own messages.
    const std::string text =
        StringUtil::replaceAll(getFormalenFehlertext(id), getFormatPlatzhalter(), meldeFormat(anzeigeMuster));
    return meldeFormalenFehler(key, text, ctx);
}

int FormatDefinitionDatum::pruefe(FormalCheckContext& ctx, const IMetaDataValidierung* metadaten) const
{
    ValidationLogger* logger = ctx.getLogger();
    if (logger != nullptr && logger->isInfoEnabled()) {
        // The text has a fixed <###> where the value could stand, so this line does not write the
        // field's content to the log.
        logger->info("Validiere Datum <###> .");
    }
    // Kept as a named local because the display settings used below are a reference obtained from
    // it.
    const PruefDarstellung darstellung(ctx, metadaten);
    const DarstellungsKontext& kontext = darstellung.get();
    const std::string anzeigeMuster = kontext.getAnzeigeMuster(muster);
    // Value and pattern travel as a pair because the steps below have to keep them matching.
    // Messages go on using anzeigeMuster, the pattern the user is meant to follow.
    WertUndMuster datum{ctx.getWert(), anzeigeMuster};
    if (kontext.isDatumsumwandlung(muster)) {
        TeilbekanntesDatum::gleicheTrennerAn(datum);
    }
    // A pattern of day and month alone yields no full date, so the year taken from the metadata is
    // added before parsing.
    if (DateTimeUtil::isTagMonatMuster(anzeigeMuster)) {
        TeilbekanntesDatum::haengeJahrAn(datum, getVZJahr(metadaten));
    }
    if (teilbekanntheit != 0) {
        if (!DatePatternParser::isParsebar(datum)) {
            return meldeDatumsfehler(ctx, anzeigeMuster, DATUM_FORMAT_FALSCH, formaleFehlerKeys::datumFormatFalsch);
        }
        // An empty catalogue text is the sign that the unknown parts are allowed; any other text
        // is reported as it is.
        const std::string text =
            getFormalenFehlertext(TeilbekanntesDatum::teilbekanntheitFehler(datum, teilbekanntheit));
        if (!text.empty()) {
            return meldeFormalenFehler(formaleFehlerKeys::datumFalsch, text, ctx);
        }
        // A zero day or month is no calendar date, so unknown parts must be filled before the
        // checked parse.
        TeilbekanntesDatum::fuelleUnbekannteTeile(datum);
    }
    boost::posix_time::ptime zeitpunkt;
    try {
        zeitpunkt = DatePatternParser::parseGeprueft(datum);
    } catch (const std::runtime_error&) {
        // An impossible date such as 31.02.2021 arrives here as an exception and is reported as a
        // format error.
        return meldeDatumsfehler(ctx, anzeigeMuster, DATUM_FORMAT_FALSCH, formaleFehlerKeys::datumFormatFalsch);
    }
    // With the flag set, 15.03.1850 fails here; without it the date goes on to the earlier limit
    // below and passes.
    if (vor1900Pruefung && zeitpunkt.date().year() < 1900) {
        return meldeDatumsfehler(ctx, anzeigeMuster, DATUM_VOR_1900, formaleFehlerKeys::datumFalsch);
    }
    if (liegtVorDemFruehestenDatum(zeitpunkt)) {
        return meldeDatumsfehler(ctx, anzeigeMuster, DATUM_VOR_16_10_1583, formaleFehlerKeys::datumFalsch);
    }
    return 0;
}

std::string FormatDefinitionDatum::konvertiereFuerAnzeige(const std::string& wert, const DarstellungsKontext* kontext,
                                                          bool zurAnzeige, const IDefdatenSteuernummer*) const
{
    if (wert.empty() || kontext == nullptr) {
        return wert;
    }
    return zurAnzeige ? kontext->datenZuAnzeige(wert, muster, isTeilbekannt())
                      : kontext->anzeigeZuDaten(wert, muster, isTeilbekannt());
}

int FormatDefinitionDatum::vergleiche(const std::string& a, const std::string& b) const
{
    // Both values are read with the data pattern, so callers must pass data form, not display
    // form.
    const boost::posix_time::ptime x = TeilbekanntesDatum::parseTeilbekannt({a, muster});
    const boost::posix_time::ptime y = TeilbekanntesDatum::parseTeilbekannt({b, muster});
    if (x < y) {
        return -1;
    }
    return y < x ? 1 : 0;
}

} // namespace ravlinrules_52_0
