/*
 * Holds the values of the runtime's second data view under OXAIdentifier copies of the caller's
 * identifiers, so storing again under an equal identifier replaces the earlier text.
 */
#include "comp/tovioxa2/OXAMivoDaten.h"

#include "comp/tovioxa2/OXAMivoDatenIterator.h"

namespace tovi::oxa2 {

std::string OXAMivoDaten::getWert(const ravlinrules_52_0::IIdentifier* identifier) const
{
    return findWert(werte, identifier);
}

void OXAMivoDaten::setWert(const ravlinrules_52_0::IIdentifier& identifier, const std::string& value)
{
    werte[OXAIdentifier(identifier)] = value;
}

ravlinrules_52_0::IMivoDatenIterator* OXAMivoDaten::createIterator() const
{
    return new OXAMivoDatenIterator(werte);
}

} // namespace tovi::oxa2
