// The rules runtime's own text functions. They work on UTF-8 byte strings byte by byte and know nothing of
// characters beyond single bytes; they are apart from the utility library's functions of the same names,
// whose behaviour differs.
#pragma once

#include <string>
#include <vector>

namespace ravlinrules_52_0::StringUtil {

// One process-wide empty text, for operations that return a text by reference and have none.
const std::string& leererText();

// The pieces between the separators, in order; a trailing separator gives a last empty piece.
//   split("a//b", '/') == {"a", "", "b"}    split("a/", '/') == {"a", ""}    split("", '/') == {""}
std::vector<std::string> split(const std::string& text, char separator);

// The pieces with the separator between each two of them; an empty list gives the empty text.
std::string join(const std::vector<std::string>& pieces, const std::string& separator);
std::string join(const std::vector<std::string>& pieces, char separator);

// The text without the leading and trailing bytes that belong to `set`.
std::string trim(const std::string& text, const std::string& set);
// trim with the set " \t\n\v\f\r".
std::string trim(const std::string& text);
std::string trimLeft(const std::string& text, const std::string& set);
std::string trimRight(const std::string& text, const std::string& set);

// The text is empty or exactly "null" ("NULL" is not).
bool isNullOrEmpty(const std::string& text);
// The text is empty after trimming blanks, then tabs, then line feeds, then carriage returns, one set at a time:
//   isBlank(" \t ") == true    isBlank("\t \t") == false (the blank between the tabs survives)
bool isBlank(const std::string& text);

bool startsWith(const std::string& text, const std::string& prefix);
bool endsWith(const std::string& text, const std::string& suffix);
// The first (last) byte is a blank or a tab; false for the empty text.
bool startsWithBlank(const std::string& text);
bool endsWithBlank(const std::string& text);

int countChar(const std::string& text, char c);

// Every occurrence of `search` replaced, left to right, without rescanning replaced parts;
// an empty `search` leaves the text unchanged.
std::string replaceAll(const std::string& text, const std::string& search, const std::string& replacement);
std::string replaceChar(const std::string& text, char from, char to);
// Every byte that belongs to `set` replaced by `replacement`.
std::string replaceChars(const std::string& text, const std::string& set, const std::string& replacement);

// The text without its first and last byte; the empty text when it has fewer than two.
std::string stripEnclosing(const std::string& text);

// ASCII letters lowered; every other byte unchanged.
std::string toLower(const std::string& text);
std::string toLowerFirst(const std::string& text);

// The decimal number at the start of the text: leading white space and one sign are allowed, reading stops at the
// first other byte, 0 when there is no number; out-of-range values saturate at the limits of long.
//   toLong("  -42abc") == -42    toLong("x1") == 0
long toLong(const std::string& text);

} // namespace ravlinrules_52_0::StringUtil
