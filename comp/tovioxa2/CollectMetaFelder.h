// Gathering every field description below a container of a rule set's meta model.
#pragma once

#include <vector>

namespace ravlinrules_52_0 {
class IMetaContainer;
class IMetaFeld;
} // namespace ravlinrules_52_0

namespace tovi::oxa2 {

// Appends to `felder` the container's "FelderListe", then, depth-first, the fields of each container
// of its "ContainerListe" in order. A list of another type raises boost::bad_any_cast.
void collectMetaFelder(const ravlinrules_52_0::IMetaContainer& container,
                       std::vector<const ravlinrules_52_0::IMetaFeld*>& felder);

} // namespace tovi::oxa2
