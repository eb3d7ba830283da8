// The metadata root of one data type and assessment period, with the root's 23 keys and the
// parameter keys that find fields and containers by path or name.
//
//   root.getWertParams(IMetaDatenartVZApp::KEY_MetaFeld, {std::string("/A/Feld")})
//       holds a const IMetaFeld*, null when no field has that path
#pragma once

#include <string>
#include <vector>

#include <boost/any.hpp>

#include "rules/meta/IMetaEntity.h"

namespace ravlinrules_52_0 {

class IMetaDatenartVZApp : public IMetaEntity {
public:
    static constexpr const char* KEY_Datenart = "Datenart";
    static constexpr const char* KEY_VZ = "VZ";
    static constexpr const char* KEY_AppVersion = "AppVersion";
    static constexpr const char* KEY_Anwendung = "Anwendung";
    static constexpr const char* KEY_Version = "Version";
    static constexpr const char* KEY_BranchUrsprung = "BranchUrsprung";
    static constexpr const char* KEY_Dezimaltrenner = "Dezimaltrenner";
    static constexpr const char* KEY_VZbasiert = "VZbasiert";
    // Parameter key: [path] gives the const IMetaContainer* of that path, null when there is none.
    static constexpr const char* KEY_MetaContainer = "MetaContainer";
    static constexpr const char* KEY_ContainerListe = "ContainerListe";
    // Parameter key: [path or unique name] gives the const IMetaFeld*, null when there is none; a text
    // beginning with '/' is a path.
    static constexpr const char* KEY_MetaFeld = "MetaFeld";
    static constexpr const char* KEY_XMLReader = "XMLReader";
    static constexpr const char* KEY_XMLWriter = "XMLWriter";
    static constexpr const char* KEY_IndexFields = "IndexFields";
    static constexpr const char* KEY_eXMLRootGroupLevelAsRoot = "eXMLRootGroupLevelAsRoot";
    static constexpr const char* KEY_eXMLRootElementName = "eXMLRootElementName";
    static constexpr const char* KEY_eXMLSchemaSpecificationVersion = "eXMLSchemaSpecificationVersion";
    static constexpr const char* KEY_DVLNamespace = "DVLNamespace";
    static constexpr const char* KEY_AnhaengeVersion = "AnhaengeVersion";
    static constexpr const char* KEY_AnhaengeNamespace = "AnhaengeNamespace";
    static constexpr const char* KEY_Z07DV = "Z07DV";
    static constexpr const char* KEY_Annotation = "Annotation";
    // Parameter key: [annotation key] gives the map from entity path to annotation value.
    static constexpr const char* KEY_ALL_AnnotatedEntities = "ALL_AnnotatedEntities";
    // Parameter key outside the allowed keys: [unique name] gives the const IMetaFeld* that the
    // name denotes first in the rule set, null when there is none.
    static constexpr const char* KEY_MetaFeldUnique = "MetaFeldEindeutig";

    // The allowed keys of the root in table order, ended by a null pointer.
    static constexpr const char* const ERLAUBTE_SCHLUESSEL[] = {
        KEY_Datenart, KEY_VZ, KEY_AppVersion, KEY_Anwendung, KEY_Version, KEY_BranchUrsprung,
        KEY_Dezimaltrenner, KEY_VZbasiert, KEY_MetaContainer, KEY_ContainerListe, KEY_MetaFeld,
        KEY_XMLReader, KEY_XMLWriter, KEY_IndexFields, KEY_eXMLRootGroupLevelAsRoot,
        KEY_eXMLRootElementName, KEY_eXMLSchemaSpecificationVersion, KEY_DVLNamespace,
        KEY_AnhaengeVersion, KEY_AnhaengeNamespace, KEY_Z07DV, KEY_Annotation,
        KEY_ALL_AnnotatedEntities, nullptr};

    // Lookups of fields and containers, annotations and annotated entities; any other key gives a
    // copy of getWert(schluessel).
    virtual boost::any getWertParams(const std::string& schluessel,
                                     const std::vector<boost::any>& parameter) const = 0;
};

} // namespace ravlinrules_52_0
