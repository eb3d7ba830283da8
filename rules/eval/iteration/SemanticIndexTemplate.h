// A template of generated rule code: empty, defined by a TemplateDefinition, or defined by an index
// index spec alone (a group named by a template name or by an identifier). Used as the parent template
// that tells in which group a field is meant.
#pragma once

#include "rules/eval/identifiers/SemanticIndex.h"
#include "rules/eval/iteration/TemplateDefinition.h"

#include <cstdint>
#include <string>

namespace ravlinrules_52_0 {

class IterationState;

class SemanticIndexTemplate {
public:
    static constexpr std::int32_t kEmpty = 0;
    static constexpr std::int32_t kDefinition = 1;
    static constexpr std::int32_t kSpec = 2;

    SemanticIndexTemplate();
    explicit SemanticIndexTemplate(TemplateDefinition definition);
    explicit SemanticIndexTemplate(SemanticIndexSpec spec);
    SemanticIndexTemplate(const SemanticIndexTemplate& other) = default;
    SemanticIndexTemplate(SemanticIndexTemplate&& other) noexcept = default;
    SemanticIndexTemplate& operator=(SemanticIndexTemplate other) noexcept;
    virtual ~SemanticIndexTemplate() = default;

    // Kind 2 with a name spec of `name`.
    static SemanticIndexTemplate fromName(std::string name);
    // None: empty; a name spec: kind 2; an identifier spec: kind 1 with the definition made from the
    // identifier (empty when its index spec holds no identifier).
    static SemanticIndexTemplate fromSpec(const SemanticIndexSpec& spec);

    void swap(SemanticIndexTemplate& other) noexcept;

    std::int32_t getKind() const { return kind; }
    const SemanticIndexSpec& getSpec() const { return spec; }
    const TemplateDefinition& getDefinition() const { return definition; }

    // The index spec this template gives the fields it encloses: kind 2 its spec; kind 1 with a
    // state that is not empty the identifier resolved from its definition; none otherwise.
    SemanticIndexSpec specFor(const IterationState& state) const;

    // By kind, then spec, then definition.
    bool operator<(const SemanticIndexTemplate& other) const;
    bool operator==(const SemanticIndexTemplate& other) const;
    bool operator!=(const SemanticIndexTemplate& other) const { return !(*this == other); }

private:
    std::int32_t kind;
    SemanticIndexSpec spec;
    TemplateDefinition definition;
};

inline void swap(SemanticIndexTemplate& a, SemanticIndexTemplate& b) noexcept { a.swap(b); }

} // namespace ravlinrules_52_0
