// The tax-number layout of one Land, as the tax-office data supplies it. The display form of a tax number
// is praefix, Finanzamt digits, trenner1, Bezirk digits, trenner2, third group, suffix.
#pragma once

#include <string>

namespace ravlinrules_52_0 {

class LandRecord {
public:
    virtual ~LandRecord() = default;

    // Digits of the Bezirk group.
    virtual int bezirkStellen() const = 0;
    // Digits of the Finanzamt group in the display form (1 to 4).
    virtual int finanzamtStellen() const = 0;
    // Reserved: the runtime never calls it. It keeps the operations after it at their places in the interface,
    // which implementations built for the same interface rely on; there is nothing to override.
    virtual void reserviert() const {}
    // Digits of the third group.
    virtual int dritteGruppeStellen() const = 0;
    virtual std::string praefix() const = 0;
    virtual std::string trenner1() const = 0;
    virtual std::string trenner2() const = 0;
    virtual std::string suffix() const = 0;
};

} // namespace ravlinrules_52_0
