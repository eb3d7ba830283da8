/*
 * Answers tax-number questions from one table that the constructor fills and nothing changes
 * afterwards. The table maps a two-digit prefix to a display layout and a check-digit procedure,
 * and the lookups for layout, procedure and known tax office all go through it. The procedures are
 * members of the same object and the table only points to them.
 */
#include "host/defdaten/DefdatenSteuernummer.h"

#include <set>
#include <stdexcept>

namespace tovi::host {

// Built on the first call; C++ runs this initialisation once even when several threads arrive
// together.
const DefdatenSteuernummer& DefdatenSteuernummer::instance() {
    static const DefdatenSteuernummer defdaten;
    return defdaten;
}

// Each factor list has twelve entries. Only the 2er procedure also gets summands, one per factor
// and 0 wherever the factor is 0.
DefdatenSteuernummer::DefdatenSteuernummer()
    : elfer("11er-Verfahren", {0, 5, 4, 3, 0, 2, 7, 6, 5, 4, 3, 2}),
      zweier("2er-Verfahren", {0, 0, 512, 256, 0, 128, 64, 32, 16, 8, 4, 2}, {0, 0, 9, 8, 0, 7, 6, 5, 4, 3, 2, 1}),
      modifiziertesElfer("modifiziertes 11er-Verfahren", {0, 0, 9, 8, 0, 7, 6, 5, 4, 3, 2, 1}),
      elferNRW("11er-Verfahren-NRW", {0, 3, 2, 1, 0, 7, 6, 5, 4, 3, 2, 1}) {
    // Display layouts: F Finanzamt, B Bezirk, U third group, P check digit; digits in front are fixed.
    const LandLayout ffSchraeg(2, 3, 4, "", "/");     // FF/BBB/UUUUP
    const LandLayout ffBlank(2, 3, 4, "", " ");       // FF BBB UUUUP
    const LandLayout fffSchraeg(3, 3, 4, "", "/");    // FFF/BBB/UUUUP
    const LandLayout nullFF(2, 3, 4, "0", "/");       // 0FF/BBB/UUUUP
    const LandLayout nullFFBlank(2, 3, 4, "0", " ");  // 0FF BBB UUUUP
    const LandLayout einsFF(2, 3, 4, "1", "/");       // 1FF/BBB/UUUUP
    const LandLayout zweiFF(2, 3, 4, "2", "/");       // 2FF/BBB/UUUUP
    const LandLayout nrw(3, 4, 3, "", "/");           // FFF/BBBB/UUUP
    // A Land with several prefixes has one entry for each, such as 91 and 92. The procedure
    // pointers lead into this object, so a copy of it would still point to the original's
    // procedures.
    laender = {
        {28, {ffSchraeg, &zweier}},      // Baden-Wuerttemberg
        {91, {fffSchraeg, &elfer}},      // Bayern
        {92, {fffSchraeg, &elfer}},
        {11, {ffSchraeg, &elfer}},       // Berlin
        {30, {nullFF, &elfer}},          // Brandenburg
        {24, {ffBlank, &zweier}},        // Bremen
        {22, {ffSchraeg, &zweier}},      // Hamburg
        {26, {nullFFBlank, &modifiziertesElfer}}, // Hessen
        {40, {nullFF, &elfer}},          // Mecklenburg-Vorpommern
        {23, {ffSchraeg, &zweier}},      // Niedersachsen
        {51, {nrw, &elferNRW}},          // Nordrhein-Westfalen
        {52, {nrw, &elferNRW}},
        {53, {nrw, &elferNRW}},
        {27, {ffSchraeg, &zweier}},      // Rheinland-Pfalz
        {10, {nullFF, &elfer}},          // Saarland
        {32, {zweiFF, &elfer}},          // Sachsen
        {31, {einsFF, &elfer}},          // Sachsen-Anhalt
        {21, {ffBlank, &zweier}},        // Schleswig-Holstein
        {41, {einsFF, &elfer}},          // Thueringen
    };
}

// Never returns null; the pointer leads into the table and stays valid as long as this object.
const ravlinrules_52_0::LandRecord* DefdatenSteuernummer::land(int landPraefix) const {
    const auto it = laender.find(landPraefix);
    if (it == laender.end()) {
        throw std::runtime_error("Unbekanntes Land " + std::to_string(landPraefix));
    }
    return &it->second.layout;
}

// The first two of the four digits select the Land: 2801 gives 28 and is known, 2901 gives 29 and
// is not.
bool DefdatenSteuernummer::finanzamtBekannt(int finanzamt) const {
    return finanzamt >= 1000 && finanzamt <= 9999 && laender.count(finanzamt / 100) > 0;
}

// Tax office and district are ignored, as each prefix has a single procedure. Unlike land, an
// unknown prefix does not throw.
const ravlinrules_52_0::Pruefziffernverfahren* DefdatenSteuernummer::verfahren(int landPraefix, int, int) const {
    const auto it = laender.find(landPraefix);
    return it == laender.end() ? nullptr : it->second.verfahren;
}

std::vector<DefdatenSteuernummer::Negativmuster> DefdatenSteuernummer::negativmuster(int) const {
    return {};
}

// Compares the whole text, case included: "BY" is valid, "by" is not.
bool DefdatenSteuernummer::kuerzelGueltig(const std::string& kuerzel) const {
    static const std::set<std::string> kuerzelListe{"BW", "BY", "BE", "BB", "HB", "HH", "HE", "MV",
                                                    "NI", "NW", "RP", "SL", "SN", "ST", "SH", "TH"};
    return kuerzelListe.count(kuerzel) > 0;
}

bool DefdatenSteuernummer::finanzamtBekanntEWAz(int) const {
    return false;
}

} // namespace tovi::host
