// A field's index data: the maximum index per repetition layer and the SbKz texts per index combination.
#include "rules/meta/MetaFeld.h"

#include <algorithm>
#include <map>

#include "rules/format/BeschreibungsText.h"
#include "rules/meta/IMetaContainer.h"
#include "rules/meta/IMetaDatenartVZApp.h"

namespace ravlinrules_52_0 {

namespace {

using SbKzTexte = std::pair<std::string, std::string>;
using SbKzTabelle = std::map<std::vector<long>, SbKzTexte>;

// One shared empty pair stands for "no texts". It is static because the getters hand out
// references, which must stay valid after the query has returned.
const SbKzTexte& keineTexte()
{
    static const SbKzTexte leer;
    return leer;
}

// The key of one SbKz row: 1 for every layer that does not repeat, else the row's next index value (1
// when the row has no more).
std::vector<long> sbKzSchluessel(const SbKzZeile& zeile, const std::vector<long>& maxIndices)
{
    // The counter moves on only at repeating layers, so no row value is spent on a layer fixed at
    // 1: maxima 1, 5, 3 and row values starting with 4, 2 give the key {1, 4, 2}.
    std::vector<long> schluessel;
    int naechster = 0;
    for (const long maximum : maxIndices) {
        if (maximum < 2) {
            schluessel.push_back(1);
        } else {
            schluessel.push_back(naechster < SbKzZeile::ANZAHL_INDIZES ? zeile.indizes[naechster] : 1);
            ++naechster;
        }
    }
    return schluessel;
}

} // namespace

// Collects the limits from the outermost layer inwards. For "/Hof/Kind/Vorname" these are the
// limits of "/Hof" and "/Hof/Kind", then the field's own row limit, so the root must already be
// able to find the containers by path.
void MetaFeld::initialisiereIndexdaten(const IMetaDatenartVZApp& root)
{
    const std::string& pfad = getPfad();
    std::vector<long> maxIndices;
    for (auto position = pfad.find('/', 1); position != std::string::npos; position = pfad.find('/', position + 1)) {
        const auto* container = boost::any_cast<const IMetaContainer*>(
            root.getWertParams(IMetaDatenartVZApp::KEY_MetaContainer, {boost::any(pfad.substr(0, position))}));
        if (container == nullptr) {
            continue;
        }
        // The pointer form of any_cast gives null for an absent or differently typed value, so
        // such a container adds no layer. The row limit after the loop is read by value and raises
        // boost::bad_any_cast instead.
        if (const auto* maxIndex = boost::any_cast<long>(&container->getWert(IMetaContainer::KEY_MaxIndex))) {
            maxIndices.push_back(*maxIndex);
        }
    }
    maxIndices.push_back(boost::any_cast<long>(entity.getWert(KEY_MaxZeile)));

    SbKzTabelle sbKz;
    for (const SbKzZeile& zeile : sbKzZeilen) {
        // Two rows with the same key do not add up: the later one replaces the texts of the
        // earlier.
        sbKz[sbKzSchluessel(zeile, maxIndices)] =
            SbKzTexte(beschreibungsText(zeile.erstwert), beschreibungsText(zeile.zweitwert));
    }
    // The list may be moved away only now, because the keys above were built from it.
    entity.setWert(KEY_MaxIndices, std::move(maxIndices));
    entity.setWert(KEY_SbKz, std::move(sbKz));
    // The rows are used up here; another call would overwrite the table with an empty one.
    sbKzZeilen.clear();
}

// Checks the query against the limits, turns it into a table key and looks that key up. A query
// that does not fit the field ends in the empty pair, not in an exception.
const std::pair<std::string, std::string>& MetaFeld::sbKzPaar(const std::vector<long>& indizes,
                                                              const std::string& indexWert) const
{
    const auto* maxIndices = boost::any_cast<std::vector<long>>(&entity.getWert(KEY_MaxIndices));
    if (maxIndices == nullptr || indizes.size() != maxIndices->size()) {
        return keineTexte();
    }
    for (std::size_t i = 0; i < indizes.size(); ++i) {
        // Indices count from 1 and the maximum itself is allowed.
        if (indizes[i] < 1 || indizes[i] > (*maxIndices)[i]) {
            return keineTexte();
        }
    }
    const auto* indexfeld = boost::any_cast<const IMetaFeld*>(getWert(KEY_IndexFieldRequired4SbKzQuery));
    long wertPosition = 0;
    // With an index field the caller must name one of its enumeration values; without one, a
    // non-empty value makes the query invalid.
    if (indexfeld != nullptr) {
        const auto* werte = boost::any_cast<std::vector<std::string>>(&indexfeld->getWert(KEY_EnumerationWerte));
        if (indexWert.empty() || werte == nullptr) {
            return keineTexte();
        }
        const auto gefunden = std::find(werte->begin(), werte->end(), indexWert);
        if (gefunden == werte->end()) {
            return keineTexte();
        }
        // Table keys count from 1, so among the values a, abc, ab the text "abc" becomes 2.
        wertPosition = static_cast<long>(gefunden - werte->begin()) + 1;
    } else if (!indexWert.empty()) {
        return keineTexte();
    }
    const auto* sbKz = boost::any_cast<SbKzTabelle>(&entity.getWert(KEY_SbKz));
    if (sbKz == nullptr || sbKz->empty()) {
        return keineTexte();
    }
    std::vector<long> schluessel = indizes;
    if (indexfeld != nullptr) {
        const auto& indexfeldPfad = boost::any_cast<const std::string&>(indexfeld->getWert(KEY_PfadName));
        // The number of slashes gives the layer of the index field's container, counted from 0:
        // "/Hof/Kind/Vorname" has three, so position 1, the layer of "/Hof/Kind".
        const long position = static_cast<long>(std::count(indexfeldPfad.begin(), indexfeldPfad.end(), '/')) - 2;
        // A position outside the key makes the query invalid.
        if (position < 0 || position >= static_cast<long>(schluessel.size())) {
            return keineTexte();
        }
        // The caller's index for this layer had to pass the range check, but the position of the
        // index value takes its place.
        schluessel[static_cast<std::size_t>(position)] = wertPosition;
    }
    if (const auto* wiederholungen = boost::any_cast<std::vector<long>>(&entity.getWert(KEY_SbKzRepetition1))) {
        // This runs after the index value was entered, so a layer named here ends up as 1 even if
        // it is the index field's layer.
        for (const long position : *wiederholungen) {
            // Positions outside the key are ignored.
            if (position >= 0 && position < static_cast<long>(schluessel.size())) {
                schluessel[static_cast<std::size_t>(position)] = 1;
            }
        }
    }
    const auto gefunden = sbKz->find(schluessel);
    return gefunden == sbKz->end() ? keineTexte() : gefunden->second;
}

// The reference points into the field's own table or to the shared empty pair, so it must not be
// used after the field is gone.
const std::string& MetaFeld::getSbKzErstwert(const std::vector<long>& indizes, const std::string& indexWert) const
{
    return sbKzPaar(indizes, indexWert).first;
}

const std::string& MetaFeld::getSbKzZweitwert(const std::vector<long>& indizes, const std::string& indexWert) const
{
    return sbKzPaar(indizes, indexWert).second;
}

} // namespace ravlinrules_52_0
