// The order of free texts in the formats: case-insensitive and lexicographic under the global locale.
//
//   vergleicheOhneGrossKlein("abc", "ABD") == -1    vergleicheOhneGrossKlein("Abc", "aBC") == 0
#pragma once

#include <string>

namespace ravlinrules_52_0 {

// -1 when a orders before b, 1 when after, 0 when they differ only in case.
int vergleicheOhneGrossKlein(const std::string& a, const std::string& b);

} // namespace ravlinrules_52_0
