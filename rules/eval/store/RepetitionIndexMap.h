// Numbers the USB values of the forms of a data set consecutively from 1, so that rule code can walk a form's
// instances as 1, 2, 3 ... whatever USB numbers the data set carries.
//
// Without USB index fields a number stands for a USB value, shared by all forms. With them (the rule set lists
// USB index fields) a form is keyed by its name and first index ("F$1"), the values are those of its USB index
// field, and a USB that meets a key twice, or turns up without a value, marks a conflict.
//
//   nummer(/F/X with USB 7) == 1, then nummer(/F/Y with USB 9) == 2, nummer(/F/X with USB 7) == 1 again
#pragma once

#include "rules/eval/identifiers/RtInternalIdentifier.h"

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>

namespace ravlinrules_52_0 {

class IMetaDataValidierung;

class RepetitionIndexMap {
public:
    // The metadata is not owned and must outlive the map.
    explicit RepetitionIndexMap(const IMetaDataValidierung& metadata);

    // The consecutive number of the identifier's USB, handed out when it has none yet. USB 0, -2 and names
    // without a maximum USB keep their USB.
    std::int32_t nummer(const RtInternalIdentifier& identifier);
    // The number the identifier's USB has been given, without handing one out: the USB itself where nummer
    // keeps it, nothing when it has no number yet.
    std::optional<std::int32_t> vergebeneNummer(const RtInternalIdentifier& identifier) const;
    // The last number handed out; 0 before the first.
    std::int32_t letzteNummer() const { return zaehler; }
    // The USB value that the identifier's USB (a number) stands for; 1 when none is recorded. USB 0 and -2
    // stay as they are.
    std::int32_t usbFuerNummer(const RtInternalIdentifier& identifier) const;
    // The value numbered so, in decimal; "0" when there is none.
    std::string wertText(std::int32_t nummer) const;
    // Records the USB under the value of the identifier's USB index field (`wert`, a decimal number; otherwise
    // boost::bad_lexical_cast). Without USB index fields the USB is its own value; with them only values of
    // USB index fields count.
    void registriereUsbWert(const RtInternalIdentifier& identifier, const std::string& wert);
    // Copies each identifier with its USB replaced by its number into `ziel`.
    void nummeriereAlle(const std::set<RtInternalIdentifier>& identifiers, std::set<RtInternalIdentifier>& ziel);
    bool istUsbIndexfeld(const std::string& name) const;
    bool hatKonflikt() const { return konflikt; }
    // How many distinct values have been numbered.
    std::size_t anzahlWerte() const { return nummerZuWert.size(); }

private:
    std::string schluessel(const RtInternalIdentifier& identifier) const;
    std::optional<std::int32_t> nummerUnter(const std::string& schluessel, std::int32_t usb) const;
    void registriere(const std::string& schluessel, std::int32_t usb, std::int32_t wert);
    bool behaeltUsb(const RtInternalIdentifier& identifier) const;

    std::map<std::string, std::map<std::int32_t, std::int32_t>> nummerZuUsbJeSchluessel;
    std::map<std::string, std::map<std::int32_t, std::int32_t>> usbZuNummerJeSchluessel;
    std::map<std::int32_t, std::int32_t> nummerZuWert;
    std::map<std::int32_t, std::int32_t> wertZuNummer;
    // The last number handed out.
    std::int32_t zaehler = 0;
    bool jeSchluessel;
    bool konflikt = false;
    const IMetaDataValidierung& metadata;
};

} // namespace ravlinrules_52_0
