// Which index prefixes the stored field instances have, so that an iteration can skip index combinations under
// which nothing is stored. A prefix is the USB followed by the first indices; a group layer may be asked for with
// the wildcard -4 in place of its index.
//
//   registriere(/F/X, USB 1, [2, 3])   enthaelt({1, 2}, -1) == true    enthaelt({1, 3}, -1) == false
//                                      enthaelt({1, 7, 3}, 0) == true  (layer 1 as a group: any index there)
#pragma once

#include "rules/eval/identifiers/RtInternalIdentifier.h"

#include <cstddef>
#include <cstdint>
#include <set>
#include <unordered_set>
#include <vector>

namespace ravlinrules_52_0 {

class InstancePrefixIndex {
public:
    using Praefix = std::vector<std::int32_t>;

    // Records every prefix of the identifier's layers, from the USB alone to all of its layers.
    void registriere(const RtInternalIdentifier& identifier);

    // With a group position below 0: whether some instance has exactly this prefix. Otherwise layer
    // gruppenPosition + 1 is the group layer: its entry counts as -4 (when the prefix reaches beyond it) and
    // matches any index there. The wildcard copies of a layer are built at the first query that needs them and
    // kept up to date by later registrations; building them changes nothing a caller sees, so the test is const.
    bool enthaelt(Praefix praefix, int gruppenPosition) const;

private:
    struct PraefixHash {
        std::size_t operator()(const Praefix& praefix) const { return hashIndices(praefix); }
    };
    using PraefixMenge = std::unordered_set<Praefix, PraefixHash>;

    void fuegeEin(const Praefix& praefix);
    void fuegeGruppenkopienHinzu(std::size_t ebene) const;

    // Set L - 1 holds the prefixes of length L.
    mutable std::vector<PraefixMenge> praefixe;
    // The layers whose wildcard copies have been built.
    mutable std::set<std::size_t> gruppenEbenen;
};

} // namespace ravlinrules_52_0
