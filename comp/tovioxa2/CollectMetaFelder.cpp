/*
 * Flattens a tree of meta containers into one list by recursion. A container's own fields are
 * appended before its children are visited: fields a and b with a child holding c give a, b, c.
 * Entries already in the list stay, and only pointers are copied, so the meta model must outlive
 * the list.
 */
#include "comp/tovioxa2/CollectMetaFelder.h"

#include <boost/any.hpp>

#include "rules/meta/IMetaContainer.h"
#include "rules/meta/IMetaFeld.h"

namespace tovi::oxa2 {

using ravlinrules_52_0::IMetaContainer;
using ravlinrules_52_0::IMetaFeld;

void collectMetaFelder(const IMetaContainer& container, std::vector<const IMetaFeld*>& felder)
{
    // The cast to a const reference reads the stored vector without copying it; its type must
    // match exactly, constness of the pointers included.
    const auto& eigene =
        boost::any_cast<const std::vector<const IMetaFeld*>&>(container.getWert(IMetaContainer::KEY_FelderListe));
    felder.insert(felder.end(), eigene.begin(), eigene.end());
    const auto& unter = boost::any_cast<const std::vector<const IMetaContainer*>&>(
        container.getWert(IMetaContainer::KEY_ContainerListe));
    for (const IMetaContainer* kind : unter) {
        collectMetaFelder(*kind, felder);
    }
}

} // namespace tovi::oxa2
