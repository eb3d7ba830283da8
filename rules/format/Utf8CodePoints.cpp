// Decoding and encoding UTF-8 code point by code point for the count and the substring.
#include "rules/format/Utf8CodePoints.h"

#include <climits>
#include <cstddef>
#include <cstdint>

namespace ravlinrules_52_0 {

namespace {

struct CodePoint {
    std::uint32_t wert = 0;
    bool gueltig = false;
};

// The sequence length that the lead byte announces; 0 for a continuation byte or a lead of five bits or more.
int sequenzLaenge(unsigned char lead)
{
    if (lead < 0x80) {
        return 1;
    }
    if ((lead & 0xE0) == 0xC0) {
        return 2;
    }
    if ((lead & 0xF0) == 0xE0) {
        return 3;
    }
    if ((lead & 0xF8) == 0xF0) {
        return 4;
    }
    return 0;
}

bool kuerzesteForm(std::uint32_t wert, int laenge)
{
    const int noetig = wert < 0x80 ? 1 : wert < 0x800 ? 2 : wert < 0x10000 ? 3 : 4;
    return noetig == laenge;
}

// Decodes the code point at `position` and moves past it; only called inside the text. An invalid
// sequence moves by one byte (the callers stop there anyway).
CodePoint nextUtf8CodePoint(const std::string& text, std::size_t& position)
{
    const unsigned char lead = static_cast<unsigned char>(text[position]);
    const int laenge = sequenzLaenge(lead);
    if (laenge == 0 || text.size() - position < static_cast<std::size_t>(laenge)) {
        ++position;
        return {};
    }
    std::uint32_t wert = laenge == 1 ? lead : lead & (0x7Fu >> laenge);
    for (int i = 1; i < laenge; ++i) {
        const unsigned char folge = static_cast<unsigned char>(text[position + static_cast<std::size_t>(i)]);
        if ((folge & 0xC0) != 0x80) {
            ++position;
            return {};
        }
        wert = (wert << 6) | (folge & 0x3Fu);
    }
    position += static_cast<std::size_t>(laenge);
    const bool gueltig =
        kuerzesteForm(wert, laenge) && !(wert >= 0xD800 && wert <= 0xDFFF) && wert <= 0x10FFFF;
    return {wert, gueltig};
}

void appendUtf8(std::string& text, std::uint32_t wert)
{
    if (wert < 0x80) {
        text.push_back(static_cast<char>(wert));
    } else if (wert < 0x800) {
        text.push_back(static_cast<char>(0xC0 | (wert >> 6)));
        text.push_back(static_cast<char>(0x80 | (wert & 0x3F)));
    } else if (wert < 0x10000) {
        text.push_back(static_cast<char>(0xE0 | (wert >> 12)));
        text.push_back(static_cast<char>(0x80 | ((wert >> 6) & 0x3F)));
        text.push_back(static_cast<char>(0x80 | (wert & 0x3F)));
    } else {
        text.push_back(static_cast<char>(0xF0 | (wert >> 18)));
        text.push_back(static_cast<char>(0x80 | ((wert >> 12) & 0x3F)));
        text.push_back(static_cast<char>(0x80 | ((wert >> 6) & 0x3F)));
        text.push_back(static_cast<char>(0x80 | (wert & 0x3F)));
    }
}

constexpr char ersatzzeichen[] = "\xEF\xBF\xBD";

} // namespace

int utf8CodePointCount(const std::string& text)
{
    long long anzahl = 0;
    std::size_t position = 0;
    while (position < text.size()) {
        if (!nextUtf8CodePoint(text, position).gueltig) {
            anzahl = static_cast<long long>(text.size());
            break;
        }
        ++anzahl;
    }
    return anzahl > INT_MAX ? INT_MAX : static_cast<int>(anzahl);
}

std::string utf8Substring(const std::string& text, int start, int length)
{
    // An end position that int cannot hold counts as unlimited, in either direction of the overflow.
    const long long summe = static_cast<long long>(start) + length;
    const long long ende = summe > INT_MAX || summe < INT_MIN ? LLONG_MAX : summe;
    std::string teil;
    std::size_t position = 0;
    for (long long i = 0; i < ende && position < text.size(); ++i) {
        const CodePoint codePoint = nextUtf8CodePoint(text, position);
        if (!codePoint.gueltig) {
            teil += ersatzzeichen;
            break;
        }
        if (i >= start) {
            appendUtf8(teil, codePoint.wert);
        }
    }
    return teil;
}

} // namespace ravlinrules_52_0
