// Shorthands for the value-type tests: numbers with direction marks, dates at midnight or a time of day, and number
// formats with and without a sign.
#pragma once

#include <memory>
#include <string>

#include <boost/date_time/posix_time/posix_time.hpp>

#include "rules/eval/values/OXADate.h"
#include "rules/eval/values/OXARationalNumber.h"
#include "rules/format/DateTimeUtil.h"
#include "rules/format/FormatDefinitionZahl.h"

namespace ravlinrules_52_0::testing {

// Direction marks: none, may be larger, may be smaller, both.
enum Marks { KEINE, L, S, LS };

// The decimal text as a number with the given direction marks.
inline OXARationalNumber zahl(const std::string& text, Marks marks = KEINE)
{
    return OXARationalNumber(RationalNumber(text), false, marks == L || marks == LS, marks == S || marks == LS,
                             false);
}

inline Marks marksOf(const OXARationalNumber& x)
{
    if (x.getMayBeLarger()) {
        return x.getMayBeSmaller() ? LS : L;
    }
    return x.getMayBeSmaller() ? S : KEINE;
}

inline boost::posix_time::ptime zeit(int tag, int monat, int jahr, int stunde = 0, int minute = 0, int sekunde = 0)
{
    return DateTimeUtil::makeDate(tag, monat, jahr) + boost::posix_time::time_duration(stunde, minute, sekunde);
}

inline OXADate datum(int tag, int monat, int jahr) { return OXADate(zeit(tag, monat, jahr), false, false); }

inline std::shared_ptr<FormatDefinitionZahl> betragFormat(bool vorzeichenErlaubt)
{
    const ZahlBeschreibung beschreibung{vorzeichenErlaubt, true, false, -1, 2, -1, -1, -1, -1, -1, 1, "", ""};
    return std::make_shared<FormatDefinitionZahl>(&beschreibung);
}

} // namespace ravlinrules_52_0::testing
