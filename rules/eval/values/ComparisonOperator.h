// The operator codes generated rule code passes to the comparisons. 6 and 7 are not used; the tolerance codes
// apply to numbers only, the pattern code to pattern tests only.
#pragma once

namespace ravlinrules_52_0 {

namespace ComparisonOperator {
inline constexpr unsigned GROESSER = 0;          // a > b
inline constexpr unsigned UNGLEICH = 1;          // a != b
inline constexpr unsigned KLEINER = 2;           // a < b
inline constexpr unsigned GLEICH = 3;            // a == b
inline constexpr unsigned GROESSER_GLEICH = 4;   // a >= b
inline constexpr unsigned KLEINER_GLEICH = 5;    // a <= b
inline constexpr unsigned TOLERANZ_10 = 8;       // abs(a - b) > 10
inline constexpr unsigned TOLERANZ_5 = 9;        // abs(a - b) > 5
inline constexpr unsigned TOLERANZ_2 = 10;       // abs(a - b) > 2
inline constexpr unsigned TOLERANZ_1 = 11;       // abs(a - b) > 1
inline constexpr unsigned PASST_NICHT = 12;      // the text does not match the pattern
} // namespace ComparisonOperator

} // namespace ravlinrules_52_0
