/*
 * Holds both separator texts as function-local statics, created once and returned by reference.
 */
#include "util/Separators.h"

namespace tovi::util {

const std::string& decimalComma()
{
    static const std::string comma = ",";
    return comma;
}

const std::string& decimalPoint()
{
    static const std::string point = ".";
    return point;
}

} // namespace tovi::util
