// The display settings a format checks a value under: the check context's, or, when it carries none, empty
// settings with the rule set's decimal separator and assessment year ('.' and 2000 without metadata).
#pragma once

#include <optional>

#include "rules/format/DarstellungsKontext.h"

namespace ravlinrules_52_0 {

class FormalCheckContext;
class IMetaDataValidierung;

class PruefDarstellung {
public:
    PruefDarstellung(const FormalCheckContext& ctx, const IMetaDataValidierung* metadaten);
    PruefDarstellung(const PruefDarstellung&) = delete;
    PruefDarstellung& operator=(const PruefDarstellung&) = delete;

    const DarstellungsKontext& get() const { return *kontext; }

private:
    std::optional<DarstellungsKontext> ersatz;
    const DarstellungsKontext* kontext;
};

} // namespace ravlinrules_52_0
