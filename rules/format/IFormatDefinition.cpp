// The common answers of field formats: no zero text, no conversion.
#include "rules/format/IFormatDefinition.h"

namespace ravlinrules_52_0 {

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
