// Gives print preparation the rules meta model of the procedure, when one is available.
#pragma once

namespace ravlinrules_52_0 {
class IMetaDatenartVZApp;
}

namespace tovi::oxa2 {

class IMetaInformationProvider {
public:
    virtual ~IMetaInformationProvider() = default;
    // The metadata root; null when the procedure has none.
    virtual const ravlinrules_52_0::IMetaDatenartVZApp* getMetaDatenartVZApp() const = 0;
};

} // namespace tovi::oxa2
