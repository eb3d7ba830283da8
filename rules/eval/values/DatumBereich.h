// A range of days from `von` to `bis`, both included, as the overlap tests of rule code use it.
//
//   1.-10. January overlaps 10.-20. January; 1.-9. January does not; a range with von after bis overlaps nothing
#pragma once

#include <vector>

#include <boost/date_time/posix_time/ptime.hpp>

#include "rules/eval/data/ValidationLogger.h"

namespace ravlinrules_52_0 {

class DatumBereich {
public:
    // Throws std::runtime_error when von or bis is a special value.
    DatumBereich(const boost::posix_time::ptime& von, const boost::posix_time::ptime& bis,
                 const ValidationLogger& logger);

    // von <= bis.
    bool isValid() const;
    // Both valid and sharing at least one day.
    bool overlaps(const DatumBereich& other) const;
    bool overlapsAny(const std::vector<DatumBereich>& others) const;

    const boost::posix_time::ptime& getVon() const { return von; }
    const boost::posix_time::ptime& getBis() const { return bis; }
    const ValidationLogger& getLogger() const { return logger; }

private:
    boost::posix_time::ptime von;
    boost::posix_time::ptime bis;
    ValidationLogger logger;  // kept for tracing by the caller's evaluation
};

} // namespace ravlinrules_52_0
