// The verifier of one predefined field type: checks a value and, for the tax-number types, converts it
// between the form a user types (display form) and the form stored in the data (data form).
#pragma once

#include <string>
#include <utility>

namespace ravlinrules_52_0 {

class IDefdatenSteuernummer;

class IFeldtypVordefiniert {
public:
    virtual ~IFeldtypVordefiniert() = default;

    // 0 for a valid value, else an id of the type's block in IFeldtypVordefiniertFehlerIds.
    // defdaten may be null; each verifier says what it does then.
    virtual int check(const std::string& wert, const IDefdatenSteuernummer* defdaten) const = 0;
    // {converted value, error text}; the error text is "" on success. Default: the value unchanged.
    virtual std::pair<std::string, std::string> convertToDataForm(const std::string& wert,
                                                                  const IDefdatenSteuernummer* defdaten) const;
    virtual std::pair<std::string, std::string> convertToDisplayForm(const std::string& wert,
                                                                     const IDefdatenSteuernummer* defdaten) const;
};

} // namespace ravlinrules_52_0
