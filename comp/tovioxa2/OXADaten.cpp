/*
 * Keeps a payload block's values in one map and gives the rules runtime and the print side the
 * same iterator class over it. A caller's identifier is converted to an OXAIdentifier before it
 * becomes a key, so storing is subject to that class's index check. Storing through setWert
 * replaces an earlier text, while addWert leaves it in place and reports false.
 */
#include "comp/tovioxa2/OXADaten.h"

#include "comp/tovioxa2/OXADatenIterator.h"
#include "host/iface/FactoryLookup.h"
#include "host/iface/IPluginLogger.h"

#include <memory>
#include <utility>

namespace tovi::oxa2 {

using ravlinrules_52_0::IIdentifier;
using tovi::plugin2::iface::kLogDetail;

OXADaten::OXADaten(std::string name) : name(std::move(name)) {}

std::string OXADaten::getWert(const IIdentifier* identifier) const
{
    return findWert(werte, identifier);
}

std::string OXADaten::getFeldschluessel(const IIdentifier* identifier) const
{
    // No separator is added because toText starts each step with its slash: block "B" with path
    // "/X/Y" and indices [1, 2] gives "B/X[1]/Y[2]".
    return identifier != nullptr ? name + OXAIdentifier::toText(*identifier) : std::string();
}

ravlinrules_52_0::IDatenIterator* OXADaten::createIterator() const
{
    return new OXADatenIterator(werte);
}

void OXADaten::setWert(const IIdentifier& identifier, std::string value)
{
    // An identifier without indices raises in the conversion, before the map is touched.
    werte[OXAIdentifier(identifier)] = std::move(value);
}

tovi::plugin2::iface::IPrintDatenIterator* OXADaten::createPrintIterator() const
{
    return new OXADatenIterator(werte);
}

bool OXADaten::addWert(const OXAIdentifier& identifier, const std::string& value)
{
    return werte.emplace(identifier, value).second;
}

bool OXADaten::operator==(const OXADaten& other) const
{
    return name == other.name && header == other.header && werte == other.werte;
}

bool OXADaten::enthaeltElement(const ravlinrules_52_0::IDaten& daten, const std::string& element)
{
    const std::unique_ptr<ravlinrules_52_0::IDatenIterator> it(daten.createIterator());
    for (; it && it->hasNext(); it->next()) {
        const IIdentifier* id = it->getIdentifier();
        // ersterSchritt gives "" for a path of a single step, so "/A" does not match the element
        // "A", while "/A/B" does.
        if (id != nullptr && OXAIdentifier::ersterSchritt(*id) == element) {
            return true;
        }
    }
    return false;
}

void OXADaten::dump() const
{
    auto* logger = tovi::plugin2::iface::getPluginLogger();
    if (logger == nullptr || !logger->isEnabled(kLogDetail)) {
        return;
    }
    logger->log(kLogDetail, "OXADaten  Nutzdaten mit " + std::to_string(werte.size()) + " Feldern.");
    for (const auto& entry : werte) {
        const OXAIdentifier& id = entry.first;
        std::string line = "OXADaten  " + id.getName() + " (";
        const char* separator = "";
        for (const int index : id.getIndices()) {
            line += separator + std::to_string(index);
            separator = ", ";
        }
        line += "), Usb: " + std::to_string(id.getUsb()) + ", Index Lieferung: " + id.getLieferungsIndex();
        logger->log(kLogDetail, line);
    }
}

} // namespace tovi::oxa2
