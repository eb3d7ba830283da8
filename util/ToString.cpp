/*
 * Turns built-in values into texts without depending on the process-wide locale. The number
 * overloads pass their value to integerText, generalText or hexText, which work in local buffers,
 * so calls share no state. Floating-point values take one step more: the point that std::to_chars
 * writes is replaced by a comma.
 */
#include "util/ToString.h"

#include "util/Separators.h"
#include "util/TextReplace.h"

#include <array>
#include <charconv>
#include <limits>
#include <locale>
#include <sstream>

namespace tovi::util {

namespace {

// std::to_chars writes the C locale's form whatever locale is set, like a stream imbued with
// the classic locale, and without building a stream.
template <typename Integer>
std::string integerText(Integer value)
{
    // digits10 is one less than the longest digit count, so the 3 covers that digit, a sign and
    // one spare: a 32-bit int gets 9 + 3 = 12, and "-2147483648" needs 11.
    std::array<char, std::numeric_limits<Integer>::digits10 + 3> buffer;
    const std::to_chars_result written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    // std::to_chars writes no terminating null, so the end pointer it returns has to bound the
    // text.
    return std::string(buffer.data(), written.ptr);
}

// printf's %.<significantDigits>g, with a decimal comma.
std::string generalText(double value, int significantDigits)
{
    // Enough for the 13 digits used below: "-1.234567890123e-308" takes 20 characters.
    std::array<char, 32> buffer;
    const std::to_chars_result written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                                       std::chars_format::general, significantDigits);
    return replaceAll(std::string(buffer.data(), written.ptr), decimalPoint(), decimalComma());
}

template <typename Unsigned>
std::string hexText(Unsigned value, bool upperCase)
{
    static_assert(!std::numeric_limits<Unsigned>::is_signed, "hexadecimal texts are written for unsigned values");
    const char* digits = upperCase ? "0123456789ABCDEF" : "0123456789abcdef";
    std::string text(2 * sizeof(Unsigned), '0');
    // Fills from the right, lowest four bits first, and leaves the zeros on the left in place. The
    // shift promotes narrow types to int, hence the cast back.
    for (auto it = text.rbegin(); it != text.rend(); ++it, value = static_cast<Unsigned>(value >> 4)) {
        *it = digits[value & 0x0F];
    }
    return text;
}

} // namespace

std::string toString(short value) { return integerText(value); }
std::string toString(unsigned short value) { return integerText(value); }
std::string toString(int value) { return integerText(value); }
std::string toString(unsigned int value) { return integerText(value); }
std::string toString(long value) { return integerText(value); }
std::string toString(unsigned long value) { return integerText(value); }
std::string toString(long long value) { return integerText(value); }
std::string toString(unsigned long long value) { return integerText(value); }

std::string toString(bool value)
{
    return value ? "true" : "false";
}

std::string toString(float value)
{
    return generalText(value, 4);
}

std::string toString(double value)
{
    return generalText(value, 13);
}

std::string toString(const void* value)
{
    std::ostringstream out;
    // A new stream starts with the global locale, which could group digits.
    out.imbue(std::locale::classic());
    out << std::hex << value;
    return out.str();
}

std::string toString(const std::string& value)
{
    return value;
}

std::string toString(const char* value)
{
    // Building a std::string from a null pointer is undefined, so null is caught first.
    return value == nullptr ? std::string() : std::string(value);
}

std::string toHexString(unsigned char value, bool upperCase) { return hexText(value, upperCase); }
std::string toHexString(unsigned short value, bool upperCase) { return hexText(value, upperCase); }
std::string toHexString(unsigned int value, bool upperCase) { return hexText(value, upperCase); }
std::string toHexString(unsigned long value, bool upperCase) { return hexText(value, upperCase); }
std::string toHexString(unsigned long long value, bool upperCase) { return hexText(value, upperCase); }

} // namespace tovi::util
