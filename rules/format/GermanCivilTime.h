// German civil time: Central European Time, one hour after UTC, and summer time one hour more from the last
// Sunday of March at 02:00 to the last Sunday of October at 03:00 local time (both at 01:00 UTC).
//
//   toGermanLocalTime(2024-03-31 00:59 UTC) == 2024-03-31 01:59
//   toGermanLocalTime(2024-03-31 01:00 UTC) == 2024-03-31 03:00
#pragma once

#include <boost/date_time/gregorian/greg_date.hpp>
#include <boost/date_time/posix_time/ptime.hpp>

namespace ravlinrules_52_0 {

// A UTC point in time in German civil time; special values are returned unchanged.
boost::posix_time::ptime toGermanLocalTime(const boost::posix_time::ptime& utc);

// The clock's current UTC time in German civil time.
boost::posix_time::ptime nowInGermanTime();

// The German civil date of the clock's current time, or of the given UTC instant.
boost::gregorian::date todayInGermanTime();
boost::gregorian::date todayInGermanTime(const boost::posix_time::ptime& utcJetzt);

} // namespace ravlinrules_52_0
