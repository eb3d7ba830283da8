// Raised when a metadata entity is asked for a key it does not allow; carries the key and the entity.
//
//   what() == "Unbekannter Schluessel 'Unbekannt' beim Zugriff auf die Metadatenschnittstelle."
#pragma once

#include <stdexcept>
#include <string>

namespace ravlinrules_52_0 {

class IMetaEntity;

class SchluesselNichtDefiniertException : public std::runtime_error {
public:
    // `entity` is not owned; it may be null.
    SchluesselNichtDefiniertException(const std::string& schluessel, const IMetaEntity* entity);

    const std::string& getSchluessel() const { return schluessel; }
    const IMetaEntity* getEntity() const { return entity; }

private:
    std::string schluessel;
    const IMetaEntity* entity;
};

} // namespace ravlinrules_52_0
