// What a template says about the field it names: the field path, the layer description of the USB layer
// and of each repetition layer, the group it is meant in (a parent template), a table column and how it is
// resolved. Definitions are values; the controller keys ordered maps by them.
#pragma once

#include "rules/eval/iteration/TemplateLayers.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace ravlinrules_52_0 {

class IterationFilter;
class RtInternalIdentifier;
class SemanticIndexTemplate;
class SemanticIndexTemplateBuilder;

class TemplateDefinition {
public:
    using LayerSpecs = std::vector<LayerSpec>;

    static constexpr std::int32_t kNameModeUnset = 0;
    static constexpr std::int32_t kNameModeRelative = 1;
    static constexpr std::int32_t kNameModeAbsolute = 2;

    // The default definition: no name, USB layer (-2, -2), no layers, no parent, name mode unset.
    TemplateDefinition();
    explicit TemplateDefinition(const SemanticIndexTemplateBuilder& builder);
    // The identifier's name, column, USB and indices as fixed layers; relative when the name does not begin
    // with '/'.
    static TemplateDefinition fromIdentifier(const RtInternalIdentifier& identifier);

    TemplateDefinition(const TemplateDefinition& other);
    TemplateDefinition(TemplateDefinition&& other) noexcept;
    TemplateDefinition& operator=(TemplateDefinition other) noexcept;
    ~TemplateDefinition();

    void swap(TemplateDefinition& other) noexcept;

    const std::string& getName() const { return name; }
    const LayerSpec& getUsbLayer() const { return usbLayer; }
    const LayerSpecs& getLayerSpecs() const { return layerSpecs; }
    // The USB layer followed by the repetition layers.
    LayerSpecs getAllLayerSpecs() const;
    // Null for the default definition; every built definition has one, possibly empty.
    const SemanticIndexTemplate* getParentTemplate() const { return parentTemplate.get(); }
    const std::string& getSpalte() const { return spalte; }
    // Some layer, the USB layer included, is a range.
    bool isRepeatable() const { return repeatable; }
    // Not owned, may be null.
    IterationFilter* getFilter() const { return filter; }
    bool isRelative() const { return nameMode == kNameModeRelative; }
    bool isNameModeUnset() const { return nameMode == kNameModeUnset; }
    std::int32_t getNameMode() const { return nameMode; }
    bool getUseParentState() const { return useParentState; }

    // By name, USB layer, layer specs, parent template (an absent one first), column, name mode and
    // useParentState; the filter and the repeatable flag take no part.
    bool operator<(const TemplateDefinition& other) const;
    bool operator==(const TemplateDefinition& other) const;
    bool operator!=(const TemplateDefinition& other) const { return !(*this == other); }

private:
    std::string name;
    LayerSpec usbLayer;
    LayerSpecs layerSpecs;
    std::unique_ptr<SemanticIndexTemplate> parentTemplate;
    std::string spalte;
    bool repeatable = false;
    IterationFilter* filter = nullptr;
    std::int32_t nameMode = kNameModeUnset;
    bool useParentState = false;
};

inline void swap(TemplateDefinition& a, TemplateDefinition& b) noexcept { a.swap(b); }

// -1, 0 or 1 as a orders before, with or after b: by kind, then spec, then definition.
int compareTemplates(const SemanticIndexTemplate& a, const SemanticIndexTemplate& b);

} // namespace ravlinrules_52_0
