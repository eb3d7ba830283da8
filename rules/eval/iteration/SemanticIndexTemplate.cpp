#include "rules/eval/iteration/SemanticIndexTemplate.h"

#include "rules/eval/identifiers/RtInternalIdentifier.h"
#include "rules/eval/iteration/IterationState.h"
#include "rules/eval/iteration/TemplateResolution.h"

#include <utility>

namespace ravlinrules_52_0 {

SemanticIndexTemplate::SemanticIndexTemplate() : kind(kEmpty) {}

SemanticIndexTemplate::SemanticIndexTemplate(TemplateDefinition definition)
    : kind(kDefinition), definition(std::move(definition))
{
}

SemanticIndexTemplate::SemanticIndexTemplate(SemanticIndexSpec spec) : kind(kSpec), spec(std::move(spec)) {}

SemanticIndexTemplate& SemanticIndexTemplate::operator=(SemanticIndexTemplate other) noexcept
{
    swap(other);
    return *this;
}

SemanticIndexTemplate SemanticIndexTemplate::fromName(std::string name)
{
    return SemanticIndexTemplate(SemanticIndexSpec(std::move(name)));
}

SemanticIndexTemplate SemanticIndexTemplate::fromSpec(const SemanticIndexSpec& spec)
{
    if (spec.isName()) {
        return SemanticIndexTemplate(spec);
    }
    if (spec.isIdentifier() && spec.getIdentifier() != nullptr) {
        return SemanticIndexTemplate(TemplateDefinition::fromIdentifier(*spec.getIdentifier()));
    }
    return SemanticIndexTemplate();
}

void SemanticIndexTemplate::swap(SemanticIndexTemplate& other) noexcept
{
    std::swap(kind, other.kind);
    spec.swap(other.spec);
    definition.swap(other.definition);
}

SemanticIndexSpec SemanticIndexTemplate::specFor(const IterationState& state) const
{
    if (kind == kSpec) {
        return spec;
    }
    if (kind == kDefinition && !state.isEmpty()) {
        const RtInternalIdentifier resolved = resolve(definition, state);
        return SemanticIndexSpec(&resolved);
    }
    return SemanticIndexSpec();
}

bool SemanticIndexTemplate::operator<(const SemanticIndexTemplate& other) const
{
    return compareTemplates(*this, other) < 0;
}

bool SemanticIndexTemplate::operator==(const SemanticIndexTemplate& other) const
{
    return compareTemplates(*this, other) == 0;
}

} // namespace ravlinrules_52_0
