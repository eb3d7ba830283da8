// Raised when a field value is converted with given display settings although it is formally invalid.
#pragma once

#include <stdexcept>

namespace ravlinrules_52_0 {

class FormalUngueltigException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace ravlinrules_52_0
