// The predefined format: properties, the formal check through the type's verifier, conversion and order.
#include "rules/format/FormatDefinitionVordefiniert.h"

#include <stdexcept>

#include "rules/StringUtil.h"
#include "rules/errors/DefaultFehlerLookup.h"
#include "rules/format/BeschreibungsText.h"
#include "rules/format/FormalCheckContext.h"
#include "rules/format/FormaleFehlermeldung.h"
#include "rules/format/Laengengrenzen.h"
#include "rules/format/Textvergleich.h"
#include "rules/format/Utf8CodePoints.h"

namespace ravlinrules_52_0 {

FormatDefinitionVordefiniert::FormatDefinitionVordefiniert(const VordefiniertBeschreibung* b)
    : FormatDefinitionVordefiniert(b->minLaenge, b->maxLaenge, beschreibungsText(b->typName))
{
}

// The initialisers read the parameters, which hide the members of the same names. The reported
// lengths are therefore the limits exactly as passed in.
FormatDefinitionVordefiniert::FormatDefinitionVordefiniert(int minLaenge, int maxLaenge, const std::string& typName)
    : minLaenge(minLaenge), maxLaenge(maxLaenge), typName(typName), vordefinierterFeldtyp(typName), feldtyp(typName),
      minLaengeMeta(minLaenge), maxLaengeMeta(maxLaenge)
{
}

const boost::any* FormatDefinitionVordefiniert::getMetaWert(const std::string& key) const
{
    return waehleMetaWert(key, {{"MinLaenge", &minLaengeMeta}, {"MaxLaenge", &maxLaengeMeta}, {"Feldtyp", &feldtyp}});
}

std::string FormatDefinitionVordefiniert::errorKeyOderFehler(int fehlerId) const
{
    // A missing key is turned into an exception so that a failed check can neither pass as valid
    // nor be reported under an empty key.
    std::string key = vordefinierterFeldtyp.getErrorKey(fehlerId);
    if (StringUtil::isNullOrEmpty(key)) {
        throw std::runtime_error(
            StringUtil::replaceAll("Der vordefinierte Feldtyp '%s' wird nicht unterstuetzt.", "%s", typName));
    }
    return key;
}

int FormatDefinitionVordefiniert::pruefe(FormalCheckContext& ctx, const IMetaDataValidierung*) const
{
    const VordefiniertPruefErgebnis ergebnis = vordefinierterFeldtyp.konvertiereUndPruefe(ctx);
    // A result that is no error id is already a finished return value and is handed on unchanged.
    // Only an id is evaluated further: 0 means valid, any other value becomes a message.
    if (!ergebnis.isFehlerId()) {
        return ergebnis.getRueckgabe();
    }
    if (ergebnis.getFehlerId() == 0) {
        // The limits are enforced for this exact type name only; other types pass here whatever
        // their length. Counting is by code points, so "ü" counts 1 although it takes two bytes in
        // UTF-8.
        return typName == "EMail"
                   ? pruefeLaengengrenzen(ctx, utf8CodePointCount(ctx.getWert()), minLaenge, maxLaenge)
                   : 0;
    }
    // The key is resolved before the message is reported, so an id without a key raises the
    // exception with nothing reported for it here.
    const std::string key = errorKeyOderFehler(ergebnis.getFehlerId());
    return meldeFormalenFehler(key, getVordefiniertenFehlertext(key, ergebnis.getFehlerId()), ctx);
}

int FormatDefinitionVordefiniert::pruefeVordefiniert(const std::string& wert,
                                                     const IDefdatenSteuernummer* defdaten) const
{
    // Evaluates the verifier's result in the same way as pruefe, but works on a bare value without
    // a check context, so there is nowhere to report to.
    const VordefiniertPruefErgebnis ergebnis = vordefinierterFeldtyp.pruefe(wert, defdaten);
    if (!ergebnis.isFehlerId()) {
        return ergebnis.getRueckgabe();
    }
    if (ergebnis.getFehlerId() == 0) {
        return 0;
    }
    // Called only for its exception; the key itself is dropped. An id without a key thus throws
    // here just as in pruefe, instead of returning 1.
    errorKeyOderFehler(ergebnis.getFehlerId());
    return 1;
}

std::string FormatDefinitionVordefiniert::konvertiereFuerAnzeige(const std::string& wert,
                                                                 const DarstellungsKontext* kontext, bool zurAnzeige,
                                                                 const IDefdatenSteuernummer* defdaten) const
{
    return vordefinierterFeldtyp.konvertiere(wert, kontext, zurAnzeige, defdaten).first;
}

int FormatDefinitionVordefiniert::vergleiche(const std::string& a, const std::string& b) const
{
    return vergleicheOhneGrossKlein(a, b);
}

} // namespace ravlinrules_52_0
