// A country table of IBAN formats with every pattern compiled once, so that a check costs a binary search and
// one match instead of a compilation.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

#include "rules/RegexPattern.h"
#include "rules/verifier/LaenderEintrag.h"

namespace ravlinrules_52_0 {

class KompilierteLaenderformate {
public:
    // Compiles the pattern of every row; the table must outlive this object (the tables are constants).
    template <std::size_t N>
    explicit KompilierteLaenderformate(const std::array<LaenderEintrag, N>& tabelle)
        : KompilierteLaenderformate(tabelle.data(), N)
    {
    }

    // The compiled pattern of the country, or null when the table has no such code (compared byte for byte).
    const RegexPattern* muster(std::string_view land) const;

private:
    KompilierteLaenderformate(const LaenderEintrag* tabelle, std::size_t anzahl);

    const LaenderEintrag* tabelle;
    std::size_t anzahl;
    std::vector<RegexPattern> kompiliert;
};

} // namespace ravlinrules_52_0
