// Lengths and substrings of UTF-8 texts in code points, as the formats measure values. Unlike the utility
// library these know four-byte sequences. A text with an invalid sequence (a bad continuation byte, a cut-off
// sequence, an overlong form, a surrogate, a value above U+10FFFF) counts by its bytes, and a substring stops
// at the invalid sequence with U+FFFD. Invalid input never raises.
//
//   utf8CodePointCount("\xC3\xA9" "a") == 2     utf8CodePointCount("\xC3\x28") == 2 (its byte length)
//   utf8Substring("a\xC3\xA9\xE2\x82\xAC" "b", 1, 2) == "\xC3\xA9\xE2\x82\xAC"
#pragma once

#include <string>

namespace ravlinrules_52_0 {

// The number of code points; the byte length (at most INT_MAX) when the text holds an invalid sequence.
int utf8CodePointCount(const std::string& text);

// The code points at positions start to start + length - 1 (counted from 0); an end position beyond the range
// of int means no end. At the first invalid sequence, wherever it lies before the end position, U+FFFD is
// appended and the walk stops.
std::string utf8Substring(const std::string& text, int start, int length);

} // namespace ravlinrules_52_0
