#include "rules/verifier/Ziffernfunktionen.h"

#include <stdexcept>

namespace ravlinrules_52_0 {
namespace {

void pruefeNichtNegativ(long long zahl) {
    if (zahl < 0) {
        throw std::domain_error("Parameter ist negativ.");
    }
}

} // namespace

int einerstelle(long long zahl) {
    pruefeNichtNegativ(zahl);
    return static_cast<int>(zahl % 10);
}

int quersumme(long long zahl) {
    pruefeNichtNegativ(zahl);
    int summe = 0;
    for (; zahl > 0; zahl /= 10) {
        summe += static_cast<int>(zahl % 10);
    }
    return summe;
}

int iterierteQuersumme(long long zahl) {
    pruefeNichtNegativ(zahl);
    // A digit sum keeps the remainder modulo 9, so the single digit left is that remainder, 9 for it being
    // 0, and 0 only for 0 itself.
    return zahl == 0 ? 0 : static_cast<int>(1 + (zahl - 1) % 9);
}

} // namespace ravlinrules_52_0
