// Consecutive numbers for the USB values of a data set's forms.
#include "rules/eval/store/RepetitionIndexMap.h"

#include "rules/eval/store/PfadFunktionen.h"
#include "rules/meta/IMetaDataValidierung.h"

#include <algorithm>

#include <boost/lexical_cast.hpp>

namespace ravlinrules_52_0 {

namespace {

bool hatUsbIndexfelder(const IMetaDataValidierung& metadata)
{
    const std::vector<std::string>* namen = metadata.getUsbFeldnamen();
    return namen != nullptr && !namen->empty();
}

} // namespace

RepetitionIndexMap::RepetitionIndexMap(const IMetaDataValidierung& metadata)
    : jeSchluessel(hatUsbIndexfelder(metadata)), metadata(metadata)
{
}

std::string RepetitionIndexMap::schluessel(const RtInternalIdentifier& identifier) const
{
    std::string text = formularDesPfads(metadata.getPfadName(identifier.getName()));
    if (jeSchluessel) {
        const RtInternalIdentifier::Indices& indices = identifier.getIndices();
        const std::int32_t erster = indices.empty() || indices.front() == 0 ? 1 : indices.front();
        text += '$';
        text += std::to_string(erster);
    }
    return text;
}

void RepetitionIndexMap::registriere(const std::string& key, std::int32_t usb, std::int32_t wert)
{
    std::int32_t n;
    const auto bekannt = wertZuNummer.find(wert);
    if (bekannt != wertZuNummer.end()) {
        n = bekannt->second;
    } else {
        n = ++zaehler;
        wertZuNummer[wert] = n;
        nummerZuWert[n] = wert;
    }
    nummerZuUsbJeSchluessel[key][n] = usb;
    usbZuNummerJeSchluessel[key][usb] = n;
}

void RepetitionIndexMap::registriereUsbWert(const RtInternalIdentifier& identifier, const std::string& wert)
{
    const std::string key = schluessel(identifier);
    if (!jeSchluessel) {
        registriere(key, identifier.getUsb(), identifier.getUsb());
        return;
    }
    if (!istUsbIndexfeld(identifier.getName())) {
        return;
    }
    const std::int32_t v = boost::lexical_cast<std::int32_t>(wert);
    const auto bekannt = wertZuNummer.find(v);
    if (bekannt != wertZuNummer.end()) {
        const auto vergeben = nummerZuUsbJeSchluessel.find(key);
        if (vergeben != nummerZuUsbJeSchluessel.end() && vergeben->second.count(bekannt->second) > 0) {
            konflikt = true;
            return;
        }
    }
    registriere(key, identifier.getUsb(), v);
}

bool RepetitionIndexMap::behaeltUsb(const RtInternalIdentifier& identifier) const
{
    const std::int32_t usb = identifier.getUsb();
    return usb == IndexCode::Wildcard || usb == IndexCode::None ||
           metadata.getMaxUsbNummer(identifier.getName()) == IndexCode::None;
}

std::optional<std::int32_t> RepetitionIndexMap::nummerUnter(const std::string& key, std::int32_t usb) const
{
    const std::map<std::int32_t, std::int32_t>* suche = &wertZuNummer;
    if (jeSchluessel) {
        const auto proSchluessel = usbZuNummerJeSchluessel.find(key);
        if (proSchluessel == usbZuNummerJeSchluessel.end()) {
            return std::nullopt;
        }
        suche = &proSchluessel->second;
    }
    const auto gefunden = suche->find(usb);
    return gefunden == suche->end() ? std::nullopt : std::optional<std::int32_t>(gefunden->second);
}

std::optional<std::int32_t> RepetitionIndexMap::vergebeneNummer(const RtInternalIdentifier& identifier) const
{
    if (behaeltUsb(identifier)) {
        return identifier.getUsb();
    }
    return nummerUnter(schluessel(identifier), identifier.getUsb());
}

std::int32_t RepetitionIndexMap::nummer(const RtInternalIdentifier& identifier)
{
    if (behaeltUsb(identifier)) {
        return identifier.getUsb();
    }
    const std::int32_t usb = identifier.getUsb();
    const std::string key = schluessel(identifier);
    std::optional<std::int32_t> n = nummerUnter(key, usb);
    if (!n) {
        // A USB without a value of its USB index field: numbered after all others, and a conflict.
        konflikt = konflikt || jeSchluessel;
        n = ++zaehler;
        if (!jeSchluessel) {
            wertZuNummer[usb] = *n;
            nummerZuWert[*n] = usb;
        }
    }
    nummerZuUsbJeSchluessel[key].emplace(*n, usb);
    usbZuNummerJeSchluessel[key].emplace(usb, *n);
    return *n;
}

std::int32_t RepetitionIndexMap::usbFuerNummer(const RtInternalIdentifier& identifier) const
{
    const std::int32_t usb = identifier.getUsb();
    if (usb == IndexCode::Wildcard || usb == IndexCode::None) {
        return usb;
    }
    if (jeSchluessel) {
        const auto proSchluessel = nummerZuUsbJeSchluessel.find(schluessel(identifier));
        if (proSchluessel == nummerZuUsbJeSchluessel.end()) {
            return 1;
        }
        const auto gefunden = proSchluessel->second.find(usb);
        return gefunden == proSchluessel->second.end() ? 1 : gefunden->second;
    }
    const auto gefunden = nummerZuWert.find(usb);
    return gefunden == nummerZuWert.end() ? 1 : gefunden->second;
}

std::string RepetitionIndexMap::wertText(std::int32_t n) const
{
    const auto gefunden = nummerZuWert.find(n);
    return gefunden == nummerZuWert.end() ? std::string("0") : std::to_string(gefunden->second);
}

void RepetitionIndexMap::nummeriereAlle(const std::set<RtInternalIdentifier>& identifiers,
                                        std::set<RtInternalIdentifier>& ziel)
{
    for (const RtInternalIdentifier& identifier : identifiers) {
        RtInternalIdentifier kopie(identifier);
        kopie.setUsb(nummer(identifier));
        ziel.insert(std::move(kopie));
    }
}

bool RepetitionIndexMap::istUsbIndexfeld(const std::string& name) const
{
    const std::vector<std::string>* namen = metadata.getUsbFeldnamen();
    return namen != nullptr && std::find(namen->begin(), namen->end(), name) != namen->end();
}

} // namespace ravlinrules_52_0
