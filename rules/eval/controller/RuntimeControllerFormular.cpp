// Row-order, gap and form-instance tests.
#include "rules/eval/controller/RuntimeController.h"
#include "rules/eval/identifiers/IndexCodes.h"
#include "rules/eval/store/RtDataStore.h"
#include "rules/eval/iteration/TemplateResolution.h"
#include "rules/eval/controller/TemplateWalk.h"

#include <algorithm>
#include <optional>
#include <set>

namespace ravlinrules_52_0 {

// Tests whether rows follow one another and whether forms and their instances are present and
// numbered without gaps. The template-based tests look at instance states, while the form-based
// ones read the store's map from a USB to its set of first indices. A result of 2 means that the
// tested condition is not met, which also covers an unknown form. resolveFirstIndex turns index
// codes into a concrete first index for the two form-instance tests.
int RuntimeController::zeilenNichtAufsteigend(const IterationState& state, const Templates& templates)
{
    if (logger->isInfoEnabled()) {
        logger->info("zeilenNichtAufsteigend");
    }
    const std::int32_t zeile = state.getIndex(2);
    // The first row has no predecessor that could be empty.
    if (zeile == 1) {
        return 2;
    }
    // An empty current row cannot be out of order, so the previous one need not be looked at.
    if (anyHasValue(state, templates) == 2) {
        return 2;
    }
    // The same position one row up: from row 4 the templates are looked up in row 3, with the name
    // and parent unchanged.
    const IterationState vorher({state.getIndex(0), state.getIndex(1), zeile - 1}, state.getTemplateName(),
                                state.getParent());
    for (const TemplateDefinition& definition : templates) {
        const TemplateIteration iteration(definition, vorher);
        // A single field of the previous row in a state other than 1 refutes the finding.
        if (instanceState(iteration.firstIdentifier(), true) != 1) {
            return 2;
        }
    }
    return 1;
}

// Collects the distinct first indices that hold a value and compares their number with the
// largest. As indices start at 1, {1, 2, 3} gives 3 == 3 and passes, while {1, 3} gives 2 against
// 3 and does not.
int RuntimeController::rowsWithoutGap(const IterationState& state, const Templates& templates)
{
    std::set<std::int32_t> ersteIndizes;
    for (const TemplateDefinition& definition : templates) {
        TemplateWalk walk(*this, definition, state, TemplateWalk::Clip::StoreAndPruning);
        while (walk.hasNext()) {
            const RtInternalIdentifier identifier = walk.next();
            const int s = instanceState(identifier, false);
            if (s == 2) {
                return 2;
            }
            if (s == 0 && !identifier.getIndices().empty()) {
                ersteIndizes.insert(identifier.getIndices().front());
            }
        }
    }
    // rbegin() must not be dereferenced on an empty set.
    if (ersteIndizes.empty()) {
        return 2;
    }
    return static_cast<std::int32_t>(ersteIndizes.size()) == *ersteIndizes.rbegin() ? 1 : 2;
}

// Same size test as in rowsWithoutGap with the answer reversed: {1, 2, 4} has size 3 but ends at
// 4, so the result is 1.
int RuntimeController::firstIndicesHaveGap(const std::string& formular, std::int32_t usb) const
{
    const RtDataStore::UsbMap* usbs = store->getFormular(formular);
    if (usbs == nullptr) {
        return 2;
    }
    const auto gefunden = usbs->find(usb);
    if (gefunden == usbs->end() || gefunden->second.empty()) {
        return 2;
    }
    const std::set<std::int32_t>& ersteIndizes = gefunden->second;
    return *ersteIndizes.rbegin() != static_cast<std::int32_t>(ersteIndizes.size()) ? 1 : 2;
}

int RuntimeController::usbNumberingHasGap(const std::string& formular) const
{
    const RtDataStore::UsbMap* usbs = store->getFormular(formular);
    if (usbs == nullptr) {
        return 2;
    }
    // The numbers registration gave; a USB it gave none counts as numbered after all others, as nummer would
    // number it, without the query handing one out.
    const RepetitionIndexMap& wiederholungen = store->getWiederholungen();
    // A local copy of the counter; raising it below leaves the store's numbering as it is.
    std::int32_t naechste = wiederholungen.letzteNummer();
    std::set<std::int32_t> nummern;
    for (const auto& [usb, ersteIndizes] : *usbs) {
        // A USB without first indices is looked up under index 1.
        const std::int32_t ersterIndex = ersteIndizes.empty() ? 1 : *ersteIndizes.begin();
        const std::optional<std::int32_t> nummer =
            wiederholungen.vergebeneNummer(RtInternalIdentifier("/" + formular, {ersterIndex}, usb));
        // With numbers 1 and 3 given, 3 as the last one, and one unnumbered USB, the set becomes
        // {1, 3, 4}: size 3 against 4 reveals the gap.
        nummern.insert(nummer ? *nummer : ++naechste);
    }
    if (nummern.empty() || static_cast<std::int32_t>(nummern.size()) == *nummern.rbegin()) {
        return 2;
    }
    return 1;
}

std::int32_t RuntimeController::resolveFirstIndex(std::int32_t ersterIndex, const IterationState& state,
                                                  const TemplateDefinition& definition) const
{
    // An ordinary index passes through unchanged; the two group codes are resolved through the
    // template and the store.
    if (ersterIndex != IndexCode::WholeGroup && ersterIndex != IndexCode::TemplateGroup) {
        return ersterIndex;
    }
    const RtInternalIdentifier aufgeloest = store->aufloesen(resolve(definition, state));
    return aufgeloest.getIndices().empty() ? IndexCode::NotFound : aufgeloest.getIndices().front();
}

// A 0 for the index or the USB means "whichever", so with both 0 it is enough that the form is
// known.
int RuntimeController::formInstanceExists(const std::string& formular, std::int32_t ersterIndex, std::int32_t usb,
                                          const IterationState& state, const TemplateDefinition& definition) const
{
    const RtDataStore::UsbMap* usbs = store->getFormular(formular);
    if (usbs == nullptr) {
        return 2;
    }
    if (ersterIndex == 0 && usb == 0) {
        return 0;
    }
    if (ersterIndex == 0) {
        return usbs->count(usb) > 0 ? 0 : 2;
    }
    if (usb == 0) {
        const bool gefunden = std::any_of(usbs->begin(), usbs->end(),
                                          [&](const auto& eintrag) { return eintrag.second.count(ersterIndex) > 0; });
        return gefunden ? 0 : 2;
    }
    const auto gefunden = usbs->find(usb);
    if (gefunden == usbs->end()) {
        return 2;
    }
    // Index codes are resolved just for this lookup with a concrete USB. NotFound goes into the
    // set lookup like an ordinary index.
    return gefunden->second.count(resolveFirstIndex(ersterIndex, state, definition)) > 0 ? 0 : 2;
}

// Yields 1 when the form instance is not recorded but its container exists, so the first test must
// have failed before the container is asked for.
int RuntimeController::formOnlyAsContainer(const std::string& formular, std::int32_t ersterIndex, std::int32_t usb,
                                           const IterationState& state, const TemplateDefinition& definition) const
{
    if (formInstanceExists(formular, ersterIndex, usb, state, definition) == 0) {
        return 2;
    }
    const RtInternalIdentifier container("/" + formular, {resolveFirstIndex(ersterIndex, state, definition)}, usb);
    return exists(container, true) ? 1 : 2;
}

} // namespace ravlinrules_52_0
