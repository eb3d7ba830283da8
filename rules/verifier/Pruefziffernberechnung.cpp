/*
 * Recomputes the check digit of a tax number from its leading digits and compares it with the one
 * given. Before it reads the value, each procedure makes sure that enough digits exist, since
 * ziffer indexes and subtracts without a test of its own. It then forms a weighted sum and reduces
 * it modulo 11 or 10.
 */
#include "rules/verifier/Pruefziffernberechnung.h"

#include <stdexcept>

#include "rules/verifier/Ziffernfunktionen.h"

namespace ravlinrules_52_0 {
namespace {

// The first `anzahl` characters exist and are all digits.
bool ziffernVorhanden(const std::string& wert, std::size_t anzahl) {
    if (wert.size() < anzahl) {
        return false;
    }
    for (std::size_t i = 0; i < anzahl; ++i) {
        if (wert[i] < '0' || wert[i] > '9') {
            return false;
        }
    }
    return true;
}

int ziffer(const std::string& wert, std::size_t i) {
    return wert[i] - '0';
}

// Sums in 64 bits: the factors come from outside data and may be of any size.
long long gewichteteSumme(const std::string& wert, const std::vector<int>& faktoren) {
    long long summe = 0;
    for (std::size_t i = 0; i < faktoren.size(); ++i) {
        summe += static_cast<long long>(ziffer(wert, i)) * faktoren[i];
    }
    return summe;
}

// The digit that lifts the sum to a multiple of ten: 37 gives 3. The outer modulo turns the 10
// that a sum like 40 would give into 0.
int zehnerErgaenzung(long long summe) {
    return static_cast<int>((10 - summe % 10) % 10);
}

} // namespace

bool pruefeElferVerfahren(const std::string& wert, int pruefziffer, const std::vector<int>& faktoren) {
    if (!ziffernVorhanden(wert, faktoren.size())) {
        return false;
    }
    const long long rest = gewichteteSumme(wert, faktoren) % 11;
    const long long erwartet = rest == 0 ? 0 : 11 - rest;
    // A remainder of 4 expects 7. A remainder of 1 would expect 10, which no single digit can
    // show, so such a number fails whatever its check digit.
    return erwartet != 10 && pruefziffer == erwartet;
}

bool pruefeZweierVerfahren(const std::string& wert, int pruefziffer, const std::vector<int>& faktoren,
                           const std::vector<int>& summanden) {
    // The loop runs over the summands but also reads faktoren[i], so surplus summands would read
    // past the end. Surplus factors are simply not used.
    if (summanden.size() > faktoren.size()) {
        throw std::runtime_error("Der Array mit den im Pruefziffernverfahren notwendigen Summanden ist laenger als "
                                 "der Array der Faktoren.");
    }
    if (!ziffernVorhanden(wert, summanden.size())) {
        return false;
    }
    long long summe = 0;
    for (std::size_t i = 0; i < summanden.size(); ++i) {
        const int c = einerstelle(static_cast<long long>(summanden[i]) + ziffer(wert, i));
        summe += iterierteQuersumme(static_cast<long long>(c) * faktoren[i]);
    }
    return pruefziffer == zehnerErgaenzung(summe);
}

bool pruefeModifiziertesElferVerfahren(const std::string& wert, int pruefziffer, const std::vector<int>& faktoren) {
    if (!ziffernVorhanden(wert, faktoren.size())) {
        return false;
    }
    long long summe = 0;
    for (std::size_t i = 0; i < faktoren.size(); ++i) {
        long long produkt = static_cast<long long>(faktoren[i]) * ziffer(wert, i);
        if (produkt > 9) {
            // 56 counts as 6 + 1 = 7, which is not its digit sum 11; 10 counts as 1.
            produkt = produkt % 10 + 1;
        }
        summe += produkt;
    }
    return pruefziffer == zehnerErgaenzung(summe);
}

bool pruefeElferVerfahrenNRW(const std::string& wert, int pruefziffer, const std::vector<int>& faktoren) {
    if (!ziffernVorhanden(wert, faktoren.size())) {
        return false;
    }
    // The remainder itself is compared, without subtracting it from 11; a remainder of 10 equals
    // no single digit.
    return gewichteteSumme(wert, faktoren) % 11 == pruefziffer;
}

} // namespace ravlinrules_52_0
