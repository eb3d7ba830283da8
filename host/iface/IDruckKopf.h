// The print-side header of a data set: what the transmission report shows about the transfer.
#pragma once

#include <string>

namespace tovi::plugin2::iface {

class IDruckKopf {
public:
    virtual ~IDruckKopf() = default;

    virtual std::string getDatenart() const = 0;
    // Transfer time as 14 digits, year to second ("20261226041500"); empty when not transmitted.
    virtual std::string getUebermittlungszeitpunkt() const = 0;
    virtual std::string getHerstellerId() const = 0;
    // Empty, "0" or "000000000" for a real case; anything else marks a test case.
    virtual std::string getTestmerker() const = 0;
    virtual std::string getHashcode() const = 0;
    // How the data set was sent, as a text for the log.
    virtual std::string getVersandart() const = 0;
    virtual bool istSigniert() const = 0;
};

} // namespace tovi::plugin2::iface
