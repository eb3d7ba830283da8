// Construction, properties, zero text, conversion and order of the number format.
#include "rules/format/FormatDefinitionZahl.h"

#include "rules/StringUtil.h"
#include "rules/ToString.h"
#include "rules/format/BeschreibungsText.h"
#include "rules/format/DarstellungsInformation.h"
#include "rules/format/DarstellungsKontext.h"
#include "rules/meta/IMetaDataValidierung.h"

namespace ravlinrules_52_0 {

namespace {

// The kind decides first, so decimal places do not matter when art is 0. Otherwise any number of
// places other than 0, -1 included, gives "GeldBetragMitCent".
std::string feldtypText(const ZahlBeschreibung& b)
{
    if (b.art == 0) {
        return "Zahl";
    }
    return b.nachkommastellen != 0 ? "GeldBetragMitCent" : "GeldBetragOhneCent";
}

} // namespace

FormatDefinitionZahl::FormatDefinitionZahl(const ZahlBeschreibung* beschreibung)
    : vorzeichenErlaubt(beschreibung->vorzeichenErlaubt), nullErlaubt(beschreibung->nullErlaubt),
      fuehrendeNullenErlaubt(beschreibung->fuehrendeNullenErlaubt),
      maxVorkommastellen(beschreibung->maxVorkommastellen), nachkommastellen(beschreibung->nachkommastellen),
      maxNachkommastellen(beschreibung->maxNachkommastellen), minLaenge(beschreibung->minLaenge),
      maxLaenge(beschreibung->maxLaenge), istZahl(beschreibung->art == 0),
      minWertText(beschreibungsText(beschreibung->minWert)), maxWertText(beschreibungsText(beschreibung->maxWert)),
      minimum(minWertText), maximum(maxWertText), feldtyp(feldtypText(*beschreibung)),
      nachkommastellenMeta(beschreibung->nachkommastellen == -1 ? 0 : beschreibung->nachkommastellen),
      minLaengeMeta(beschreibung->minLaengeMeta), maxLaengeMeta(beschreibung->maxLaengeMeta)
{
    // A reference, so that the later assignment of 0 changes the member, which baueGueltigesMuster
    // reads. The reported "Nachkommastellen" was taken from the description before and is not
    // affected.
    int& nk = nachkommastellen;
    const int nkBis = maxNachkommastellen;
    for (int i = 0; i < 2; ++i) {
        const std::string trenner = getDezimalTrennerMuster(i);
        // Exact places: with nk = 2 and nkBis = 2 or -1, and a point as separator, "5.20" matches
        // and "5.2" does not. One pattern is built for each of the two separator indexes.
        if (nk > 0 && (nkBis == nk || nkBis == -1)) {
            musterGenau[i].emplace("[-]?[0-9]+" + trenner + "[0-9]{" + toString(nk) + "}");
        }
        // Up to nkBis places, the fraction being optional. With nkBis = 2 the texts "5", "5." and
        // "5.25" match; the lower bound 0 lets the bare separator through, which
        // baueGueltigesMuster does not.
        if (nkBis > 0 && (nk == 0 || nk == -1)) {
            musterBis[i].emplace("[-]?[0-9]+(" + trenner + "[0-9]{0," + toString(nkBis) + "})?");
        }
    }
    // The zeros of the value zero, for exactly given places only.
    if (nk > 0 && (nkBis == nk || nkBis == -1)) {
        // Two places give "00", from which getNullWert forms "0.00". In all other cases the text
        // stays empty and zero is written without a fraction.
        nullen.assign(static_cast<std::size_t>(nk), '0');
    }
    // Only a largest number of places: the check and the texts count the required places as 0.
    if (nkBis > 0 && nk == -1) {
        // Must happen before baueGueltigesMuster runs, because that method recognises an optional
        // fraction by nk == 0 and does not test for -1 in that branch.
        nk = 0;
    }
    // A largest number below the required one leaves the range pattern unbuilt, so that no value matches it.
    if (nkBis > 0 && nk > 0 && nkBis >= nk) {
        for (int i = 0; i < 2; ++i) {
            musterVonBis[i].emplace("[-]?[0-9]+" + getDezimalTrennerMuster(i) + "[0-9]{" + toString(nk) + "," +
                                    toString(nkBis) + "}");
        }
    }
    // A limit of 3 accepts "-123" and refuses "1234", as the sign is not counted. For 0 or a
    // negative limit no integer pattern exists.
    if (maxVorkommastellen > 0) {
        ganzzahlMuster.emplace("[-]?[0-9]{1," + toString(maxVorkommastellen) + "}");
    }
    // Comes last because the method reads the members in their final state, after the places have
    // been adjusted above.
    for (int i = 0; i < 2; ++i) {
        musterGueltig[i] = baueGueltigesMuster(i);
    }
}

// The intersection of the number pattern of step 2, the decimal-places pattern of step 8 and, before the
// separator, the integer pattern of step 9.
std::optional<RegexPattern> FormatDefinitionZahl::baueGueltigesMuster(int index) const
{
    const int nk = nachkommastellen;
    const int nkBis = maxNachkommastellen;
    const std::string trenner = getDezimalTrennerMuster(index);
    // No value can satisfy these limits: either no digit is allowed before the separator, or fewer
    // places are allowed than required. An empty optional says so instead of a pattern.
    if (maxVorkommastellen == 0 || (nkBis > 0 && nk > 0 && nkBis < nk)) {
        return std::nullopt;
    }
    // Only a positive limit restricts the digits; 0 has already returned above, so a negative
    // limit leaves their number open.
    const std::string ganzzahl =
        maxVorkommastellen > 0 ? "[0-9]{1," + toString(maxVorkommastellen) + "}" : std::string("[0-9]+");
    // Stays in force when no branch below applies, for example when both numbers are -1: the
    // fraction may be missing or of any length, but a separator needs at least one digit after it.
    std::string nachkomma = "(" + trenner + "[0-9]+)?";
    if (nk > 0 && nkBis == -1) {
        nachkomma = trenner + "[0-9]{" + toString(nk) + "}";
    } else if (nkBis > 0 && nk == 0) {
        // With three integer places, nk = 0 and nkBis = 2, "123" and "123.4" match, while "123."
        // and "123.456" do not.
        nachkomma = "(" + trenner + "[0-9]{1," + toString(nkBis) + "})?";
    } else if (nkBis > 0 && nk > 0) {
        nachkomma = trenner + "[0-9]{" + toString(nk) + "," + toString(nkBis) + "}";
    }
    return RegexPattern("[-]?" + ganzzahl + nachkomma);
}

const boost::any* FormatDefinitionZahl::getMetaWert(const std::string& key) const
{
    return waehleMetaWert(key, {{"MinLaenge", &minLaengeMeta},
                                {"MaxLaenge", &maxLaengeMeta},
                                {"Feldtyp", &feldtyp},
                                {"Nachkommastellen", &nachkommastellenMeta}});
}

std::string FormatDefinitionZahl::getNullWert(const IMetaDataValidierung* metadaten,
                                              const DarstellungsInformation* darstellung) const
{
    if (nullen.empty()) {
        return "0";
    }
    // Stands in when no display settings are given. The separator comes from the context built
    // below, so two places give "0,00" if it yields a comma and "0.00" if it yields a point.
    const DarstellungsInformation keine;
    const char standard = metadaten != nullptr ? metadaten->getDezimaltrenner() : '.';
    const int jahr = metadaten != nullptr ? metadaten->getVZJahr() : 2000;
    const DarstellungsKontext kontext(standard, darstellung != nullptr ? *darstellung : keine, jahr);
    return "0" + std::string(1, kontext.getDezimalTrenner()) + nullen;
}

std::string FormatDefinitionZahl::konvertiereFuerAnzeige(const std::string& wert, const DarstellungsKontext* kontext,
                                                         bool zurAnzeige, const IDefdatenSteuernummer*) const
{
    if (wert.empty() || kontext == nullptr || !kontext->isDezimalTrennerGesetzt()) {
        return wert;
    }
    // With a point as standard and a comma as display separator, "12.5" is shown as "12,5" and
    // turned back on the way to storage. Only the separator changes; digits and sign stay.
    if (zurAnzeige) {
        return StringUtil::replaceChar(wert, kontext->getStandardDezimalTrenner(), kontext->getDezimalTrenner());
    }
    return StringUtil::replaceChar(wert, kontext->getDezimalTrenner(), kontext->getStandardDezimalTrenner());
}

int FormatDefinitionZahl::vergleiche(const std::string& a, const std::string& b) const
{
    // Compares numeric values, so "9" comes before "10", which a text comparison would reverse.
    // Equality follows when neither number is smaller than the other.
    const RationalNumber x(a);
    const RationalNumber y(b);
    if (x < y) {
        return -1;
    }
    return y < x ? 1 : 0;
}

} // namespace ravlinrules_52_0
