// The exception RationalNumber::toLong raises for an invalid number or one with denominator 0.
#pragma once

#include <stdexcept>
#include <string>

namespace ravlinrules_52_0 {

class DivisionByZero : public std::runtime_error {
public:
    explicit DivisionByZero(const std::string& meldung) : std::runtime_error(meldung) {}
};

} // namespace ravlinrules_52_0
