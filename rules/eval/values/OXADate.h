// A date value of rule code: a point in time (microseconds) with the marks empty and missing. A date without
// value holds not-a-date-time.
//
//   minDate(OXADate(1.1.2024), OXADate::emptyDate()) is 1.1.2024 marked empty
//   OXADate::missingDate() in minDate or maxDate makes the result missing
#pragma once

#include <boost/date_time/posix_time/ptime.hpp>

#include "rules/eval/values/OXAValue.h"

namespace ravlinrules_52_0 {

class OXADate : public OXAValue {
public:
    OXADate(const boost::posix_time::ptime& time, bool empty, bool missing)
        : time(time), empty(empty), missing(missing)
    {
    }

    // The constants every operation copies from: not-a-date-time without mark, marked empty, marked missing.
    static const OXADate& withoutValue();
    static const OXADate& emptyDate();
    static const OXADate& missingDate();

    bool isMissing() const override { return missing; }
    bool isEmpty() const override { return empty; }
    // False for every special value (not-a-date-time and the infinities).
    bool hasValue() const override { return !time.is_special(); }

    const boost::posix_time::ptime& getTime() const { return time; }

    // All three members equal.
    friend bool operator==(const OXADate& a, const OXADate& b)
    {
        return a.time == b.time && a.empty == b.empty && a.missing == b.missing;
    }
    friend bool operator!=(const OXADate& a, const OXADate& b) { return !(a == b); }
    // By time, then empty (unmarked first), then missing. Special times are unordered: only dates with a value
    // may be kept in ordered containers.
    friend bool operator<(const OXADate& a, const OXADate& b);

private:
    boost::posix_time::ptime time;
    bool empty;
    bool missing;
};

// The earlier or later of two dates. Missing beats everything; empty is kept from either side; a side without value
// gives way to the other; on equal times the first operand.
OXADate minDate(const OXADate& a, const OXADate& b);
OXADate maxDate(const OXADate& a, const OXADate& b);

} // namespace ravlinrules_52_0
