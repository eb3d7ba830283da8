// Builds TemplateDefinitions step by step; every setter returns the builder.
//
//   SemanticIndexTemplateBuilder().setName("/Kasse/Posten").setUsbLayer(-1).addLayer(1, 3).build()
//   names /Kasse/Posten in the current USB, rows 1 to 3, absolute (the relative flag is not set).
#pragma once

#include "rules/eval/identifiers/IndexCodes.h"
#include "rules/eval/iteration/TemplateLayers.h"
#include "rules/eval/iteration/SemanticIndexTemplate.h"
#include "rules/eval/iteration/TemplateDefinition.h"

#include <cstdint>
#include <string>
#include <vector>

namespace ravlinrules_52_0 {

class IterationFilter;

class SemanticIndexTemplateBuilder {
public:
    SemanticIndexTemplateBuilder& setName(std::string value);
    // (value, value)
    SemanticIndexTemplateBuilder& setUsbLayer(std::int32_t value);
    SemanticIndexTemplateBuilder& setUsbLayer(std::int32_t start, std::int32_t end);
    // Appends (value, value) as the next repetition layer.
    SemanticIndexTemplateBuilder& addLayer(std::int32_t value);
    SemanticIndexTemplateBuilder& addLayer(std::int32_t start, std::int32_t end);
    SemanticIndexTemplateBuilder& setSpalte(std::string value);
    SemanticIndexTemplateBuilder& setRelative(bool value);
    // Not owned.
    SemanticIndexTemplateBuilder& setFilter(IterationFilter* value);
    SemanticIndexTemplateBuilder& setUseParentState(bool value);
    SemanticIndexTemplateBuilder& setParent(SemanticIndexTemplate value);
    // A parent given by a template name (kind 2).
    SemanticIndexTemplateBuilder& setParent(const std::string& templateName);
    // A parent given by a definition (kind 1).
    SemanticIndexTemplateBuilder& setParent(const TemplateDefinition& definition);
    // Name, USB layer, layer specs, relative flag, column and useParentState of `definition`; the parent and
    // the filter stay as they are.
    SemanticIndexTemplateBuilder& takeFrom(const TemplateDefinition& definition);
    // Every repetition layer given as the current index (-1) becomes (value, value); the USB layer stays.
    SemanticIndexTemplateBuilder& resolveCurrent(std::int32_t value);

    TemplateDefinition build() const { return TemplateDefinition(*this); }

private:
    friend class TemplateDefinition;

    std::string name;
    LayerSpec usbLayer{IndexCode::None, IndexCode::None};
    std::vector<LayerSpec> layerSpecs;
    SemanticIndexTemplate parent;
    bool relative = false;
    std::string spalte;
    IterationFilter* filter = nullptr;
    bool useParentState = false;
};

} // namespace ravlinrules_52_0
