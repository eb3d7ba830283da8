// The tax-office definition data that the caller of the rules runtime supplies. The runtime never owns or
// deletes it; a pointer to it may be null, and every verifier says what it does then.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace ravlinrules_52_0 {

class LandRecord;
class Pruefziffernverfahren;

class IDefdatenSteuernummer {
public:
    // One Negativmuster: the first member is a regular expression; a value matching it wholly is invalid.
    // The second member is not read by the runtime.
    using Negativmuster = std::pair<std::string, std::string>;

    virtual ~IDefdatenSteuernummer() = default;

    // The layout of the Land with the given two-digit prefix. The runtime uses the result without a null
    // test; an implementation may raise std::runtime_error for a prefix it does not know.
    virtual const LandRecord* land(int landPraefix) const = 0;
    // Whether the four-digit Finanzamt number exists.
    virtual bool finanzamtBekannt(int finanzamt) const = 0;
    // The check-digit procedure that applies; finanzamt is -1 when the caller has none.
    virtual const Pruefziffernverfahren* verfahren(int landPraefix, int finanzamt, int bezirk) const = 0;
    // Reserved: the runtime never calls it. It keeps the operations after it at their places in the interface,
    // which implementations built for the same interface rely on; there is nothing to override.
    virtual void reserviert() const {}
    virtual std::vector<Negativmuster> negativmuster(int landPraefix) const = 0;
    // Whether a country or Land abbreviation is valid.
    virtual bool kuerzelGueltig(const std::string& kuerzel) const = 0;
    // Whether a Finanzamt outside the built-in table is known for assessment-unit file references.
    virtual bool finanzamtBekanntEWAz(int finanzamt) const = 0;
};

} // namespace ravlinrules_52_0
