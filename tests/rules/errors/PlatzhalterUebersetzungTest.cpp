// The placeholder translation: the special whole message, the order of the steps, and what stays.
#include <gtest/gtest.h>

#include <string>

#include "rules/errors/PlatzhalterUebersetzung.h"

namespace ravlinrules_52_0 {
namespace {

TEST(PlatzhalterUebersetzung, TranslatesByTheOrderedSteps)
{
    struct Fall {
        const char* meldung;
        const char* erwartet;
    };
    const Fall faelle[] = {
        // The special message only as a whole; with anything beside it the ordinary steps apply.
        {"Das Feld '$<FeldName>$' enthält einen ungültigen Wert.", "Das Feld '$Feld$' enthält einen ungültigen Wert."},
        {"Das Feld '$<FeldName>$' enthält einen ungültigen Wert. ",
         "Das Feld '$<fieldName>$' enthält einen ungültigen Wert. "},
        // The value form goes first, so it is not split by the name step.
        {"'$<FeldName>.Wert$' und '$<FeldName>$'", "'$<fieldName>.Value$' und '$<fieldName>$'"},
        {"$<FeldSchluessel>$ $<FeldPfadname>$ $<KontextName>$", "$<fieldName>$ <fieldPathName> <groupName>"},
        {"<AnzahlIndicesAngegeben>/<AnzahlIndicesErwartet>/<KontextIndexAngegeben>/<MaxKontextIndex>",
         "<numberOfIndicesSpecified>/<numberOfIndicesExpected>/<groupIndexSpecified>/<maxGroupIndex>"},
        {"<MinLaenge><MaxLaenge><MinWert><MaxWert>", "<minLength><maxLength><minValue><maxValue>"},
        {"<AnzahlVorkommastellen> <AnzahlNachkommastellen> <AnzahlNachkommastellenBis>",
         "<numberOfDigitsBeforeDecimalPoint> <numberOfDecimalPlaces> <maxNumberOfDecimalPlaces>"},
        {"<WahrWert>|<FalschWert>|<Datumformat>|<Datumsbereichsformat>",
         "<trueValue>|<falseValue>|<dateFormat>|<timeIntervalFormat>"},
        {"'0<DezimalTrenner>00' '0<DezimalTrenner><Nullen>' <DezimalTrennerFalsch> <NullWert>",
         "'0<decimalSeparator>00' '0<decimalSeparator><zeros>' <decimalSeparatorInvalid> 0"},
        // Outside the two composite forms the separator and the zeros stay as they are.
        {"<DezimalTrenner> 1<DezimalTrenner>00 <Nullen>", "<DezimalTrenner> 1<DezimalTrenner>00 <Nullen>"},
        // Without a surrounding "$" the field placeholders stay.
        {"<FeldName> <FeldSchluessel>", "<FeldName> <FeldSchluessel>"},
        {"", ""},
    };
    for (const Fall& fall : faelle) {
        EXPECT_EQ(uebersetzePlatzhalter(fall.meldung), fall.erwartet) << fall.meldung;
    }
}

} // namespace
} // namespace ravlinrules_52_0
