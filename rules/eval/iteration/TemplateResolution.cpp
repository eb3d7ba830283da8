/*
 * Builds data store identifiers from templates, either from a definition whose layers are all
 * fixed or from one combination of an iteration. Both ways hand over the USB apart from the other
 * indices, and turn the template-group code into the whole-group code with a spec that says whose
 * group is meant. Slicing serves the second way and also guards it against a state without
 * indices.
 */
#include "rules/eval/iteration/TemplateResolution.h"

#include "rules/eval/identifiers/IndexCodes.h"
#include "rules/eval/iteration/IterationState.h"
#include "rules/eval/iteration/TemplateLayers.h"
#include "rules/eval/identifiers/SemanticIndex.h"
#include "rules/eval/iteration/SemanticIndexTemplate.h"
#include "rules/eval/iteration/TemplateDefinition.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace ravlinrules_52_0 {

namespace {

// The index a fixed layer spec at layer `position` names in `state`.
std::int32_t resolveLayer(const LayerSpec& layer, const IterationState& state, std::size_t position)
{
    // A range names several instances, so there is no single index to return.
    if (layer.isRange()) {
        throw std::invalid_argument("Internal error: the method must not be called for repeatable templates!");
    }
    if (layer.start == IndexCode::TemplateGroup) {
        return IndexCode::WholeGroup;
    }
    if (layer.start == IndexCode::Current) {
        return currentIndexAt(state.getIndices(), position);
    }
    return layer.start;
}

} // namespace

RtInternalIdentifier resolve(const TemplateDefinition& definition, const IterationState& givenState)
{
    const IterationState& state = definition.getUseParentState() ? requireParent(givenState) : givenState;

    const TemplateDefinition::LayerSpecs& layers = definition.getLayerSpecs();
    RtInternalIdentifier::Indices indices;
    indices.reserve(layers.size());
    for (std::size_t i = 0; i < layers.size(); ++i) {
        // Position 0 of the state is the USB layer, so layer i reads position i + 1: with state
        // {1, 4, 9}, a -1 in layers[1] gives 9.
        indices.push_back(resolveLayer(layers[i], state, i + 1));
    }
    const std::int32_t usb = resolveLayer(definition.getUsbLayer(), state, 0);

    SemanticIndexSpec spec;
    if (definition.getParentTemplate() != nullptr) {
        spec = definition.getParentTemplate()->specFor(state);
    }
    const bool wholeGroup = std::find(indices.begin(), indices.end(), IndexCode::WholeGroup) != indices.end();
    // The parent template's spec takes precedence; the state's template name fills in when there
    // is none. The USB is not part of this search.
    if (wholeGroup && spec.isNone()) {
        spec = SemanticIndexSpec(state.getTemplateName());
    }
    return RtInternalIdentifier(definition.getName(), std::move(indices), usb, std::move(spec),
                                definition.getSpalte());
}

RtInternalIdentifier identifierFor(const std::string& name, const IterationState& state, const std::string& spalte,
                                   const SemanticIndexSpec& spec)
{
    const IterationState::Indices& layers = state.getIndices();
    // An empty state is refused here, because to = 0 lies below from = 1; layers.front() further
    // down relies on this check having run.
    RtInternalIdentifier::Indices indices = sliceIndices(layers, 1, layers.size());

    SemanticIndexSpec prepared;
    const auto group = std::find(indices.begin(), indices.end(), IndexCode::TemplateGroup);
    if (group != indices.end()) {
        *group = IndexCode::WholeGroup;
        prepared = SemanticIndexSpec(state.getTemplateName());
    }
    // A given spec wins over the prepared one, though the -6 has been replaced in either case.
    return RtInternalIdentifier(name, std::move(indices), layers.front(), spec.isNone() ? prepared : spec, spalte);
}

RtInternalIdentifier identifierFor(const std::string& name, const IterationState& state)
{
    return identifierFor(name, state, std::string(), SemanticIndexSpec());
}

std::vector<std::int32_t> sliceIndices(const std::vector<std::int32_t>& source, std::size_t from, std::size_t to)
{
    if (from > source.size() || to < from) {
        throw std::invalid_argument("Value for params i_from (" + std::to_string(from) + "), i_to (" +
                                    std::to_string(to) + ") and the size of input vector i_source (" +
                                    std::to_string(source.size()) + ") are incompatible.");
    }
    std::vector<std::int32_t> slice(to - from, 0);
    // After the check both to and the size are at least from, so the subtraction cannot wrap. For
    // {5, 6}, 1, 4 it gives min(4, 2) - 1 = 1: the 6 is copied and the other two places keep their
    // zeros.
    const std::size_t available = std::min(to, source.size()) - from;
    std::copy_n(source.begin() + static_cast<std::ptrdiff_t>(from), available, slice.begin());
    return slice;
}

bool isAbsolute(const std::string& name)
{
    return !name.empty() && name.front() == '/';
}

bool isAbsolute(const RtInternalIdentifier& identifier)
{
    return isAbsolute(identifier.getName());
}

} // namespace ravlinrules_52_0
