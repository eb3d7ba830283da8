// The placeholder translation of catalogue messages: one special whole message, else 24 ordered replacements.
#include "rules/errors/PlatzhalterUebersetzung.h"

#include "rules/StringUtil.h"

namespace ravlinrules_52_0 {

namespace {

// One search text and its replacement. Both point to string literals, so nothing has to be freed.
struct Ersetzung {
    const char* alt;
    const char* neu;
};

// The order matters: "$<FeldName>.Wert$" goes before "$<FeldName>$", the composite decimal forms before
// anything could split them.
constexpr Ersetzung ersetzungen[] = {
    {"$<FeldName>.Wert$", "$<fieldName>.Value$"},
    {"$<FeldName>$", "$<fieldName>$"},
    {"$<FeldSchluessel>$", "$<fieldName>$"},
    {"$<FeldPfadname>$", "<fieldPathName>"},
    {"$<KontextName>$", "<groupName>"},
    {"<AnzahlIndicesAngegeben>", "<numberOfIndicesSpecified>"},
    {"<AnzahlIndicesErwartet>", "<numberOfIndicesExpected>"},
    {"<KontextIndexAngegeben>", "<groupIndexSpecified>"},
    {"<MaxKontextIndex>", "<maxGroupIndex>"},
    {"<MinLaenge>", "<minLength>"},
    {"<MaxLaenge>", "<maxLength>"},
    {"<MinWert>", "<minValue>"},
    {"<MaxWert>", "<maxValue>"},
    {"<AnzahlVorkommastellen>", "<numberOfDigitsBeforeDecimalPoint>"},
    {"<AnzahlNachkommastellen>", "<numberOfDecimalPlaces>"},
    {"<AnzahlNachkommastellenBis>", "<maxNumberOfDecimalPlaces>"},
    {"<WahrWert>", "<trueValue>"},
    {"<FalschWert>", "<falseValue>"},
    {"<Datumformat>", "<dateFormat>"},
    {"<Datumsbereichsformat>", "<timeIntervalFormat>"},
    {"0<DezimalTrenner>00", "0<decimalSeparator>00"},
    {"0<DezimalTrenner><Nullen>", "0<decimalSeparator><zeros>"},
    {"<DezimalTrennerFalsch>", "<decimalSeparatorInvalid>"},
    {"<NullWert>", "0"},
};

// The match is byte for byte, umlauts included, so this literal must be stored in the same
// encoding as the catalogue text.
constexpr char sonderMeldung[] = "Das Feld '$<FeldName>$' enthält einen ungültigen Wert.";
constexpr char sonderUebersetzung[] = "Das Feld '$Feld$' enthält einen ungültigen Wert.";

} // namespace

std::string uebersetzePlatzhalter(const std::string& meldung)
{
    // Tested before the table runs, because the entry for "$<FeldName>$" would otherwise produce
    // "$<fieldName>$" here instead of "$Feld$". A longer message that merely contains this
    // sentence does not match and takes the table.
    if (meldung == sonderMeldung) {
        return sonderUebersetzung;
    }
    std::string text = meldung;
    // Later steps see the output of earlier ones. "<NullWert>" comes last, so the 0 it leaves
    // cannot complete a decimal form: "<NullWert><DezimalTrenner>00" ends as
    // "0<DezimalTrenner>00".
    for (const Ersetzung& ersetzung : ersetzungen) {
        text = StringUtil::replaceAll(text, ersetzung.alt, ersetzung.neu);
    }
    return text;
}

} // namespace ravlinrules_52_0
