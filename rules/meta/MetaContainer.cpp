#include "rules/meta/MetaContainer.h"

#include <algorithm>

#include "rules/StringUtil.h"
#include "rules/eval/store/PfadFunktionen.h"
#include "rules/format/BeschreibungsText.h"
#include "rules/meta/MetaFeld.h"

namespace ravlinrules_52_0 {

MetaContainer::MetaContainer(const ContainerBeschreibung* zeile, Annotationen annotationen)
    : entity(ERLAUBTE_SCHLUESSEL)
{
    const std::string pfad = beschreibungsText(zeile->pfad);
    entity.setWert(KEY_Name, letzterSchritt(pfad));
    entity.setWert(KEY_PfadName, pfad);
    // A 0 leaves the key unset, so getWert gives an empty boost::any; otherwise any_cast must name
    // long exactly.
    if (zeile->maxIndex != 0) {
        entity.setWert(KEY_MaxIndex, static_cast<long>(zeile->maxIndex));
    }
    if (zeile->maxUsb != -1) {
        entity.setWert(KEY_MaxUSB, static_cast<long>(zeile->maxUsb));
    }
    // The typed null lets any_cast<const IMetaFeld*> succeed before setzeUsbIndexFeld has run.
    entity.setWert(KEY_USBIndexFeld, static_cast<const IMetaFeld*>(nullptr));
    // The entry points at the member vector, so index fields that addFeld appends later are
    // visible through it without another setWert.
    entity.setWert(KEY_IndexFields, static_cast<const std::vector<const IMetaFeld*>*>(&indexFelder));
    const std::string namen = beschreibungsText(zeile->indexFeldnamen);
    if (!namen.empty()) {
        indexFeldnamen = StringUtil::split(namen, ',');
    }
    if (!annotationen.empty()) {
        entity.setWert(KEY_Annotation, std::move(annotationen));
    }
}

const std::string& MetaContainer::getName() const
{
    return boost::any_cast<const std::string&>(entity.getWert(KEY_Name));
}

boost::any MetaContainer::getWertParams(const std::string& schluessel, const std::vector<boost::any>& parameter) const
{
    if (schluessel == KEY_Annotation) {
        return entity.getAnnotation(KEY_Annotation, parameter);
    }
    return getWert(schluessel);
}

void MetaContainer::addFeld(const MetaFeld* feld)
{
    const auto& name = boost::any_cast<const std::string&>(feld->getWert(IMetaFeld::KEY_Name));
    const auto& pfad = boost::any_cast<const std::string&>(feld->getWert(IMetaFeld::KEY_PfadName));
    // Matches join in the order fields are added, not in the order the row names them.
    if (std::find_if(indexFeldnamen.begin(), indexFeldnamen.end(),
                     [&](const std::string& indexName) { return indexName == name || indexName == pfad; }) !=
        indexFeldnamen.end()) {
        indexFelder.push_back(feld);
    }
    felder.push_back(feld);
}

void MetaContainer::addContainer(const MetaContainer* container)
{
    unterContainer.push_back(container);
}

// The parent must have its own entry first, or the any_cast throws boost::bad_any_cast. A parent
// with {1, 4} and maxIndex 3 gives {1, 4, 3}.
void MetaContainer::setzeMaxIndices(const MetaContainer* parent, long maxIndex)
{
    std::vector<long> maxIndices;
    if (parent != nullptr) {
        maxIndices = boost::any_cast<const std::vector<long>&>(parent->getWert(KEY_MaxIndices));
    }
    maxIndices.push_back(maxIndex);
    entity.setWert(KEY_MaxIndices, std::move(maxIndices));
}

void MetaContainer::abschliessen()
{
    entity.setWert(KEY_ContainerListe, unterContainer);
    entity.setWert(KEY_FelderListe, felder);
}

} // namespace ravlinrules_52_0
