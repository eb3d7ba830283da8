// The date-range format: the formal check, conversion and order of ranges.
#include "rules/format/FormatDefinitionDatumBereich.h"

#include <stdexcept>

#include <boost/date_time/posix_time/posix_time_types.hpp>

#include "rules/errors/DefaultFehlerLookup.h"
#include "rules/errors/IFormaleFehlerConstants.h"
#include "rules/errors/RuntimeFormalErrorEnum.h"
#include "rules/format/BeschreibungsText.h"
#include "rules/format/DarstellungsKontext.h"
#include "rules/format/DatePatternParser.h"
#include "rules/format/DateTimeUtil.h"
#include "rules/format/DatumsGrenzen.h"
#include "rules/format/FormalCheckContext.h"
#include "rules/format/FormaleFehlermeldung.h"
#include "rules/format/PruefDarstellung.h"

namespace ravlinrules_52_0 {

namespace {

// Checks, converts and orders ranges made of two dates and a separator. pruefe takes the pattern
// and separator from the display settings, then goes from the separator to the halves, to parsing,
// to the order of the two dates and last to the limits, each step relying on the one before.
// Message building and the properties come from the single-date base class, and ordering reuses
// its comparison on the start dates.
std::string bereichsFormat(const DatumBereichBeschreibung& b)
{
    return beschreibungsText(b.muster) + beschreibungsText(b.bereichTrenner) + beschreibungsText(b.muster);
}

} // namespace

// The base keeps the pattern of one date in muster, while the Format and length properties
// describe the whole range: dd.MM.yyyy with "-" gives 10 + 1 + 10 = 21. This base constructor
// leaves partly known dates switched off.
FormatDefinitionDatumBereich::FormatDefinitionDatumBereich(const DatumBereichBeschreibung* b)
    : FormatDefinitionDatum(beschreibungsText(b->muster), b->vor1900Pruefung, "DatumBereich",
                            formatText(bereichsFormat(*b)), static_cast<int>(formatText(bereichsFormat(*b)).size())),
      bereichTrenner(beschreibungsText(b->bereichTrenner)), jahrModus(b->jahrModus)
{
}

const char* FormatDefinitionDatumBereich::getFormatPlatzhalter() const { return "<timeIntervalFormat>"; }

int FormatDefinitionDatumBereich::pruefe(FormalCheckContext& ctx, const IMetaDataValidierung* metadaten) const
{
    const std::string& wert = ctx.getWert();
    const PruefDarstellung darstellung(ctx, metadaten);
    const DarstellungsKontext& kontext = darstellung.get();
    const std::string anzeigeMuster = kontext.getAnzeigeMuster(muster);
    const std::string trenner = kontext.getBereichTrenner(bereichTrenner);
    // Used only for messages, so that they show the whole range, as in TT.MM.JJJJ-TT.MM.JJJJ.
    const std::string bereichsMuster = anzeigeMuster + trenner + anzeigeMuster;
    // A missing separator shares its message text with the other format errors but has a key of
    // its own, so it must be tested before the value is split.
    if (wert.find(trenner) == std::string::npos) {
        return meldeDatumsfehler(ctx, bereichsMuster, DATUMBEREICH_FORMAT_FALSCH,
                                 formaleFehlerKeys::datumBereichTrennerFehlt);
    }
    const auto haelften = DateTimeUtil::teileBereich(wert, trenner);
    // Catches a value such as "01.01.2021-", which has the separator but lacks a date.
    if (haelften.first.empty() || haelften.second.empty()) {
        return meldeDatumsfehler(ctx, bereichsMuster, DATUMBEREICH_FORMAT_FALSCH,
                                 formaleFehlerKeys::datumBereichFormatFalsch);
    }
    boost::posix_time::ptime anfang;
    boost::posix_time::ptime ende;
    try {
        // Splitting and both parses share one try block, so a failure in either half gives the
        // same format error.
        const Datumsbereich bereich = DateTimeUtil::splitDateRange(
            wert, trenner, anzeigeMuster, kontext.isDatumsumwandlung(muster), getVZJahr(metadaten), jahrModus);
        anfang = DatePatternParser::parseGeprueft(bereich.anfang);
        ende = DatePatternParser::parseGeprueft(bereich.ende);
    } catch (const std::runtime_error&) {
        return meldeDatumsfehler(ctx, bereichsMuster, DATUMBEREICH_FORMAT_FALSCH,
                                 formaleFehlerKeys::datumBereichFormatFalsch);
    }
    // Only an end strictly before the start fails; "01.01.2021-01.01.2021" passes as a range of
    // one day.
    if (ende < anfang) {
        return meldeDatumsfehler(ctx, bereichsMuster, DATUMBEREICH_ENDE_VOR_ANFANG,
                                 formaleFehlerKeys::datumBereichNichtGueltig);
    }
    // Only the start is held against the limits.
    if (vor1900Pruefung) {
        // The end needs no test of its own, as it is already known not to lie before the start.
        // Returning in both cases is enough, because a start from 1900 on also meets the 1583
        // limit.
        return anfang.date().year() < 1900 ? meldeDatumsfehler(ctx, bereichsMuster, DATUMBEREICH_VOR_1900,
                                                               formaleFehlerKeys::datumBereichDatumFalsch)
                                           : 0;
    }
    if (liegtVorDemFruehestenDatum(anfang)) {
        return meldeDatumsfehler(ctx, bereichsMuster, DATUMBEREICH_VOR_16_10_1583,
                                 formaleFehlerKeys::datumBereichDatumFalsch);
    }
    return 0;
}

std::string FormatDefinitionDatumBereich::konvertiereFuerAnzeige(const std::string& wert,
                                                                 const DarstellungsKontext* kontext, bool zurAnzeige,
                                                                 const IDefdatenSteuernummer*) const
{
    if (wert.empty() || kontext == nullptr) {
        return wert;
    }
    // The stored pattern and separator are handed over in both directions; the display settings
    // work out the display side.
    return zurAnzeige ? kontext->bereichDatenZuAnzeige(wert, muster, bereichTrenner, jahrModus)
                      : kontext->bereichAnzeigeZuDaten(wert, muster, bereichTrenner, jahrModus);
}

int FormatDefinitionDatumBereich::vergleiche(const std::string& a, const std::string& b) const
{
    // Expects data form, since it splits at the stored separator. Ranges with the same start and
    // different ends compare as equal. The qualified call picks the base comparison; an
    // unqualified one would call this method again without end.
    return FormatDefinitionDatum::vergleiche(DateTimeUtil::teileBereich(a, bereichTrenner).first,
                                             DateTimeUtil::teileBereich(b, bereichTrenner).first);
}

} // namespace ravlinrules_52_0
