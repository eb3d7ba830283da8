// The host's directory of tax offices ("Bundesfinanzamtnummer", four digits) and Land codes.
#pragma once

#include <string>

namespace tovi::plugin2::iface {

class IFinanzamtVerzeichnis {
public:
    virtual ~IFinanzamtVerzeichnis() = default;

    // True for a known four-digit tax-office number, such as 9198.
    virtual bool isGueltigeBufa(int bufa) const = 0;
    // The Land code for a two-digit prefix of a tax-office number (91 -> "BY"); empty when unknown.
    virtual std::string getLandFuerBufa(int prefix) const = 0;
    virtual bool isGueltigesLandeskuerzel(const std::string& land) const = 0;
    // The tax office `bufa` (decimal text): name, name addition, street, postal code and town.
    // `reserved` is 0. Returns 0 when the office is known; the outputs are untouched otherwise.
    virtual int getFinanzamt(const std::string& bufa, std::string& name, std::string& namenszusatz,
                             std::string& strasse, std::string& plz, std::string& ort, int reserved) const = 0;
};

} // namespace tovi::plugin2::iface
