// The yes/no format: properties, the formal check, the display conversion and the order.
#include "rules/format/FormatDefinitionJaNein.h"

#include <algorithm>

#include "rules/StringUtil.h"
#include "rules/errors/DefaultFehlerLookup.h"
#include "rules/errors/IFormaleFehlerConstants.h"
#include "rules/errors/RuntimeFormalErrorEnum.h"
#include "rules/format/BeschreibungsText.h"
#include "rules/format/FormalCheckContext.h"
#include "rules/format/FormaleFehlermeldung.h"
#include "rules/format/WahrFalschText.h"

namespace ravlinrules_52_0 {

// Handles a field with two valid values, each of which the display settings may show under another
// text. The check compares with the display texts, while conversion translates between them and
// the stored values and the order looks at stored values only. The lengths and property values are
// built from the two stored texts, which must therefore stay declared first; "Ja" and "Nein" would
// give lengths 2 and 4.
FormatDefinitionJaNein::FormatDefinitionJaNein(const JaNeinBeschreibung* b)
    : wertWahr(beschreibungsText(b->wertWahr)), wertFalsch(beschreibungsText(b->wertFalsch)),
      feldtyp(std::string("JaNein")), wertWahrMeta(wertWahr), wertFalschMeta(wertFalsch),
      minLaenge(static_cast<int>(std::min(wertWahr.size(), wertFalsch.size()))),
      maxLaenge(static_cast<int>(std::max(wertWahr.size(), wertFalsch.size())))
{
}

const boost::any* FormatDefinitionJaNein::getMetaWert(const std::string& key) const
{
    return waehleMetaWert(key, {{"MinLaenge", &minLaenge},
                                {"MaxLaenge", &maxLaenge},
                                {"Feldtyp", &feldtyp},
                                {"WertWahr", &wertWahrMeta},
                                {"WertFalsch", &wertFalschMeta}});
}

int FormatDefinitionJaNein::pruefe(FormalCheckContext& ctx, const IMetaDataValidierung*) const
{
    // Each side falls back on its own, so settings that replace only the true text leave the
    // stored false value valid.
    const std::string& wahr = anzeigeOder(wahrText(ctx.getDarstellung()), wertWahr);
    const std::string& falsch = anzeigeOder(falschText(ctx.getDarstellung()), wertFalsch);
    if (ctx.getWert() == wahr || ctx.getWert() == falsch) {
        return 0;
    }
    // Both placeholders get the texts in effect, so the message lists exactly what the comparison
    // above accepts.
    std::string text = StringUtil::replaceAll(getFormalenFehlertext(JANEIN_FALSCH), "<trueValue>", wahr);
    text = StringUtil::replaceAll(text, "<falseValue>", falsch);
    return meldeFormalenFehler(formaleFehlerKeys::feldJaNeinFalsch, text, ctx);
}

std::string FormatDefinitionJaNein::konvertiereFuerAnzeige(const std::string& wert, const DarstellungsKontext* kontext,
                                                           bool zurAnzeige, const IDefdatenSteuernummer*) const
{
    if (wert.empty()) {
        return wert;
    }
    const std::string& wahr = wahrText(kontext);
    const std::string& falsch = falschText(kontext);
    std::string ergebnis = wert;
    if (zurAnzeige) {
        // Testing wert and not ergebnis matters when the texts cross over: with stored "1" and "0"
        // shown as "0" and "1", the value "1" becomes "0" and is not turned back by the second
        // test.
        if (istAnzeigeText(wahr) && wert == wertWahr) {
            ergebnis = wahr;
        }
        if (istAnzeigeText(falsch) && wert == wertFalsch) {
            ergebnis = falsch;
        }
        return ergebnis;
    }
    // Both tests look at the value as given, not at the partly converted one.
    if (istAnzeigeText(wahr) && wert == wahr) {
        // The value equals the display text here, so the replacement covers all of it.
        ergebnis = StringUtil::replaceAll(ergebnis, wahr, wertWahr);
    }
    if (istAnzeigeText(falsch) && wert == falsch) {
        ergebnis = StringUtil::replaceAll(ergebnis, falsch, wertFalsch);
    }
    // A value that matches neither display text comes back unchanged.
    return ergebnis;
}

int FormatDefinitionJaNein::vergleiche(const std::string& a, const std::string& b) const
{
    // True sorts before false: for a true and b false the result is 0 - 1 = -1. Any value other
    // than the stored true one, the empty text included, counts as false.
    return (b == wertWahr ? 1 : 0) - (a == wertWahr ? 1 : 0);
}

} // namespace ravlinrules_52_0
