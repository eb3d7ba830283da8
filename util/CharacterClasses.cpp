/*
 * Sorts characters into small fixed classes and filters texts by them. The filters share one loop
 * that reads a text code point by code point and writes back those a predicate accepts; the digit
 * sum works on single bytes instead.
 */
#include "util/CharacterClasses.h"

#include <climits>

namespace tovi::util {

namespace {

bool isGermanUmlautOrSharpS(CodePoint codePoint)
{
    switch (codePoint) {
    case 0x00C4: case 0x00D6: case 0x00DC: case 0x00DF:
    case 0x00E4: case 0x00F6: case 0x00FC:
        return true;
    default:
        return false;
    }
}

template <typename Keep>
std::string keepCodePoints(const std::string& text, Keep keep)
{
    std::string result;
    std::size_t position = 0;
    while (position < text.size()) {
        // Reading moves the position forward, which is what ends the loop. A code point the
        // predicate refuses is dropped without a substitute.
        const CodePoint codePoint = readCodePoint(position, text);
        if (keep(codePoint)) {
            appendUtf8(result, codePoint);
        }
    }
    return result;
}

} // namespace

bool isDigit(CodePoint codePoint)
{
    return codePoint >= '0' && codePoint <= '9';
}

bool isAsciiLetter(CodePoint codePoint)
{
    return (codePoint >= 'A' && codePoint <= 'Z') || (codePoint >= 'a' && codePoint <= 'z');
}

bool isAsciiLetterOrDigit(CodePoint codePoint)
{
    return isDigit(codePoint) || isAsciiLetter(codePoint);
}

std::string keepDigits(const std::string& text)
{
    return keepCodePoints(text, isDigit);
}

std::string keepDigitsAndLetters(const std::string& text)
{
    return keepCodePoints(text, isAsciiLetterOrDigit);
}

std::string keepDigitsLettersUmlauts(const std::string& text)
{
    return keepCodePoints(text, [](CodePoint c) { return isAsciiLetterOrDigit(c) || isGermanUmlautOrSharpS(c); });
}

int digitSum(const std::string& text)
{
    // The wider type lets the sum pass INT_MAX by a digit before it is capped.
    long long sum = 0;
    for (const char c : text) {
        // Bytes suffice here, because in UTF-8 no byte of a longer sequence falls in the range of
        // the digits.
        if (isDigit(static_cast<unsigned char>(c))) {
            sum += c - '0';
            if (sum >= INT_MAX) {
                return INT_MAX;
            }
        }
    }
    return static_cast<int>(sum);
}

} // namespace tovi::util
