// A data set as the host hands it to the plug-in: the XML text, its information object (header with the
// data type and the receiver fields) and the payload object that the plug-in stores.
#pragma once

#include "host/iface/IDatensatz.h"
#include "host/iface/INutzdaten.h"
#include "host/lib/DatensatzInfo.h"

#include <memory>
#include <string>

namespace tovi::host {

class Datensatz : public plugin2::iface::IDatensatz {
public:
    Datensatz(std::string xml, const std::string& datenart);
    // The data set of the file at `path`; FileReadError when it cannot be read whole.
    static std::unique_ptr<Datensatz> fromFile(const std::string& path, const std::string& datenart);

    const std::string& getXml() const override { return xml; }
    plugin2::iface::IDatensatzInfo* getDatensatzInfo() override { return &info; }
    plugin2::iface::INutzdaten* getNutzdaten() override { return nutzdaten.get(); }
    void setNutzdaten(plugin2::iface::INutzdaten* value) override { nutzdaten.reset(value); }

    DatensatzInfo& getInfo() { return info; }
    const DatensatzKopf& getKopf() const { return info.kopf; }

private:
    std::string xml;
    DatensatzInfo info;
    std::unique_ptr<plugin2::iface::INutzdaten> nutzdaten;
};

} // namespace tovi::host
