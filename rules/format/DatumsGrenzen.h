// What the date formats hold dates against: the earliest date they accept and the assessment year that
// completes dates without a year.
#pragma once

#include <boost/date_time/posix_time/ptime.hpp>

namespace ravlinrules_52_0 {

class IMetaDataValidierung;

// The Julian day number of 16 October 1583, the earliest date a date field accepts.
inline constexpr long FRUEHESTER_JULIANISCHER_TAG = 2299527;

// Whether the point in time lies before 16 October 1583.
inline bool liegtVorDemFruehestenDatum(const boost::posix_time::ptime& zeitpunkt)
{
    return zeitpunkt.date().julian_day() < FRUEHESTER_JULIANISCHER_TAG;
}

// The rule set's assessment year, 2000 without metadata.
int getVZJahr(const IMetaDataValidierung* metadaten);

} // namespace ravlinrules_52_0
