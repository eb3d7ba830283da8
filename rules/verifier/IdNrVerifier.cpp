/*
 * Rejects a number at the first rule it breaks, so the later tests in check see eleven ASCII
 * digits. The two static tests still count the digits they read themselves, because they can also
 * be called directly with any text.
 */
#include "rules/verifier/IdNrVerifier.h"

#include <array>
#include <string_view>

#include "rules/RegexMatch.h"
#include "rules/errors/IFeldtypVordefiniertFehlerIds.h"
#include "rules/ustid/UstIdNrFunktionen.h"

namespace ravlinrules_52_0 {
namespace {

using Ids = IFeldtypVordefiniertFehlerIds;

constexpr std::size_t LAENGE = 11;
constexpr std::size_t GEZAEHLTE_ZIFFERN = 10;

const RegexPattern& muster()
{
    static const RegexPattern elfZiffern("[0-9]{11}");
    return elfZiffern;
}

} // namespace

bool IdNrVerifier::pruefeZiffernhaeufigkeit(const std::string& wert)
{
    const std::vector<int> ziffern = UstIdNrFunktionen::ziffernVon(std::string_view(wert).substr(0, GEZAEHLTE_ZIFFERN));
    if (ziffern.size() != GEZAEHLTE_ZIFFERN) {
        return false;
    }
    std::array<int, 10> anzahl{};
    for (const int ziffer : ziffern) {
        ++anzahl[static_cast<std::size_t>(ziffer)];
    }
    int wiederholt = -1;
    for (int ziffer = 0; ziffer < 10; ++ziffer) {
        const int n = anzahl[static_cast<std::size_t>(ziffer)];
        // Ends at a digit found more than three times or at a second repeated digit: "1123345678"
        // fails when the loop reaches 3, because 1 is already noted.
        if (n > 3 || (n > 1 && wiederholt >= 0)) {
            return false;
        }
        if (n > 1) {
            wiederholt = ziffer;
        }
    }
    // Ten different digits, as in "1234567890", leave wiederholt at -1.
    if (wiederholt < 0) {
        return false;
    }
    // A digit that occurs twice cannot fill this run of three, so the search matters only for
    // threes: "1112345678" fails, "1213145678" passes.
    const std::string dreimal(3, static_cast<char>('0' + wiederholt));
    return std::string_view(wert).substr(0, GEZAEHLTE_ZIFFERN).find(dreimal) == std::string_view::npos;
}

bool IdNrVerifier::pruefePruefziffer(const std::string& wert)
{
    const std::vector<int> ziffern = UstIdNrFunktionen::ziffernVon(std::string_view(wert).substr(0, LAENGE));
    // The size is tested first, because index 10 exists only when eleven digits were read.
    return ziffern.size() == LAENGE &&
           ziffern[GEZAEHLTE_ZIFFERN] == UstIdNrFunktionen::iso7064Mod11_10(ziffern, GEZAEHLTE_ZIFFERN);
}

int IdNrVerifier::check(const std::string& wert, const IDefdatenSteuernummer*) const
{
    // Bytes: a value of eleven characters with a multi-byte one among them is no number of eleven digits.
    if (wert.size() != LAENGE) {
        return Ids::IDNR_LAENGE;
    }
    RegexMatch match(muster(), wert);
    if (!match.matchesWhole()) {
        return Ids::IDNR_FORMAT;
    }
    if (!pruefeZiffernhaeufigkeit(wert)) {
        return Ids::IDNR_ZIFFERNHAEUFIGKEIT;
    }
    if (!pruefePruefziffer(wert)) {
        return Ids::IDNR_PRUEFZIFFER;
    }
    // Only a number that is valid in every other respect is a test number.
    if (wert[0] == '0') {
        return Ids::IDNR_TESTNUMMER;
    }
    return Ids::KEIN_FEHLER;
}

} // namespace ravlinrules_52_0
