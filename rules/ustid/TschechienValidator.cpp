#include "rules/ustid/TschechienValidator.h"

#include <atomic>
#include <cstdint>
#include <ctime>

#include "rules/format/DateTimeUtil.h"
#include "rules/ustid/UstIdNrFunktionen.h"

namespace ravlinrules_52_0 {

using namespace UstIdNrFunktionen;

namespace {

bool juristischePersonGueltig(const std::vector<int>& d)
{
    return d[0] != 9 && d[7] == (11 - gewichteteSumme(d, {8, 7, 6, 5, 4, 3, 2}) % 11) % 10;
}

// Nine digits beginning with 6: the check digit maps the weighted remainder 0 to 8, 1 to 9, r to r - 2.
bool sondernummerGueltig(const std::vector<int>& d)
{
    if (d[0] != 6) {
        return false;
    }
    const int rest = gewichteteSumme(d, {8, 7, 6, 5, 4, 3, 2}, 1) % 11;
    return d[8] == (rest == 0 ? 8 : rest == 1 ? 9 : rest - 2);
}

bool liegtIn(int zahl, int von, int bis) { return zahl >= von && zahl <= bis; }

// The year of today in German civil time, read once per UTC hour: the local offset is a whole number of
// hours, so the local year can only change at the start of one.
int aktuellesJahrJeStunde()
{
    static std::atomic<std::int64_t> stundeUndJahr{-1};
    const std::int64_t stunde = static_cast<std::int64_t>(std::time(nullptr)) / 3600;
    const std::int64_t gepuffert = stundeUndJahr.load(std::memory_order_relaxed);
    if (gepuffert >= 0 && gepuffert >> 16 == stunde) {
        return static_cast<int>(gepuffert & 0xFFFF);
    }
    const int jahr = DateTimeUtil::aktuellesJahr();
    // Kept only when the hour did not end while the year was read.
    if (static_cast<std::int64_t>(std::time(nullptr)) / 3600 == stunde && jahr >= 0 && jahr <= 0xFFFF) {
        stundeUndJahr.store(stunde << 16 | jahr, std::memory_order_relaxed);
    }
    return jahr;
}

bool geburtsnummerNeunstelligGueltig(const std::string& nummer, int jahr)
{
    const int yy = static_cast<int>(*ganzeZahl(nummer, 0, 2));
    const int mm = static_cast<int>(*ganzeZahl(nummer, 2, 2));
    // Women's months are counted from 51.
    const int monat = mm < 13 ? mm : mm - 50;
    if (yy > 53 || monat < 0) {
        return false;
    }
    return DateTimeUtil::pruefeDatumNachMuster(nummer.substr(0, 2) + zweistellig(monat) + nummer.substr(4, 2),
                                               "yyMMdd", jahr);
}

bool geburtsnummerZehnstelligGueltig(const std::string& nummer, const std::vector<int>& d, int jahr)
{
    if (*ganzeZahl(nummer) % 11 != 0) {
        return false;
    }
    const int yy = static_cast<int>(*ganzeZahl(nummer, 0, 2));
    if (yy > jahr % 100 && yy < 54) {
        return false;
    }
    const int mm = static_cast<int>(*ganzeZahl(nummer, 2, 2));
    if (!(liegtIn(mm, 1, 12) || liegtIn(mm, 21, 32) || liegtIn(mm, 51, 62) || liegtIn(mm, 71, 82))) {
        return false;
    }
    if (!DateTimeUtil::pruefeDatumNachMuster(nummer.substr(0, 2) + zweistellig(mm % 50 % 20) + nummer.substr(4, 2),
                                             "yyMMdd", jahr)) {
        return false;
    }
    int paarsumme = 0;
    for (std::size_t i = 0; i < 10; i += 2) {
        paarsumme += 10 * d[i] + d[i + 1];
    }
    return paarsumme % 11 == 0;
}

} // namespace

TschechienValidator::TschechienValidator() : TschechienValidator(&aktuellesJahrJeStunde) {}

TschechienValidator::TschechienValidator(JahresQuelle aktuellesJahr) : aktuellesJahr(aktuellesJahr) {}

bool TschechienValidator::check(const std::string& nummer) const
{
    if (nummer.size() < 8 || nummer.size() > 10) {
        return false;
    }
    const std::vector<int> d = ziffernVon(nummer);
    if (d.empty()) {
        return false;
    }
    if (d.size() == 8) {
        return juristischePersonGueltig(d);
    }
    const int jahr = aktuellesJahr();
    if (d.size() == 9) {
        return geburtsnummerNeunstelligGueltig(nummer, jahr) || sondernummerGueltig(d);
    }
    return geburtsnummerZehnstelligGueltig(nummer, d, jahr);
}

} // namespace ravlinrules_52_0
