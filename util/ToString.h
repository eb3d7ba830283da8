// Numbers, truth values and addresses as texts, the same under every process-wide locale.
//
//   toString(1234567) == "1234567"  (never grouped)     toString(true) == "true"
//   toString(3.14159f) == "3,142"   (decimal comma)     toHexString(uint8_t{10}, true) == "0A"
#pragma once

#include <cstdint>
#include <string>

namespace tovi::util {

// Decimal digits with a leading '-' for negative values.
std::string toString(short value);
std::string toString(unsigned short value);
std::string toString(int value);
std::string toString(unsigned int value);
std::string toString(long value);
std::string toString(unsigned long value);
std::string toString(long long value);
std::string toString(unsigned long long value);

// "true" or "false".
std::string toString(bool value);

// At most 4 significant digits in printf's %g notation, with a decimal comma:
// 0.5f -> "0,5", 12345.6f -> "1,235e+04", 100.0f -> "100".
std::string toString(float value);
// At most 13 significant digits, with a decimal comma: 1234567.891 -> "1234567,891", 1e15 -> "1e+15".
std::string toString(double value);

// The address in hexadecimal, as the standard streams write pointers ("0x7ffc1a2b").
std::string toString(const void* value);

// Texts come back unchanged, so toString("abc") == "abc" rather than an address; a null
// C string gives the empty text.
std::string toString(const std::string& value);
std::string toString(const char* value);

// Exactly two hexadecimal digits per byte of the type, zero-padded on the left, with letters
// "A"-"F" when `upperCase`, else "a"-"f": toHexString(std::uint16_t{10}, false) == "000a".
std::string toHexString(unsigned char value, bool upperCase);
std::string toHexString(unsigned short value, bool upperCase);
std::string toHexString(unsigned int value, bool upperCase);
std::string toHexString(unsigned long value, bool upperCase);
std::string toHexString(unsigned long long value, bool upperCase);

} // namespace tovi::util
