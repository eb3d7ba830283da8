// A result sink that keeps every reported result as an Ergebnis record, in the order of reporting.
#pragma once

#include "rules/eval/data/Ergebnis.h"
#include "rules/eval/data/IErgebnis.h"

#include <string>
#include <vector>

namespace ravlinrules_52_0 {

class ErgebnisFacade : public IErgebnis {
public:
    void addErgebnisArt2(const std::string& pruefung, const std::string& errorKey, const IIdentifier& identifier,
                         const std::string& text) override;
    void addErgebnisArt1(const std::string& pruefung, const std::string& errorKey, const IIdentifier& identifier,
                         const std::string& text) override;
    void addErgebnisArt0(const std::string& pruefung, const std::string& errorKey, const IIdentifier& identifier,
                         const std::string& text) override;
    // The number of records.
    int getAnzahl() override;
    // The number of records; the filter is not consulted.
    virtual int getAnzahl(const std::string& filter);

    std::vector<Ergebnis> getErgebnisse() const { return ergebnisse; }

private:
    void add(int art, const std::string& pruefung, const std::string& errorKey, const IIdentifier& identifier,
             const std::string& text);

    std::vector<Ergebnis> ergebnisse;
};

} // namespace ravlinrules_52_0
