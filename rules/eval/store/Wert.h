// The two texts the data store keeps per field instance.
#pragma once

#include <string>

namespace ravlinrules_52_0 {

struct Wert {
    // The value after the field format's conversion.
    std::string konvertiert;
    // The value as the data set holds it.
    std::string roh;
};

} // namespace ravlinrules_52_0
