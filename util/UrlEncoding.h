// Percent-encoding of texts for URLs.
#pragma once

#include <string>

namespace tovi::util {

// Writes control bytes, bytes of 0x80 and more, and each of "$&+,/:;=?@ #%" as "%" and two
// upper-case hexadecimal digits: urlEncode("a b&c/ä") == "a%20b%26c%2F%C3%A4".
std::string urlEncode(const std::string& text);

// Turns each "%" and the (up to) two characters after it into one byte, read like std::stoi
// with base 16 (leading blanks and a sign allowed, reading stops at the first other
// character), and goes on three characters after the "%". Raises std::invalid_argument
// "invalid stoi argument" when no number can be read ("%" at the end, "%zz").
std::string urlDecode(const std::string& text);

} // namespace tovi::util
