// The row-uniqueness test: every row of a group compared with every other once, the equal pairs kept in the
// caller's cache.
#include "rules/eval/controller/RuntimeController.h"

#include "rules/eval/controller/RepetitionNotUniqueErrorCache.h"
#include "rules/eval/iteration/TemplateIteration.h"
#include "rules/eval/store/RtDataStore.h"
#include "rules/format/FormatDefinitionZahl.h"

#include <map>
#include <optional>
#include <string>

namespace ravlinrules_52_0 {

namespace {

// One field of a row: without a value, a number or a text.
struct Slot {
    bool hatWert = false;
    std::optional<RationalNumber> zahl;
    std::string text;
};

struct Zeile {
    RepetitionNotUniqueErrorCache::RowKey schluessel;
    std::vector<Slot> slots;
};

// Two rows with a value compare as equal (whether all fields have values, 0, or some are empty in both, 1)
// exactly when each field is empty in both or holds equal values in both: when their keys are equal. Numbers
// are keyed as reduced fractions, so 1,5 and 1,50 meet; an unreadable number equals nothing.
std::optional<std::string> vergleichsschluessel(const std::vector<Slot>& slots)
{
    std::string schluessel;
    for (const Slot& slot : slots) {
        if (!slot.hatWert) {
            schluessel += '-';
        } else if (slot.zahl) {
            if (slot.zahl->istUngueltig()) {
                return std::nullopt;
            } else {
                RationalNumber gekuerzt = *slot.zahl;
                gekuerzt.kuerzen(true);
                schluessel += "n" + gekuerzt.toBruchString();
            }
        } else {
            schluessel += "t" + std::to_string(slot.text.size()) + ":" + slot.text;
        }
        schluessel += '|';
    }
    return schluessel;
}

RepetitionNotUniqueErrorCache::RowKey schluesselVon(const IterationState::Indices& indices)
{
    return RepetitionNotUniqueErrorCache::RowKey(indices.begin(), indices.end());
}

} // namespace

ValidationResult RuntimeController::rowNotUnique(const IterationState& state, const Templates& templates,
                                                 const std::vector<int>& varyingLayers, int /*groupPosition*/,
                                                 RepetitionNotUniqueErrorCache& cache)
{
    const IterationState::Indices& aktuell = state.getIndices();
    if (aktuell.empty()) {
        return VALIDATION_FAILS;
    }
    if (!cache.isFilled()) {
        // The positions that run, each with its end: the varying layers, then the last position.
        std::vector<std::pair<std::size_t, std::int32_t>> laufend;
        const std::size_t letzte = aktuell.size() - 1;
        for (const int layer : varyingLayers) {
            if (layer >= 0 && static_cast<std::size_t>(layer) < letzte) {
                laufend.emplace_back(static_cast<std::size_t>(layer), store->maximumFuerEbene(layer));
            }
        }
        laufend.emplace_back(letzte, store->getHoechsterLetzterIndex());
        std::vector<bool> zahlen;
        for (const TemplateDefinition& definition : templates) {
            zahlen.push_back(dynamic_cast<const FormatDefinitionZahl*>(formatOf(definition.getName())) != nullptr);
        }
        std::map<std::string, std::vector<RepetitionNotUniqueErrorCache::RowKey>> gesehen;
        IterationState::Indices indices = aktuell;
        for (const auto& lauf : laufend) {
            indices[lauf.first] = 1;
        }
        bool weiter = true;
        while (weiter) {
            const IterationState zeile(indices, state.getTemplateName(), state.getParent());
            Zeile neu{schluesselVon(indices), {}};
            bool vorhanden = true;
            bool mitWert = false;
            for (std::size_t t = 0; t < templates.size() && vorhanden; ++t) {
                const TemplateIteration iteration(templates[t], zeile);
                const RtInternalIdentifier identifier = iteration.firstIdentifier();
                const int s = instanceState(identifier, false);
                vorhanden = s != 2;
                Slot slot;
                if (s == 0) {
                    slot.hatWert = true;
                    mitWert = true;
                    if (zahlen[t]) {
                        slot.zahl = getNumber(identifier).getValue();
                    } else {
                        slot.text = store->getWert(identifier);
                    }
                }
                neu.slots.push_back(std::move(slot));
            }
            const std::optional<std::string> vergleich =
                vorhanden && mitWert ? vergleichsschluessel(neu.slots) : std::nullopt;
            if (vergleich) {
                // Rows that compare equal (0 or 1) have one key, so each row meets only its equals.
                std::vector<RepetitionNotUniqueErrorCache::RowKey>& gleiche = gesehen[*vergleich];
                for (const RepetitionNotUniqueErrorCache::RowKey& frueher : gleiche) {
                    cache.insertPair(frueher, neu.schluessel);
                }
                gleiche.push_back(std::move(neu.schluessel));
            }
            // The next combination, the last position fastest.
            weiter = false;
            for (auto it = laufend.rbegin(); it != laufend.rend(); ++it) {
                if (indices[it->first] < it->second) {
                    ++indices[it->first];
                    weiter = true;
                    break;
                }
                indices[it->first] = 1;
            }
        }
        cache.setFilled(true);
    }
    return cache.contains(schluesselVon(aktuell)) ? VALIDATION_HOLDS : VALIDATION_FAILS;
}

} // namespace ravlinrules_52_0
