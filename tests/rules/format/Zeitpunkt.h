// Points in time for the date tests, written as calendar values.
#pragma once

#include <boost/date_time/gregorian/gregorian_types.hpp>
#include <boost/date_time/posix_time/posix_time_types.hpp>

namespace ravlinrules_52_0::test {

// The time parts are added as durations, so 90 minutes carries over into the hours, while a month
// or day outside the calendar makes Boost's date constructor throw.
inline boost::posix_time::ptime zeitpunkt(int jahr, int monat, int tag, int stunde = 0, int minute = 0, int sekunde = 0,
                                          int millisekunde = 0)
{
    return boost::posix_time::ptime(
        boost::gregorian::date(static_cast<unsigned short>(jahr), static_cast<unsigned short>(monat),
                               static_cast<unsigned short>(tag)),
        boost::posix_time::hours(stunde) + boost::posix_time::minutes(minute) + boost::posix_time::seconds(sekunde) +
            boost::posix_time::milliseconds(millisekunde));
}

// Boost's special value for an unset time; inline makes it one object for all sources that include
// this.
inline const boost::posix_time::ptime KEIN_ZEITPUNKT{boost::posix_time::not_a_date_time};

} // namespace ravlinrules_52_0::test
