/*
 * Offers single metadata questions as free functions without state of their own. Some read an
 * entry directly from the root or a field and cast it to the expected type; the others take a
 * field name and ask the validation view. Texts are returned by value, so they stay usable when
 * the rule set is gone.
 */
#include "rules/meta/MetadatenAbfragen.h"

#include <stdexcept>

#include <boost/any.hpp>

#include "rules/format/FormatDefinitionString.h"
#include "rules/meta/IMetaDataValidierung.h"
#include "rules/meta/IMetaDatenartVZApp.h"
#include "rules/meta/IMetaFeld.h"

namespace ravlinrules_52_0 {

namespace {

std::string text(const IMetaDatenartVZApp& datenart, const char* schluessel)
{
    // Copies the entry; one that is absent or not a std::string raises boost::bad_any_cast.
    return boost::any_cast<std::string>(datenart.getWert(schluessel));
}

} // namespace

std::string getAnhaengeNamespace(const IMetaDatenartVZApp& datenart)
{
    return text(datenart, IMetaDatenartVZApp::KEY_AnhaengeNamespace);
}

std::string getAnhaengeVersion(const IMetaDatenartVZApp& datenart)
{
    return text(datenart, IMetaDatenartVZApp::KEY_AnhaengeVersion);
}

std::string getDVLNamespace(const IMetaDatenartVZApp& datenart)
{
    return text(datenart, IMetaDatenartVZApp::KEY_DVLNamespace);
}

std::string getEXMLRootElementName(const IMetaDatenartVZApp& datenart)
{
    return text(datenart, IMetaDatenartVZApp::KEY_eXMLRootElementName);
}

std::string getEXMLSchemaSpecificationVersion(const IMetaDatenartVZApp& datenart)
{
    return text(datenart, IMetaDatenartVZApp::KEY_eXMLSchemaSpecificationVersion);
}

bool isEXMLRootGroupLevelAsRoot(const IMetaDatenartVZApp& datenart)
{
    return boost::any_cast<bool>(datenart.getWert(IMetaDatenartVZApp::KEY_eXMLRootGroupLevelAsRoot));
}

bool isTransientField(const IMetaFeld& feld)
{
    return boost::any_cast<bool>(feld.getWert(IMetaFeld::KEY_TransientField));
}

// The level counts from 0, the outermost layer first: with the limits 1, 5, 3, level 1 gives 5,
// while 3 and -1 raise std::out_of_range.
long getMaxIndex(const std::string& feldname, int ebene, const IMetaDataValidierung& metadaten)
{
    const std::vector<long>& maxIndices = metadaten.getMaxIndices(feldname);
    if (ebene < 0 || static_cast<std::size_t>(ebene) >= maxIndices.size()) {
        // The text of every out-of-range position in a list of this runtime.
        throw std::out_of_range("invalid vector subscript");
    }
    return maxIndices[static_cast<std::size_t>(ebene)];
}

int getMaxUsb(const std::string& feldname, const IMetaDataValidierung& metadaten)
{
    // The test for an empty name must come before the look at its first character.
    const bool istPfad = !feldname.empty() && feldname[0] == '/';
    // The number is asked for by unique name, so a path is translated first; any other text is
    // passed on as it is.
    return metadaten.getMaxUsbNummer(istPfad ? metadaten.bestimmeUniqueName(feldname) : feldname);
}

std::string getUniqueName(const std::string& pfad, const IMetaDataValidierung& metadaten)
{
    return metadaten.bestimmeUniqueName(pfad);
}

std::string getEnumerationAnzeigewert(const IMetaDataValidierung& metadaten, const std::string& feldname,
                                      const std::string& wert, const std::string& kategorie)
{
    // A dynamic_cast of null gives null, so a field without a format and one with a format of
    // another kind both end in the empty text.
    const auto* format = dynamic_cast<const FormatDefinitionString*>(metadaten.getFormatDefinition(feldname));
    return format == nullptr ? std::string() : format->getAnzeigewert(wert, kategorie);
}

bool hatUsbNamen(const IMetaDataValidierung& metadaten)
{
    const std::vector<std::string>* namen = metadaten.getUsbFeldnamen();
    // A null list and an empty one both mean that there are no names.
    return namen != nullptr && !namen->empty();
}

bool isZahlFeld(const std::string& feldname, const IMetaDataValidierung& metadaten)
{
    const IFormatDefinition* format = metadaten.getFormatDefinition(feldname);
    // A field without a format counts as not numeric; the null test protects the type query.
    return format != nullptr && format->getTyp() == IFormatDefinition::TYP_ZAHL;
}

} // namespace ravlinrules_52_0
