// Constants, order, minimum and maximum of date values.
#include "rules/eval/values/OXADate.h"

namespace ravlinrules_52_0 {

namespace {

using boost::posix_time::ptime;

enum class Wahl { FRUEHER, SPAETER };

// Shared by minDate and maxDate. A missing operand decides the result at once; otherwise an
// operand without a value gives way to the other, and with no value on either side the time stays
// not-a-date-time.
OXADate waehle(const OXADate& a, const OXADate& b, Wahl wahl)
{
    if (a.isMissing() || b.isMissing()) {
        return OXADate::missingDate();
    }
    ptime zeit(boost::posix_time::not_a_date_time);
    if (a.hasValue() && b.hasValue()) {
        const bool nimmB = wahl == Wahl::FRUEHER ? b.getTime() < a.getTime() : b.getTime() > a.getTime();
        zeit = nimmB ? b.getTime() : a.getTime();
    } else if (a.hasValue()) {
        zeit = a.getTime();
    } else if (b.hasValue()) {
        zeit = b.getTime();
    }
    // The empty mark survives even when the other operand supplied the time: the maximum of an
    // empty date and 5 January is 5 January marked empty.
    return OXADate(zeit, a.isEmpty() || b.isEmpty(), false);
}

} // namespace

// Neutral start for a fold: combined with 5 January through waehle it gives 5 January and adds no
// mark, which DateCombiner relies on for its initial value.
const OXADate& OXADate::withoutValue()
{
    static const OXADate konstante(ptime(boost::posix_time::not_a_date_time), false, false);
    return konstante;
}

const OXADate& OXADate::emptyDate()
{
    static const OXADate konstante(ptime(boost::posix_time::not_a_date_time), true, false);
    return konstante;
}

const OXADate& OXADate::missingDate()
{
    static const OXADate konstante(ptime(boost::posix_time::not_a_date_time), false, true);
    return konstante;
}

bool operator<(const OXADate& a, const OXADate& b)
{
    // The marks decide only between equal times: unmarked before empty, then present before
    // missing. A std::set with this order therefore keeps 1 January and 1 January marked empty as
    // two entries.
    if (a.time != b.time) {
        return a.time < b.time;
    }
    if (a.empty != b.empty) {
        return !a.empty;
    }
    return !a.missing && b.missing;
}

OXADate minDate(const OXADate& a, const OXADate& b) { return waehle(a, b, Wahl::FRUEHER); }

OXADate maxDate(const OXADate& a, const OXADate& b) { return waehle(a, b, Wahl::SPAETER); }

} // namespace ravlinrules_52_0
