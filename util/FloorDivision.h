// Integer division rounded towards minus infinity, for counts that may be negative.
//
//   floorDivide(-1, 10) == -1      // where -1 / 10 == 0
#pragma once

#include <cstdint>

namespace tovi::util {

constexpr std::int64_t floorDivide(std::int64_t value, std::int64_t divisor)
{
    const std::int64_t quotient = value / divisor;
    return value % divisor < 0 ? quotient - 1 : quotient;
}

} // namespace tovi::util
