/*
 * Reads truth values, integers and floating-point numbers from whole texts. Each integer reader
 * passes its range to readInteger(), the floating-point ones share readFloat(), and toBool()
 * compares with two word lists. Bad input ends in refuse() or in boost::lexical_cast, both raising
 * boost::bad_lexical_cast. The twins with a default run the raising reader inside orDefault(), so
 * both forms accept the same texts.
 */
#include "util/FromString.h"

#include "util/CaseMapping.h"
#include "util/NumberText.h"
#include "util/Separators.h"
#include "util/TextReplace.h"

#include <boost/lexical_cast.hpp>

#include <array>
#include <charconv>
#include <limits>
#include <locale>
#include <sstream>
#include <typeinfo>

namespace tovi::util {

namespace {

// Being [[noreturn]], it lets toBool() end in this call without a return value.
template <typename Target>
[[noreturn]] void refuse()
{
    throw boost::bad_lexical_cast(typeid(std::string), typeid(Target));
}

// Reads an optional sign and one or more decimal digits filling the whole text, within
// [minimum, maximum]. Written out rather than left to boost::lexical_cast, which would accept
// the digit grouping of the process-wide locale.
template <typename Target>
Target readInteger(const std::string& text, long long minimum, unsigned long long maximum, bool signAllowed = true)
{
    std::size_t start = 0;
    bool negative = false;
    // signAllowed governs '-' only. Where it is false, a '-' stays in the text and fails the digit
    // check below.
    if (!text.empty() && (text[0] == '+' || (signAllowed && text[0] == '-'))) {
        negative = text[0] == '-';
        start = 1;
    }
    // Catches the empty text and a sign on its own.
    if (start == text.size()) {
        refuse<Target>();
    }
    // Needed because std::from_chars stops at the first other character and still reports success:
    // "12 " would be read as 12.
    for (std::size_t i = start; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') {
            refuse<Target>();
        }
    }
    unsigned long long magnitude = 0;
    const char* end = text.data() + text.size();
    // With only digits left, this fails just when the number exceeds unsigned long long.
    if (std::from_chars(text.data() + start, end, magnitude).ec != std::errc()) {
        refuse<Target>();
    }
    if (!negative) {
        if (magnitude > maximum) {
            refuse<Target>();
        }
        return static_cast<Target>(magnitude);
    }
    // The magnitude of `minimum`, computed without overflowing for the lowest long long.
    const unsigned long long lowest = 0ULL - static_cast<unsigned long long>(minimum);
    // The negative side reaches one further than the positive: for int, "-2147483648" passes and
    // "2147483648" is refused.
    if (magnitude > lowest) {
        refuse<Target>();
    }
    // The lowest value is returned directly, since for long long its magnitude has no positive
    // counterpart to negate.
    return magnitude == lowest ? static_cast<Target>(minimum) : static_cast<Target>(-static_cast<long long>(magnitude));
}

template <typename Float>
Float readFloat(const std::string& text)
{
    // Turns a decimal comma into a point, the only form the classic locale reads: "1,25" becomes
    // "1.25".
    const std::string number = replaceAll(normalizeNumberText(text), decimalComma(), decimalPoint());
    if (std::locale() == std::locale::classic()) {
        return boost::lexical_cast<Float>(number);
    }
    // boost::lexical_cast would read with the process-wide locale; read with the classic one.
    if (number.empty() || !((number[0] >= '0' && number[0] <= '9') || number[0] == '+' || number[0] == '-')) {
        refuse<Float>();
    }
    std::istringstream in(number);
    in.imbue(std::locale::classic());
    Float value = 0;
    in >> value;
    // Anything left after the number refuses the text. fail() must be asked first, because peek()
    // sets the fail bit itself once the number has run to the end of the stream.
    if (in.fail() || in.peek() != std::char_traits<char>::eof()) {
        refuse<Float>();
    }
    return value;
}

template <typename Result, typename Reader>
Result orDefault(Reader read, Result defaultValue)
{
    try {
        return read();
    } catch (const std::bad_cast&) {
        // boost::bad_lexical_cast derives from std::bad_cast and is caught here; exceptions of
        // other types, such as std::bad_alloc, pass through.
        return defaultValue;
    }
}

constexpr std::array<const char*, 5> kTrueWords = {"true", "yes", "ja", "ok", "1"};
constexpr std::array<const char*, 4> kFalseWords = {"false", "no", "nein", "0"};

template <std::size_t N>
bool isOneOf(const std::string& word, const std::array<const char*, N>& words)
{
    for (const char* candidate : words) {
        if (word == candidate) {
            return true;
        }
    }
    return false;
}

} // namespace

bool toBool(const std::string& text)
{
    // The word must match as a whole after lowering: "JA" is true, while " ja" is refused.
    const std::string word = toLower(text);
    if (isOneOf(word, kTrueWords)) {
        return true;
    }
    if (isOneOf(word, kFalseWords)) {
        return false;
    }
    refuse<bool>();
}

bool toBool(const std::string& text, bool defaultValue)
{
    return orDefault([&] { return toBool(text); }, defaultValue);
}

int toInt(const std::string& text)
{
    return readInteger<int>(text, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}

int toInt(const std::string& text, int defaultValue)
{
    return orDefault([&] { return toInt(text); }, defaultValue);
}

long toLong(const std::string& text)
{
    // Takes the limits of std::int32_t, so "2147483648" is refused even where long has 64 bits.
    return readInteger<long>(text, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max());
}

long toLong(const std::string& text, long defaultValue)
{
    return orDefault([&] { return toLong(text); }, defaultValue);
}

std::int64_t toInt64(const std::string& text)
{
    return readInteger<std::int64_t>(text, std::numeric_limits<std::int64_t>::min(),
                                     std::numeric_limits<std::int64_t>::max());
}

std::int64_t toInt64(const std::string& text, std::int64_t defaultValue)
{
    return orDefault([&] { return toInt64(text); }, defaultValue);
}

unsigned int toUnsigned(const std::string& text)
{
    // With '-' not allowed, even "-0" is refused.
    return readInteger<unsigned int>(text, 0, std::numeric_limits<unsigned int>::max(), false);
}

unsigned int toUnsigned(const std::string& text, unsigned int defaultValue)
{
    return orDefault([&] { return toUnsigned(text); }, defaultValue);
}

float toFloat(const std::string& text)
{
    return readFloat<float>(text);
}

float toFloat(const std::string& text, float defaultValue)
{
    return orDefault([&] { return toFloat(text); }, defaultValue);
}

double toDouble(const std::string& text)
{
    return readFloat<double>(text);
}

double toDouble(const std::string& text, double defaultValue)
{
    return orDefault([&] { return toDouble(text); }, defaultValue);
}

} // namespace tovi::util
