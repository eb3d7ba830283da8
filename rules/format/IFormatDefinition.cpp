// The common answers of field formats: no zero text, no conversion, the empty value for unknown keys.
#include "rules/format/IFormatDefinition.h"

namespace ravlinrules_52_0 {

const boost::any* IFormatDefinition::waehleMetaWert(const std::string& key, MetaWertZuordnung werte) const
{
    for (const auto& [name, wert] : werte) {
        if (key == name) {
            return wert;
        }
    }
    return getKeinWert();
}

std::string IFormatDefinition::getNullWert(const IMetaDataValidierung*, const DarstellungsInformation*) const
{
    return std::string();
}

std::string IFormatDefinition::konvertiereFuerAnzeige(const std::string& wert, const DarstellungsKontext*, bool,
                                                      const IDefdatenSteuernummer*) const
{
    return wert;
}

} // namespace ravlinrules_52_0
