/*
 * Converts UTC instants to local time under one time-zone rule, which is built on first use and
 * then shared. Both the clock functions and the date functions go through toGermanLocalTime, and
 * the date is taken only after the shift because the local day can differ from the UTC day.
 */
#include "rules/format/GermanCivilTime.h"

#include <boost/date_time/local_time/local_time.hpp>
#include <boost/date_time/posix_time/posix_time_types.hpp>

namespace ravlinrules_52_0 {

namespace {

const boost::local_time::time_zone_ptr& deutscheZeitzone()
{
    // Offsets are written east-positive, as the date library reads POSIX time-zone rules.
    static const boost::local_time::time_zone_ptr zone(
        new boost::local_time::posix_time_zone("CET+01CEST+01,M3.5.0/02:00,M10.5.0/03:00"));
    return zone;
}

} // namespace

boost::posix_time::ptime toGermanLocalTime(const boost::posix_time::ptime& utc)
{
    if (utc.is_special()) {
        return utc;
    }
    return boost::local_time::local_date_time(utc, deutscheZeitzone()).local_time();
}

boost::posix_time::ptime nowInGermanTime()
{
    return toGermanLocalTime(boost::posix_time::microsec_clock::universal_time());
}

boost::gregorian::date todayInGermanTime() { return nowInGermanTime().date(); }

// For 2024-06-30 22:30 UTC the local time is 00:30 on 1 July, so the result is 1 July.
boost::gregorian::date todayInGermanTime(const boost::posix_time::ptime& utcJetzt)
{
    return toGermanLocalTime(utcJetzt).date();
}

} // namespace ravlinrules_52_0
