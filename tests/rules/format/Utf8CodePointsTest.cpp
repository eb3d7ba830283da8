// Code-point counts and substrings of UTF-8 texts, with every kind of invalid sequence.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "rules/format/Utf8CodePoints.h"

namespace ravlinrules_52_0 {
namespace {

// One bad sequence switches the result for the whole text, so valid characters around it lose
// their own count: two é followed by the byte FF give 5 bytes, not 2 or 3 code points.
TEST(Utf8CodePoints, CountsCodePointsOrBytesWhenInvalid)
{
    struct Fall {
        const char* name;
        std::string text;
        int anzahl;
    };
    // Some literals are split because a hex escape takes in every hex digit after it: \xA9
    // followed directly by a would be read as the single escape \xA9a.
    const Fall faelle[] = {
        {"Leer", "", 0},
        {"Ascii", "Holmbach", 8},
        {"ZweiByteUndAscii", "\xC3\xA9" "a", 2},
        {"DreiByte", "\xE2\x82\xAC", 1},
        {"VierByte", "\xF0\x9F\x98\x80" "x", 2},
        {"Nullbyte", std::string("a\0b", 3), 3},
        {"GroessterCodePoint", "\xF4\x8F\xBF\xBF", 1},
        // Invalid: the byte length of the whole text.
        {"FolgebyteOhneForm", "\xC3\x28", 2},
        {"UeberlangeForm", "\xC1\xBF", 2},
        {"UeberlangeNull", "\xC0\x80", 2},
        {"UeberlangDreiByte", "\xE0\x9F\xBF", 3},
        {"Surrogat", "\xED\xA0\x80", 3},
        {"UeberU10FFFF", "\xF4\x90\x80\x80", 4},
        {"Abgeschnitten", "ab\xE2\x82", 4},
        {"EinzelnesFolgebyte", "a\x80" "b", 3},
        {"FuenfBitLead", "\xF8\x88\x80\x80\x80", 5},
        {"DrittesByteFalsch", "\xE2\x82\x41", 3},
        {"UngueltigAmEnde", "\xC3\xA9\xC3\xA9\xFF", 5},
    };
    for (const Fall& fall : faelle) {
        EXPECT_EQ(utf8CodePointCount(fall.text), fall.anzahl) << fall.name;
    }
}

// The range counts code points and is clipped to the text: start -1 with length 2 covers positions
// -1 and 0, of which only "a" exists. A length of zero or less with an end inside int gives an
// empty result.
TEST(Utf8CodePoints, SubstringTakesCodePointsByPosition)
{
    const std::string eUndEuro = "\xC3\xA9\xE2\x82\xAC";  // "é€"
    struct Fall {
        const char* name;
        std::string text;
        int start;
        int laenge;
        std::string erwartet;
    };
    // When start plus length leaves the range of int, the rows expect the text to run on to its
    // end: 2 + INT_MAX gives "c", and INT_MIN - 1 gives "abc" although its length is negative.
    const Fall faelle[] = {
        {"ZweiterBuchstabe", eUndEuro, 1, 1, "\xE2\x82\xAC"},
        {"ErsterBuchstabe", eUndEuro, 0, 1, "\xC3\xA9"},
        {"Ganz", eUndEuro, 0, 2, eUndEuro},
        {"MitteEinesViererTexts", "a\xC3\xA9\xF0\x9F\x98\x80" "b", 1, 2, "\xC3\xA9\xF0\x9F\x98\x80"},
        {"UeberDasEnde", "abc", 1, 10, "bc"},
        {"StartHinterDemEnde", "abc", 5, 2, ""},
        {"LaengeNull", "abc", 1, 0, ""},
        {"NegativeLaenge", "abc", 1, -1, ""},
        {"NegativerStart", "abc", -1, 2, "a"},
        {"EndeUeberlaeuft", "abc", 2, INT_MAX, "c"},
        {"EndeUnterlaeuft", "abc", INT_MIN, -1, "abc"},
        {"EndeUnterlaeuftImUngueltigen", "a\xC3\x28", INT_MIN, INT_MIN, "a\xEF\xBF\xBD"},
        {"Leer", "", 0, 5, ""},
        // The walk stops at the first invalid sequence with U+FFFD, also in front of the start.
        {"UngueltigVorDemStart", "\xC3\x28" "abc", 2, 2, "\xEF\xBF\xBD"},
        {"UngueltigImTeil", "ab\xED\xA0\x80" "cd", 1, 3, "b\xEF\xBF\xBD"},
        {"UngueltigHinterDemEnde", "ab\xFF", 0, 2, "ab"},
        {"UeberlangeForm", "a\xC1\xBF", 0, 5, "a\xEF\xBF\xBD"},
    };
    for (const Fall& fall : faelle) {
        EXPECT_EQ(utf8Substring(fall.text, fall.start, fall.laenge), fall.erwartet) << fall.name;
    }
}

} // namespace
} // namespace ravlinrules_52_0
