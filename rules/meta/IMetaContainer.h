// The metadata of one container (a group of fields and sub-containers) of a rule set, with the
// container's 10 keys.
#pragma once

#include <string>
#include <vector>

#include <boost/any.hpp>

#include "rules/meta/IMetaEntity.h"

namespace ravlinrules_52_0 {

class IMetaContainer : public IMetaEntity {
public:
    static constexpr const char* KEY_Name = "Name";
    static constexpr const char* KEY_PfadName = "PfadName";
    static constexpr const char* KEY_ContainerListe = "ContainerListe";
    static constexpr const char* KEY_FelderListe = "FelderListe";
    static constexpr const char* KEY_MaxIndices = "MaxIndices";
    static constexpr const char* KEY_MaxIndex = "MaxIndex";
    static constexpr const char* KEY_MaxUSB = "MaxUSB";
    static constexpr const char* KEY_USBIndexFeld = "USBIndexFeld";
    static constexpr const char* KEY_IndexFields = "IndexFields";
    static constexpr const char* KEY_Annotation = "Annotation";

    // The allowed keys of a container in table order, ended by a null pointer.
    static constexpr const char* const ERLAUBTE_SCHLUESSEL[] = {
        KEY_Name,     KEY_PfadName, KEY_ContainerListe, KEY_FelderListe, KEY_MaxIndices,
        KEY_MaxIndex, KEY_MaxUSB,   KEY_USBIndexFeld,   KEY_IndexFields, KEY_Annotation, nullptr};

    // "Annotation" is the annotation lookup (one std::string parameter, the annotation key); any
    // other key gives a copy of getWert(schluessel).
    virtual boost::any getWertParams(const std::string& schluessel,
                                     const std::vector<boost::any>& parameter) const = 0;
};

} // namespace ravlinrules_52_0
