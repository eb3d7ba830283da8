// Builds the format of a field from the format kind and descriptor of its generated row.
//
//   kind 0 ZahlBeschreibung, 1 StringBeschreibung, 2 DatumBeschreibung, 3 DatumBereichBeschreibung,
//   4 JaBeschreibung, 5 JaNeinBeschreibung, 6 VordefiniertBeschreibung, 7 EnumerationBeschreibung,
//   8 OffeneEnumerationBeschreibung, 9 TabellenEnumerationBeschreibung over the root's table cache
#pragma once

#include "rules/format/IFormatDefinition.h"

namespace ravlinrules_52_0 {

class IMetaDatenartVZApp;

// A new format, owned by the caller; null for any other kind. The descriptor must be of the kind's type. For
// kind 9 the root must also be an ITableCacheProvider whose cache outlives the format; a null root, or one
// without a cache, raises std::runtime_error, and a null descriptor of a known kind std::invalid_argument.
IFormatDefinition* createFormatDefinition(int kind, const void* descriptor, IMetaDatenartVZApp* root);

} // namespace ravlinrules_52_0
