/*
 * Converts between numbers and German number texts. The normalising functions build on one
 * another: stripSign removes the sign, unsignedNumberText supplies a "0" for an empty rest, and
 * the callers put the '-' back in front. The readers first test the text with isDecimalText or
 * isIntegerText, give 0 when it fails, and normalise it before parsing. Only parseDecimal depends
 * on the process-wide locale; formatting and the integer readers do not.
 */
#include "util/NumberText.h"

#include "util/CaseMapping.h"
#include "util/CharacterClasses.h"
#include "util/Separators.h"
#include "util/TextCut.h"
#include "util/TextReplace.h"
#include "util/TextTrim.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <locale>
#include <sstream>

namespace tovi::util {

namespace {

// Room for the sign, the 309 integer digits of the largest double and the point.
constexpr std::size_t kFixedPointRoom = 312;
constexpr int kPrintfDefaultPrecision = 6;

bool startsWithMinus(const std::string& text)
{
    return !text.empty() && text[0] == '-';
}

bool isSign(char c)
{
    return c == '+' || c == '-';
}

// An optional '-' and digits as a 64-bit value, saturated at the limits like _atoi64.
std::int64_t readSaturated(const std::string& integerText)
{
    // from_chars leaves the value alone on failure, so 0 remains when there are no digits. It
    // accepts '-' but neither '+' nor leading blanks, so callers pass normalised text.
    std::int64_t value = 0;
    const char* end = integerText.data() + integerText.size();
    if (std::from_chars(integerText.data(), end, value).ec == std::errc::result_out_of_range) {
        return startsWithMinus(integerText) ? std::numeric_limits<std::int64_t>::min()
                                            : std::numeric_limits<std::int64_t>::max();
    }
    return value;
}

// The fixed white space set of the C locale, so the result does not follow the process-wide
// locale.
bool isCSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// What atoi reads of the text, saturated at the limits of a 32-bit integer.
std::int32_t readLeadingInteger(const std::string& text)
{
    std::size_t i = 0;
    while (i < text.size() && isCSpace(text[i])) {
        ++i;
    }
    const bool negative = i < text.size() && text[i] == '-';
    if (i < text.size() && isSign(text[i])) {
        ++i;
    }
    // Computed in the wider type, because the magnitude 2147483648 of the smallest 32-bit value
    // does not fit into 32 bits.
    const long long limit = negative ? -static_cast<long long>(std::numeric_limits<std::int32_t>::min())
                                     : std::numeric_limits<std::int32_t>::max();
    long long magnitude = 0;
    for (; i < text.size() && isDigit(static_cast<unsigned char>(text[i])); ++i) {
        // Clamping after each digit keeps the product small however long the text is. Once the
        // limit is reached it stays: "3000000000" gives 2147483647.
        magnitude = std::min(limit, magnitude * 10 + (text[i] - '0'));
    }
    return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

} // namespace

std::string formatDecimal(double value, int decimals)
{
    const int precision = decimals < 0 ? kPrintfDefaultPrecision : decimals;
    // The buffer is sized for the longest text of this precision, so nothing is cut.
    std::string text(kFixedPointRoom + static_cast<std::size_t>(precision), '\0');
    // to_chars writes '.' whatever the locale, so the replacement below can rely on finding a
    // point.
    const std::to_chars_result written =
        std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed, precision);
    text.resize(static_cast<std::size_t>(written.ptr - text.data()));
    return replaceAll(text, decimalPoint(), decimalComma());
}

std::string normalizeNumberText(const std::string& text)
{
    std::string number = trim(text);
    if (number.empty()) {
        return number;
    }
    // The sign is noted before it is erased and added back last, so that the "0" lands between
    // sign and comma: "-,5" becomes ",5", then "0,5", then "-0,5".
    const std::string sign = startsWithMinus(number) ? "-" : "";
    if (isSign(number[0])) {
        number.erase(0, 1);
        trim(number);
    }
    if (number.empty() || !isDigit(static_cast<unsigned char>(number[0]))) {
        number.insert(0, "0");
    }
    return sign + number;
}

std::string stripSign(const std::string& text)
{
    std::string number = trim(text);
    if (!number.empty() && isSign(number[0])) {
        number.erase(0, 1);
        trim(number);
    }
    return number;
}

std::string unsignedNumberText(const std::string& text)
{
    const std::string number = stripSign(trim(text));
    return number.empty() ? "0" : number;
}

std::string normalizeIntegerText(const std::string& text)
{
    // The '-' has to be looked up separately, since unsignedNumberText drops either sign. A lone
    // "-" gives "-0".
    return (startsWithMinus(trim(text)) ? "-" : "") + unsignedNumberText(text);
}

std::string zeroPadNumberText(const std::string& text, unsigned width)
{
    // Only the digits are padded; padding the signed text would put zeros in front of the '-'.
    return (startsWithMinus(trim(text)) ? "-" : "") + padLeft(unsignedNumberText(text), width, '0');
}

std::string normalizeDecimalText(const std::string& text)
{
    const std::string trimmed = trim(text);
    std::string number = unsignedNumberText(trimmed);
    // unsignedNumberText never returns an empty text, so the first character exists.
    if (number[0] == '0') {
        // Erasing may take too much, which the next step mends: "000" becomes empty and gets its
        // "0" back, "00,50" becomes ",50" and then "0,50".
        number.erase(0, number.find_first_not_of('0'));
        if (number.empty() || number[0] == ',') {
            number.insert(0, "0");
        }
    }
    return (startsWithMinus(trimmed) ? "-" : "") + number;
}

std::string groupThousands(const std::string& text)
{
    const std::size_t comma = text.rfind(',');
    const std::string fraction = comma == std::string::npos ? std::string() : text.substr(comma);
    // Without a comma the position is npos, and substr takes the whole text.
    const std::string integer = text.substr(0, comma);

    // Built backwards, from the end of the integer part towards its beginning.
    std::string grouped;
    int inGroup = 0;
    for (auto it = integer.rbegin(); it != integer.rend(); ++it) {
        if (isSign(*it)) {
            grouped.push_back(*it);
            break;
        }
        // The point is added only when a further digit follows, and the sign is tested before it,
        // so "-123" does not become "-.123". For "-1234" the loop builds "432.1-", which is then
        // reversed.
        if (inGroup == 3) {
            grouped.push_back('.');
            inGroup = 0;
        }
        grouped.push_back(*it);
        ++inGroup;
    }
    std::reverse(grouped.begin(), grouped.end());
    return grouped + fraction;
}

bool isDecimalText(const std::string& text)
{
    const std::string trimmed = trim(text);
    if (trimmed.empty()) {
        return false;
    }
    const std::string number = stripSign(trimmed);
    return std::all_of(number.begin(), number.end(), [](char c) { return c == ',' || isDigit(static_cast<unsigned char>(c)); })
        && std::count(number.begin(), number.end(), ',') <= 1;
}

bool isIntegerText(const std::string& text)
{
    const std::string number = stripSign(trim(text));
    // The emptiness test is needed because isAllDigits accepts the empty text, so a lone sign
    // would pass.
    return !number.empty() && isAllDigits(number);
}

bool isAllDigits(const std::string& text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return isDigit(static_cast<unsigned char>(c)); });
}

