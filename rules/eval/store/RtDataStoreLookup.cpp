// The data store's lookups: values, resolution of group references through index-field values, existence,
// counts and maxima.
#include "rules/eval/store/RtDataStore.h"

#include "rules/StringUtil.h"
#include "rules/eval/store/PfadFunktionen.h"
#include "rules/format/FormatDefinitionString.h"
#include "rules/meta/IMetaDataValidierung.h"
#include "rules/meta/IMetaFeld.h"

#include <algorithm>

#include <boost/any.hpp>

namespace ravlinrules_52_0 {

namespace {

// The position of the first -4, or none.
std::optional<std::size_t> gruppenPosition(const RtInternalIdentifier& identifier)
{
    const RtInternalIdentifier::Indices& indices = identifier.getIndices();
    const auto gruppe = std::find(indices.begin(), indices.end(), IndexCode::WholeGroup);
    if (gruppe == indices.end()) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(gruppe - indices.begin());
}

// Used on resolved indices to see whether a -5 is left, which means no group instance carried the
// wanted value.
bool enthaelt(const RtInternalIdentifier::Indices& indices, std::int32_t code)
{
    return std::find(indices.begin(), indices.end(), code) != indices.end();
}

// Name, indices, USB and column are kept; dropping the spec turns the copy into a plain identifier
// that can be looked up as it stands.
RtInternalIdentifier ohneSpec(const RtInternalIdentifier& identifier)
{
    return RtInternalIdentifier(identifier.getName(), identifier.getIndices(), identifier.getUsb(),
                                SemanticIndexSpec(), identifier.getSpalte());
}

} // namespace

// Value look-ups pass through here, so group references are resolved in one place. An entry may
// exist without a value, which is why hatWert is tested and not the entry itself. The pointer
// leads into the store's own entry.
const Wert* RtDataStore::findeWert(const RtInternalIdentifier& identifier) const
{
    // A plain identifier is its own resolution; looking it up as it stands spares a copy.
    const EintragsTabelle::Fund gefunden = identifier.getSemanticIndexSpec().isNone()
                                               ? eintraege.finde(identifier)
                                               : eintraege.finde(aufloesen(identifier));
    return gefunden.hatWert ? &gefunden.eintrag->wert : nullptr;
}

// A missing value and a stored empty text give the same answer here; hatWert tells them apart.
const std::string& RtDataStore::getWert(const RtInternalIdentifier& identifier) const
{
    const Wert* wert = findeWert(identifier);
    if (wert == nullptr) {
        return StringUtil::leererText();
    }
    // Without a column the raw text is the answer. With one, the raw text serves as the key into
    // the format's table, and a field whose format is not a FormatDefinitionString answers the
    // shared empty text.
    if (identifier.getSpalte().empty()) {
        return wert->roh;
    }
    // A column of the field's enumeration table: the value's entry there.
    const auto* format = dynamic_cast<const FormatDefinitionString*>(metadata.getFormatDefinition(identifier.getName()));
    return format == nullptr ? StringUtil::leererText() : format->getAnzeigewert(wert->roh, identifier.getSpalte());
}

// The column plays no part in the answer: the converted text is returned whatever column the
// identifier names.
const std::string& RtDataStore::getKonvertiert(const RtInternalIdentifier& identifier) const
{
    const Wert* wert = findeWert(identifier);
    return wert == nullptr ? StringUtil::leererText() : wert->konvertiert;
}

bool RtDataStore::hatWert(const RtInternalIdentifier& identifier) const { return findeWert(identifier) != nullptr; }

// Works in three steps: find the text to search for, cut path and indices down to the group, and
// ask the index-field table which instance carries the text. With indices [2, -4, 1] and the
// wanted value in instance 3 under prefix [2], the result has [2, 3, 1].
RtInternalIdentifier RtDataStore::aufloesen(const RtInternalIdentifier& identifier) const
{
    const SemanticIndexSpec& spec = identifier.getSemanticIndexSpec();
    if (spec.isNone()) {
        return identifier;
    }
    const std::optional<std::size_t> p = gruppenPosition(identifier);
    if (!p) {
        // A spec without a group layer names no position to replace.
        return ohneSpec(identifier);
    }
    // Stays empty when the spec supplies neither a name nor an identifier, or when the field it
    // refers to has no value; the table is then asked for the empty text.
    std::string gesucht;
    if (spec.isName()) {
        gesucht = spec.getName();
    } else if (spec.getIdentifier() != nullptr) {
        // This recurses through findeWert back into aufloesen when the referenced field is itself
        // a group reference. The chain ends at an identifier without a spec, with a spec that is a
        // name, or without a -4.
        gesucht = getWert(*spec.getIdentifier());
    }
    const RtInternalIdentifier::Indices& indices = identifier.getIndices();
    const std::string gruppenPfad = pfadPraefix(metadata.getPfadName(identifier.getName()), *p);
    // Only the indices before the -4 select the enclosing instance, so [5, 7, -4, 1] gives the
    // prefix [5, 7]. The USB is not passed to the table.
    const IndexFieldValueTable::Praefix praefix(indices.begin(), indices.begin() + static_cast<std::ptrdiff_t>(*p));
    return identifier.withIndex(*p, indexFeldWerte.getInstanceIndex(gruppenPfad, praefix, gesucht));
}

// Tests the identifier exactly as given and resolves no group reference. An entry counts only when
// it is marked as an instance; enclosing containers are kept apart in vorfahren and count only on
// request.
bool RtDataStore::existiertEinfach(const RtInternalIdentifier& identifier, bool mitVorfahren) const
{
    return eintraege.finde(identifier).istInstanz || (mitVorfahren && vorfahren.count(identifier) > 0);
}

// The source set is already in the order of the identifiers, so the hint at the end is right for
// each insertion and spares the search for its position.
std::set<RtInternalIdentifier> RtDataStore::getInstanzen() const
{
    std::set<RtInternalIdentifier> kopie;
    for (const RtInternalIdentifier* instanz : instanzen) {
        kopie.insert(kopie.end(), *instanz);
    }
    return kopie;
}

// A group reference passes several tests in turn: the field that supplies the wanted value exists,
// the group instance carrying that value has its index field, and the resolved identifier itself
// exists. The first failure decides.
bool RtDataStore::existiert(const RtInternalIdentifier& identifier, bool mitVorfahren) const
{
    const SemanticIndexSpec& spec = identifier.getSemanticIndexSpec();
    if (spec.isNone()) {
        return existiertEinfach(identifier, mitVorfahren);
    }
    const std::optional<std::size_t> p = gruppenPosition(identifier);
    if (!p) {
        return existiertEinfach(ohneSpec(identifier), mitVorfahren);
    }
    // Without this test a missing reference field would read as an empty text, and the search
    // would go on for a group instance with an empty index value. A spec that is a name needs no
    // such field.
    if (spec.isIdentifier() &&
        (spec.getIdentifier() == nullptr || !existiertEinfach(*spec.getIdentifier(), mitVorfahren))) {
        return false;
    }
    // The group's index field in the wanted group instance, on the same form instance: it must exist for the
    // group instance to exist.
    const RtInternalIdentifier::Indices& indices = identifier.getIndices();
    // The + 1 keeps the -4 itself in the copy, so that the index field can be resolved like the
    // identifier. The 1 appended is its row: [2, -4, 5] becomes [2, -4, 1].
    RtInternalIdentifier::Indices indexfeldIndizes(indices.begin(), indices.begin() + static_cast<std::ptrdiff_t>(*p) + 1);
    indexfeldIndizes.push_back(1);
    const RtInternalIdentifier indexfeld(
        getUniqueNameDesIndexfelds(pfadPraefix(metadata.getPfadName(identifier.getName()), *p)),
        std::move(indexfeldIndizes), identifier.getUsb(), spec, std::string());
    const RtInternalIdentifier aufgeloestesIndexfeld = aufloesen(indexfeld);
    // Enclosing containers are left out here whatever the caller asked for, since the index field
    // has to be a registered instance itself.
    if (!existiertEinfach(aufgeloestesIndexfeld, false)) {
        return false;
    }
    const RtInternalIdentifier aufgeloest = aufloesen(identifier);
    if (enthaelt(aufgeloest.getIndices(), IndexCode::NotFound) && hatGruppenpraefix(aufgeloestesIndexfeld)) {
        return false;
    }
    return existiertEinfach(aufgeloest, mitVorfahren);
}

// For an index field at [2, 4, 1] the prefix is [2]; at [4, 1] it is empty. The size test must
// come first, because end() - 2 is not valid on a shorter list.
bool RtDataStore::hatGruppenpraefix(const RtInternalIdentifier& identifier) const
{
    const RtInternalIdentifier::Indices& indices = identifier.getIndices();
    return indices.size() >= 2 &&
           indexFeldWerte.hatPraefix(identifier.getName(), IndexFieldValueTable::Praefix(indices.begin(), indices.end() - 2));
}

// A top-level group has no repetition layer above it, hence the empty prefix.
std::int32_t RtDataStore::findeInstanzIndex(const std::string& name, const std::string& wert) const
{
    return indexFeldWerte.getInstanceIndex("/" + name, {}, wert);
}

std::vector<std::string> RtDataStore::werteDerIndexfelder(const std::vector<std::string>& namen,
                                                          const std::vector<std::int32_t>& aktuelleIndizes) const
{
    std::vector<std::string> ergebnis;
    for (const std::string& name : namen) {
        // The prefix has the length the table stores: all layers of the field but its group and its rows.
        const std::vector<long>& maxima = metadata.getMaxIndices(name);
        IndexFieldValueTable::Praefix praefix;
        // Written as a sum because maxima.size() - 2 would wrap for fewer than two layers; such a
        // field gets an empty prefix. With maxima [1, 9, 9, 1] and current indices [2, 4, 3] the
        // prefix is [1, 3]: layer 0 is fixed at 1, layer 1 reads position 2, one further on
        // because the USB comes first.
        for (std::size_t ebene = 0; ebene + 2 < maxima.size(); ++ebene) {
            praefix.push_back(maxima[ebene] == 1 ? 1 : aktuelleIndizes.at(ebene + 1));
        }
        const IndexFieldValueTable::WertZuInstanz* gefunden =
            indexFeldWerte.findValues(elternPfad(metadata.getPfadName(name)), praefix);
        if (gefunden == nullptr) {
            continue;
        }
        for (const auto& eintrag : *gefunden) {
            // The linear search keeps the order of first appearance across the names, which a set
            // would lose.
            if (std::find(ergebnis.begin(), ergebnis.end(), eintrag.first) == ergebnis.end()) {
                ergebnis.push_back(eintrag.first);
            }
        }
    }
    return ergebnis;
}

// The unique name must be held as a std::string, otherwise the any_cast throws
// boost::bad_any_cast.
std::string RtDataStore::getUniqueNameDesIndexfelds(const std::string& containerPfad) const
{
    const std::vector<const IMetaFeld*>* felder = metadata.getIndexFelder(containerPfad);
    if (felder == nullptr || felder->empty()) {
        return std::string();
    }
    return boost::any_cast<const std::string&>(felder->front()->getWert(IMetaFeld::KEY_UniqueName));
}

// The USB is looked up with the resolved identifier. When no group instance carries the wanted
// value, the -5 stays in the external indices.
RtExternalIdentifier RtDataStore::zuExtern(const RtInternalIdentifier& identifier) const
{
    const RtInternalIdentifier aufgeloest = aufloesen(identifier);
    return RtExternalIdentifier(metadata.getPfadName(identifier.getName()), aufgeloest.getIndices(),
                                wiederholungen.usbFuerNummer(aufgeloest));
}

std::int32_t RtDataStore::maximumFuerEbene(int ebene) const
{
    if (ebene == 0) {
        return hoechsteUsb;
    }
    // For a negative layer the cast gives a huge position, but the test for ebene > 0 then answers
    // 1. With two layers recorded, layer 3 is position 2 and also answers 1.
    const std::size_t position = static_cast<std::size_t>(ebene - 1);
    return ebene > 0 && position < maxIndizes.size() ? maxIndizes[position] : 1;
}

const RtDataStore::UsbMap* RtDataStore::getFormular(const std::string& formular) const
{
    const auto gefunden = formulare.find(formular);
    return gefunden == formulare.end() ? nullptr : &gefunden->second;
}

bool RtDataStore::hatFormular(const std::string& formular) const
{
    const UsbMap* usbs = getFormular(formular);
    return usbs != nullptr && !usbs->empty();
}

int RtDataStore::getWiederholungsanzahl(const std::string& formular, std::int32_t usb) const
{
    const UsbMap* usbs = getFormular(formular);
    if (usbs == nullptr) {
        return 0;
    }
    const auto gefunden = usbs->find(usb);
    // Counts the indices that occur, not the highest: {1, 3} gives 2.
    return gefunden == usbs->end() ? 0 : static_cast<int>(gefunden->second.size());
}

std::int32_t RtDataStore::getHoechsteUsbDerFormulare(const std::vector<std::string>& formularNamen) const
{
    std::int32_t hoechste = 0;
    for (const std::string& formular : formularNamen) {
        const UsbMap* usbs = getFormular(formular);
        if (usbs != nullptr && !usbs->empty()) {
            // The map is ordered by USB, so its last key is the highest.
            hoechste = std::max(hoechste, usbs->rbegin()->first);
        }
    }
    return hoechste;
}

// Without USB fields in the store the count is 0, even if hoechsteUsb is larger. When the metadata
// names USB fields, the values recorded for renumbering are counted; otherwise the highest USB
// stands for the count, so USBs 1 and 4 alone give 4.
int RtDataStore::getInstanzanzahl() const
{
    if (!hatUsbFelder) {
        return 0;
    }
    const std::vector<std::string>* usbFelder = metadata.getUsbFeldnamen();
    if (usbFelder != nullptr && !usbFelder->empty()) {
        return static_cast<int>(wiederholungen.anzahlWerte());
    }
    return hoechsteUsb;
}

std::int32_t RtDataStore::getZusatzzahl(const std::string& schluessel) const
{
    const auto gefunden = zusatzzahlen.find(schluessel);
    return gefunden == zusatzzahlen.end() ? 0 : gefunden->second;
}

} // namespace ravlinrules_52_0
