// The small mask language of file-reference display forms, translated into a compiled whole-match pattern:
// 'Z' a digit, 'B' a capital letter, '-' an optional separator (blank, '/', '.' or '-'), the digits, '@'
// and '|' (between alternative layouts) as they stand.
//   PseudoRegex("ZZ-ZZZ@BB") accepts "12-345@HH", "12345@HH" and "12/345@HH".
#pragma once

#include <string>

#include "rules/RegexPattern.h"

namespace ravlinrules_52_0 {

// Raises std::domain_error "Unhandled character in pseudo-regex encountered: 'c'" for any other character.
RegexPattern PseudoRegex(const std::string& maske);

} // namespace ravlinrules_52_0
