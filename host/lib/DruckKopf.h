// The print-side header of a data set; every field is set by the host program before printing.
#pragma once

#include "host/iface/IDruckKopf.h"

#include <string>

namespace tovi::host {

class DruckKopf : public plugin2::iface::IDruckKopf {
public:
    std::string datenart;
    std::string uebermittlungszeitpunkt;   // 14 digits, year to second; empty when not transmitted
    std::string herstellerId;
    std::string testmerker;
    std::string hashcode;
    std::string versandart;
    bool signiert = false;

    std::string getDatenart() const override { return datenart; }
    std::string getUebermittlungszeitpunkt() const override { return uebermittlungszeitpunkt; }
    std::string getHerstellerId() const override { return herstellerId; }
    std::string getTestmerker() const override { return testmerker; }
    std::string getHashcode() const override { return hashcode; }
    std::string getVersandart() const override { return versandart; }
    bool istSigniert() const override { return signiert; }
};

} // namespace tovi::host
