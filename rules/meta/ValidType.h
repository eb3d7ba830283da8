// The answer of a field's validity query when the value could not be checked at all.
#pragma once

namespace ravlinrules_52_0 {

enum class ValidType : int {
    // The field's type needs tax-office data that the query was not given.
    NichtGeprueft = 0,
};

} // namespace ravlinrules_52_0
