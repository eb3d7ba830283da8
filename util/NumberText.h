// Number texts written the German way (decimal comma, digit groups separated by points):
// normalising, padding, grouping, checking, and lenient readers that give 0 for a non-number.
//
// None of these raises for any text. Trimming uses kDefaultTrimSet (blank, tab, CR, LF).
#pragma once

#include <cstdint>
#include <string>

namespace tovi::util {

// Fixed point with exactly `decimals` digits after a decimal comma (a negative count means 6, as
// in printf): formatDecimal(2.5, 2) == "2,50", formatDecimal(-0.125, 1) == "-0,1".
std::string formatDecimal(double value, int decimals);

// The trimmed text with its sign kept only when '-', and a "0" put in front of a remainder that
// does not begin with a digit: " -,5 " -> "-0,5", "+12" -> "12", "+" -> "0", "abc" -> "0abc",
// "" -> "".
std::string normalizeNumberText(const std::string& text);
// The trimmed text without one leading '+' or '-', trimmed again.
std::string stripSign(const std::string& text);
// stripSign of the trimmed text; "0" when that is empty.
std::string unsignedNumberText(const std::string& text);
// "-" when the trimmed text begins with '-', then unsignedNumberText: " -12 " -> "-12".
std::string normalizeIntegerText(const std::string& text);
// normalizeIntegerText with the digits padded with '0' to `width` code points, the sign not
// counted and nothing cut: " -5" to 3 -> "-005", "" to 2 -> "00".
std::string zeroPadNumberText(const std::string& text, unsigned width);
// A decimal-comma number without superfluous leading zeros: "007" -> "7", "00,50" -> "0,50",
// " -0012,5" -> "-12,5", ",5" stays ",5".
std::string normalizeDecimalText(const std::string& text);
// The integer part of a decimal-comma number with '.' between groups of three:
// "1234567,89" -> "1.234.567,89", "-1234" -> "-1.234". Anything before a sign is dropped.
std::string groupThousands(const std::string& text);

// Digits with at most one ',' after an optional sign, blanks around; "-" and "," count too.
bool isDecimalText(const std::string& text);
// Digits only after an optional sign, blanks around: " -42 " is one, "4,2" is not.
bool isIntegerText(const std::string& text);
// Every byte is an ASCII digit (no trimming, no sign; true for the empty text).
bool isAllDigits(const std::string& text);
// A decimal text with exactly two digits after its ',': "12,50" is one, "12,5" is not.
bool hasTwoDecimals(const std::string& text);
// "true", "yes", "ja", "ok" in any letter case, or exactly "1".
bool isTrue(const std::string& text);

// The value of a decimal or integer text read with the process-wide locale; 0 otherwise.
double parseDecimal(const std::string& text);
// parseDecimal narrowed to float; a value beyond float's range becomes an infinity.
float parseDecimalFloat(const std::string& text);
// The integer part (cut, never rounded) of a decimal or integer text; 0 otherwise; values beyond
// 64 bits saturate: "-12,99" -> -12.
std::int64_t parseInteger64(const std::string& text);

// atoi and atol of the text: leading white space skipped, an optional sign, then digits up to
// the first other character; 0 when nothing was read. Values beyond the 32-bit range saturate
// instead of being undefined: atoiText(" 12ab") == 12.
int atoiText(const std::string& text);
long atolText(const std::string& text);

// The decimal point of the process-wide locale, as a one-character text.
std::string localeDecimalPoint();

} // namespace tovi::util
