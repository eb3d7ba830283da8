// The sample data sets bundled in examples/, read for the tests.
#pragma once

#include <string>

namespace tovi::testing {

// The bytes of the sample `name`, such as "valid-uzbescheid.xml"; "" when it cannot be read.
std::string readSampleDataSet(const std::string& name);

} // namespace tovi::testing
