// Hands out the verifier of a predefined field type: one process-wide instance per type, made on its
// first request.
#pragma once

#include <string>

#include "rules/verifier/IFeldtypVordefiniert.h"

namespace ravlinrules_52_0 {

class FeldtypVordefiniertFactory {
public:
    // The one factory; it holds no state.
    static const FeldtypVordefiniertFactory& instance();

    // Raises std::runtime_error "Ungueltiger Vordefinierter Typ" for a name that is no predefined type.
    const IFeldtypVordefiniert& getVerifier(const std::string& typName) const;
};

} // namespace ravlinrules_52_0
