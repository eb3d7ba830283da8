// The index prefixes of stored field instances, with wildcard copies for group layers.
#include "rules/eval/store/InstancePrefixIndex.h"

namespace ravlinrules_52_0 {

void InstancePrefixIndex::registriere(const RtInternalIdentifier& identifier)
{
    const Praefix ebenen = identifier.getLayers();
    for (std::size_t laenge = 1; laenge <= ebenen.size(); ++laenge) {
        fuegeEin(Praefix(ebenen.begin(), ebenen.begin() + static_cast<std::ptrdiff_t>(laenge)));
    }
}

void InstancePrefixIndex::fuegeEin(const Praefix& praefix)
{
    if (praefixe.size() < praefix.size()) {
        praefixe.resize(praefix.size());
    }
    praefixe[praefix.size() - 1].insert(praefix);
    // A layer asked for as a group before this registration still finds the new prefix.
    for (const std::size_t ebene : gruppenEbenen) {
        if (ebene < praefix.size()) {
            Praefix kopie = praefix;
            kopie[ebene] = IndexCode::WholeGroup;
            praefixe[praefix.size() - 1].insert(std::move(kopie));
        }
    }
}

void InstancePrefixIndex::fuegeGruppenkopienHinzu(std::size_t ebene) const
{
    for (std::size_t menge = ebene; menge < praefixe.size(); ++menge) {
        std::vector<Praefix> kopien;
        kopien.reserve(praefixe[menge].size());
        for (const Praefix& praefix : praefixe[menge]) {
            Praefix kopie = praefix;
            kopie[ebene] = IndexCode::WholeGroup;
            kopien.push_back(std::move(kopie));
        }
        praefixe[menge].insert(kopien.begin(), kopien.end());
    }
    gruppenEbenen.insert(ebene);
}

bool InstancePrefixIndex::enthaelt(Praefix praefix, int gruppenPosition) const
{
    if (praefix.empty()) {
        return false;
    }
    if (gruppenPosition >= 0) {
        const std::size_t ebene = static_cast<std::size_t>(gruppenPosition) + 1;
        if (ebene + 1 < praefix.size()) {
            praefix[ebene] = IndexCode::WholeGroup;
        }
        if (gruppenEbenen.count(ebene) == 0) {
            fuegeGruppenkopienHinzu(ebene);
        }
    }
    const std::size_t menge = praefix.size() - 1;
    return menge < praefixe.size() && praefixe[menge].count(praefix) > 0;
}

} // namespace ravlinrules_52_0
