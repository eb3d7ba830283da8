// A field's formal checks: the validity query, the single-value check and the conversion between data
// and display form.
#include "rules/meta/MetaFeld.h"

#include <stdexcept>

#include "rules/FormalUngueltigException.h"
#include "rules/eval/data/DatenImpl.h"
#include "rules/eval/data/ErgebnisFacade.h"
#include "rules/eval/data/LoggerImpl.h"
#include "rules/eval/data/ValidationLogger.h"
#include "rules/eval/identifiers/RtExternalIdentifier.h"
#include "rules/format/DarstellungsInformation.h"
#include "rules/format/DarstellungsKontext.h"
#include "rules/format/FormalCheckContext.h"
#include "rules/format/FormatDefinitionString.h"
#include "rules/meta/MetaDatenartVZApp.h"
#include "rules/meta/ValidType.h"

namespace ravlinrules_52_0 {

namespace {

// Types that cannot be checked without tax-office data.
bool brauchtDefdaten(const std::string& feldtyp)
{
    // The comparison is exact, including case. The answer matters only to a validity query that
    // came without a second parameter.
    return feldtyp == "Steuernummer" || feldtyp == "Laenderkuerzel" || feldtyp == "Bundesfinanzamtsnummer" ||
           feldtyp == "Bundessteuernummer";
}

} // namespace

// Turns a missing format into an exception, so callers can use the reference without a null test.
const IFormatDefinition& MetaFeld::formatOderFehler() const
{
    if (format == nullptr) {
        throw std::runtime_error("Feld '" + getPfad() + "' hat keine Formatdefinition");
    }
    return *format;
}

// The root is held as an interface, and only a MetaDatenartVZApp can supply the validation view.
// For another root the format is called with null.
const IMetaDataValidierung* MetaFeld::validierung() const
{
    const auto* root = dynamic_cast<const MetaDatenartVZApp*>(app);
    return root == nullptr ? nullptr : root->getMetaDataValidierung();
}

// Runs the format's check in surroundings built for this one call: logger, data and result list
// are local, so nothing reported here reaches the caller except through the returned struct. The
// context takes the addresses of these locals and must not be kept beyond the call.
MetaFeld::Einzelpruefung MetaFeld::pruefeMit(const std::string& wert, const std::string& identifierName,
                                             int erstIndex, int usb, const DarstellungsKontext& kontext,
                                             const IDefdatenSteuernummer* defdaten) const
{
    const IFormatDefinition& pruefFormat = formatOderFehler();
    const RtExternalIdentifier identifier(identifierName, erstIndex, erstIndex, usb);
    LoggerImpl stillerLogger;
    ValidationLogger logger(stillerLogger);
    DatenImpl daten;
    ErgebnisFacade ergebnisse;
    FormalCheckContext ctx(wert, &identifier, &ergebnisse, false, &kontext, defdaten, &logger, &daten);
    Einzelpruefung pruefung{pruefFormat.pruefe(ctx, validierung()), std::string()};
    if (pruefung.ergebnis == 1) {
        // Only the first report is used. If the format returned 1 without reporting anything, the
        // text stays empty and the result alone marks the failure.
        const std::vector<Ergebnis> berichtet = ergebnisse.getErgebnisse();
        if (!berichtet.empty()) {
            pruefung.fehlertext = berichtet.front().text;
        }
    }
    return pruefung;
}

MetaFeld::Einzelpruefung MetaFeld::pruefeEinzelwert(const std::string& wert, const DarstellungsKontext& kontext,
                                                    const IDefdatenSteuernummer* defdaten) const
{
    // Identifies the value by the field's name without an index code, whereas the validity query
    // passes the full path and 1.
    return pruefeMit(wert, getName(), 1, IndexCode::None, kontext, defdaten);
}

// Has no "false" answer: a valid value gives true, an invalid one raises std::runtime_error, and a
// type that needs absent tax-office data gives NichtGeprueft.
boost::any MetaFeld::pruefeGueltigkeit(const std::vector<boost::any>& parameter) const
{
    if (parameter.empty()) {
        throw std::runtime_error("Unerwarteter Fehler beim Aufruf des internen Schluessels MetaFeld::KEY_Validierung.");
    }
    // The parameter must hold exactly std::string; a string literal put into the any raises
    // boost::bad_any_cast.
    const auto wert = boost::any_cast<std::string>(parameter[0]);
    const IDefdatenSteuernummer* defdaten =
        parameter.size() > 1 ? boost::any_cast<const IDefdatenSteuernummer*>(parameter[1]) : nullptr;
    // The number of parameters decides, not the pointer's value: a second parameter that holds
    // null still leads to the check.
    if (parameter.size() == 1 && brauchtDefdaten(getFeldtyp())) {
        return boost::any(ValidType::NichtGeprueft);
    }
    const DarstellungsInformation leer;
    const DarstellungsKontext kontext(getDezimalTrenner(), leer, getVZ());
    // Only result 1 is refused, so a test identification number (2) also answers true.
    if (pruefeMit(wert, getPfad(), 1, 1, kontext, defdaten).ergebnis == 1) {
        throw std::runtime_error("Der Wert '" + wert + "' ist fuer das Feld '" + getPfad() + "' nicht gueltig.");
    }
    return boost::any(true);
}

// Checks the value and converts it, in an order that depends on direction and type. To display
// form, and for tax numbers, the check comes first; otherwise the conversion runs first, and an
// exception it raises reaches the caller before the value has been judged.
std::string MetaFeld::konvertiere(const std::string& wert, const DarstellungsInformation* darstellung,
                                  bool zurAnzeige, const IDefdatenSteuernummer* defdaten) const
{
    const IFormatDefinition& konvertierFormat = formatOderFehler();
    const auto* string = dynamic_cast<const FormatDefinitionString*>(&konvertierFormat);
    // Such string formats hand the value back unchanged and unchecked, so even a formally invalid
    // text passes here without an exception.
    if (string != nullptr && string->isKeineKonvertierung()) {
        return wert;
    }
    const DarstellungsInformation leer;
    const DarstellungsKontext kontext(getDezimalTrenner(), darstellung == nullptr ? leer : *darstellung, getVZ());
    std::string frueheKonvertierung;
    Einzelpruefung pruefung;
    // The caller's representation describes the display form, so it is used for the conversion
    // below but not for this check.
    if (zurAnzeige) {
        // The value arrives in data form and is checked as stored.
        pruefung = pruefeEinzelwert(wert, DarstellungsKontext(getDezimalTrenner(), leer, getVZ()), defdaten);
    } else if (getFeldtyp() == "Steuernummer") {
        pruefung = pruefeEinzelwert(wert, kontext, defdaten);
    } else {
        // The result is kept until the check has passed; an invalid value still ends in the
        // exception below.
        frueheKonvertierung = konvertierFormat.konvertiereFuerAnzeige(wert, &kontext, false, defdaten);
        pruefung = pruefeEinzelwert(wert, kontext, defdaten);
    }
    // Result 1 is a failure even when the format reported no message; 2 (a test number) is valid.
    if (pruefung.ergebnis == 1) {
        throw FormalUngueltigException("Der Wert '" + wert +
                                       "' ist mit der gegebenen Darstellungsinformation formal ungueltig: " +
                                       pruefung.fehlertext);
    }
    // An empty early result counts as "not converted yet", so the conversion then runs here. That
    // is the case for display form and tax numbers, and also when the early conversion returned an
    // empty text.
    return frueheKonvertierung.empty() ? konvertierFormat.konvertiereFuerAnzeige(wert, &kontext, zurAnzeige, defdaten)
                                       : frueheKonvertierung;
}

} // namespace ravlinrules_52_0
