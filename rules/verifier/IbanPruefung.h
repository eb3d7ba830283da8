// Checks shared by the IBAN verifiers: the ISO 13616 check digits (ISO/IEC 7064 MOD 97-10) and the German
// account number of zeros.
//
//   pruefeIbanModulo97("DE31123456780004711815", 4) == true
//   pruefeIbanModulo97("DE32123456780004711815", 4) == false
#pragma once

#include <cstddef>
#include <string>

#include "rules/RegexPattern.h"

namespace ravlinrules_52_0 {

// The value rotated by `stellen` characters, letters of either case read as 10 to 35, leaves the remainder 1
// modulo 97. False for any character other than an ASCII letter or digit and for a value shorter than `stellen`.
bool pruefeIbanModulo97(const std::string& wert, std::size_t stellen);

// The value wholly matches the country's pattern and, for "DE", the ten account digits (positions 13 to 22)
// are not all zero.
bool erfuelltLaenderformat(const RegexPattern& laenderformat, const std::string& land, const std::string& wert);

} // namespace ravlinrules_52_0
