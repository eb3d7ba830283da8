// Example tax-office data for tovi-host and the benchmarks: the tax-number layouts of the sixteen German
// Laender as they are publicly documented (digit groups, separators, the Land prefix of the 13-digit
// form) and one check-digit procedure per Land with example factors. It is no authority's data: every
// Finanzamt number under a known Land prefix counts as existing, and there are no Negativmuster.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "host/defdaten/LandLayout.h"
#include "host/defdaten/Pruefverfahren.h"
#include "rules/verifier/IDefdatenSteuernummer.h"

namespace tovi::host {

class DefdatenSteuernummer : public ravlinrules_52_0::IDefdatenSteuernummer {
public:
    // The one instance; it is read-only and may be shared by threads.
    static const DefdatenSteuernummer& instance();

    // Raises std::runtime_error "Unbekanntes Land <prefix>" for a prefix of no Land.
    const ravlinrules_52_0::LandRecord* land(int landPraefix) const override;
    bool finanzamtBekannt(int finanzamt) const override;
    // Null for a prefix of no Land.
    const ravlinrules_52_0::Pruefziffernverfahren* verfahren(int landPraefix, int finanzamt,
                                                             int bezirk) const override;
    std::vector<Negativmuster> negativmuster(int landPraefix) const override;
    // The sixteen Land abbreviations.
    bool kuerzelGueltig(const std::string& kuerzel) const override;
    // Only the runtime's built-in Finanzamt numbers count for file references.
    bool finanzamtBekanntEWAz(int finanzamt) const override;

private:
    struct Land {
        LandLayout layout;
        const Pruefverfahren* verfahren;
    };

    DefdatenSteuernummer();

    Pruefverfahren elfer;
    Pruefverfahren zweier;
    Pruefverfahren modifiziertesElfer;
    Pruefverfahren elferNRW;
    std::map<int, Land> laender;
};

} // namespace tovi::host
