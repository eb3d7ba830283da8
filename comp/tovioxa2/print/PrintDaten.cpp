/*
 * Answers the print engine's questions about one payload block from two sources. Values, field
 * keys and iterators come from the block itself; field properties go from the identifier's path
 * through metaFeld to the meta model and come back as text. Construction re-keys the block when a
 * meta model is available, so later reads use the new indices. Lookups by name or path build an
 * identifier with default indices first, and a missing meta model leads to fallback results rather
 * than a crash.
 */
#include "comp/tovioxa2/print/PrintDaten.h"

#include "comp/tovioxa2/HostLog.h"
#include "comp/tovioxa2/print/IndexFieldRekeying.h"
#include "host/print/PrintException.h"
#include "rules/FormalUngueltigException.h"
#include "rules/meta/IMetaDatenartVZApp.h"
#include "rules/meta/IMetaFeld.h"
#include "rules/meta/MetaLookup.h"
#include "util/FromString.h"

#include <boost/any.hpp>

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace tovi::oxa2 {
namespace {

using ravlinrules_52_0::IMetaFeld;

constexpr int kProgress = 2;
constexpr int kInconsistency = 3;

const ravlinrules_52_0::IIdentifier* asIdentifier(const plugin2::iface::IPrintIdentifier* id)
{
    // A cast between two interfaces: null for a null identifier and for an object that does not
    // implement the rules' interface as well.
    return dynamic_cast<const ravlinrules_52_0::IIdentifier*>(id);
}

// A metadata value as text: texts as they are, numbers in decimal, truth values as "true"/"false".
std::string anyText(const boost::any& value)
{
    // Each type has to match exactly, so a value of a type not listed, a double for instance,
    // gives "" just as an empty one does.
    if (const auto* text = boost::any_cast<std::string>(&value)) {
        return *text;
    }
    if (const auto* text = boost::any_cast<const char*>(&value)) {
        return *text ? *text : "";
    }
    if (const auto* number = boost::any_cast<int>(&value)) {
        return std::to_string(*number);
    }
    if (const auto* number = boost::any_cast<long>(&value)) {
        return std::to_string(*number);
    }
    if (const auto* flag = boost::any_cast<bool>(&value)) {
        return *flag ? "true" : "false";
    }
    return {};
}

const IMetaFeld* anyFeld(const boost::any& value)
{
    const auto* feld = boost::any_cast<const IMetaFeld*>(&value);
    return feld ? *feld : nullptr;
}

std::vector<long> longIndices(const std::vector<int>& indices)
{
    return std::vector<long>(indices.begin(), indices.end());
}

} // namespace

PrintDaten::PrintDaten(OXADaten& block, int index, int anzahl, const IMetaInformationProvider* provider,
                       plugin2::iface::IDatensatzInfo* info, std::string name,
                       plugin2::iface::IFinanzamtVerzeichnis* verzeichnis)
    : block(block),
      index(index),
      anzahl(anzahl),
      provider(provider),
      info(info),
      verzeichnis(verzeichnis),
      name(std::move(name))
{
    // getOberflaechenwert passes these settings to konvertiere.
    darstellung.set("KonvertiereEnumerationen", "j");
    if (const ravlinrules_52_0::IMetaDatenartVZApp* root = provider ? provider->getMetaDatenartVZApp() : nullptr) {
        // Changes the caller's block, not a copy: identifiers taken from it earlier may address
        // other values afterwards. The callback can use metaFeld here because the provider member
        // is already set.
        rekeyByIndexFields(block, *root, [this](const std::string& path) { return metaFeld(path); });
    }
}

PrintDaten::~PrintDaten() = default;

std::string PrintDaten::getWert(const plugin2::iface::IPrintIdentifier* id) const
{
    return block.getWert(asIdentifier(id));
}

plugin2::iface::IPrintDatenIterator* PrintDaten::createIterator() const
{
    // The caller owns the new iterator and has to delete it.
    return block.createPrintIterator();
}

std::string PrintDaten::getFeldschluessel(const plugin2::iface::IPrintIdentifier* id) const
{
    return block.getFeldschluessel(asIdentifier(id));
}

std::string PrintDaten::getMivoWert(const plugin2::iface::IPrintIdentifier* id) const
{
    return block.getMivoDaten().getWert(asIdentifier(id));
}

bool PrintDaten::hatMivoDaten() const
{
    return block.getMivoDaten().size() > 0;
}

bool PrintDaten::hasFlagA(const plugin2::iface::IPrintIdentifier*) const
{
    return false;
}

bool PrintDaten::hasFlagB(const plugin2::iface::IPrintIdentifier*) const
{
    return false;
}

// Virtual, and used by property and getNachkommastellen, so an override changes which metadata
// they find; sbKz reads the identifier's path directly.
std::string PrintDaten::getFeldpfad(const plugin2::iface::IPrintIdentifier* id) const
{
    return id ? id->getPfad() : std::string();
}

const IMetaFeld* PrintDaten::metaFeld(const std::string& path) const
{
    const ravlinrules_52_0::IMetaDatenartVZApp* root = provider ? provider->getMetaDatenartVZApp() : nullptr;
    // A missing meta model is no inconsistency and gives null without a log line.
    if (!root) {
        return nullptr;
    }
    const IMetaFeld* feld = ravlinrules_52_0::MetaLookup(*root).findeFeld(path);
    const bool silent = path.size() > 1 && path[1] == '_';
    if (!feld && !silent) {
        logToHost(kInconsistency, "Meta-Informationen zum Feld " + path + " nicht gefunden");
    }
    return feld;
}

std::string PrintDaten::property(const plugin2::iface::IPrintIdentifier* id, const char* key) const
{
    const IMetaFeld* feld = metaFeld(getFeldpfad(id));
    return feld ? anyText(feld->getWert(key)) : std::string();
}

std::string PrintDaten::getFeldtyp(const plugin2::iface::IPrintIdentifier* id) const
{
    return property(id, IMetaFeld::KEY_Feldtyp);
}

std::string PrintDaten::getSonderdruck(const plugin2::iface::IPrintIdentifier* id) const
{
    return property(id, IMetaFeld::KEY_Sonderdruck);
}

std::string PrintDaten::getFormat(const plugin2::iface::IPrintIdentifier* id) const
{
    return property(id, IMetaFeld::KEY_Format);
}

int PrintDaten::getNachkommastellen(const plugin2::iface::IPrintIdentifier* id) const
{
    const IMetaFeld* feld = metaFeld(getFeldpfad(id));
    if (!feld) {
        return 0;
    }
    const std::string decimals = anyText(feld->getWert(IMetaFeld::KEY_Nachkommastellen));
    // A known field without this property gives -1, which keeps it apart from the 0 of a field
    // without metadata.
    return decimals.empty() ? -1 : util::toInt(decimals);
}

std::string PrintDaten::sbKz(const plugin2::iface::IPrintIdentifier* id, bool zweitwert) const
{
    if (sbKzUnterdrueckt || !id) {
        return {};
    }
    const IMetaFeld* feld = metaFeld(id->getPfad());
    if (!feld) {
        return {};
    }
    std::string indexWert;
    if (const IMetaFeld* indexFeld = anyFeld(feld->getWert(IMetaFeld::KEY_IndexFieldRequired4SbKzQuery))) {
        const std::string indexPfad = anyText(indexFeld->getWert(IMetaFeld::KEY_PfadName));
        // The index field shares the value's indices down to its own container and has 1 for its
        // last step. For "/A/Jahr" leading is 1, so a value at {3, 2} reads the index field at {3,
        // 1}. The lower bound 0 covers a path without a slash, the min a value with fewer indices.
        const auto leading = static_cast<std::size_t>(std::max<long>(0, std::count(indexPfad.begin(), indexPfad.end(), '/') - 1));
        std::vector<int> indices(id->getIndizes().begin(),
                                 id->getIndizes().begin() + static_cast<long>(std::min(leading, id->getIndizes().size())));
        indices.push_back(1);
        const OXAIdentifier indexId(indexPfad, indices);
        indexWert = block.getWert(&indexId);
    }
    const std::vector<long> indices = longIndices(id->getIndizes());
    return zweitwert ? feld->getSbKzZweitwert(indices, indexWert) : feld->getSbKzErstwert(indices, indexWert);
}

std::string PrintDaten::getSbKzZweitwert(const plugin2::iface::IPrintIdentifier* id) const
{
    return sbKz(id, true);
}

std::string PrintDaten::getSbKzErstwert(const plugin2::iface::IPrintIdentifier* id) const
{
    return sbKz(id, false);
}

std::string PrintDaten::getOberflaechenwert(const std::string& feldname, const std::string& wert) const
{
    // The name is looked up as a field path here, without the step through getPfad that
    // getWertZuFeldname takes.
    const IMetaFeld* feld = metaFeld(feldname);
    if (!feld) {
        return wert;
    }
    if (anyText(feld->getWert(IMetaFeld::KEY_Feldtyp)) != "Enumeration") {
        logToHost(kProgress, "Oberflaechenwert konnte nicht bestimmt werden, Feldname: " + feldname);
        return wert;
    }
    try {
        return feld->konvertiere(wert, &darstellung, true, nullptr);
    } catch (const ravlinrules_52_0::FormalUngueltigException&) {
        // An undefined key is printed as it stands; other exceptions from konvertiere reach the
        // caller.
        logToHost(kInconsistency, "Schluesselwert '" + wert + "' ist fuer " + feldname + " nicht definiert");
        return wert;
    }
}

bool PrintDaten::isZ07DV() const
{
    const ravlinrules_52_0::IMetaDatenartVZApp* root = provider ? provider->getMetaDatenartVZApp() : nullptr;
    // Also false without a meta model, and pathIdentifier then passes that false on.
    return root && !ravlinrules_52_0::MetaLookup(*root).isNichtZ07DV();
}

bool PrintDaten::getPfad(const std::string& feldname, std::string& pfad) const
{
    if (!provider) {
        return false;
    }
    // The output is assigned only after the identifier has been built, so a failure leaves it
    // untouched. Both handlers are needed: std::invalid_argument derives from std::logic_error,
    // not from std::runtime_error.
    try {
        pfad = OXAIdentifier(feldname, *provider).getPfad();
        return true;
    } catch (const std::runtime_error&) {
        return false;
    } catch (const std::invalid_argument&) {
        // A "PfadName" without any '/' addresses no field.
        return false;
    }
}

std::string PrintDaten::getWertZuFeldname(const std::string& feldname) const
{
    std::string pfad;
    if (!getPfad(feldname, pfad)) {
        // An unresolved name stops the print here, whereas getPfad reports it by returning false.
        throw print2::AbortPrintException("Feld \"" + feldname + "\" ist nicht in Daten vorhanden oder ist nicht eindeutig.",
                                          __FILE__, __LINE__);
    }
    const OXAIdentifier id = OXAIdentifier::withDefaultIndices(pfad, true);
    return block.getWert(&id);
}

OXAIdentifier PrintDaten::pathIdentifier(const std::string& feldpfad) const
{
    // In a re-keyed group, index 1 means the first admissible index value, not the group that came
    // first in the block.
    return OXAIdentifier::withDefaultIndices(feldpfad, isZ07DV());
}

bool PrintDaten::hatWert(const std::string& feldpfad) const
{
    return block.hatWert(pathIdentifier(feldpfad));
}

bool PrintDaten::createIteratorAt(const std::string& feldpfad,
                                  std::shared_ptr<plugin2::iface::IPrintDatenIterator>& iterator) const
{
    const OXAIdentifier id = pathIdentifier(feldpfad);
    // Spares the walk when nothing is stored there; the caller's iterator is left alone on each
    // false return.
    if (!block.hatWert(id)) {
        return false;
    }
    std::shared_ptr<plugin2::iface::IPrintDatenIterator> walk(block.createPrintIterator());
    while (walk->hasNext()) {
        const auto* current = dynamic_cast<const OXAIdentifier*>(walk->getPrintIdentifier());
        if (current && *current == id) {
            // The iterator is handed over standing on the value found, so the caller reads that
            // value first and next() goes on to those behind it in the block.
            iterator = std::move(walk);
            return true;
        }
        walk->next();
    }
    return false;
}

} // namespace tovi::oxa2
