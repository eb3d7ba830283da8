/*
 * Checks the display settings once in the constructor and derives everything else from the fields
 * set there. The display pattern from getAnzeigeMuster is the pivot: conversion to display reads
 * by the data pattern and writes by the display pattern, the way back swaps the two, and lengths
 * are measured on it. Ranges are cut at one form's separator, given a year for each half,
 * converted half by half and joined with the other form's separator.
 */
#include "rules/format/DatumDarstellung.h"

#include <algorithm>
#include <array>

#include "rules/StringUtil.h"
#include "rules/UngueltigeDarstellungsInformationException.h"
#include "rules/format/DateTimeUtil.h"
#include "rules/format/TeilbekanntesDatum.h"
#include "rules/format/WertUndMuster.h"

namespace ravlinrules_52_0 {

namespace {

// These are all orders of the three letters, so an accepted order has each letter exactly once.
constexpr std::array<const char*, 6> ERLAUBTE_REIHENFOLGEN{"JMT", "JTM", "MTJ", "MJT", "TMJ", "TJM"};

// The text "null" marks a setting that is not given. An empty text is a given value, allowed for
// datumTrenner but not for datumBereichTrenner.
bool isNull(const std::string& wert) { return wert == "null"; }

[[noreturn]] void ungueltig(const std::string& meldung) { throw UngueltigeDarstellungsInformationException(meldung); }

// Quotes in a pattern ('T') are not written.
int laengeOhneApostrophe(const std::string& muster)
{
    return static_cast<int>(muster.size()) - StringUtil::countChar(muster, '\'');
}

// Re-writes a date from one pattern into another; partly known parts are read as known ones and their zeros
// written back into the result.
std::string konvertiere(const std::string& wert, const std::string& vonMuster, const std::string& nachMuster,
                        bool teilbekannt, int jahr)
{
    WertUndMuster quelle{wert, vonMuster};
    std::vector<DateFormatToken> unbekannt;
    // Gaps are filled before parsing because a day or month of zero is no date; "20211200" thus
    // comes out as "00.12.2021" under "dd.MM.yyyy". For fully known values the list stays empty
    // and no zeros are restored.
    if (teilbekannt) {
        unbekannt = TeilbekanntesDatum::fuelleUnbekannteTeile(quelle);
    }
    WertUndMuster ziel{DateTimeUtil::konvertiereDatum(quelle.wert, vonMuster, nachMuster, jahr), nachMuster};
    TeilbekanntesDatum::stelleNullenWiederHer(ziel, unbekannt);
    return ziel.wert;
}

} // namespace

DatumDarstellung::DatumDarstellung(const DarstellungsInformation& darstellung, int jahr)
    : datumTrenner(darstellung.get(DarstellungsInformation::KEY_DatumTrenner)),
      datumBereichTrenner(darstellung.get(DarstellungsInformation::KEY_DatumBereichTrenner)),
      nullenOptional(darstellung.get(DarstellungsInformation::KEY_DatumNullenOptional) == "j"), jahr(jahr)
{
    const std::string& ordnung = darstellung.get(DarstellungsInformation::KEY_DatumReihenfolge);
    if (!isNull(ordnung)) {
        if (std::find(ERLAUBTE_REIHENFOLGEN.begin(), ERLAUBTE_REIHENFOLGEN.end(), ordnung) ==
            ERLAUBTE_REIHENFOLGEN.end()) {
            ungueltig("Ungueltige Reihenfolge '" + ordnung + "' fuer Datumsbestandteile.");
        }
        for (char buchstabe : ordnung) {
            reihenfolge.push_back(tokenFuerReihenfolge(buchstabe));
        }
    }
    const std::string& nullen = darstellung.get(DarstellungsInformation::KEY_DatumNullenOptional);
    if (!isNull(nullen) && nullen != "j" && nullen != "n") {
        ungueltig("Schluessel 'DatumNullenOptional' hat unzulaessigen Wert '" + nullen + "'");
    }
    if (!isNull(datumTrenner)) {
        if (datumTrenner == " ") {
            ungueltig("Datumstrenner darf nicht das Leerzeichen sein");
        }
        if (datumTrenner.size() > 1) {
            ungueltig("Datumstrenner darf nur ein Zeichen umfassen ('" + datumTrenner + "')");
        }
    }
    if (!isNull(datumBereichTrenner) && datumBereichTrenner.size() != 1) {
        ungueltig("DatumsBereichtrenner darf nur ein Zeichen umfassen");
    }
    const bool keinerGesetzt = isNull(datumTrenner) && isNull(datumBereichTrenner) && reihenfolge.empty();
    const bool alleGesetzt = !isNull(datumTrenner) && !isNull(datumBereichTrenner) && !reihenfolge.empty();
    // The three settings come together or not at all: a datumTrenner of "." alone makes both flags
    // false and throws. After this check a given datumTrenner means that an order and a range
    // separator are given too.
    if (!keinerGesetzt && !alleGesetzt) {
        ungueltig(std::string("Wenn fuer einen der Schluessel 'DatumTrenner', 'DatumBereichTrenner' ") +
                  "oder 'DatumReihenfolge' ein Wert spezifiziert wird, muss fuer die anderen Schluessel auch ein "
                  "Wert spezifiziert werden.");
    }
    // Without a separator, values lacking leading zeros are ambiguous: "111" could be 1 November
    // or 11 January.
    if (nullenOptional && (isNull(datumTrenner) || datumTrenner.empty())) {
        ungueltig("DatumNullenOptional gewaehlt, aber keinen DatumTrenner spezifiziert.");
    }
    // With "." for both, teileBereich would cut "24.12.2021.26.12.2021" right after "24".
    if (!isNull(datumTrenner) && datumTrenner == datumBereichTrenner) {
        ungueltig("DatumTrenner und DatumBereichTrenner muessen verschieden sein.");
    }
}

std::string DatumDarstellung::getBereichTrenner(const std::string& standard) const
{
    return isNull(datumBereichTrenner) ? standard : datumBereichTrenner;
}

bool DatumDarstellung::isDatumsumwandlung(const std::string& muster) const
{
    // These two tests pick the orders with the day before the month: TMJ and TJM by their first
    // letter, JTM by its last. front() and back() need the emptiness test ahead of them.
    return datumTrenner == "." && DateTimeUtil::isTagMonatMuster(muster) && !reihenfolge.empty() &&
           (reihenfolge.front() == TAG_TOKEN || reihenfolge.back() == MONAT_TOKEN);
}

std::string DatumDarstellung::getAnzeigeMuster(const std::string& muster) const
{
    if (muster.find("HH") != std::string::npos || (reihenfolge.empty() && !nullenOptional)) {
        return muster;
    }
    if (reihenfolge.empty()) {
        return StringUtil::replaceAll(StringUtil::replaceAll(muster, "dd", "d"), "MM", "M");
    }
    const std::string trenner = isNull(datumTrenner) ? DateTimeUtil::getMusterTrenner(muster) : datumTrenner;
    std::vector<std::string> teile;
    for (const DateFormatToken& token : reihenfolge) {
        // Parts the data pattern lacks are left out, so "ddMM" in the order TMJ with "." gives
        // "dd.MM", without a separator at the end.
        if (!kommtVor(token.buchstabe, muster)) {
            continue;
        }
        // The year is written by JAHR_MUSTER whether the data pattern has "yy" or "yyyy".
        if (token == JAHR_TOKEN) {
            teile.emplace_back(JAHR_MUSTER);
        } else if (token == MONAT_TOKEN) {
            teile.push_back(DateTimeUtil::getMonatMuster(nullenOptional));
        } else {
            teile.push_back(DateTimeUtil::getTagMuster(nullenOptional));
        }
    }
    return StringUtil::join(teile, trenner);
}

std::string DatumDarstellung::datenZuAnzeige(const std::string& wert, const std::string& muster, bool teilbekannt,
                                             int jahr) const
{
    // The parameter hides the field `jahr`, which lets the range functions give each half its own
    // year.
    return konvertiere(wert, muster, getAnzeigeMuster(muster), teilbekannt, jahr);
}

std::string DatumDarstellung::anzeigeZuDaten(const std::string& wert, const std::string& muster, bool teilbekannt,
                                             int jahr) const
{
    return konvertiere(wert, getAnzeigeMuster(muster), muster, teilbekannt, jahr);
}

std::string DatumDarstellung::bereichDatenZuAnzeige(const std::string& wert, const std::string& muster,
                                                    const std::string& bereichTrenner, int jahrModus) const
{
    const auto haelften = DateTimeUtil::teileBereich(wert, bereichTrenner);
    // Each half is read in its own year: with `jahr` 2023 and mode 1, "0112" and "2902" get 2023
    // and 2024, and only 2024 has a 29 February.
    const auto [jahrAnfang, jahrEnde] =
        DateTimeUtil::bestimmeBereichsJahre(haelften, muster, isDatumsumwandlung(muster), jahr, jahrModus);
    return datenZuAnzeige(haelften.first, muster, false, jahrAnfang) + getBereichTrenner(bereichTrenner) +
           datenZuAnzeige(haelften.second, muster, false, jahrEnde);
}

std::string DatumDarstellung::bereichAnzeigeZuDaten(const std::string& wert, const std::string& muster,
                                                    const std::string& bereichTrenner, int jahrModus) const
{
    const std::string anzeigeMuster = getAnzeigeMuster(muster);
    const auto haelften = DateTimeUtil::teileBereich(wert, getBereichTrenner(bereichTrenner));
    // The halves are still in display form, so the years must be found with the display pattern.
    const auto [jahrAnfang, jahrEnde] = DateTimeUtil::bestimmeBereichsJahre(
        haelften, anzeigeMuster, isDatumsumwandlung(anzeigeMuster), jahr, jahrModus);
    return anzeigeZuDaten(haelften.first, muster, false, jahrAnfang) + bereichTrenner +
           anzeigeZuDaten(haelften.second, muster, false, jahrEnde);
}

int DatumDarstellung::getMaxLaenge(const std::string& muster) const
{
    std::string anzeige = getAnzeigeMuster(muster);
    // With optional zeros, "." and TMJ, "ddMM" is shown as "d.M", which grows to "d.M.", "dd.M."
    // and "dd.MM.", so the result is 6.
    if (isDatumsumwandlung(anzeige)) {
        anzeige += '.';
    }
    // Only a single letter is doubled; without the test "dd" would grow to "dddd".
    if (anzeige.find("dd") == std::string::npos) {
        anzeige = StringUtil::replaceAll(anzeige, "d", "dd");
    }
    if (anzeige.find("MM") == std::string::npos) {
        anzeige = StringUtil::replaceAll(anzeige, "M", "MM");
    }
    return laengeOhneApostrophe(anzeige);
}

int DatumDarstellung::getMinLaenge(const std::string& muster) const
{
    // No full stop is added at the end, so "ddMM" shown as "d.M" gives 3.
    return laengeOhneApostrophe(getAnzeigeMuster(muster));
}

int DatumDarstellung::getMaxLaengeBereich(const std::string& muster, const std::string& bereichTrenner) const
{
    // Two halves of at most 6 characters with "-" between them give 13.
    return 2 * getMaxLaenge(muster) + static_cast<int>(getBereichTrenner(bereichTrenner).size());
}

int DatumDarstellung::getMinLaengeBereich(const std::string& muster, const std::string& bereichTrenner) const
{
    return 2 * getMinLaenge(muster) + static_cast<int>(getBereichTrenner(bereichTrenner).size());
}

} // namespace ravlinrules_52_0
