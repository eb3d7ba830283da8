// The dispatcher of a field's predefined type: conversion, error keys and the checks through the verifier.
#include "rules/verifier/VordefinierterFeldtyp.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "rules/StringUtil.h"
#include "rules/format/DarstellungsKontext.h"
#include "rules/format/FormalCheckContext.h"
#include "rules/format/FormaleFehlermeldung.h"
#include "rules/verifier/FeldtypVordefiniertFactory.h"
#include "rules/verifier/IFeldtypVordefiniert.h"
#include "rules/verifier/VordefinierteTypen.h"

namespace ravlinrules_52_0 {

namespace {

constexpr int TEST_IDNUMMER_ID = 705;

// Exact, case-sensitive search of the table; null tells the caller that the name is not in it. The
// returned pointer refers to a string literal and needs no owner.
const char* errorKeyDesTyps(const std::string& typName)
{
    const auto typ = std::find_if(VORDEFINIERTE_TYPEN.begin(), VORDEFINIERTE_TYPEN.end(),
                                  [&typName](const VordefinierterTyp& t) { return typName == t.typName; });
    return typ == VORDEFINIERTE_TYPEN.end() ? nullptr : typ->errorKey;
}

bool istSteuernummer(const std::string& typName)
{
    return typName == "Steuernummer" || typName == "Bundessteuernummer" || typName == "EinheitswertAktenzeichen";
}

} // namespace

// The parameter is moved from first, so the other two initialisers must read this->typName. That
// works because typName is declared before them in the class and is therefore initialised first.
VordefinierterFeldtyp::VordefinierterFeldtyp(std::string typName)
    : typName(std::move(typName)), errorKey(errorKeyDesTyps(this->typName)),
      istSteuernummerTyp(istSteuernummer(this->typName))
{
}

const IFeldtypVordefiniert& VordefinierterFeldtyp::verifier() const
{
    return FeldtypVordefiniertFactory::instance().getVerifier(typName);
}

bool VordefinierterFeldtyp::konvertiertSteuernummer(const DarstellungsKontext* kontext) const
{
    return istSteuernummerTyp && kontext != nullptr && kontext->isKonvertiereSteuernummer();
}

std::pair<std::string, std::string> VordefinierterFeldtyp::konvertiere(const std::string& wert,
                                                                       const DarstellungsKontext* kontext,
                                                                       bool zurAnzeige,
                                                                       const IDefdatenSteuernummer* defdaten) const
{
    // Tested before the verifier is looked up, so an empty value gives this text even for an
    // unknown type name.
    if (wert.empty()) {
        return {wert, "Wert mit der Laenge 0 wird nicht konvertiert."};
    }
    if (konvertiertSteuernummer(kontext)) {
        const IFeldtypVordefiniert& v = verifier();
        return zurAnzeige ? v.convertToDisplayForm(wert, defdaten) : v.convertToDataForm(wert, defdaten);
    }
    return {wert, std::string()};
}

std::string VordefinierterFeldtyp::getErrorKey(int fehlerId) const
{
    // Tested before the type's own key, so 705 gives the test key whatever the type name is.
    if (fehlerId == TEST_IDNUMMER_ID) {
        return TEST_IDNUMMER_KEY;
    }
    if (errorKey == nullptr) {
        throw std::runtime_error("FeldtypName nicht unterstuetzt!");
    }
    return errorKey;
}

// Takes the verifier as a parameter so that konvertiereUndPruefe can use the one it has already
// looked up for the conversion.
VordefiniertPruefErgebnis VordefinierterFeldtyp::pruefeWert(const IFeldtypVordefiniert& verifier,
                                                            const std::string& wert,
                                                            const IDefdatenSteuernummer* defdaten)
{
    return VordefiniertPruefErgebnis::ausFehlerId(verifier.check(wert, defdaten));
}

VordefiniertPruefErgebnis VordefinierterFeldtyp::pruefe(const std::string& wert,
                                                        const IDefdatenSteuernummer* defdaten) const
{
    return pruefeWert(verifier(), wert, defdaten);
}

VordefiniertPruefErgebnis VordefinierterFeldtyp::konvertiereUndPruefe(const FormalCheckContext& ctx) const
{
    // Looked up before the conversion test, so an unknown name fails here even when no conversion
    // is asked for.
    const IFeldtypVordefiniert& v = verifier();
    // The caller's context is const, so the converted value goes into a copy.
    FormalCheckContext kopie = ctx;
    if (konvertiertSteuernummer(ctx.getDarstellung())) {
        const auto [datenform, fehlertext] = v.convertToDataForm(ctx.getWert(), ctx.getDefdaten());
        if (!StringUtil::isNullOrEmpty(fehlertext)) {
            // Reports with the original context, which still holds the value as entered. errorKey
            // cannot be null here: the three type names that convert are all in the table.
            return VordefiniertPruefErgebnis::ausRueckgabe(meldeFormalenFehler(errorKey, fehlertext, ctx));
        }
        kopie.setWert(datenform);
    }
    // Without a conversion the copy still holds the entered value, which is then checked as it
    // stands.
    return pruefeWert(v, kopie.getWert(), kopie.getDefdaten());
}

} // namespace ravlinrules_52_0
