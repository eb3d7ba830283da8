// The verifier of German tax numbers ("Steuernummer"): checks the uniform 13-digit data form against the
// tax-office data and converts between the data form and the Land's display form, which ends in "@" and the
// two-digit Land prefix, e.g. "12/345/67890@28" for 2812034567890 in a Land written "FF/BBB/UUUUP".
//
// Data form: Land prefix (2 digits) and the rest of the Finanzamt number (2 digits), "0", the Bezirk group,
// the third group, the check digit. Display form: praefix, the record's Finanzamt digits, trenner1, Bezirk,
// trenner2, third group, suffix, check digit, "@", Land prefix.
#pragma once

#include <map>
#include <mutex>
#include <string>
#include <utility>

#include "rules/RegexPattern.h"
#include "rules/verifier/IFeldtypVordefiniert.h"

namespace ravlinrules_52_0 {

class LandRecord;

class SteuernummerVerifier : public IFeldtypVordefiniert {
public:
    // The process-wide instance, made on first request.
    static const SteuernummerVerifier& instance();

    // 0, or 1001 (not the data form), 1002 (Finanzamt unknown), 1003 (Bezirk 0), 1004 (Negativmuster),
    // 1005 (check digit or procedure). Without tax-office data every value of the data-form shape is valid.
    int check(const std::string& wert, const IDefdatenSteuernummer* defdaten) const override;
    // Display form to data form; an invalid value comes back unchanged with the invalid-number text.
    // Raises std::runtime_error without tax-office data and for a value without "@".
    std::pair<std::string, std::string> convertToDataForm(const std::string& wert,
                                                          const IDefdatenSteuernummer* defdaten) const override;
    // Data form to display form; an invalid value comes back unchanged with "Konvertiere nur gültige
    // Steuernummmern.". Raises std::runtime_error without tax-office data.
    std::pair<std::string, std::string> convertToDisplayForm(const std::string& wert,
                                                             const IDefdatenSteuernummer* defdaten) const override;

    // The check shared with the federal form and the file references: the value must match `muster`, whose
    // groups 1 and 2 (when it has them) make the Finanzamt number handed to the check-digit procedure.
    // Raises std::runtime_error for broken tax-office data (no record, no procedure, a Negativmuster that
    // does not compile, not 12 factors, more summands than factors).
    int pruefeSteuernummer(const std::string& wert, const IDefdatenSteuernummer* defdaten,
                           const RegexPattern& muster, bool finanzamtBekannt) const;
    // The compiled display-form pattern of a record, compiled once per distinct pattern text and kept for
    // the verifier's lifetime. The record's texts are regular-expression text and go in as they are.
    const RegexPattern& getAnzeigeMuster(const LandRecord& record) const;
    // The invalid-number text for a value that check rejects, else "".
    std::string fehlertext(const std::string& wert, const IDefdatenSteuernummer* defdaten) const;

    // The compiled data-form pattern "([0-9]{2})([0-9]{2})0[0-9]{8}".
    static const RegexPattern& datenformMuster();

private:
    // The Finanzamt number of a display value: the Land prefix cut to the digits that the display form
    // leaves out, then the Finanzamt digits shown.
    static std::string baueFinanzamtNummer(int landPraefix, const std::string& finanzamtZiffern,
                                           int finanzamtStellen);

    // Guards the cache over look-up, compilation and insertion, so each pattern is compiled once.
    mutable std::mutex musterMutex;
    // Map nodes never move, so a reference handed out stays valid while entries are added.
    mutable std::map<std::string, RegexPattern> anzeigeMuster;
};

} // namespace ravlinrules_52_0
