/*
 * Builds the message around the key and stores a copy of the key; the entity stays a bare pointer,
 * valid only while its owner keeps it.
 */
#include "rules/SchluesselNichtDefiniertException.h"

namespace ravlinrules_52_0 {

SchluesselNichtDefiniertException::SchluesselNichtDefiniertException(const std::string& schluessel,
                                                                     const IMetaEntity* entity)
    : std::runtime_error("Unbekannter Schluessel '" + schluessel + "' beim Zugriff auf die Metadatenschnittstelle."),
      schluessel(schluessel), entity(entity)
{
}

} // namespace ravlinrules_52_0
