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
    int summe = quersumme(zahl);
    while (summe > 9) {
        summe = quersumme(summe);
    }
    return summe;
}

} // namespace ravlinrules_52_0
