// Reads every line of the input as a decimal text and folds the lines into a running number with the four
// operations, the first byte of a line choosing which; every parse, sum, difference, product, quotient, comparison,
// rounding and text is checked against the exact model in arbitrary-precision integers. A mismatch aborts.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "rules/eval/values/DivisionByZero.h"
#include "rules/eval/values/RationalNumber.h"
#include "tests/rules/eval/values/RationalReference.h"

namespace {

using ravlinrules_52_0::RationalNumber;
namespace referenz = ravlinrules_52_0::referenz;

// The strings behind both c_str() calls are temporaries that live until the fprintf statement
// ends, so the text must be printed within that same statement.
[[noreturn]] void abweichung(const char* was, const RationalNumber& ist, const referenz::Bruch& soll)
{
    std::fprintf(stderr, "%s: got %s, expected %s\n", was, ist.toBruchString().c_str(),
                 soll.gueltig ? (soll.zaehler.str() + "/" + soll.nenner.str()).c_str() : "invalid");
    std::abort();
}

// Validity is compared first; when both sides are invalid, their numerators and denominators are
// not looked at. Otherwise both parts must match one by one, so 2/4 fails against a model of 1/2
// although the values are equal.
void pruefe(const char* was, const RationalNumber& ist, const referenz::Bruch& soll)
{
    if (ist.istUngueltig() != !soll.gueltig) {
        abweichung(was, ist, soll);
    }
    if (soll.gueltig && (referenz::Ganz(ist.getZaehler()) != soll.zaehler ||
                         referenz::Ganz(ist.getNenner()) != soll.nenner || !ist.istGekuerzt())) {
        abweichung(was, ist, soll);
    }
}

void pruefeVergleiche(const RationalNumber& a, const RationalNumber& b, const referenz::Bruch& ra,
                      const referenz::Bruch& rb)
{
    // With an invalid operand all six comparisons must be false, even !=, so a != b is not simply
    // the opposite of a == b. The 0 in ordnung is then only a filler that gueltig masks.
    const bool gueltig = ra.gueltig && rb.gueltig;
    const int ordnung = gueltig ? referenz::vergleich(ra, rb) : 0;
    if ((a < b) != (gueltig && ordnung < 0) || (a <= b) != (gueltig && ordnung <= 0) ||
        (a > b) != (gueltig && ordnung > 0) || (a >= b) != (gueltig && ordnung >= 0) ||
        (a == b) != (gueltig && ordnung == 0) || (a != b) != (gueltig && ordnung != 0)) {
        abweichung("comparison", a, ra);
    }
}

// Rounding, the decimal text (read back, it is the rounded value, with the asked number of places) and toLong.
void pruefeTexte(const RationalNumber& zahl, const referenz::Bruch& modell, int kommastellen, int art)
{
    const referenz::Bruch gerundet = referenz::gerundet(modell, kommastellen, art);
    pruefe("runde", zahl.runde(kommastellen, art), gerundet);
    const std::string text = zahl.toString(kommastellen, art);
    // The branch depends on the rounded model and not on the unrounded one, because the text shows
    // the number after rounding.
    if (!gerundet.gueltig) {
        if (text != "Ungueltiger Wert") {
            abweichung("toString of an invalid number", zahl, gerundet);
        }
    } else {
        const referenz::Bruch gelesen = referenz::dezimalwert(text);
        const std::size_t komma = text.find(',');
        // The comma is expected by counting from the end: 12,50 with two places has 5 characters,
        // so it must stand at index 5 - 2 - 1 = 2. With no places there must be no comma at all.
        const std::size_t erwartetesKomma =
            kommastellen == 0 ? std::string::npos : text.size() - static_cast<std::size_t>(kommastellen) - 1;
        if (referenz::vergleich(gelesen, gerundet) != 0 || komma != erwartetesKomma) {
            abweichung(("toString " + text).c_str(), zahl, gerundet);
        }
    }
    try {
        const std::int64_t ganz = zahl.toLong();
        // Reaching this line with an invalid model is already a mismatch, because toLong must then
        // throw DivisionByZero; testing validity first also keeps the model's division from
        // running on an invalid number.
        if (!modell.gueltig || referenz::Ganz(ganz) != modell.zaehler / modell.nenner) {
            abweichung("toLong", zahl, modell);
        }
    } catch (const ravlinrules_52_0::DivisionByZero&) {
        if (modell.gueltig) {
            abweichung("toLong threw", zahl, modell);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string eingabe(reinterpret_cast<const char*>(data), size);
    RationalNumber summe;
    referenz::Bruch modell = referenz::gekuerzt(0, 1);
    std::size_t anfang = 0;
    // The bound is inclusive so that an empty input still checks one empty line, as does the end
    // of an input that closes with a line feed. When no line feed is left, anfang becomes size + 1
    // and the loop ends.
    while (anfang <= eingabe.size()) {
        std::size_t ende = eingabe.find('\n', anfang);
        if (ende == std::string::npos) {
            ende = eingabe.size();
        }
        const std::string zeile = eingabe.substr(anfang, ende - anfang);
        anfang = ende + 1;

        const RationalNumber zahl(zeile);
        const referenz::Bruch gelesen = referenz::gelesen(zeile);
        pruefe("parse", zahl, gelesen);
        pruefeVergleiche(summe, zahl, modell, gelesen);
        // All operators are tried on every line without changing the running number; only the
        // switch below moves it on.
        pruefe("+", summe + zahl, referenz::summe(modell, gelesen, false));
        pruefe("-", summe - zahl, referenz::summe(modell, gelesen, true));
        pruefe("*", summe * zahl, referenz::produkt(modell, gelesen));
        pruefe("/", summe / zahl, referenz::quotient(modell, gelesen));
        pruefe("negation", -summe, referenz::negiert(modell));

        const unsigned wahl = zeile.empty() ? 0u : static_cast<unsigned char>(zeile[0]);
        // The line also sets the rounding: its length gives 0 to 20 places and its first byte one
        // of four modes. The number tested is the one left by the earlier lines.
        pruefeTexte(summe, modell, static_cast<int>(zeile.size() % 21), static_cast<int>(wahl % 4));
        switch (wahl % 4) {
        case 0:
            summe += zahl;
            modell = referenz::summe(modell, gelesen, false);
            break;
        case 1:
            summe -= zahl;
            modell = referenz::summe(modell, gelesen, true);
            break;
        case 2:
            summe *= zahl;
            modell = referenz::produkt(modell, gelesen);
            break;
        default:
            summe /= zahl;
            modell = referenz::quotient(modell, gelesen);
            break;
        }
        // The compound result is checked before the restart below, which would otherwise hide a
        // wrong invalid result. Number and model must be replaced together; if the line itself is
        // invalid, both stay invalid and the next line meets an invalid left operand.
        pruefe("compound", summe, modell);
        if (summe.istUngueltig()) {
            // Start again from the line, so that a chain goes on exploring valid values.
            summe = zahl;
            modell = gelesen;
        }
    }
    return 0;
}
