// The metadata view of either test rule set, for test fixtures that run on one or the other.
#pragma once

#include "KleineRegelmenge.h"
#include "tests/rules/fixture/Regelmenge.h"

namespace ravlinrules_52_0::testing {

inline IMetaDataValidierung& metadaten(fixture::Regelmenge& regelmenge)
{
    return regelmenge.validierung();
}

inline IMetaDataValidierung& metadaten(KleineRegelmenge& regeln)
{
    return regeln;
}

} // namespace ravlinrules_52_0::testing
