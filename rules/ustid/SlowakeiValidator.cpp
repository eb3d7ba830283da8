/*
 * Tests Slovak VAT numbers by their third digit and divisibility by 11.
 */
#include "rules/ustid/SlowakeiValidator.h"

#include <string_view>

#include "rules/ustid/UstIdNrFunktionen.h"

namespace ravlinrules_52_0 {

using namespace UstIdNrFunktionen;

bool SlowakeiValidator::check(const std::string& nummer) const
{
    // The length test must come first, as it makes nummer[2] readable.
    if (nummer.size() != 10 || std::string_view("234789").find(nummer[2]) == std::string_view::npos) {
        return false;
    }
    const std::optional<std::int64_t> zahl = ganzeZahl(nummer);
    // The lower bound rules out a leading zero. 2020000004 is 11 * 183636364.
    return zahl && *zahl >= 1000000000 && *zahl % 11 == 0;
}

} // namespace ravlinrules_52_0
