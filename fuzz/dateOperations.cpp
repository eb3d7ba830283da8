// Moves dates by counts read from the input and checks what must hold for any count: nothing throws, a result
// with a value lies in the calendar, and for months and the fixed units the difference from the start in that
// unit gives the count back. Each line: a byte choosing the start date, a byte choosing the unit, the count text.
// A mismatch aborts.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <boost/date_time/posix_time/posix_time.hpp>

#include "rules/eval/values/Comparisons.h"
#include "rules/eval/values/DateOperations.h"
#include "rules/format/DateTimeUtil.h"

namespace {

using namespace ravlinrules_52_0;
using boost::posix_time::ptime;

[[noreturn]] void abweichung(const char* was, const std::string& zeile)
{
    std::fprintf(stderr, "%s for the line \"%s\"\n", was, zeile.c_str());
    std::abort();
}

ptime startzeit(unsigned wahl)
{
    switch (wahl % 8) {
    case 0: return DateTimeUtil::makeDate(1, 1, 1400);
    case 1: return DateTimeUtil::makeDate(31, 12, 9999) + boost::posix_time::hours(23);
    case 2: return DateTimeUtil::makeDate(29, 2, 2024);
    case 3: return DateTimeUtil::makeDate(31, 1, 2023);
    case 4: return DateTimeUtil::makeDate(28, 2, 2023);
    case 5: return DateTimeUtil::makeDate(30, 4, 1999) + boost::posix_time::minutes(754);
    case 6: return DateTimeUtil::makeDate(31, 12, 1969) + boost::posix_time::seconds(86399);
    default: return DateTimeUtil::makeDate(15, 6, 5000);
    }
}

constexpr int kEinheiten[] = {DateUnit::JAHR,   DateUnit::MONAT,  DateUnit::TAG,     DateUnit::STUNDE,
                              DateUnit::MINUTE, DateUnit::SEKUNDE, 7};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string eingabe(reinterpret_cast<const char*>(data), size);
    std::size_t anfang = 0;
    while (anfang < eingabe.size()) {
        std::size_t ende = eingabe.find('\n', anfang);
        if (ende == std::string::npos) {
            ende = eingabe.size();
        }
        const std::string zeile = eingabe.substr(anfang, ende - anfang);
        anfang = ende + 1;
        if (zeile.size() < 2) {
            continue;
        }
        const OXADate start(startzeit(static_cast<unsigned char>(zeile[0])), false, false);
        const int unit = kEinheiten[static_cast<unsigned char>(zeile[1]) % 7];
        const OXARationalNumber anzahl(zeile.substr(2));

        const OXADate ziel = addToDate(start, anzahl, unit);
        if (ziel.isMissing() || ziel.isEmpty()) {
            abweichung("marks appeared", zeile);
        }
        if (!ziel.hasValue()) {
            continue;
        }
        const OXARationalNumber jahr = datePart(ziel, DateUnit::JAHR);
        if (jahr.getValue() < RationalNumber(1400) || jahr.getValue() > RationalNumber(9999)) {
            abweichung("result outside the calendar", zeile);
        }
        const OXARationalNumber zurueck = dateDifference(start, ziel, unit);
        // Whole years from a month's last day may come back one short (a year after 28 February 2023 is
        // 29 February 2024); every other unit gives the truncated count back.
        if (unit != DateUnit::JAHR
            && !(zurueck.getValue() == RationalNumber(static_cast<std::int64_t>(anzahl.getValue().toLong())))) {
            abweichung("difference does not give the count back", zeile);
        }
        const ValidationResult vergleich = compareDateValues(ComparisonOperator::GLEICH, start, ziel);
        if ((vergleich == VALIDATION_HOLDS) != (start.getTime() == ziel.getTime())) {
            abweichung("comparison with the start", zeile);
        }
    }
    return 0;
}
