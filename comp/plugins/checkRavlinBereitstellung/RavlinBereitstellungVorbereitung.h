// The procedure's print fixation, named by the built-in template: announces the plug-in's name
// and version to the print, runs the base fixation and then fixes the transmission report's own
// export variables.
#pragma once

#include "host/print/FormatFixationExternalClass.h"

namespace tovi::ravlinbereitstellung {

class RavlinBereitstellungVorbereitung : public tovi::print2::FormatFixationExternalClass {
public:
    ~RavlinBereitstellungVorbereitung() override;

    // Without a data-set service it does nothing; raises PrintException without global variables,
    // without print data or for a block of another type.
    void evaluate(tovi::print2::FormatState& state, const std::vector<std::string>& exportNames,
                  tovi::print2::SimplyTypedMap& fixationVariables, tovi::print2::SimplyTypedMap& exportVariables) override;
};

} // namespace tovi::ravlinbereitstellung
