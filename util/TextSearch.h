// Searching texts for code points of a set, and for other texts.
//
// Positions are byte positions; kNoPosition (-1) means none. The set searches walk code points
// from `from` (a set is the code points of a UTF-8 text) and step over unreadable bytes as
// code points outside every set; they give kNoPosition when the set is not valid UTF-8. The
// text searches compare bytes.
#pragma once

#include "util/Utf8.h"

#include <cstddef>
#include <string>

namespace tovi::util {

// Start of the first code point at or after `from` that is in the set; kNoPosition for an
// empty set.
std::size_t findFirstOf(const std::string& text, const std::string& set, std::size_t from = 0);
// Start of the first code point at or after `from` that is not in the set; 0 for an empty set.
std::size_t findFirstNotOf(const std::string& text, const std::string& set, std::size_t from = 0);
// Start of the last code point at or after `from` that is in the set; 0 for an empty set.
//   findLastOf("a:b:c", ":") == 3;  findLastOf("abc", ":") == kNoPosition
std::size_t findLastOf(const std::string& text, const std::string& set, std::size_t from = 0);
// Start of the last code point at or after `from` that is not in the set; for an empty set the
// start of the text's last code point (kNoPosition for the empty text).
std::size_t findLastNotOf(const std::string& text, const std::string& set, std::size_t from = 0);

bool startsWith(const std::string& text, const std::string& prefix);
bool endsWith(const std::string& text, const std::string& suffix);
bool contains(const std::string& text, const std::string& part);

// True when `part` is shorter than `text` and the last of its occurrences found from the left
// without overlap ends at the end of `text`; an empty part counts as ending every text.
//   endsWithOccurrence("abcab", "ab") == true;  endsWithOccurrence("aaa", "aa") == false
bool endsWithOccurrence(const std::string& text, const std::string& part);

// Position of the last occurrence of `part`, or kNoPosition.
std::size_t findLast(const std::string& text, const std::string& part);

// Position of `part` within the first `n` code points of `text`: 0 for an empty part;
// kNoPosition for an empty text, n of 0 or no occurrence that lies inside those code points.
std::size_t findInPrefix(const std::string& text, const std::string& part, unsigned n);

// How many bytes of `text` equal the first byte of `c` (0 for a null pointer); saturates at the
// largest int.
//   countChar("a.b.c", ".") == 2
int countChar(const std::string& text, const char* c);

} // namespace tovi::util
