// Information about a data set: its header, its print header and the print settings of the host program.
#pragma once

#include "host/iface/IDatensatzInfo.h"
#include "host/lib/DatensatzKopf.h"
#include "host/lib/DruckKopf.h"

#include <string>

namespace tovi::host {

class DatensatzInfo : public plugin2::iface::IDatensatzInfo {
public:
    DatensatzKopf kopf;
    DruckKopf druckKopf;
    std::string ausgabepfad;
    std::string fusstext;
    int nurDokumentname = 0;
    bool vorschau = false;

    plugin2::iface::IDatensatzKopf* getKopf() override { return &kopf; }
    plugin2::iface::IDruckKopf* getDruckKopf() override { return &druckKopf; }
    std::string getAusgabepfad() const override { return ausgabepfad; }
    std::string getFusstext() const override { return fusstext; }
    int isNurDokumentname() const override { return nurDokumentname; }
    bool isVorschau() const override { return vorschau; }
};

} // namespace tovi::host
