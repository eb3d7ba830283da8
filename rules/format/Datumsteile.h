// The numbers of a date value by part letter ('d', 'M', 'y', 'H', 'm', 's'), at most one per letter, held in place
// so that reading a value allocates nothing.
//
//   Datumsteile teile{{'d', 24}, {'M', 12}};
//   teile.oder('M', 1) == 12      teile.oder('y', 1970) == 1970      teile.hat('y') == false
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <iosfwd>
#include <utility>

namespace ravlinrules_52_0 {

class Datumsteile {
public:
    Datumsteile() = default;
    // Of several numbers for one letter the first counts. std::invalid_argument for a letter that is no part.
    Datumsteile(std::initializer_list<std::pair<char, std::uint16_t>> teile);

    // Sets or replaces the letter's number; std::invalid_argument for a letter that is no part.
    void setze(char buchstabe, std::uint16_t zahl);
    bool hat(char buchstabe) const;
    // The letter's number, or `standard` when the value has none.
    int oder(char buchstabe, int standard) const;
    bool empty() const { return vorhanden == 0; }

    bool operator==(const Datumsteile& other) const;
    bool operator!=(const Datumsteile& other) const { return !(*this == other); }

    // The part letters in the order of the slots, for writing all parts out.
    static constexpr std::array<char, 6> BUCHSTABEN{'d', 'M', 'y', 'H', 'm', 's'};

private:
    // The slot of the letter; BUCHSTABEN.size() for a letter that is no part.
    static std::size_t platz(char buchstabe);

    std::array<std::uint16_t, BUCHSTABEN.size()> zahlen{};
    std::uint8_t vorhanden = 0;
};

// Writes "{d: 24, M: 12}", the letters in slot order.
std::ostream& operator<<(std::ostream& out, const Datumsteile& teile);

} // namespace ravlinrules_52_0
