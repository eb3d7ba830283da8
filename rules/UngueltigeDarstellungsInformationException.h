// Raised when display settings (DarstellungsInformation) hold a value the runtime cannot work with.
#pragma once

#include <stdexcept>

namespace ravlinrules_52_0 {

class UngueltigeDarstellungsInformationException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace ravlinrules_52_0
