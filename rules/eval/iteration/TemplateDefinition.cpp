#include "rules/eval/iteration/TemplateDefinition.h"

#include "rules/eval/identifiers/IndexCodes.h"
#include "rules/eval/identifiers/RtInternalIdentifier.h"
#include "rules/eval/iteration/SemanticIndexTemplate.h"
#include "rules/eval/iteration/SemanticIndexTemplateBuilder.h"
#include "rules/eval/iteration/TemplateResolution.h"

#include <algorithm>
#include <utility>

namespace ravlinrules_52_0 {

namespace {

// -1, 0 or 1 for less, equal or greater, so that each member is decided in both directions before the next.
template <typename T>
int compare(const T& a, const T& b)
{
    if (a < b) {
        return -1;
    }
    return b < a ? 1 : 0;
}

int compareDefinitions(const TemplateDefinition& a, const TemplateDefinition& b);

int compareParents(const SemanticIndexTemplate* a, const SemanticIndexTemplate* b)
{
    if (a != nullptr && b != nullptr) {
        return compareTemplates(*a, *b);
    }
    return compare(a != nullptr, b != nullptr);
}

int compareDefinitions(const TemplateDefinition& a, const TemplateDefinition& b)
{
    int result = compare(a.getName(), b.getName());
    if (result == 0) {
        result = compare(a.getUsbLayer(), b.getUsbLayer());
    }
    if (result == 0) {
        result = compare(a.getLayerSpecs(), b.getLayerSpecs());
    }
    if (result == 0) {
        result = compareParents(a.getParentTemplate(), b.getParentTemplate());
    }
    if (result == 0) {
        result = compare(a.getSpalte(), b.getSpalte());
    }
    if (result == 0) {
        result = compare(a.getNameMode(), b.getNameMode());
    }
    if (result == 0) {
        result = compare(a.getUseParentState(), b.getUseParentState());
    }
    return result;
}

bool anyRange(const LayerSpec& usbLayer, const std::vector<LayerSpec>& layers)
{
    return usbLayer.isRange() ||
           std::any_of(layers.begin(), layers.end(), [](const LayerSpec& layer) { return layer.isRange(); });
}

} // namespace

// Each nesting level is compared once: comparing with < in both directions at every level would take time
// exponential in the depth of nested parent templates.
int compareTemplates(const SemanticIndexTemplate& a, const SemanticIndexTemplate& b)
{
    int result = compare(a.getKind(), b.getKind());
    if (result == 0) {
        result = compare(a.getSpec(), b.getSpec());
    }
    if (result == 0) {
        result = compareDefinitions(a.getDefinition(), b.getDefinition());
    }
    return result;
}

TemplateDefinition::TemplateDefinition() : usbLayer{IndexCode::None, IndexCode::None} {}

TemplateDefinition::TemplateDefinition(const SemanticIndexTemplateBuilder& builder)
    : name(builder.name),
      usbLayer(builder.usbLayer),
      layerSpecs(builder.layerSpecs),
      parentTemplate(std::make_unique<SemanticIndexTemplate>(builder.parent)),
      spalte(builder.spalte),
      repeatable(anyRange(builder.usbLayer, builder.layerSpecs)),
      filter(builder.filter),
      nameMode(builder.relative ? kNameModeRelative : kNameModeAbsolute),
      useParentState(builder.useParentState)
{
}

TemplateDefinition TemplateDefinition::fromIdentifier(const RtInternalIdentifier& identifier)
{
    SemanticIndexTemplateBuilder builder;
    builder.setName(identifier.getName())
        .setSpalte(identifier.getSpalte())
        .setUsbLayer(identifier.getUsb())
        .setRelative(!isAbsolute(identifier));
    for (const std::int32_t index : identifier.getIndices()) {
        builder.addLayer(index);
    }
    return builder.build();
}

TemplateDefinition::TemplateDefinition(const TemplateDefinition& other)
    : name(other.name),
      usbLayer(other.usbLayer),
      layerSpecs(other.layerSpecs),
      parentTemplate(other.parentTemplate ? std::make_unique<SemanticIndexTemplate>(*other.parentTemplate)
                                          : nullptr),
      spalte(other.spalte),
      repeatable(other.repeatable),
      filter(other.filter),
      nameMode(other.nameMode),
      useParentState(other.useParentState)
{
}

TemplateDefinition::TemplateDefinition(TemplateDefinition&& other) noexcept : TemplateDefinition()
{
    swap(other);
}

TemplateDefinition& TemplateDefinition::operator=(TemplateDefinition other) noexcept
{
    swap(other);
    return *this;
}

TemplateDefinition::~TemplateDefinition() = default;

void TemplateDefinition::swap(TemplateDefinition& other) noexcept
{
    name.swap(other.name);
    std::swap(usbLayer, other.usbLayer);
    layerSpecs.swap(other.layerSpecs);
    parentTemplate.swap(other.parentTemplate);
    spalte.swap(other.spalte);
    std::swap(repeatable, other.repeatable);
    std::swap(filter, other.filter);
    std::swap(nameMode, other.nameMode);
    std::swap(useParentState, other.useParentState);
}

TemplateDefinition::LayerSpecs TemplateDefinition::getAllLayerSpecs() const
{
    LayerSpecs all;
    all.reserve(layerSpecs.size() + 1);
    all.push_back(usbLayer);
    all.insert(all.end(), layerSpecs.begin(), layerSpecs.end());
    return all;
}

bool TemplateDefinition::operator<(const TemplateDefinition& other) const
{
    return compareDefinitions(*this, other) < 0;
}

bool TemplateDefinition::operator==(const TemplateDefinition& other) const
{
    return compareDefinitions(*this, other) == 0;
}

} // namespace ravlinrules_52_0
