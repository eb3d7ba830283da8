// Strict reading of truth values and numbers from texts, the same under every process-wide locale.
//
// A text that is not a valid value raises boost::bad_lexical_cast (source std::string, target the
// result type); each reader has a twin taking a default that it returns instead of raising.
//   toInt("+12") == 12;  toInt("12 ") raises;  toDouble("1,25") == 1.25;  toBool("Nein") == false
#pragma once

#include <cstdint>
#include <string>

namespace tovi::util {

// "true", "yes", "ja", "ok", "1" or "false", "no", "nein", "0", in any letter case, untrimmed.
bool toBool(const std::string& text);
bool toBool(const std::string& text, bool defaultValue);

// An optional '+' or '-' and at least one decimal digit, nothing else (no blanks, no digit
// grouping), within the range of the result.
int toInt(const std::string& text);
int toInt(const std::string& text, int defaultValue);
// As toInt, and within the 32-bit range although long may be wider.
long toLong(const std::string& text);
long toLong(const std::string& text, long defaultValue);
std::int64_t toInt64(const std::string& text);
std::int64_t toInt64(const std::string& text, std::int64_t defaultValue);

// An optional '+' and decimal digits up to 4294967295; a '-' is refused, never wrapped around.
unsigned int toUnsigned(const std::string& text);
unsigned int toUnsigned(const std::string& text, unsigned int defaultValue);

// A number with a decimal comma or point, an optional exponent and surrounding blanks, tabs and
// line breaks: "1,5", " 3 ", ",5" and "+" are read (the last as 0); "1.234,5", "", "inf" are not.
float toFloat(const std::string& text);
float toFloat(const std::string& text, float defaultValue);
double toDouble(const std::string& text);
double toDouble(const std::string& text, double defaultValue);

} // namespace tovi::util
