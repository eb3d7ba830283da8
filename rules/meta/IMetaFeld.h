// The metadata of one field of a rule set as rule code, the runtime and print preparation see it,
// with the field's 34 keys.
//
// Every value a field returns by reference is owned by the metadata tree and lives as long as its root.
#pragma once

#include <string>
#include <vector>

#include <boost/any.hpp>

#include "rules/meta/IMetaEntity.h"

namespace ravlinrules_52_0 {

class DarstellungsInformation;
class IDefdatenSteuernummer;

class IMetaFeld : public IMetaEntity {
public:
    static constexpr const char* KEY_Name = "Name";
    static constexpr const char* KEY_PfadName = "PfadName";
    static constexpr const char* KEY_MaxZeile = "MaxZeile";
    static constexpr const char* KEY_MaxLaenge = "MaxLaenge";
    static constexpr const char* KEY_MinLaenge = "MinLaenge";
    static constexpr const char* KEY_Feldtyp = "Feldtyp";
    static constexpr const char* KEY_Fehlertext = "Fehlertext";
    static constexpr const char* KEY_Nachkommastellen = "Nachkommastellen";
    static constexpr const char* KEY_Format = "Format";
    static constexpr const char* KEY_WertWahr = "WertWahr";
    static constexpr const char* KEY_WertFalsch = "WertFalsch";
    static constexpr const char* KEY_EnumerationWerte = "EnumerationWerte";
    static constexpr const char* KEY_DezimalTrenner = "DezimalTrenner";
    static constexpr const char* KEY_FormatKennzeichen = "FormatKennzeichen";
    static constexpr const char* KEY_UniqueName = "UniqueName";
    static constexpr const char* KEY_Sonderdruck = "Sonderdruck";
    static constexpr const char* KEY_EingefuegtKennzeichen = "EingefuegtKennzeichen";
    static constexpr const char* KEY_EnumerationFreitextBezeichnung = "EnumerationFreitextBezeichnung";
    static constexpr const char* KEY_VordruckZeilennummer = "VordruckZeilennummer";
    static constexpr const char* KEY_MaxIndices = "MaxIndices";
    static constexpr const char* KEY_EnumerationOberflaechenwerte = "EnumerationOberflaechenwerte";
    static constexpr const char* KEY_SValue = "SValue";
    static constexpr const char* KEY_ExplicitlyMandatory = "ExplicitlyMandatory";
    static constexpr const char* KEY_EnumerationCategoryValues = "EnumerationCategoryValues";
    static constexpr const char* KEY_InterneNr = "InterneNr";
    static constexpr const char* KEY_Validierung = "Validierung";
    static constexpr const char* KEY_TransientField = "TransientField";
    static constexpr const char* KEY_SbKzRepetition1 = "SbKzRepetition1";
    static constexpr const char* KEY_SbKz = "SbKz";
    static constexpr const char* KEY_IndexFieldRequired4SbKzQuery = "IndexFieldRequired4SbKzQuery";
    static constexpr const char* KEY_IndexField = "IndexField";
    static constexpr const char* KEY_HierarchyLevel4UsbMapping = "HierarchyLevel4UsbMapping";
    static constexpr const char* KEY_CustomErrorMessageForRequired = "CustomErrorMessageForRequired";
    static constexpr const char* KEY_Annotation = "Annotation";

    // The allowed keys of a field in table order, ended by a null pointer (the form MetaEntity takes).
    static constexpr const char* const ERLAUBTE_SCHLUESSEL[] = {
        KEY_Name, KEY_PfadName, KEY_MaxZeile, KEY_MaxLaenge, KEY_MinLaenge, KEY_Feldtyp, KEY_Fehlertext,
        KEY_Nachkommastellen, KEY_Format, KEY_WertWahr, KEY_WertFalsch, KEY_EnumerationWerte,
        KEY_DezimalTrenner, KEY_FormatKennzeichen, KEY_UniqueName, KEY_Sonderdruck,
        KEY_EingefuegtKennzeichen, KEY_EnumerationFreitextBezeichnung, KEY_VordruckZeilennummer,
        KEY_MaxIndices, KEY_EnumerationOberflaechenwerte, KEY_SValue, KEY_ExplicitlyMandatory,
        KEY_EnumerationCategoryValues, KEY_InterneNr, KEY_Validierung, KEY_TransientField,
        KEY_SbKzRepetition1, KEY_SbKz, KEY_IndexFieldRequired4SbKzQuery, KEY_IndexField,
        KEY_HierarchyLevel4UsbMapping, KEY_CustomErrorMessageForRequired, KEY_Annotation, nullptr};

    // The second SbKz text of this index combination and index-field value; empty texts when the
    // combination has none.
    virtual const std::string& getSbKzZweitwert(const std::vector<long>& indizes,
                                                const std::string& indexWert) const = 0;
    // Properties that need parameters ("Validierung", lengths under display settings, "Annotation");
    // any other key gives a copy of getWert(schluessel).
    virtual boost::any getWertParams(const std::string& schluessel,
                                     const std::vector<boost::any>& parameter) const = 0;
    // The first SbKz text of this index combination and index-field value.
    virtual const std::string& getSbKzErstwert(const std::vector<long>& indizes,
                                               const std::string& indexWert) const = 0;
    // The value converted from data form to display form (zurAnzeige) or back, after a formal check.
    // A null `darstellung` stands for empty display settings, a null `defdaten` for no tax-office data.
    virtual std::string konvertiere(const std::string& wert, const DarstellungsInformation* darstellung,
                                    bool zurAnzeige, const IDefdatenSteuernummer* defdaten) const = 0;
};

} // namespace ravlinrules_52_0
