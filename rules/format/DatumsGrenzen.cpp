// The assessment year of the date formats.
#include "rules/format/DatumsGrenzen.h"

#include "rules/meta/IMetaDataValidierung.h"

namespace ravlinrules_52_0 {

int getVZJahr(const IMetaDataValidierung* metadaten) { return metadaten != nullptr ? metadaten->getVZJahr() : 2000; }

} // namespace ravlinrules_52_0
