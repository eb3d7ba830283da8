// Reporting formal errors: filling in the field key and the value, and recording the message.
#include "rules/format/FormaleFehlermeldung.h"

#include "rules/StringUtil.h"
#include "rules/errors/IFormaleFehlerConstants.h"
#include "rules/eval/data/IDaten.h"
#include "rules/eval/data/IErgebnis.h"
#include "rules/format/FormalCheckContext.h"

namespace ravlinrules_52_0 {

namespace {

// Turns a message template into a recorded formal error and a return code. meldeFormalenFehler
// fills in the field name from the context and hands the finished text to meldeFehlerAnErgebnis,
// which decides whether to record it and picks the code. Both text functions take the field key
// from the helper here.
std::string feldschluessel(const IDaten* daten, const IIdentifier* identifier)
{
    return daten != nullptr && identifier != nullptr ? daten->getFeldschluessel(identifier) : std::string();
}

} // namespace

std::string ersetzeFeldname(const std::string& text, const IDaten* daten, const IIdentifier* identifier)
{
    return StringUtil::replaceAll(text, "<fieldName>", feldschluessel(daten, identifier));
}

std::string ersetzeFeldUndWert(const std::string& text, const FormalCheckContext& kontext)
{
    const std::string mitWert = StringUtil::replaceAll(text, "$Feld.Wert$", kontext.getWert());
    // With the field key K, "$Feld$" becomes "$K$": the dollar signs belong to the placeholder and
    // are put back around the key.
    return StringUtil::replaceAll(mitWert, "$Feld$",
                                  "$" + feldschluessel(kontext.getDaten(), kontext.getIdentifier()) + "$");
}

int meldeFehlerAnErgebnis(IErgebnis* ergebnis, const std::string& errorKey, const IIdentifier* identifier,
                          const std::string& text, bool unterdrueckt)
{
    // The identifier is dereferenced for the record, so its null test has to come first.
    if (!unterdrueckt && ergebnis != nullptr && identifier != nullptr) {
        ergebnis->addErgebnisArt0(formaleFehlerKeys::formalePruefung, errorKey, *identifier, text);
    }
    return errorKey == formaleFehlerKeys::testIDNummer ? 2 : 1;
}

int meldeFormalenFehler(const std::string& errorKey, const std::string& text, const FormalCheckContext& kontext)
{
    // The name is filled in before suppression is looked at, so the text is built even when
    // nothing gets recorded.
    return meldeFehlerAnErgebnis(kontext.getErgebnis(), errorKey, kontext.getIdentifier(),
                                 ersetzeFeldname(text, kontext.getDaten(), kontext.getIdentifier()),
                                 kontext.isFehlerUnterdrueckt());
}

} // namespace ravlinrules_52_0
