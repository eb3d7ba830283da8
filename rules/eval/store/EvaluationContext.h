// What the caller of an evaluation hands to the data store and the runtime controller: the instant the
// evaluation counts as "now", the display settings and the tax-office data. Nothing in the store, the
// iteration or the controller reads the clock, so rule results are reproducible.
#pragma once

#include <boost/date_time/posix_time/ptime.hpp>

#include "rules/format/DarstellungsInformation.h"

namespace ravlinrules_52_0 {

class IDefdatenSteuernummer;

struct EvaluationContext {
    boost::posix_time::ptime now;
    DarstellungsInformation darstellung;
    // The predefined-type defaults; may be null. Not owned.
    const IDefdatenSteuernummer* defdaten = nullptr;
};

} // namespace ravlinrules_52_0
