// Texts of the descriptions generated code writes: C strings that may be null, read as the empty text.
#pragma once

#include <string>

namespace ravlinrules_52_0 {

inline std::string beschreibungsText(const char* text) { return text == nullptr ? std::string() : std::string(text); }

} // namespace ravlinrules_52_0
