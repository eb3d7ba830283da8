/*
 * Runs number, date and date range checks on a context with a null display context, with and
 * without field metadata. Where metadata are passed, their separator and year decide the outcome;
 * otherwise the check must still finish on defaults.
 */
#include <gtest/gtest.h>

#include <string>

#include "FormatMetadaten.h"
#include "rules/eval/data/DatenImpl.h"
#include "rules/eval/data/ErgebnisFacade.h"
#include "rules/eval/identifiers/RtExternalIdentifier.h"
#include "rules/format/FormalCheckContext.h"
#include "rules/format/FormatDefinitionDatum.h"
#include "rules/format/FormatDefinitionDatumBereich.h"
#include "rules/format/FormatDefinitionZahl.h"

namespace ravlinrules_52_0 {
namespace {

// A check whose context carries no display settings, no logger and no data view.
int pruefeOhneDarstellung(const IFormatDefinition& format, const std::string& wert,
                          const IMetaDataValidierung* metadaten)
{
    ErgebnisFacade ergebnis;
    const RtExternalIdentifier identifier("/Formular/Feld", {1}, 1);
    // The null pointers are, in order, the display context, the defdaten, the logger and the data.
    FormalCheckContext ctx(wert, &identifier, &ergebnis, false, nullptr, nullptr, nullptr, nullptr);
    const int resultat = format.pruefe(ctx, metadaten);
    // Holds because the checks here return 0 without a report or 1 with exactly one.
    EXPECT_EQ(resultat, ergebnis.getAnzahl());
    return resultat;
}

TEST(PruefDarstellungTest, ContextWithoutDisplaySettingsChecksUnderEmptyOnes)
{
    const ZahlBeschreibung betrag{true, true, true, -1, 2, -1, -1, -1, -1, -1, 1, "", ""};
    const FormatDefinitionZahl zahl(&betrag);
    const test::FormatMetadaten komma(',', 2021);
    // The comma comes from the metadata; without them the point is accepted.
    EXPECT_EQ(0, pruefeOhneDarstellung(zahl, "12,50", &komma));
    EXPECT_EQ(1, pruefeOhneDarstellung(zahl, "12.50", &komma));
    EXPECT_EQ(0, pruefeOhneDarstellung(zahl, "12.50", nullptr));

    const DatumBeschreibung tagMonat{"ddMM", false, 0};
    const FormatDefinitionDatum datum(&tagMonat);
    const test::FormatMetadaten jahr2021('.', 2021);
    // The pattern has no year, so 2902 depends on the supplied one: 2021 has no 29 February.
    EXPECT_EQ(0, pruefeOhneDarstellung(datum, "2412", nullptr));
    EXPECT_EQ(1, pruefeOhneDarstellung(datum, "2902", &jahr2021));
    EXPECT_EQ(0, pruefeOhneDarstellung(datum, "2902", nullptr));

    const DatumBereichBeschreibung bereich{"yyyyMMdd", false, "-", 0};
    const FormatDefinitionDatumBereich zeitraum(&bereich);
    // Both ranges hold valid dates; the second fails because its start lies after its end.
    EXPECT_EQ(0, pruefeOhneDarstellung(zeitraum, "20210101-20211231", nullptr));
    EXPECT_EQ(1, pruefeOhneDarstellung(zeitraum, "20211231-20210101", nullptr));
}

} // namespace
} // namespace ravlinrules_52_0
