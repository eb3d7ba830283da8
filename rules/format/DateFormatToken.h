// The parts of a date pattern that may be unknown in a partly known date, with the zero text that marks them so:
// year 'y' "0000", month 'M' "00", day 'd' "00", hour 'H' "00".
//
//   (00.05.2020, dd.MM.yyyy): the day is unknown, month and year are known.
#pragma once

#include <string_view>

namespace ravlinrules_52_0 {

struct DateFormatToken {
    // The pattern letter of the part; a token occurs in a pattern when its letter does.
    char buchstabe;
    // The text that marks the part as unknown.
    std::string_view nullText;

    friend constexpr bool operator==(const DateFormatToken& a, const DateFormatToken& b)
    {
        return a.buchstabe == b.buchstabe;
    }
    friend constexpr bool operator!=(const DateFormatToken& a, const DateFormatToken& b) { return !(a == b); }
};

inline constexpr DateFormatToken JAHR_TOKEN{'y', "0000"};
inline constexpr DateFormatToken MONAT_TOKEN{'M', "00"};
inline constexpr DateFormatToken TAG_TOKEN{'d', "00"};
inline constexpr DateFormatToken STUNDE_TOKEN{'H', "00"};

// Whether the letter occurs in the pattern.
constexpr bool kommtVor(char buchstabe, std::string_view muster)
{
    return muster.find(buchstabe) != std::string_view::npos;
}

// The pattern text of a four-digit year.
inline constexpr std::string_view JAHR_MUSTER = "yyyy";

// The token of a letter of a date order: J the year, M the month, T the day. Any other letter throws
// std::runtime_error "Unerlaubte Eingabe " + the letter.
DateFormatToken tokenFuerReihenfolge(char buchstabe);

} // namespace ravlinrules_52_0
