/*
 * Converts between raw bytes and their percent-escaped form, one byte at a time and without regard
 * to UTF-8 sequences. "%" is itself escaped, so urlDecode restores what urlEncode wrote. A "+" in
 * the input of urlDecode stays a "+", as blanks are written "%20".
 */
#include "util/UrlEncoding.h"

#include <stdexcept>

namespace tovi::util {

namespace {

constexpr char kHexDigits[] = "0123456789ABCDEF";

// Built on first use, so it is ready even for calls made during static initialisation.
const std::string& reservedCharacters()
{
    static const std::string reserved = "$&+,/:;=?@ #%";
    return reserved;
}

bool isStoiBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    // Marks a character that is no digit; readEscape stops there.
    return -1;
}

// Reads the digits of `field` (at most two characters) the way std::stoi does with base 16.
int readEscape(const std::string& field)
{
    std::size_t i = 0;
    while (i < field.size() && isStoiBlank(field[i])) {
        ++i;
    }
    bool negative = false;
    if (i < field.size() && (field[i] == '+' || field[i] == '-')) {
        negative = field[i] == '-';
        ++i;
    }
    int value = 0;
    bool read = false;
    for (; i < field.size() && hexValue(field[i]) >= 0; ++i) {
        value = value * 16 + hexValue(field[i]);
        read = true;
    }
    if (!read) {
        throw std::invalid_argument("invalid stoi argument");
    }
    // Two characters give at most 255. "-1" gives -1, which the caller's cast to char turns into
    // byte 0xFF.
    return negative ? -value : value;
}

} // namespace

std::string urlEncode(const std::string& text)
{
    std::string result;
    result.reserve(text.size());
    for (const char c : text) {
        // char may be signed; without the cast, bytes from 0x80 up could be negative and index
        // outside kHexDigits. 0xC3 splits into 12 and 3, giving "%C3".
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte >= 0x80 || reservedCharacters().find(c) != std::string::npos) {
            result.push_back('%');
            result.push_back(kHexDigits[byte >> 4]);
            result.push_back(kHexDigits[byte & 0x0F]);
        } else {
            result.push_back(c);
        }
    }
    return result;
}

std::string urlDecode(const std::string& text)
{
    std::string result;
    result.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] != '%') {
            result.push_back(text[i]);
            ++i;
            continue;
        }
        // i + 1 is at most the size, so substr is valid even for a final "%"; the empty field then
        // makes readEscape throw.
        result.push_back(static_cast<char>(readEscape(text.substr(i + 1, 2))));
        i += 3;
    }
    return result;
}

} // namespace tovi::util
