// Decimal texts of integers, the same whatever locale the process has set: no grouping, '-' for negatives.
//
//   toString(-5) == "-5"    toString(1234567L) == "1234567"
#pragma once

#include <string>

namespace ravlinrules_52_0 {

std::string toString(int value);
std::string toString(long value);

} // namespace ravlinrules_52_0
