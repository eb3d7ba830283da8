// Validity and overlap of date ranges.
#include "rules/eval/values/DatumBereich.h"

#include <algorithm>
#include <stdexcept>

namespace ravlinrules_52_0 {

DatumBereich::DatumBereich(const boost::posix_time::ptime& von, const boost::posix_time::ptime& bis,
                           const ValidationLogger& logger)
    : von(von), bis(bis), logger(logger)
{
    // Special values are refused here, so the comparisons in isValid and overlaps only ever see
    // real points in time.
    if (von.is_special() || bis.is_special()) {
        throw std::runtime_error(
            "Der Konstruktor DatumBereich darf nicht mit einem invaliden Datum aufgerufen werden.");
    }
}

bool DatumBereich::isValid() const { return von <= bis; }

bool DatumBereich::overlaps(const DatumBereich& other) const
{
    // Both ends belong to the range, hence >=: for 1.-10. and 10.-20. January, 10 >= 10 and 20 >=
    // 1 hold. Without the validity checks a reversed range from 20 to 5 would overlap 1.-30.,
    // since 5 >= 1 and 30 >= 20.
    return isValid() && other.isValid() && bis >= other.von && other.bis >= von;
}

bool DatumBereich::overlapsAny(const std::vector<DatumBereich>& others) const
{
    // False for an empty list.
    return std::any_of(others.begin(), others.end(), [this](const DatumBereich& other) { return overlaps(other); });
}

} // namespace ravlinrules_52_0
