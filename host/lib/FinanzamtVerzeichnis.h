// The host's tax-office directory over a small table: a few tax offices and the Land of every two-digit
// prefix of a tax-office number. Tests add offices of their own.
#pragma once

#include "host/iface/IFinanzamtVerzeichnis.h"

#include <map>
#include <string>

namespace tovi::host {

struct Finanzamt {
    std::string name;
    std::string namenszusatz;
    std::string strasse;
    std::string plz;
    std::string ort;
};

class FinanzamtVerzeichnis : public plugin2::iface::IFinanzamtVerzeichnis {
public:
    // The built-in table.
    FinanzamtVerzeichnis();

    bool isGueltigeBufa(int bufa) const override;
    std::string getLandFuerBufa(int prefix) const override;
    bool isGueltigesLandeskuerzel(const std::string& land) const override;
    int getFinanzamt(const std::string& bufa, std::string& name, std::string& namenszusatz, std::string& strasse,
                     std::string& plz, std::string& ort, int reserved) const override;

    // Adds or replaces the office `bufa` (four digits).
    void addFinanzamt(int bufa, const Finanzamt& finanzamt);

    // getFinanzamt's result for an unknown office.
    static constexpr int kUnbekannt = 610001038;

private:
    std::map<int, Finanzamt> finanzaemter;
};

} // namespace tovi::host