bool hasTwoDecimals(const std::string& text)
{
    const std::string trimmed = trim(text);
    // The size test protects the index. A comma third from the end, in a text with at most one
    // comma, leaves exactly two digits behind it.
    return isDecimalText(trimmed) && trimmed.size() > 2 && trimmed[trimmed.size() - 3] == ',';
}

bool isTrue(const std::string& text)
{
    const std::string word = toLower(text);
    return word == "true" || word == "yes" || word == "ja" || word == "ok" || text == "1";
}

double parseDecimal(const std::string& text)
{
    if (!isDecimalText(text) && !isIntegerText(text)) {
        return 0.0;
    }
    // The stream expects the decimal point of the global locale and would stop at a foreign
    // separator. With a '.' locale "12,5" is read as "12.5".
    const std::string number = replaceAll(normalizeNumberText(text), decimalComma(), localeDecimalPoint());
    // Nothing read leaves 0; a value out of range leaves the largest one of its sign.
    double value = 0.0;
    std::istringstream in(number);
    in >> value;
    return value;
}

float parseDecimalFloat(const std::string& text)
{
    const double value = parseDecimal(text);
    // Compared before narrowing, because converting a double outside float's range is undefined.
    if (std::fabs(value) > std::numeric_limits<float>::max()) {
        const float infinity = std::numeric_limits<float>::infinity();
        return value < 0 ? -infinity : infinity;
    }
    return static_cast<float>(value);
}

std::int64_t parseInteger64(const std::string& text)
{
    if (isIntegerText(text)) {
        return readSaturated(normalizeIntegerText(text));
    }
    if (isDecimalText(text)) {
        // The fraction is cut from the text before reading, so results move towards zero: "-0,5"
        // leaves "-0", which reads as 0.
        return readSaturated(normalizeIntegerText(beforeFirst(text, decimalComma())));
    }
    return 0;
}

int atoiText(const std::string& text)
{
    return readLeadingInteger(text);
}

long atolText(const std::string& text)
{
    // Shares the 32-bit reader with atoiText, so values saturate at 32 bits even where long is
    // wider.
    return readLeadingInteger(text);
}

std::string localeDecimalPoint()
{
    // A default-constructed std::locale is the current global one, so a later change of it shows
    // in the next call.
    return std::string(1, std::use_facet<std::numpunct<char>>(std::locale()).decimal_point());
}

} // namespace tovi::util
