// The rules runtime's identifier of one field occurrence: a '/'-separated field path, one index per
// repetition layer (counted from 1, or an index code of IndexCodes.h) and the USB number.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace ravlinrules_52_0 {

class IIdentifier {
public:
    virtual ~IIdentifier() = default;

    // The field path, e.g. "/Anhaenge/Anhang/Dateiinhalt"; its depth is the number of '/' minus 1.
    virtual const std::string& getName() const = 0;
    virtual const std::vector<std::int32_t>& getIndices() const = 0;
    // The number of the form instance the field lies on; -2 (IndexCode::None) when there is none.
    virtual std::int32_t getUsb() const = 0;
    // A new identifier of the same kind and value; the caller owns it.
    virtual IIdentifier* clone() const = 0;
};

} // namespace ravlinrules_52_0
