// Construction of the metadata root from the generated rows, and its lookups.
#include "rules/meta/MetaDatenartVZApp.h"

#include <stdexcept>

#include "rules/ToString.h"
#include "rules/eval/store/PfadFunktionen.h"
#include "rules/format/BeschreibungsText.h"
#include "rules/meta/MetaContainer.h"
#include "rules/meta/MetaDataValidierungIntern.h"
#include "rules/meta/MetaFeld.h"

namespace ravlinrules_52_0 {

namespace {

// Marks a path whose top-level container is unknown or holds no long under KEY_MaxUSB, so that
// maxUsbNachName still gets an entry for it.
constexpr int KEIN_MAX_USB = -2;

// Joins four parts with underscores. An empty part keeps its separators, so anwendung "Kornfeld",
// datenart "Ernte", no version and kennung "K1" give "Kornfeld_Ernte__K1".
std::string wurzelName(const DatenartBeschreibung& d)
{
    // Without an assessment year the version takes its place, the empty text when there is none.
    const std::string zeitraum = d.vzBasiert ? toString(d.vz) : beschreibungsText(d.appVersion);
    return beschreibungsText(d.anwendung) + "_" + beschreibungsText(d.datenart) + "_" + zeitraum + "_" +
           beschreibungsText(d.kennung);
}

// The name of the top-level container of a path: its first step without the leading '/'.
std::string obersterName(const std::string& pfad)
{
    // The empty test must come first, because pfad[0] is read after it. The search for the next
    // '/' starts behind a leading one, which would otherwise end the name at once: "/A/B" gives
    // anfang 1, ende 2 and the name "A", while "/A" has no further '/' and yields the rest.
    const std::size_t anfang = pfad.empty() || pfad[0] != '/' ? 0 : 1;
    const std::size_t ende = pfad.find('/', anfang);
    return pfad.substr(anfang, ende == std::string::npos ? std::string::npos : ende - anfang);
}

// Returns a reference into the caller's vector, so the result must not outlive `parameter`.
// `erwartet` is used for the error text alone.
const std::string& textParameter(const std::vector<boost::any>& parameter, const char* erwartet)
{
    if (parameter.size() != 1) {
        throw std::runtime_error("Anzahl der Parameter muss 1 sein");
    }
    // The pointer form of any_cast yields null on a type mismatch instead of throwing. The match
    // is exact: a const char* in the parameter is rejected, not converted.
    const auto* text = boost::any_cast<std::string>(&parameter.front());
    if (text == nullptr) {
        throw std::runtime_error(std::string("Falscher Datentyp fuer Parameter (erwartet: std::string als ") +
                                 erwartet + ").");
    }
    return *text;
}

// Answers null for an unknown key and inserts nothing, which operator[] would do; the const
// lookups depend on that.
template <class Wert>
Wert* finde(const std::map<std::string, Wert*>& karte, const std::string& schluessel)
{
    const auto gefunden = karte.find(schluessel);
    return gefunden == karte.end() ? nullptr : gefunden->second;
}

} // namespace

// Builds in a fixed order: containers, USB maxima, fields, USB index fields, completion of the
// containers, root values, validation view. Fields need their parent container and its maximum,
// and the USB index fields need the finished path index, so the steps cannot be swapped freely.
MetaDatenartVZApp::MetaDatenartVZApp(const DatenartBeschreibung* datenart, const FeldBeschreibung* const* felder,
                                     const ContainerBeschreibung* container, ITableCache* tableCache)
    : name(wurzelName(*datenart)), entity(ERLAUBTE_SCHLUESSEL), vzDatum(datenart->datumsjahr, 1, 1),
      tableCache(tableCache)
{
    // Becomes true once one container row names index fields, and ends up under KEY_IndexFields.
    bool indexFields = false;
    for (const ContainerBeschreibung* zeile = container; zeile != nullptr && zeile->pfad != nullptr; ++zeile) {
        baueContainer(*zeile);
        indexFields = indexFields || !beschreibungsText(zeile->indexFeldnamen).empty();
    }
    // A container gets the maximum of its top-level container, not one of its own: "/A/B/C" takes
    // the value of "/A". The keys here are paths; baueFeld later adds unique names to the same
    // map.
    for (const ContainerBeschreibung* zeile = container; zeile != nullptr && zeile->pfad != nullptr; ++zeile) {
        maxUsbNachName[zeile->pfad] = static_cast<int>(maxUsbDesObersten(zeile->pfad));
    }
    // Two end marks are at work: a null table pointer ends the outer array, a row with a null path
    // ends one table.
    for (const FeldBeschreibung* const* tabelle = felder; tabelle != nullptr && *tabelle != nullptr; ++tabelle) {
        for (const FeldBeschreibung* zeile = *tabelle; zeile->pfad != nullptr; ++zeile) {
            baueFeld(*zeile, datenart->z07dv);
        }
    }
    // The path can name a field from whichever table, so it is resolved after the last field is
    // built. A path that names no field hands null to the container, yet its last step still joins
    // usbFeldnamen.
    for (MetaContainer* oberster : obersteContainer) {
        const std::string& usbPfad = oberster->getUsbIndexFeldPfad();
        if (!usbPfad.empty()) {
            oberster->setzeUsbIndexFeld(finde(felderNachPfad, usbPfad));
            usbFeldnamen.push_back(letzterSchritt(usbPfad));
        }
    }
    // Covers nested containers as well, at a point where child containers, fields and USB index
    // fields have been attached.
    for (const auto& eigener : containerBesitz) {
        eigener->abschliessen();
    }
    setzeWurzelwerte(*datenart, indexFields);
    // Created when the maps are complete. The view receives addresses of this root's members
    // rather than copies, so those members must stay in place for as long as the view exists.
    validierung = std::make_unique<MetaDataValidierungIntern>(*this, datenart->dezimaltrenner, &usbFeldnamen,
                                                              datenart->vz, &vzDatum, &maxUsbNachName,
                                                              &maxZeileNachName);
}

// Defined here because the header merely forward-declares MetaContainer, MetaFeld and
// MetaDataValidierungIntern, and unique_ptr needs the complete types to delete them.
MetaDatenartVZApp::~MetaDatenartVZApp() = default;

// Keeps the annotations the other way round, by annotation key and then by entity path, for
// KEY_ALL_AnnotatedEntities. An annotation "Hinweis" = "x" at "/A/B" becomes
// annotierteEntitaeten["Hinweis"]["/A/B"] = "x".
void MetaDatenartVZApp::annotiere(const std::string& pfad, const Annotationen& annotationen)
{
    for (const auto& [schluessel, wert] : annotationen) {
        annotierteEntitaeten[schluessel][pfad] = wert;
    }
}

// An empty parent path skips the lookup and ends in the same exception as an unknown parent. `art`
// supplies the first word of the message.
MetaContainer& MetaDatenartVZApp::elternContainer(const std::string& pfad, const char* art) const
{
    const std::string eltern = elternPfad(pfad);
    MetaContainer* container = eltern.empty() ? nullptr : finde(containerNachPfad, eltern);
    if (container == nullptr) {
        throw std::runtime_error(std::string(art) + " '" + pfad + "' liegt in keinem definierten Container");
    }
    return *container;
}

void MetaDatenartVZApp::baueContainer(const ContainerBeschreibung& zeile)
{
    const std::string pfad = zeile.pfad;
    const Annotationen annotationen = leseAnnotationen(zeile.annotationen);
    annotiere(pfad, annotationen);
    // Ownership is taken before the parent lookup below can throw, so the other collections can
    // hold plain pointers.
    containerBesitz.push_back(std::make_unique<MetaContainer>(&zeile, annotationen));
    MetaContainer* container = containerBesitz.back().get();
    // A container without a parent path is top-level. The constructor later reads the USB index
    // path from these containers, and maxUsbDesObersten finds them by name without the '/'.
    if (elternPfad(pfad).empty()) {
        obersteContainer.push_back(container);
        obersteContainerNachName[obersterName(pfad)] = container;
        container->setzeUsbIndexFeldPfad(beschreibungsText(zeile.usbIndexFeldPfad));
        container->setzeMaxIndices(nullptr, zeile.maxIndex);
    } else {
        MetaContainer& eltern = elternContainer(pfad, "Container");
        eltern.addContainer(container);
        container->setzeMaxIndices(&eltern, zeile.maxIndex);
    }
    // The parent lookup sees the rows handled so far, hence the parent-first order. If a path
    // occurs twice, the later container replaces the earlier one here, while both stay owned.
    containerNachPfad[pfad] = container;
}

// Reduces the path to its first step, so "/A" and "/A/B/C" both ask the container "A". An unset or
// differently typed KEY_MaxUSB makes the cast null and gives KEIN_MAX_USB.
long MetaDatenartVZApp::maxUsbDesObersten(const std::string& pfad) const
{
    const MetaContainer* oberster = finde(obersteContainerNachName, obersterName(pfad));
    const auto* maxUsb =
        oberster == nullptr ? nullptr : boost::any_cast<long>(&oberster->getWert(IMetaContainer::KEY_MaxUSB));
    return maxUsb == nullptr ? KEIN_MAX_USB : *maxUsb;
}

// Repeated unique names are treated differently per map: assignment with [] lets the last field
// win, emplace keeps the first entry. Changing one form to the other changes which field a lookup
// returns.
void MetaDatenartVZApp::baueFeld(const FeldBeschreibung& zeile, bool z07dv)
{
    const std::string pfad = zeile.pfad;
    MetaContainer& eltern = elternContainer(pfad, "Feld");
    const Annotationen annotationen = leseAnnotationen(zeile.annotationen);
    annotiere(pfad, annotationen);
    // The field receives this root while it is still being built. KEY_Dezimaltrenner and KEY_VZ
    // are set later, in setzeWurzelwerte, so code running during field construction must not rely
    // on them.
    felderBesitz.push_back(std::make_unique<MetaFeld>(this, &zeile, annotationen));
    MetaFeld* feld = felderBesitz.back().get();
    const std::string uniqueName = beschreibungsText(zeile.uniqueName);
    felderNachNummer.emplace(zeile.nummer, feld);
    felderNachUniqueName[uniqueName] = feld;
    felderNachPfad[pfad] = feld;
    formateNachUniqueName[uniqueName] = feld->getFormatDefinition();
    // Decides what KEY_MetaFeldUnique finds for a repeated unique name. Without Z07DV this map
    // leads to the path of the first such field; with Z07DV it stays empty and the lookup falls
    // back to felderNachUniqueName, which holds the last.
    if (!z07dv) {
        pfadNachUniqueName.emplace(uniqueName, pfad);
    }
    eltern.addFeld(feld);
    feld->initialisiereIndexdaten(*this);
    maxUsbNachName.emplace(uniqueName, static_cast<int>(maxUsbDesObersten(pfad)));
    maxZeileNachName.emplace(uniqueName, zeile.maxZeile);
}

// Each key set here must be in ERLAUBTE_SCHLUESSEL, otherwise setWert throws and the construction
// fails.
void MetaDatenartVZApp::setzeWurzelwerte(const DatenartBeschreibung& d, bool indexFields)
{
    entity.setWert(KEY_Datenart, beschreibungsText(d.datenart));
    // Year 0 leaves KEY_VZ unset, and MetaFeld::getVZ then assumes 2000. The year is stored as
    // text, 2023 as "2023", which that method parses back.
    if (d.vz != 0) {
        entity.setWert(KEY_VZ, toString(d.vz));
    }
    if (!beschreibungsText(d.appVersion).empty()) {
        entity.setWert(KEY_AppVersion, std::string(d.appVersion));
    }
    entity.setWert(KEY_VZbasiert, static_cast<bool>(d.vzBasiert));
    entity.setWert(KEY_Anwendung, beschreibungsText(d.anwendung));
    entity.setWert(KEY_Version, beschreibungsText(d.version));
    entity.setWert(KEY_BranchUrsprung, beschreibungsText(d.branchUrsprung));
    entity.setWert(KEY_Dezimaltrenner, d.dezimaltrenner);
    // Stored as pointers to the interface, in row order. A reader has to cast to exactly this
    // vector type.
    entity.setWert(KEY_ContainerListe,
                   std::vector<const IMetaContainer*>(obersteContainer.begin(), obersteContainer.end()));
    entity.setWert(KEY_IndexFields, indexFields);
    entity.setWert(KEY_Z07DV, static_cast<bool>(d.z07dv));
    // A typed null pointer rather than an empty value, so a cast to const IXMLReader* succeeds
    // even before setXMLReader is called.
    entity.setWert(KEY_XMLReader, static_cast<const IXMLReader*>(nullptr));
    entity.setWert(KEY_XMLWriter, static_cast<const IXMLWriter*>(nullptr));
    entity.setWert(KEY_eXMLRootGroupLevelAsRoot, static_cast<bool>(d.exmlRootGroupLevelAsRoot));
    entity.setWert(KEY_eXMLRootElementName, beschreibungsText(d.exmlRootElementName));
    entity.setWert(KEY_eXMLSchemaSpecificationVersion, beschreibungsText(d.exmlSchemaSpecificationVersion));
    entity.setWert(KEY_DVLNamespace, beschreibungsText(d.dvlNamespace));
    entity.setWert(KEY_AnhaengeVersion, beschreibungsText(d.anhaengeVersion));
    entity.setWert(KEY_AnhaengeNamespace, beschreibungsText(d.anhaengeNamespace));
    if (d.annotationen != nullptr) {
        Annotationen annotationen = leseAnnotationen(d.annotationen);
        // Must precede the move below, which takes the map's contents. The root's annotations are
        // filed under the empty path.
        annotiere(std::string(), annotationen);
        entity.setWert(KEY_Annotation, std::move(annotationen));
    }
}

const boost::any& MetaDatenartVZApp::getWert(const std::string& schluessel) const
{
    for (const char* parameterSchluessel : {KEY_MetaContainer, KEY_MetaFeld}) {
        if (schluessel == parameterSchluessel) {
            throw std::runtime_error("Fuer den Schluessel 'KEY_" + schluessel +
                                     "' muss ein Parameter angegeben werden. Dies erfolgt mit getWertParams().");
        }
    }
    // Kept apart from the loop because the message there is built from the key's text, and this
    // key's text differs from the name of its constant.
    if (schluessel == KEY_MetaFeldUnique) {
        throw std::runtime_error("Fuer den Schluessel 'KEY_MetaFeldUnique' muss ein Parameter angegeben werden. "
                                 "Dies erfolgt mit getWertParams().");
    }
    return entity.getWert(schluessel);
}

// Handles the keys that take a parameter and passes the others to getWert, ignoring their
// parameters. A field or container that is not found comes back as a null pointer inside a
// non-empty boost::any, so callers must test the pointer, not the any.
boost::any MetaDatenartVZApp::getWertParams(const std::string& schluessel,
                                            const std::vector<boost::any>& parameter) const
{
    if (schluessel == KEY_MetaFeld) {
        const std::string& name = textParameter(parameter, "Feldpfad");
        // A leading '/' selects the path index; other names, the empty one included, are looked up
        // as unique names.
        const bool istPfad = !name.empty() && name[0] == '/';
        return static_cast<const IMetaFeld*>(finde(istPfad ? felderNachPfad : felderNachUniqueName, name));
    }
    if (schluessel == KEY_MetaContainer) {
        return static_cast<const IMetaContainer*>(finde(containerNachPfad, textParameter(parameter, "Pfadname")));
    }
    if (schluessel == KEY_Annotation) {
        return entity.getAnnotation(KEY_Annotation, parameter);
    }
    if (schluessel == KEY_ALL_AnnotatedEntities) {
        if (parameter.size() != 1) {
            throw std::runtime_error("Anzahl der zusaetzlich zum Schluessel uebergebenen Parameter muss 1 sein");
        }
        // The value form of any_cast raises boost::bad_any_cast for a parameter that is not a
        // std::string. An unknown annotation key gives an empty map.
        const auto gefunden = annotierteEntitaeten.find(boost::any_cast<std::string>(parameter.front()));
        return gefunden == annotierteEntitaeten.end() ? Annotationen() : gefunden->second;
    }
    if (schluessel == KEY_MetaFeldUnique) {
        const std::string& uniqueName = textParameter(parameter, "UniqueName");
        // Goes by the path recorded in baueFeld, if there is one, and otherwise by the unique name
        // directly.
        const auto pfad = pfadNachUniqueName.find(uniqueName);
        const MetaFeld* feld = pfad != pfadNachUniqueName.end() ? finde(felderNachPfad, pfad->second)
                                                                : finde(felderNachUniqueName, uniqueName);
        return static_cast<const IMetaFeld*>(feld);
    }
    return getWert(schluessel);
}

// The constructor accepts a null cache; the error appears when the cache is first requested.
ITableCache* MetaDatenartVZApp::getTableCache() const
{
    if (tableCache == nullptr) {
        throw std::runtime_error("MetaDatenartVZApp::getTableCache() has been called although the generated code "
                                 "has not provided any ITableCache. This should not happen.");
    }
    return tableCache;
}

void MetaDatenartVZApp::setXMLReader(const IXMLReader* reader)
{
    // unique_ptr::reset deletes the old object even when given the same pointer, which would leave
    // a dangling reader. Passing null destroys the current reader and detaches it.
    if (reader != xmlReader.get()) {
        xmlReader.reset(reader);
    }
    // The entity holds a plain copy of the pointer and has to follow each change, or KEY_XMLReader
    // would hand out a destroyed reader.
    entity.setWert(KEY_XMLReader, reader);
}

void MetaDatenartVZApp::setXMLWriter(const IXMLWriter* writer)
{
    // The same ownership rule as for the reader: resetting to the pointer already held would
    // delete it.
    if (writer != xmlWriter.get()) {
        xmlWriter.reset(writer);
    }
    entity.setWert(KEY_XMLWriter, writer);
}

// The view stays owned by the root and dies with it.
IMetaDataValidierung* MetaDatenartVZApp::getMetaDataValidierung() const
{
    return validierung.get();
}

} // namespace ravlinrules_52_0
