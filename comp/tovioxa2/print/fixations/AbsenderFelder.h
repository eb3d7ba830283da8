// The field ids of a sender block, as the fixation's sender exports take them.
#pragma once

#include <array>
#include <string>

namespace tovi::print2::businesslogic {

// Sixteen field ids; an empty id stands for a field the report does not have.
struct AbsenderFelder {
    std::string name1;
    std::string name2;
    std::string name3;
    std::string strasse;
    std::string hausnummer;
    std::string hausnummerZusatz;
    std::string plz1;
    std::string ort;
    std::string ortZusatz;
    std::string plz2;
    std::string postfach;
    std::string postfachPlz;
    std::string ort2;
    std::string plz3;
    std::string telefon;
    std::string email;
};

// The 33 field names f1 to f33 of the extended sender export; index 0 holds f1.
using AbsenderFeldnamen = std::array<std::string, 33>;

} // namespace tovi::print2::businesslogic
