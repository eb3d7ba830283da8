// The metadata of one container of a rule set (a form or a group of fields), built by its data-type root
// from a container row. The root owns every container and field; a container only points to its direct
// fields and sub-containers.
#pragma once

#include <string>
#include <vector>

#include "rules/meta/ContainerBeschreibung.h"
#include "rules/meta/IMetaContainer.h"
#include "rules/meta/MetaEntity.h"

namespace ravlinrules_52_0 {

class IMetaFeld;
class MetaFeld;

class MetaContainer : public IMetaContainer {
public:
    // "Name", "PfadName", "MaxIndex" (unless the row gives 0), "MaxUSB" (unless -1), "IndexFields" and, when
    // not empty, "Annotation" are set here.
    MetaContainer(const ContainerBeschreibung* zeile, Annotationen annotationen);
    MetaContainer(const MetaContainer&) = delete;
    MetaContainer& operator=(const MetaContainer&) = delete;

    const std::set<std::string>& getSchluessel() const override { return entity.getSchluessel(); }
    const std::string& getName() const override;
    const boost::any& getWert(const std::string& schluessel) const override { return entity.getWert(schluessel); }
    boost::any getWertParams(const std::string& schluessel, const std::vector<boost::any>& parameter) const override;

    // Appends a direct field, also to the index fields when the row names its "Name" or "PfadName".
    void addFeld(const MetaFeld* feld);
    void addContainer(const MetaContainer* container);
    // "MaxIndices" = the parent's "MaxIndices" (none without parent) followed by `maxIndex`.
    void setzeMaxIndices(const MetaContainer* parent, long maxIndex);
    void setzeUsbIndexFeld(const IMetaFeld* feld) { entity.setWert(KEY_USBIndexFeld, feld); }
    void setzeUsbIndexFeldPfad(std::string pfad) { usbIndexFeldPfad = std::move(pfad); }
    // Empty but for top-level containers.
    const std::string& getUsbIndexFeldPfad() const { return usbIndexFeldPfad; }
    // Stores the direct fields and sub-containers as "FelderListe" and "ContainerListe".
    void abschliessen();

private:
    MetaEntity entity;
    std::vector<std::string> indexFeldnamen;
    std::vector<const IMetaFeld*> felder;
    std::vector<const IMetaFeld*> indexFelder;
    std::vector<const IMetaContainer*> unterContainer;
    std::string usbIndexFeldPfad;
};

} // namespace ravlinrules_52_0
