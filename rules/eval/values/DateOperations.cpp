// Calendar arithmetic of date values over Boost.DateTime: month steps with the library's end-of-month rule, fixed
// steps in microseconds, differences and parts.
#include "rules/eval/values/DateOperations.h"

#include <cstdint>
#include <stdexcept>

#include <boost/date_time/gregorian/gregorian.hpp>
#include <boost/date_time/posix_time/posix_time.hpp>

namespace ravlinrules_52_0 {

namespace {

using boost::posix_time::ptime;
using boost::posix_time::time_duration;
namespace greg = boost::gregorian;

constexpr std::int64_t kMikrosProSekunde = 1000000;

const ptime& kalenderAnfang()
{
    static const ptime anfang(greg::date(1400, 1, 1));
    return anfang;
}

const ptime& kalenderEnde()
{
    static const ptime ende(greg::date(9999, 12, 31),
                            time_duration(23, 59, 59) + boost::posix_time::microseconds(999999));
    return ende;
}

// Beyond this many months every step leaves the calendar.
constexpr std::int64_t kMaxMonate = 12 * 10000;

// Months with Boost's rule: same day of month, or the last day when the start is a month's last day or the day
// does not exist in the target month. Not-a-date-time outside the calendar.
ptime plusMonate(const ptime& zeit, std::int64_t monate)
{
    if (monate > kMaxMonate || monate < -kMaxMonate) {
        return ptime(boost::posix_time::not_a_date_time);
    }
    try {
        return ptime(zeit.date() + greg::months(static_cast<int>(monate)), zeit.time_of_day());
    } catch (const std::out_of_range&) {
        return ptime(boost::posix_time::not_a_date_time);
    }
}

// Months that keep the day of month where it exists: a month's last day does not move to the last day of a longer
// target month.
ptime plusMonateTagTreu(const ptime& zeit, std::int64_t monate)
{
    ptime ergebnis = plusMonate(zeit, monate);
    if (ergebnis.is_special()) {
        return ergebnis;
    }
    const int starttag = zeit.date().day();
    while (ergebnis.date().day() > starttag) {
        ergebnis -= greg::days(1);
    }
    return ergebnis;
}

// A fixed step of n units of `mikros` microseconds each; not-a-date-time when it leaves the calendar.
ptime plusMikros(const ptime& zeit, std::int64_t n, std::int64_t mikros)
{
    std::int64_t schritt = 0;
    std::int64_t ziel = 0;
    const std::int64_t start = (zeit - kalenderAnfang()).total_microseconds();
    if (__builtin_mul_overflow(n, mikros, &schritt) || __builtin_add_overflow(start, schritt, &ziel)
        || ziel < 0 || ziel > (kalenderEnde() - kalenderAnfang()).total_microseconds()) {
        return ptime(boost::posix_time::not_a_date_time);
    }
    return kalenderAnfang() + boost::posix_time::microseconds(ziel);
}

ptime verschiebe(const ptime& zeit, std::int64_t n, int unit)
{
    switch (unit) {
    case DateUnit::JAHR:
        // Checked before multiplying, so that n * 12 cannot overflow.
        if (n > kMaxMonate || n < -kMaxMonate) {
            return ptime(boost::posix_time::not_a_date_time);
        }
        return plusMonate(zeit, n * 12);
    case DateUnit::MONAT:
        return plusMonateTagTreu(zeit, n);
    case DateUnit::TAG:
        return plusMikros(zeit, n, 24 * 3600 * kMikrosProSekunde);
    case DateUnit::STUNDE:
        return plusMikros(zeit, n, 3600 * kMikrosProSekunde);
    case DateUnit::MINUTE:
        return plusMikros(zeit, n, 60 * kMikrosProSekunde);
    default:
        return plusMikros(zeit, n, kMikrosProSekunde);
    }
}

// Whole years from `von` to `bis` (both with a value), by the year steps of addToDate.
std::int64_t jahreZwischen(const ptime& von, const ptime& bis)
{
    if (bis < von) {
        return -jahreZwischen(bis, von);
    }
    std::int64_t jahre = bis.date().year() - von.date().year();
    if (bis < plusMonate(von, jahre * 12)) {
        --jahre;
    }
    return jahre;
}

// Whole months from `von` to `bis`, by the month steps of addToDate.
std::int64_t monateZwischen(const ptime& von, const ptime& bis)
{
    if (bis < von) {
        return -monateZwischen(bis, von);
    }
    std::int64_t monate = 12 * jahreZwischen(von, bis);
    for (;;) {
        const ptime naechster = plusMonateTagTreu(von, monate + 1);
        if (naechster.is_special() || naechster > bis) {
            return monate;
        }
        ++monate;
    }
}

std::int64_t differenz(const ptime& von, const ptime& bis, int unit)
{
    const std::int64_t d = (bis - von).total_microseconds();
    switch (unit) {
    case DateUnit::JAHR:
        return jahreZwischen(von, bis);
    case DateUnit::MONAT:
        return monateZwischen(von, bis);
    case DateUnit::TAG:
        return d / (3600 * kMikrosProSekunde) / 24;
    case DateUnit::STUNDE:
        return d / kMikrosProSekunde / 3600;
    case DateUnit::MINUTE:
        return d / kMikrosProSekunde / 60;
    default:
        return d / kMikrosProSekunde;
    }
}

std::int64_t teil(const ptime& zeit, int unit)
{
    switch (unit) {
    case DateUnit::JAHR:
        return zeit.date().year();
    case DateUnit::MONAT:
        return zeit.date().month();
    case DateUnit::TAG:
        return zeit.date().day();
    case DateUnit::STUNDE:
        return zeit.time_of_day().hours();
    case DateUnit::MINUTE:
        return zeit.time_of_day().minutes();
    default:
        return zeit.time_of_day().seconds();
    }
}

OXARationalNumber ganzeZahl(std::int64_t wert, bool leer)
{
    return OXARationalNumber(RationalNumber(wert), false, leer, leer, false);
}

} // namespace

OXADate addToDate(const OXADate& date, const OXARationalNumber& count, int unit)
{
    if (date.isMissing() || count.isMissing()) {
        return OXADate::missingDate();
    }
    const bool leer = date.isEmpty() || count.getMayBeLarger() || count.getMayBeSmaller();
    if (!date.hasValue() || count.getValue().istUngueltig()) {
        return OXADate(ptime(boost::posix_time::not_a_date_time), leer, false);
    }
    return OXADate(verschiebe(date.getTime(), count.getValue().toLong(), unit), leer, false);
}

OXARationalNumber dateDifference(const OXADate& from, const OXADate& to, int unit)
{
    if (from.isMissing() || to.isMissing()) {
        return OXARationalNumber::missingNumber();
    }
    const bool beideMitWert = from.hasValue() && to.hasValue();
    return ganzeZahl(beideMitWert ? differenz(from.getTime(), to.getTime(), unit) : 0,
                     from.isEmpty() || to.isEmpty());
}

OXARationalNumber datePart(const OXADate& date, int unit)
{
    if (date.isMissing()) {
        return OXARationalNumber::missingNumber();
    }
    return ganzeZahl(date.hasValue() ? teil(date.getTime(), unit) : 0, date.isEmpty());
}

} // namespace ravlinrules_52_0
