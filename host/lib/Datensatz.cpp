#include "host/lib/Datensatz.h"

#include "host/lib/FileSystemObject.h"

#include <stdexcept>
#include <utility>

namespace tovi::host {

Datensatz::Datensatz(std::string xml, const std::string& datenart) : xml(std::move(xml)) {
    info.kopf.setDatenart(datenart);
    info.druckKopf.datenart = datenart;
}

std::unique_ptr<Datensatz> Datensatz::fromFile(const std::string& path, const std::string& datenart) {
    std::string xml;
    if (!readWholeFile(path, xml)) {
        throw std::runtime_error("cannot read " + path);
    }
    return std::make_unique<Datensatz>(std::move(xml), datenart);
}

} // namespace tovi::host
