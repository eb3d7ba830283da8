#include "rules/eval/iteration/SemanticIndexTemplateBuilder.h"

#include <utility>

namespace ravlinrules_52_0 {

SemanticIndexTemplateBuilder& SemanticIndexTemplateBuilder::setName(std::string value)
{
    name = std::move(value);
    return *this;
}

SemanticIndexTemplateBuilder& SemanticIndexTemplateBuilder::setUsbLayer(std::int32_t value)
{
    return setUsbLayer(value, value);
}

SemanticIndexTemplateBuilder& SemanticIndexTemplateBuilder::setUsbLayer(std::int32_t start, std::int32_t end)
{
    usbLayer = {start, end};
    return *this;
}

SemanticIndexTemplateBuilder& SemanticIndexTemplateBuilder::addLayer(std::int32_t value)
{
    return addLayer(value, value);
}

SemanticIndexTemplateBuilder& SemanticIndexTemplateBuilder::addLayer(std::int32_t start, std::int32_t end)
{
    layerSpecs.push_back({start, end});
    return *this;
}

SemanticIndexTemplateBuilder& SemanticIndexTemplateBuilder::setSpalte(std::string value)
{
    spalte = std::move(value);
    return *this;
}

SemanticIndexTemplateBuilder& SemanticIndexTemplateBuilder::setRelative(bool value)
{
    relative = value;
    return *this;
}

SemanticIndexTemplateBuilder& SemanticIndexTemplateBuilder::setFilter(IterationFilter* value)
{
    filter = value;
    return *this;
}

SemanticIndexTemplateBuilder& SemanticIndexTemplateBuilder::setUseParentState(bool value)
{
    useParentState = value;
    return *this;
}

SemanticIndexTemplateBuilder& SemanticIndexTemplateBuilder::setParent(SemanticIndexTemplate value)
{
    parent = std::move(value);
    return *this;
}

SemanticIndexTemplateBuilder& SemanticIndexTemplateBuilder::setParent(const std::string& templateName)
{
    return setParent(SemanticIndexTemplate::fromName(templateName));
}

SemanticIndexTemplateBuilder& SemanticIndexTemplateBuilder::setParent(const TemplateDefinition& definition)
{
    return setParent(SemanticIndexTemplate(definition));
}

SemanticIndexTemplateBuilder& SemanticIndexTemplateBuilder::takeFrom(const TemplateDefinition& definition)
{
    name = definition.getName();
    usbLayer = definition.getUsbLayer();
    layerSpecs = definition.getLayerSpecs();
    relative = definition.isRelative();
    spalte = definition.getSpalte();
    useParentState = definition.getUseParentState();
    return *this;
}

SemanticIndexTemplateBuilder& SemanticIndexTemplateBuilder::resolveCurrent(std::int32_t value)
{
    for (LayerSpec& layer : layerSpecs) {
        if (layer.start == IndexCode::Current) {
            layer = {value, value};
        }
    }
    return *this;
}

} // namespace ravlinrules_52_0
