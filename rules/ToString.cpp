/*
 * Both overloads pass their value to one template, which writes the digits into a stack buffer and
 * copies out just the part written.
 */
#include "rules/ToString.h"

#include <charconv>
#include <limits>

namespace ravlinrules_52_0 {

namespace {

// std::to_chars never consults a locale.
template <typename Integer>
std::string decimalText(Integer value)
{
    // digits10 is one less than the longest digit count, so 3 more covers that digit and the sign:
    // a 32-bit int gets 12 bytes, and "-2147483648" needs 11.
    char buffer[std::numeric_limits<Integer>::digits10 + 3];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

} // namespace

std::string toString(int value) { return decimalText(value); }

std::string toString(long value) { return decimalText(value); }

} // namespace ravlinrules_52_0
