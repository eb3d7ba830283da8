/*
 * Looks up a value; a stored empty text and a missing entry give the same result.
 */
#include "comp/tovioxa2/ValueMap.h"

namespace tovi::oxa2 {

std::string findWert(const ValueMap& map, const ravlinrules_52_0::IIdentifier* identifier)
{
    if (identifier == nullptr || identifier->getIndices().empty()) {
        return std::string();
    }
    const auto* own = dynamic_cast<const OXAIdentifier*>(identifier);
    // An identifier of another class is first converted to the map's key type.
    const auto found = own != nullptr ? map.find(*own) : map.find(OXAIdentifier(*identifier));
    return found != map.end() ? found->second : std::string();
}

} // namespace tovi::oxa2
