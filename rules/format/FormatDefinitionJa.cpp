// The yes format: properties, the formal check and the display conversion.
#include "rules/format/FormatDefinitionJa.h"

#include "rules/StringUtil.h"
#include "rules/errors/DefaultFehlerLookup.h"
#include "rules/errors/IFormaleFehlerConstants.h"
#include "rules/errors/RuntimeFormalErrorEnum.h"
#include "rules/format/BeschreibungsText.h"
#include "rules/format/DarstellungsKontext.h"
#include "rules/format/FormalCheckContext.h"
#include "rules/format/FormaleFehlermeldung.h"
#include "rules/format/WahrFalschText.h"

namespace ravlinrules_52_0 {

// Handles a field with a single valid value, whose display text may differ from the stored one.
// Check and conversion both ask the display settings for the true text and fall back to the stored
// form without one. The property values are built from wertWahr, so it must stay declared before
// them in the class.
FormatDefinitionJa::FormatDefinitionJa(const JaBeschreibung* b)
    : wertWahr(beschreibungsText(b->wertWahr)), feldtyp(std::string("Ja")), wertWahrMeta(wertWahr),
      laenge(static_cast<int>(wertWahr.size()))
{
}

const boost::any* FormatDefinitionJa::getMetaWert(const std::string& key) const
{
    return waehleMetaWert(
        key, {{"MinLaenge", &laenge}, {"MaxLaenge", &laenge}, {"Feldtyp", &feldtyp}, {"WertWahr", &wertWahrMeta}});
}

int FormatDefinitionJa::pruefe(FormalCheckContext& ctx, const IMetaDataValidierung*) const
{
    const std::string& erwartet = anzeigeOder(wahrText(ctx.getDarstellung()), wertWahr);
    if (ctx.getWert() == erwartet) {
        return 0;
    }
    // The message names the text in effect: with stored "X" and display text "ja" it asks for
    // "ja".
    return meldeFormalenFehler(formaleFehlerKeys::feldJaFalsch,
                               StringUtil::replaceAll(getFormalenFehlertext(JA_FALSCH), "<trueValue>", erwartet), ctx);
}

std::string FormatDefinitionJa::konvertiereFuerAnzeige(const std::string& wert, const DarstellungsKontext* kontext,
                                                       bool zurAnzeige, const IDefdatenSteuernummer*) const
{
    const std::string& wahr = wahrText(kontext);
    // Without a display text both forms are the same, so the value is right in either direction.
    if (wert.empty() || !istAnzeigeText(wahr)) {
        return wert;
    }
    return zurAnzeige ? wahr : wertWahr;
}

int FormatDefinitionJa::vergleiche(const std::string&, const std::string&) const { return 0; }

} // namespace ravlinrules_52_0
