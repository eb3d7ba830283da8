// The format factory: one format class per kind of the generated field rows.
#include "rules/format/FormatDefinitionFactory.h"

#include <stdexcept>
#include <string>

#include "rules/ToString.h"
#include "rules/format/FormatDefinitionDatum.h"
#include "rules/format/FormatDefinitionDatumBereich.h"
#include "rules/format/FormatDefinitionJa.h"
#include "rules/format/FormatDefinitionJaNein.h"
#include "rules/format/FormatDefinitionString.h"
#include "rules/format/FormatDefinitionVordefiniert.h"
#include "rules/format/FormatDefinitionZahl.h"
#include "rules/meta/IMetaDatenartVZApp.h"
#include "rules/meta/ITableCache.h"
#include "rules/meta/ITableCacheProvider.h"

namespace ravlinrules_52_0 {

namespace {

// Chooses the format class by kind number and gives the untyped descriptor the type that belongs
// to that kind. Kinds 1, 7, 8 and 9 all become string formats and differ in the descriptor type
// passed to the constructor. Only kind 9 looks at the root, from which it needs a table cache.
template <typename Beschreibung>
const Beschreibung* beschreibung(int kind, const void* descriptor)
{
    if (descriptor == nullptr) {
        throw std::invalid_argument("Formatbeschreibung fehlt fuer den Formattyp " + toString(kind));
    }
    // A cast from a void pointer cannot detect a wrong type, so kind and descriptor must come from
    // the same row.
    return static_cast<const Beschreibung*>(descriptor);
}

const ITableCache& tabellen(IMetaDatenartVZApp* root)
{
    // A dynamic_cast of a null pointer gives null, so a null root ends in the same exception as a
    // root without the provider interface.
    const auto* provider = dynamic_cast<const ITableCacheProvider*>(root);
    const ITableCache* cache = provider == nullptr ? nullptr : provider->getTableCache();
    if (cache == nullptr) {
        throw std::runtime_error("Die Metadaten bieten keinen ITableCache fuer eine Tabellen-Enumeration.");
    }
    return *cache;
}

} // namespace

IFormatDefinition* createFormatDefinition(int kind, const void* descriptor, IMetaDatenartVZApp* root)
{
    switch (kind) {
    case 0:
        return new FormatDefinitionZahl(beschreibung<ZahlBeschreibung>(kind, descriptor));
    case 1:
        return new FormatDefinitionString(beschreibung<StringBeschreibung>(kind, descriptor));
    case 2:
        return new FormatDefinitionDatum(beschreibung<DatumBeschreibung>(kind, descriptor));
    case 3:
        return new FormatDefinitionDatumBereich(beschreibung<DatumBereichBeschreibung>(kind, descriptor));
    case 4:
        return new FormatDefinitionJa(beschreibung<JaBeschreibung>(kind, descriptor));
    case 5:
        return new FormatDefinitionJaNein(beschreibung<JaNeinBeschreibung>(kind, descriptor));
    case 6:
        return new FormatDefinitionVordefiniert(beschreibung<VordefiniertBeschreibung>(kind, descriptor));
    case 7:
        return new FormatDefinitionString(beschreibung<EnumerationBeschreibung>(kind, descriptor));
    case 8:
        return new FormatDefinitionString(beschreibung<OffeneEnumerationBeschreibung>(kind, descriptor));
    case 9: {
        // The descriptor is tested before the cache, so if both are missing the caller gets
        // std::invalid_argument.
        const auto* tabellenBeschreibung = beschreibung<TabellenEnumerationBeschreibung>(kind, descriptor);
        return new FormatDefinitionString(tabellenBeschreibung, tabellen(root));
    }
    default:
        // An unknown kind returns before the descriptor is looked at, so kind 10 with a null
        // descriptor gives null and no exception.
        return nullptr;
    }
}

} // namespace ravlinrules_52_0
