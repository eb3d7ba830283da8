// The index-field values of repeated groups and the instances their index fields were seen in.
#include "rules/eval/store/IndexFieldValueTable.h"

#include "rules/eval/store/PfadFunktionen.h"
#include "rules/format/IFormatDefinition.h"
#include "rules/meta/IMetaDataValidierung.h"
#include "rules/meta/IMetaFeld.h"

#include <boost/any.hpp>

namespace ravlinrules_52_0 {

namespace {

// 007 and 7 give 7; with ',' as separator 1,50 gives 1,5 and 0,00 gives 0.
std::string normalisiereZahl(const std::string& wert, char trenner)
{
    const bool negativ = !wert.empty() && wert.front() == '-';
    std::string rest = wert.substr(negativ ? 1 : 0);
    rest.erase(0, rest.find_first_not_of('0'));
    if (rest.find(trenner) != std::string::npos) {
        rest.erase(rest.find_last_not_of('0') + 1);
        if (!rest.empty() && rest.back() == trenner) {
            rest.pop_back();
        }
    }
    if (rest.empty()) {
        return "0";
    }
    return negativ ? "-" + rest : rest;
}

const std::string& metaText(const IMetaFeld& feld, const std::string& schluessel)
{
    return boost::any_cast<const std::string&>(feld.getWert(schluessel));
}

} // namespace

IndexFieldValueTable::IndexFieldValueTable(const IMetaDataValidierung& metadaten) : metadaten(metadaten) {}

void IndexFieldValueTable::registerValue(const RtInternalIdentifier& identifier, const std::string& wert)
{
    if (metadaten.isIndexFeld(identifier.getName())) {
        speichereIndexwert(identifier, wert);
    }
    registriereInstanzen(identifier);
}

void IndexFieldValueTable::speichereIndexwert(const RtInternalIdentifier& identifier, const std::string& wert)
{
    const Praefix& indices = identifier.getIndices();
    if (indices.size() < 2) {
        return;
    }
    const std::string gruppenPfad = elternPfad(metadaten.getPfadName(identifier.getName()));
    const Praefix praefix(indices.begin(), indices.end() - 2);
    werte[gruppenPfad][praefix][normalisiereWert(identifier.getName(), wert)] = indices[indices.size() - 2];
}

void IndexFieldValueTable::registriereInstanzen(const RtInternalIdentifier& identifier)
{
    if (!metadaten.hatIndexFelder()) {
        return;
    }
    const std::string& pfadName = metadaten.getPfadName(identifier.getName());
    const std::string containerPfad = metadaten.hatContainer(pfadName) ? pfadName : elternPfad(pfadName);
    const Praefix& indices = identifier.getIndices();
    for (const std::string& indexfeldPfad : getIndexfeldPfade(containerPfad)) {
        // The index field at depth d lies in a group instance named by the first d - 1 indices.
        const int tiefe = getPathDepth(indexfeldPfad) + 1;
        if (tiefe < 2 || indices.size() < static_cast<std::size_t>(tiefe - 1)) {
            continue;
        }
        const Praefix praefix(indices.begin(), indices.begin() + (tiefe - 2));
        instanzen[indexfeldPfad][praefix].insert(indices[static_cast<std::size_t>(tiefe - 2)]);
    }
}

const std::vector<std::string>& IndexFieldValueTable::getIndexfeldPfade(const std::string& containerPfad)
{
    static const std::vector<std::string> keine;
    if (containerPfad.empty()) {
        return keine;
    }
    const auto gecacht = indexfeldPfade.find(containerPfad);
    if (gecacht != indexfeldPfade.end()) {
        return gecacht->second;
    }
    std::vector<std::string> pfade = getIndexfeldPfade(elternPfad(containerPfad));
    if (const std::vector<const IMetaFeld*>* felder = metadaten.getIndexFelder(containerPfad)) {
        for (const IMetaFeld* feld : *felder) {
            pfade.push_back(metaText(*feld, IMetaFeld::KEY_PfadName));
        }
    }
    return indexfeldPfade.emplace(containerPfad, std::move(pfade)).first->second;
}

std::string IndexFieldValueTable::normalisiereWert(const std::string& name, const std::string& wert) const
{
    if (wert.empty()) {
        return wert;
    }
    const IFormatDefinition* format = metadaten.getFormatDefinition(name);
    if (format == nullptr || format->getTyp() != IFormatDefinition::TYP_ZAHL) {
        return wert;
    }
    return normalisiereZahl(wert, metadaten.getDezimaltrenner());
}

void IndexFieldValueTable::registriereIdentifier(const RtInternalIdentifier& identifier)
{
    const Praefix& indices = identifier.getIndices();
    if (indices.size() < 2) {
        return;
    }
    praefixe[identifier.getName()].emplace(indices.begin(), indices.end() - 2);
}

bool IndexFieldValueTable::hatPraefix(const std::string& name, const Praefix& praefix) const
{
    const auto gefunden = praefixe.find(name);
    return gefunden != praefixe.end() && gefunden->second.count(praefix) > 0;
}

const IndexFieldValueTable::WertZuInstanz* IndexFieldValueTable::findValues(const std::string& gruppenPfad,
                                                                            const Praefix& praefix) const
{
    const auto gruppe = werte.find(gruppenPfad);
    if (gruppe == werte.end()) {
        return nullptr;
    }
    const auto wertMap = gruppe->second.find(praefix);
    return wertMap == gruppe->second.end() ? nullptr : &wertMap->second;
}

bool IndexFieldValueTable::isOhneWerte(const std::string& gruppenPfad, const Praefix& praefix) const
{
    const WertZuInstanz* gefunden = findValues(gruppenPfad, praefix);
    return gefunden == nullptr || gefunden->empty();
}

std::int32_t IndexFieldValueTable::getInstanceIndex(const std::string& gruppenPfad, const Praefix& praefix,
                                                    const std::string& wert) const
{
    const WertZuInstanz* gefunden = findValues(gruppenPfad, praefix);
    if (gefunden == nullptr) {
        return IndexCode::NotFound;
    }
    // A group told apart by a single index field compares values in that field's normal form.
    const std::vector<const IMetaFeld*>* felder = metadaten.getIndexFelder(gruppenPfad);
    const std::string gesucht = felder != nullptr && felder->size() == 1
                                    ? normalisiereWert(metaText(*felder->front(), IMetaFeld::KEY_UniqueName), wert)
                                    : wert;
    const auto instanz = gefunden->find(gesucht);
    return instanz == gefunden->end() ? IndexCode::NotFound : instanz->second;
}

bool IndexFieldValueTable::hatStandardwert(const std::string& uniqueName) const
{
    const IFormatDefinition* format = metadaten.getFormatDefinition(uniqueName);
    if (format == nullptr) {
        return false;
    }
    const std::string* standard = boost::any_cast<std::string>(format->getMetaWert(IMetaFeld::KEY_SValue));
    return standard != nullptr && !standard->empty();
}

std::set<RtInternalIdentifier> IndexFieldValueTable::getIdentifiersWithValues()
{
    std::set<RtInternalIdentifier> ergebnis;
    for (const auto& [indexfeldPfad, jePraefix] : instanzen) {
        for (const auto& [praefix, instanzIndizes] : jePraefix) {
            if (instanzIndizes.size() != 1) {
                continue;
            }
            const std::string& uniqueName = metadaten.bestimmeUniqueName(indexfeldPfad);
            if (!isOhneWerte(elternPfad(indexfeldPfad), praefix) || !hatStandardwert(uniqueName) ||
                metadaten.isExplicitlyMandatory(uniqueName)) {
                continue;
            }
            Praefix indices = praefix;
            indices.push_back(*instanzIndizes.begin());
            indices.push_back(1);
            ergebnis.emplace(uniqueName, std::move(indices), IndexCode::None);
        }
    }
    instanzen.clear();
    indexfeldPfade.clear();
    return ergebnis;
}

} // namespace ravlinrules_52_0
