// The verifier of assessment-unit file references ("EinheitswertAktenzeichen"): a digit string whose
// length, fifth digit, display mask and check-digit procedure depend on the Land, checked against the
// built-in tables and the tax-office data. The display form ends in "@" and the Land abbreviation:
//   "181-815-0815-123-456-7@BY"  <->  "9181481508151234567"
#pragma once

#include "rules/verifier/IFeldtypVordefiniert.h"

namespace ravlinrules_52_0 {

class EWAzVerifier : public IFeldtypVordefiniert {
public:
    // 0, 1601 (malformed for its Land), 1602 (Finanzamt unknown), 1603 (check digit), 1606 (fifth digit).
    // Every operation raises std::invalid_argument "Der Parameter IDefdatenSteuernummer ist nullptr."
    // without tax-office data.
    int check(const std::string& wert, const IDefdatenSteuernummer* defdaten) const override;
    // An invalid display value comes back unchanged with "Sie haben ein ungültiges Aktenzeichen angegeben.".
    std::pair<std::string, std::string> convertToDataForm(const std::string& wert,
                                                          const IDefdatenSteuernummer* defdaten) const override;
    // An invalid data value comes back unchanged with "Konvertiere nur gültige Aktenzeichen. " and the
    // catalogue text of its error without the field label.
    std::pair<std::string, std::string> convertToDisplayForm(const std::string& wert,
                                                             const IDefdatenSteuernummer* defdaten) const override;

    // 5 for a value beginning with '5', 9 for one beginning with '9', else its first two digits; -1 when
    // they are no number.
    static int ermittleLandNummer(const std::string& wert);
};

} // namespace ravlinrules_52_0
