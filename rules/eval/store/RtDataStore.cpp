// The data store's registration: values, maxima, forms, instances with their enclosing containers, and the
// renumbering of USB values.
#include "rules/eval/store/RtDataStore.h"

#include "rules/eval/store/EvaluationContext.h"
#include "rules/eval/store/PfadFunktionen.h"
#include "rules/format/IFormatDefinition.h"
#include "rules/meta/IMetaDataValidierung.h"
#include "rules/meta/IMetaFeld.h"

#include <algorithm>

#include <boost/any.hpp>

namespace ravlinrules_52_0 {

RtDataStore::RtDataStore(const IMetaDataValidierung& metadata, const EvaluationContext* kontext,
                         const DarstellungsKontext* darstellung)
    : metadata(metadata), kontext(kontext), darstellung(darstellung), wiederholungen(metadata),
      indexFeldWerte(metadata)
{
}

void RtDataStore::registriereWert(const RtInternalIdentifier& identifier, const std::string& konvertiert,
                                  const std::string& roh)
{
    indexFeldWerte.registerValue(identifier, roh);
    registriere(identifier);
    eintraege.setzeWert(identifier, konvertiert, roh);
}

void RtDataStore::registriere(const RtInternalIdentifier& identifier)
{
    const std::string& name = identifier.getName();
    const RtInternalIdentifier::Indices& indices = identifier.getIndices();
    std::size_t gezaehlt = indices.size();
    if (metadata.hatFeldEindeutig(name) && !indices.empty()) {
        // A field's last layer is its rows, kept per prefix rather than in the layer maxima.
        const std::int32_t letzter = indices.back();
        std::vector<std::int32_t> praefix{identifier.getUsb()};
        praefix.insert(praefix.end(), indices.begin(), indices.end() - 1);
        std::int32_t& hoechster = letzteIndizes[name].emplace(std::move(praefix), letzter).first->second;
        hoechster = std::max(hoechster, letzter);
        hoechsterLetzterIndex = std::max(hoechsterLetzterIndex, letzter);
        gezaehlt = indices.size() - 1;
    }
    if (maxIndizes.size() < gezaehlt) {
        maxIndizes.resize(gezaehlt, 1);
    }
    for (std::size_t ebene = 0; ebene < gezaehlt; ++ebene) {
        maxIndizes[ebene] = std::max(maxIndizes[ebene], indices[ebene]);
    }
    hoechsteUsb = std::max(hoechsteUsb, identifier.getUsb());
    if (metadata.getMaxUsbNummer(name) != IndexCode::None) {
        hatUsbFelder = true;
    }
    if (!indices.empty()) {
        formulare[formularDesPfads(metadata.getPfadName(name))][identifier.getUsb()].insert(indices.front());
    }
    praefixIndex.registriere(identifier);
}

void RtDataStore::registriereInstanz(const RtInternalIdentifier& identifier)
{
    if (const EintragsTabelle::Eintrag* neu = eintraege.markiereInstanz(identifier)) {
        instanzen.insert(&neu->identifier);
    }
    const RtInternalIdentifier alsPfad(metadata.getPfadName(identifier.getName()), identifier.getIndices(),
                                       identifier.getUsb());
    for (std::optional<RtInternalIdentifier> vorfahr = alsPfad.parent();
         vorfahr && vorfahren.insert(*vorfahr).second; vorfahr = vorfahr->parent()) {
    }
}

void RtDataStore::merkeGruppenpraefix(const RtInternalIdentifier& identifier)
{
    if (metadata.isIndexFeld(identifier.getName())) {
        indexFeldWerte.registriereIdentifier(identifier);
    }
}

void RtDataStore::registriereExtern(const RtInternalIdentifier& identifier)
{
    registriereInstanz(identifier);
    externe.insert(zuExtern(identifier));
    merkeGruppenpraefix(identifier);
}

void RtDataStore::registriereExtern(const IIdentifier& identifier) { externe.emplace(identifier); }

void RtDataStore::registriereExternNachName(const IIdentifier& identifier)
{
    externeNachName.emplace(identifier.getName(), RtExternalIdentifier(identifier));
}

void RtDataStore::nummeriereNeu()
{
    for (const RtExternalIdentifier& ausDatensatz : externe) {
        RtInternalIdentifier intern(metadata.bestimmeUniqueName(ausDatensatz.getName()), ausDatensatz.getIndices(),
                                    ausDatensatz.getUsb());
        intern.setUsb(wiederholungen.nummer(intern));
        registriereInstanz(intern);
        merkeGruppenpraefix(intern);
    }
}

void RtDataStore::uebernehmeStandardwerte()
{
    const IDefdatenSteuernummer* defdaten = kontext != nullptr ? kontext->defdaten : nullptr;
    for (const RtInternalIdentifier& identifier : indexFeldWerte.getIdentifiersWithValues()) {
        const IFormatDefinition* format = metadata.getFormatDefinition(identifier.getName());
        const std::string& standard =
            boost::any_cast<const std::string&>(*format->getMetaWert(IMetaFeld::KEY_SValue));
        registriereWert(identifier, format->konvertiereFuerAnzeige(standard, darstellung, true, defdaten), standard);
    }
}

} // namespace ravlinrules_52_0
