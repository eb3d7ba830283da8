/*
 * Builds a data set from XML text or a whole file and enters its data type in both headers, since
 * each keeps its own copy.
 */
#include "host/lib/Datensatz.h"

#include "host/lib/WholeFile.h"

#include <utility>

namespace tovi::host {

Datensatz::Datensatz(std::string xml, const std::string& datenart) : xml(std::move(xml)) {
    info.kopf.setDatenart(datenart);
    info.druckKopf.datenart = datenart;
}

std::unique_ptr<Datensatz> Datensatz::fromFile(const std::string& path, const std::string& datenart) {
    return std::make_unique<Datensatz>(readWholeFile(path), datenart);
}

} // namespace tovi::host
