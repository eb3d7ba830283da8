/*
 * Converts between UTF-8 and UTF-16 one code point at a time. Towards UTF-16, readUtf8 decodes and
 * checks each sequence, and the first invalid one fails the whole conversion. Towards UTF-8,
 * surrogate pairs are joined before appendUtf8 encodes them, and an unpaired surrogate is replaced
 * and flagged instead of failing. The code page argument has no influence on either direction.
 */
#include "host/platform/CodePage.h"

#include "host/platform/SystemError.h"

namespace tovi::platform {

namespace {

bool isContinuation(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

// Reads one UTF-8 sequence at `position`; false for an invalid, overlong or surrogate sequence.
bool readUtf8(std::string_view text, std::size_t& position, char32_t& codePoint)
{
    // The caller must ensure that position lies inside the text. It moves forward only on success,
    // so after a failure it still marks the start of the bad sequence.
    const auto lead = static_cast<unsigned char>(text[position]);
    std::size_t length;
    char32_t minimum;
    if (lead < 0x80) {
        codePoint = lead;
        ++position;
        return true;
    }
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        // The minimum is the smallest code point that needs this length; anything below it is an
        // overlong form, such as C0 80 for zero.
        minimum = 0x80;
        codePoint = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        minimum = 0x800;
        codePoint = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        minimum = 0x10000;
        codePoint = lead & 0x07;
    } else {
        return false;
    }
    // Written as a subtraction so that a sequence cut off by the end of the text is refused before
    // any byte past it is read.
    if (text.size() - position < length) {
        return false;
    }
    for (std::size_t i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[position + i]);
        if (!isContinuation(byte)) {
            return false;
        }
        // Each continuation byte adds six bits: E2 82 AC starts with 2, becomes 0x82 and then
        // 0x20AC, the euro sign.
        codePoint = (codePoint << 6) | (byte & 0x3F);
    }
    if (codePoint < minimum || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) {
        return false;
    }
    position += length;
    return true;
}

void appendUtf8(std::string& out, char32_t codePoint)
{
    if (codePoint < 0x80) {
        out += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        out += static_cast<char>(0xC0 | (codePoint >> 6));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        out += static_cast<char>(0xE0 | (codePoint >> 12));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (codePoint >> 18));
        out += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

bool isHighSurrogate(char16_t unit)
{
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool isLowSurrogate(char16_t unit)
{
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

} // namespace

bool areFileApisAnsi()
{
    return true;
}

CodePage fileApiCodePage()
{
    return areFileApisAnsi() ? CodePage::ansi : CodePage::oem;
}

WideText multiByteToWide(CodePage, std::string_view text)
{
    WideText result;
    result.text.reserve(text.size());
    std::size_t position = 0;
    while (position < text.size()) {
        char32_t codePoint;
        if (!readUtf8(text, position, codePoint)) {
            return WideText{{}, error::noUnicodeTranslation};
        }
        if (codePoint < 0x10000) {
            result.text += static_cast<char16_t>(codePoint);
        } else {
            // Above 0xFFFF the remaining 20 bits are split into two halves of ten: 0x1F600 becomes
            // 0xF600, which gives the units 0xD83D and 0xDE00.
            codePoint -= 0x10000;
            result.text += static_cast<char16_t>(0xD800 + (codePoint >> 10));
            result.text += static_cast<char16_t>(0xDC00 + (codePoint & 0x3FF));
        }
    }
    return result;
}

MultiByteText wideToMultiByte(CodePage, std::u16string_view text, char defaultChar)
{
    MultiByteText result;
    result.text.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i];
        // The bound on i + 1 makes a high surrogate at the end of the text count as unpaired.
        if (isHighSurrogate(unit) && i + 1 < text.size() && isLowSurrogate(text[i + 1])) {
            appendUtf8(result.text, 0x10000 + ((char32_t(unit) - 0xD800) << 10) + (char32_t(text[i + 1]) - 0xDC00));
            // The low surrogate was consumed with its partner and must not be seen again as an
            // unpaired one.
            ++i;
        } else if (isHighSurrogate(unit) || isLowSurrogate(unit)) {
            result.text += defaultChar;
            result.usedDefaultChar = true;
        } else {
            appendUtf8(result.text, unit);
        }
    }
    return result;
}

} // namespace tovi::platform
