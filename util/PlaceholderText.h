// The pieces of the %-placeholder formatting of dates and times.
#pragma once

#include <initializer_list>
#include <string>
#include <utility>

namespace tovi::util {

// The decimal digits of `value`, padded with '0' on the left to `width`; a '-' stays in front: (-5, 3) "-005".
std::string zeroPadded(int value, unsigned width);

// Replaces every occurrence of each placeholder in turn; later placeholders are also searched in the text
// that earlier replacements produced.
std::string replacePlaceholders(const std::string& pattern,
                                std::initializer_list<std::pair<const char*, std::string>> placeholders);

} // namespace tovi::util
