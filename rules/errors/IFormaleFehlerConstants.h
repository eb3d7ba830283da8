// Second base of the catalogue lookup; it holds nothing but its destructor.
#pragma once

namespace ravlinrules_52_0 {

class IFormaleFehlerConstants {
public:
    virtual ~IFormaleFehlerConstants() = default;
};

} // namespace ravlinrules_52_0
