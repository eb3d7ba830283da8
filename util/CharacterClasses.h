// ASCII character classes of code points, and filters and sums built on them.
#pragma once

#include "util/Utf8.h"

#include <string>

namespace tovi::util {

bool isDigit(CodePoint codePoint);              // "0"-"9"
bool isAsciiLetter(CodePoint codePoint);        // "A"-"Z", "a"-"z"
bool isAsciiLetterOrDigit(CodePoint codePoint);

// The code points of the class, in their order; unreadable bytes are dropped.
//   keepDigits("DE 12-34") == "1234"
std::string keepDigits(const std::string& text);
std::string keepDigitsAndLetters(const std::string& text);
// As keepDigitsAndLetters, also keeping Ä Ö Ü ß ä ö ü.
std::string keepDigitsLettersUmlauts(const std::string& text);

// The sum of the values of all ASCII digits of the text: digitSum("a1b23") == 6.
// Saturates at the largest int.
int digitSum(const std::string& text);

} // namespace tovi::util
