// Cutting texts before or after a separator or by a number of code points, and taking fields
// off the front or the back of a text.
//
// Separators are found byte-wise; an empty separator never occurs. Counts are code points.
#pragma once

#include <cstddef>
#include <string>

namespace tovi::util {

// The text before the first occurrence of `separator`; the whole text when there is none.
std::string beforeFirst(const std::string& text, const std::string& separator);
// The text from the first occurrence on, separator included; the whole text when there is none.
std::string fromFirst(const std::string& text, const std::string& separator);
// The text before the last occurrence; the whole text when there is none.
std::string beforeLast(const std::string& text, const std::string& separator);
// The text after the last occurrence (empty when the separator ends the text); the whole text
// when there is none.  afterLast("a/b/c", "/") == "c";  afterLast("abc", "/") == "abc"
std::string afterLast(const std::string& text, const std::string& separator);
// Note the argument order: the separator comes first. Without an occurrence `before` is the
// whole text and `after` is empty.
void splitAtFirst(const std::string& separator, const std::string& text, std::string& before, std::string& after);

// The first n code points.
std::string left(const std::string& text, std::size_t n);
// Everything after the first n code points.
std::string skip(const std::string& text, std::size_t n);
// The last n code points; the whole text when it has no more than n.
std::string right(const std::string& text, std::size_t n);
// All but the last n code points; the empty text when it has no more than n.
std::string dropRight(const std::string& text, std::size_t n);

// The text if it starts with `prefix`, else prefix + text:  ensurePrefix("x", "ab") == "abx".
std::string ensurePrefix(const std::string& text, const std::string& prefix);
// The text if it ends with `suffix`, else text + suffix.
std::string ensureSuffix(const std::string& text, const std::string& suffix);

// Returns left(text, n) and leaves skip(text, n):  "1212" -> returns "12", leaves "12".
std::string takeLeft(std::string& text, std::size_t n);
// Returns right(text, n) and leaves dropRight(text, n).
std::string takeRight(std::string& text, std::size_t n);
// Returns beforeFirst(text, separator) and removes it together with the one code point after
// it, the separator's first code point; without an occurrence returns the whole text and
// leaves it empty.  "01.02.2025" with "." -> returns "01", leaves "02.2025".
std::string takeFirstField(std::string& text, const std::string& separator);
// With p the last code point of the set `separators` (see findLastOf): returns the text after
// it and leaves the text before it; without one returns the whole text and leaves it empty.
//   "12:30:15" with ":" -> returns "15", leaves "12:30"
std::string takeLastField(std::string& text, const std::string& separators);

} // namespace tovi::util
