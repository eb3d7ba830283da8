// The lookup of formal-error messages in the catalogue embedded in the library: by runtime formal-error
// id (1 to 88) and by error key plus predefined field-type error id. The catalogue is loaded on the
// first lookup of a non-zero id; a failed load is tried again on the next lookup.
#pragma once

#include <string>

#include "rules/errors/IFeldtypVordefiniertFehlerIds.h"
#include "rules/errors/IFormaleFehlerConstants.h"

namespace ravlinrules_52_0 {

class DefaultFehlerLookup : public IFeldtypVordefiniertFehlerIds, public IFormaleFehlerConstants {
public:
    DefaultFehlerLookup() = default;
    ~DefaultFehlerLookup() override = default;

    // 0 gives "" without loading. Raises std::runtime_error "Unbekannte Kombination aus errorKey '<key>'
    // und fehlerId '<id>'\n" when the key or the id is missing; a key holding id -1 answers every id.
    virtual std::string getText(const std::string& errorKey, int fehlerId) const;
    // 0 gives "" without loading. Raises std::runtime_error "Unbekannte fehlerId '<id>'\n" for an unknown id.
    virtual std::string getText(int fehlerId) const;
};

// The process-wide lookup, built on first use.
const DefaultFehlerLookup& defaultFehlerLookup();

// The two lookups on the process-wide instance (the second never through a refinement).
std::string getFormalenFehlertext(int fehlerId);
std::string getVordefiniertenFehlertext(const std::string& errorKey, int fehlerId);

} // namespace ravlinrules_52_0
