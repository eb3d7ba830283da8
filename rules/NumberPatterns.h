// The four number patterns of the number format, as texts to compile into RegexPatterns.
//
//   "[-]?[0-9]+(,[0-9]+)?" accepts -12,5 and 7; rejects 12, and 1,2,3
//   "[+][0-9]+(,[0-9]+)?"  accepts +5 and +1,25; rejects 5
#pragma once

namespace ravlinrules_52_0 {

// A plus sign, digits, optionally a decimal comma and digits.
inline constexpr const char* MUSTER_ZAHL_MIT_PLUS_KOMMA = "[+][0-9]+(,[0-9]+)?";
// A plus sign, digits, optionally a decimal point and digits.
inline constexpr const char* MUSTER_ZAHL_MIT_PLUS_PUNKT = "[+][0-9]+(\\.[0-9]+)?";
// An optional minus sign, digits, optionally a decimal comma and digits.
inline constexpr const char* MUSTER_ZAHL_KOMMA = "[-]?[0-9]+(,[0-9]+)?";
// An optional minus sign, digits, optionally a decimal point and digits.
inline constexpr const char* MUSTER_ZAHL_PUNKT = "[-]?[0-9]+(\\.[0-9]+)?";

} // namespace ravlinrules_52_0
