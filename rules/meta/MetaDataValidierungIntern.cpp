/*
 * Answers validation questions about a rule set from three sources: the root's format table, the
 * name-to-number maps it points to, and a MetaLookup over the same root. The maps are read on each
 * call and not copied, so later changes to them show in the answers. Unknown names give a fallback
 * value or null in the table queries, but an exception in getPflichtfeldMeldung.
 */
#include "rules/meta/MetaDataValidierungIntern.h"

#include <stdexcept>

#include <boost/any.hpp>

#include "rules/errors/DefaultFehlerLookup.h"
#include "rules/errors/RuntimeFormalErrorEnum.h"
#include "rules/meta/IMetaFeld.h"
#include "rules/meta/MetaDatenartVZApp.h"

namespace ravlinrules_52_0 {

namespace {

int wertOder(const std::map<std::string, int>& karte, const std::string& name, int ohne)
{
    const auto gefunden = karte.find(name);
    return gefunden == karte.end() ? ohne : gefunden->second;
}

} // namespace

// The two number maps are dereferenced without a null check when queried, so both pointers must be
// non-null by then.
MetaDataValidierungIntern::MetaDataValidierungIntern(const MetaDatenartVZApp& app, char dezimaltrenner,
                                                     const std::vector<std::string>* usbFeldnamen, int vz,
                                                     const boost::gregorian::date* vzDatum,
                                                     const std::map<std::string, int>* maxUsbNachName,
                                                     const std::map<std::string, int>* maxZeileNachName)
    : app(app), lookup(app), dezimaltrenner(dezimaltrenner), usbFeldnamen(usbFeldnamen), vz(vz), vzDatum(vzDatum),
      maxUsbNachName(maxUsbNachName), maxZeileNachName(maxZeileNachName)
{
}

void MetaDataValidierungIntern::setZuordnung(std::map<int, int>&& neueZuordnung)
{
    zuordnung = std::move(neueZuordnung);
    // A moved-from map is only guaranteed to be valid, not empty; clearing it gives the caller a
    // defined empty map.
    neueZuordnung.clear();
}

int MetaDataValidierungIntern::getMaxUsbNummer(const std::string& name) const
{
    // An absent name gives -2, so a stored -1 or 0 stays distinguishable from no entry.
    return wertOder(*maxUsbNachName, name, -2);
}

IFormatDefinition* MetaDataValidierungIntern::getFormatDefinition(const std::string& uniqueName) const
{
    const auto& formate = app.getFormateNachUniqueName();
    const auto gefunden = formate.find(uniqueName);
    return gefunden == formate.end() ? nullptr : gefunden->second;
}

int MetaDataValidierungIntern::getMaxZeile(const std::string& uniqueName) const
{
    return wertOder(*maxZeileNachName, uniqueName, 0);
}

std::string MetaDataValidierungIntern::getPflichtfeldMeldung(const std::string& name) const
{
    const IMetaFeld* feld = lookup.findeFeld(name);
    if (feld == nullptr) {
        throw std::invalid_argument("Feld <" + name + "> in Regelmenge nicht definiert");
    }
    // Both flags must be set as bool on the field; an empty value makes any_cast throw
    // boost::bad_any_cast, even where the other flag alone would decide.
    const bool indexFeld = boost::any_cast<bool>(feld->getWert(IMetaFeld::KEY_IndexField));
    const bool explizit = boost::any_cast<bool>(feld->getWert(IMetaFeld::KEY_ExplicitlyMandatory));
    if (indexFeld && !explizit) {
        return getFormalenFehlertext(PFLICHTFELD);
    }
    return boost::any_cast<std::string>(feld->getWert(IMetaFeld::KEY_CustomErrorMessageForRequired));
}

} // namespace ravlinrules_52_0
