// The metadata root of one data type and assessment period, built once by generated rule-set code from
// its data-type row, container rows and field tables. The root owns every container and field, the XML
// reader and writer attached to it and the validation view; it indexes fields by path, unique name and
// number and keeps the annotations of all entities.
//
//   name: anwendung_datenart_vz_kennung, e.g. "Kornfeld_Ernte_2023_K1" (with appVersion in place of vz
//   when the data type is not tied to an assessment year)
//
// Every container row must follow the row of its parent container, and every field lies in a container:
// a container or field whose parent path names no container, and a field at the top level, raise
// std::runtime_error naming the path. Nothing built so far leaks when construction fails.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <boost/date_time/gregorian/greg_date.hpp>

#include "rules/meta/ContainerBeschreibung.h"
#include "rules/meta/DatenartBeschreibung.h"
#include "rules/meta/FeldBeschreibung.h"
#include "rules/meta/IMetaDatenartVZApp.h"
#include "rules/meta/ITableCacheProvider.h"
#include "rules/meta/IXMLReader.h"
#include "rules/meta/IXMLWriter.h"
#include "rules/meta/MetaEntity.h"

namespace ravlinrules_52_0 {

class IFormatDefinition;
class IMetaDataValidierung;
class ITableCache;
class MetaContainer;
class MetaDataValidierungIntern;
class MetaFeld;

class MetaDatenartVZApp final : public IMetaDatenartVZApp, public ITableCacheProvider {
public:
    // `felder`: null-terminated array of field tables, each ended by a row whose path is null; may be null.
    // `container`: rows ended by one whose path is null; may be null. `tableCache` is not owned, may be null
    // and must outlive the root. A reference year outside 1400 to 9999 raises boost::gregorian::bad_year.
    MetaDatenartVZApp(const DatenartBeschreibung* datenart, const FeldBeschreibung* const* felder,
                      const ContainerBeschreibung* container, ITableCache* tableCache);
    MetaDatenartVZApp(const MetaDatenartVZApp&) = delete;
    MetaDatenartVZApp& operator=(const MetaDatenartVZApp&) = delete;
    ~MetaDatenartVZApp() override;

    const std::set<std::string>& getSchluessel() const override { return entity.getSchluessel(); }
    const std::string& getName() const override { return name; }
    // "MetaContainer", "MetaFeld" and "MetaFeldEindeutig" need a parameter and raise std::runtime_error here.
    const boost::any& getWert(const std::string& schluessel) const override;
    boost::any getWertParams(const std::string& schluessel, const std::vector<boost::any>& parameter) const override;

    // std::runtime_error when the generated code supplied no cache.
    ITableCache* getTableCache() const override;
    // The root takes ownership and destroys the earlier reader or writer (setting the same one again keeps it).
    void setXMLReader(const IXMLReader* reader);
    void setXMLWriter(const IXMLWriter* writer);
    IMetaDataValidierung* getMetaDataValidierung() const;

    // For the validation view: the field formats by unique name (owned by the fields).
    const std::map<std::string, IFormatDefinition*>& getFormateNachUniqueName() const { return formateNachUniqueName; }

private:
    void baueContainer(const ContainerBeschreibung& zeile);
    void baueFeld(const FeldBeschreibung& zeile, bool z07dv);
    MetaContainer& elternContainer(const std::string& pfad, const char* art) const;
    long maxUsbDesObersten(const std::string& pfad) const;
    void annotiere(const std::string& pfad, const Annotationen& annotationen);
    void setzeWurzelwerte(const DatenartBeschreibung& datenart, bool indexFields);

    std::string name;
    MetaEntity entity;
    // Owners first, so that the maps and the validation view die before what they point to.
    std::vector<std::unique_ptr<MetaContainer>> containerBesitz;
    std::vector<std::unique_ptr<MetaFeld>> felderBesitz;
    std::unique_ptr<const IXMLReader> xmlReader;
    std::unique_ptr<const IXMLWriter> xmlWriter;

    std::map<std::string, MetaContainer*> containerNachPfad;
    std::vector<MetaContainer*> obersteContainer;
    std::map<std::string, MetaContainer*> obersteContainerNachName;
    std::map<std::string, MetaFeld*> felderNachPfad;
    std::map<std::string, MetaFeld*> felderNachUniqueName;
    std::map<int, MetaFeld*> felderNachNummer;
    std::map<std::string, IFormatDefinition*> formateNachUniqueName;
    std::map<std::string, std::string> pfadNachUniqueName;
    std::map<std::string, Annotationen> annotierteEntitaeten;
    std::vector<std::string> usbFeldnamen;
    std::map<std::string, int> maxUsbNachName;
    std::map<std::string, int> maxZeileNachName;
    boost::gregorian::date vzDatum;
    ITableCache* tableCache;
    std::unique_ptr<MetaDataValidierungIntern> validierung;
};

} // namespace ravlinrules_52_0
