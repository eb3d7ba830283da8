// The numbers of a date value by part letter, in one slot per letter.
#include "rules/format/Datumsteile.h"

#include <ostream>
#include <stdexcept>
#include <string>

namespace ravlinrules_52_0 {

Datumsteile::Datumsteile(std::initializer_list<std::pair<char, std::uint16_t>> teile)
{
    for (const auto& [buchstabe, zahl] : teile) {
        // Testing first keeps the earlier number: {'d', 1}, {'d', 2} leaves 1. An unknown letter
        // is never present and so reaches setze, which throws.
        if (!hat(buchstabe)) {
            setze(buchstabe, zahl);
        }
    }
}

std::size_t Datumsteile::platz(char buchstabe)
{
    std::size_t i = 0;
    while (i < BUCHSTABEN.size() && BUCHSTABEN[i] != buchstabe) {
        ++i;
    }
    return i;
}

void Datumsteile::setze(char buchstabe, std::uint16_t zahl)
{
    const std::size_t i = platz(buchstabe);
    if (i == BUCHSTABEN.size()) {
        throw std::invalid_argument(std::string("no date part letter: ") + buchstabe);
    }
    zahlen[i] = zahl;
    // Bit i says that slot i is filled, so 'd' and 'M' together give 1 + 2 = 3.
    vorhanden = static_cast<std::uint8_t>(vorhanden | (1U << i));
}

bool Datumsteile::hat(char buchstabe) const
{
    const std::size_t i = platz(buchstabe);
    // The bound is tested first, so an unknown letter counts as not present and no bit beyond the
    // slots is read.
    return i < BUCHSTABEN.size() && (vorhanden & (1U << i)) != 0;
}

int Datumsteile::oder(char buchstabe, int standard) const
{
    // hat is true only for a letter with a slot, so platz gives a valid index here.
    return hat(buchstabe) ? zahlen[platz(buchstabe)] : standard;
}

bool Datumsteile::operator==(const Datumsteile& other) const
{
    // A part with the number 0 differs from a missing part, so the same slots must be filled
    // before numbers are compared.
    if (vorhanden != other.vorhanden) {
        return false;
    }
    for (std::size_t i = 0; i < BUCHSTABEN.size(); ++i) {
        if ((vorhanden & (1U << i)) != 0 && zahlen[i] != other.zahlen[i]) {
            return false;
        }
    }
    return true;
}

std::ostream& operator<<(std::ostream& out, const Datumsteile& teile)
{
    out << '{';
    const char* trenner = "";
    for (char buchstabe : Datumsteile::BUCHSTABEN) {
        if (teile.hat(buchstabe)) {
            out << trenner << buchstabe << ": " << teile.oder(buchstabe, 0);
            trenner = ", ";
        }
    }
    return out << '}';
}

} // namespace ravlinrules_52_0
