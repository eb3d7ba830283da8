// The sink that collects check results: formal errors (kind 0, check name "formalePruefung") and the
// results of rule code (kinds 1 and 2).
#pragma once

#include <string>

namespace ravlinrules_52_0 {

class IIdentifier;

class IErgebnis {
public:
    virtual ~IErgebnis() = default;

    // pruefung names the check, errorKey is a catalogue key or a key of rule code, text the finished message.
    virtual void addErgebnisArt2(const std::string& pruefung, const std::string& errorKey,
                                 const IIdentifier& identifier, const std::string& text) = 0;
    virtual void addErgebnisArt1(const std::string& pruefung, const std::string& errorKey,
                                 const IIdentifier& identifier, const std::string& text) = 0;
    virtual void addErgebnisArt0(const std::string& pruefung, const std::string& errorKey,
                                 const IIdentifier& identifier, const std::string& text) = 0;
    virtual int getAnzahl() = 0;
};

} // namespace ravlinrules_52_0
