// Digit arithmetic shared by the national VAT-number validators, the identification numbers and the IBAN
// check digits.
//
//   ziffernVon("0815")                 == {0, 8, 1, 5}       ziffernVon("08a5") == {}
//   verdoppelteQuersumme(7)            == 5 (14 -> 1 + 4)
//   restModulo("1234567890", 97)       == 2
//   ganzeZahl("0042")                  == 42                 ganzeZahl("+42") and ganzeZahl(" 42") are empty
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ravlinrules_52_0::UstIdNrFunktionen {

// The value of every character; the empty list as soon as one character is not '0' to '9' (and for "").
std::vector<int> ziffernVon(std::string_view text);

// (2d mod 10) + (2d div 10): the digit sum of the doubled digit, as the Luhn procedure adds it.
int verdoppelteQuersumme(int ziffer);

// The remainder of the decimal number modulo m (m > 0) for texts of any length: the same as taking it digit by
// digit, r = (10r + digit) mod m, or in the pieces of seven digits of ISO 13616. -1 when the text holds a
// character other than '0' to '9'; 0 for the empty text.
int restModulo(std::string_view ziffern, int modul);

// The text read as a whole as a non-negative number: only the digits '0' to '9', no sign, no blank, at
// least one and at most 18 digits (so it fits 64 bits); otherwise empty.
std::optional<std::int64_t> ganzeZahl(std::string_view text);
// The same for the `laenge` characters from `position`; empty when they lie outside the text.
std::optional<std::int64_t> ganzeZahl(std::string_view text, std::size_t position, std::size_t laenge);

// A number from 0 to 99 in two digits, with a leading zero: zweistellig(7) == "07".
std::string zweistellig(int zahl);

// w1 * z[ab] + w2 * z[ab + 1] + ... for as many digits as there are weights. The digits must reach that far.
int gewichteteSumme(const std::vector<int>& ziffern, std::initializer_list<int> gewichte, std::size_t ab = 0);

// The Luhn sum of the digits z[von] to z[bis - 1]: the doubled digit sum at every second of them, starting
// with z[von] itself when `ersteVerdoppelt`, else with z[von + 1]; the others as they are.
int luhnSumme(const std::vector<int>& ziffern, std::size_t von, std::size_t bis, bool ersteVerdoppelt);

// The ISO/IEC 7064 MOD 11,10 check digit of the first `anzahl` digits: p = 10; per digit s = (d + p) mod 10,
// 10 for 0, p = 2s mod 11; the check digit is 11 - p, or 0 when p is 1.
int iso7064Mod11_10(const std::vector<int>& ziffern, std::size_t anzahl);

} // namespace ravlinrules_52_0::UstIdNrFunktionen
