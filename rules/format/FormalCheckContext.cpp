// The formal-check context: the value under check and the caller's objects around it.
#include "rules/format/FormalCheckContext.h"

#include <utility>

namespace ravlinrules_52_0 {

FormalCheckContext::FormalCheckContext(std::string wert, const IIdentifier* identifier, IErgebnis* ergebnis,
                                       bool fehlerUnterdruecken, const DarstellungsKontext* darstellung,
                                       const IDefdatenSteuernummer* defdaten, ValidationLogger* logger, IDaten* daten)
    : wert(std::move(wert)),
      identifier(identifier),
      ergebnis(ergebnis),
      fehlerUnterdruecken(fehlerUnterdruecken),
      darstellung(darstellung),
      defdaten(defdaten),
      logger(logger),
      daten(daten)
{
}

} // namespace ravlinrules_52_0
