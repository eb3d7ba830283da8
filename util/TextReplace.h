// Replacing, removing and padding parts of texts.
#pragma once

#include "util/Utf8.h"

#include <string>

namespace tovi::util {

// Replaces every occurrence of `search`, going on after each inserted replacement, so a
// replacement holding `search` is not replaced again: replaceAll("aaa", "a", "aa") == "aaaaaa".
// An empty `search` leaves the text unchanged.
std::string replaceAll(const std::string& text, const std::string& search, const std::string& replacement);

// Erases the first occurrence of `part` again and again until none is left, so occurrences that
// an erasure forms go too: removeAll("aabb", "ab") == "".
std::string removeAll(const std::string& text, const std::string& part);
// removeAll of the UTF-8 form of `codePoint`.
std::string removeCodePoint(const std::string& text, CodePoint codePoint);

// Removes every code point of the set (the code points of a UTF-8 text; a set that is not
// valid UTF-8 removes nothing).
void removeCodePoints(std::string& text, const std::string& set);
std::string removeCodePoints(const std::string& text, const std::string& set);

// Puts copies of `fill` in front of (or behind) a text of fewer than `width` code points until
// it has `width`:  padLeft("ä", 3, '0') == "00ä".
std::string padLeft(const std::string& text, unsigned width, CodePoint fill);
std::string padRight(const std::string& text, unsigned width, CodePoint fill);

} // namespace tovi::util
