// Single properties of the metadata read through the metadata interfaces; texts come back by value.
// Unknown names raise what the interfaces raise, a property of another type boost::bad_any_cast.
//
//   getMaxIndex("KindVorname", 1, view) == 9     (its "MaxIndices" {2, 9, 1} at position 1)
//   getMaxIndex("KindVorname", 3, view)          // throws std::out_of_range
//   getMaxUsb("/Hof/Name", view) == getMaxUsbNummer of the field's unique name
#pragma once

#include <string>

namespace ravlinrules_52_0 {

class IMetaDataValidierung;
class IMetaDatenartVZApp;
class IMetaFeld;

std::string getAnhaengeNamespace(const IMetaDatenartVZApp& datenart);
std::string getAnhaengeVersion(const IMetaDatenartVZApp& datenart);
std::string getDVLNamespace(const IMetaDatenartVZApp& datenart);
std::string getEXMLRootElementName(const IMetaDatenartVZApp& datenart);
std::string getEXMLSchemaSpecificationVersion(const IMetaDatenartVZApp& datenart);
bool isEXMLRootGroupLevelAsRoot(const IMetaDatenartVZApp& datenart);

bool isTransientField(const IMetaFeld& feld);

// The field's maximum index in repetition layer `ebene` (from 0); std::out_of_range "invalid vector
// subscript" for a layer outside its "MaxIndices".
long getMaxIndex(const std::string& feldname, int ebene, const IMetaDataValidierung& metadaten);
// The largest USB number of the field's form, -2 when none is recorded; a text beginning with '/' is a path.
int getMaxUsb(const std::string& feldname, const IMetaDataValidierung& metadaten);
std::string getUniqueName(const std::string& pfad, const IMetaDataValidierung& metadaten);
// The text the field's string or enumeration format gives for the value and `kategorie`; the empty text for a
// field of another format or without one.
std::string getEnumerationAnzeigewert(const IMetaDataValidierung& metadaten, const std::string& feldname,
                                      const std::string& wert, const std::string& kategorie);
// The rule set names at least one USB field.
bool hatUsbNamen(const IMetaDataValidierung& metadaten);
// The field has a format, and it is the number format.
bool isZahlFeld(const std::string& feldname, const IMetaDataValidierung& metadaten);

} // namespace ravlinrules_52_0
