// Turning templates into the identifiers under which the data store keeps field instances, against the
// current point of an iteration.
//
// Index codes on the way: -1 takes the state's index (the USB layer its index 0, layer i its index i + 1);
// -6 becomes -4, and an identifier holding -4 without another spec gets a name spec with the state's
// template name, which the data store later resolves through the index-field values.
#pragma once

#include "rules/eval/identifiers/RtInternalIdentifier.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace ravlinrules_52_0 {

class IterationState;
class SemanticIndexSpec;
class TemplateDefinition;

// The identifier a definition without ranges names in `state` (in the state's parent with useParentState).
// std::invalid_argument for a range, for a -1 the state has no index for, and for useParentState without
// an enclosing state.
RtInternalIdentifier resolve(const TemplateDefinition& definition, const IterationState& state);

// The identifier for one combination of an iteration: the state's index 0 as USB, the rest as indices. The
// first -6 becomes -4 and, when `spec` is none, brings a name spec with the state's template name.
// std::invalid_argument for a state without indices.
RtInternalIdentifier identifierFor(const std::string& name, const IterationState& state, const std::string& spalte,
                                   const SemanticIndexSpec& spec);
// The same with no column and no spec.
RtInternalIdentifier identifierFor(const std::string& name, const IterationState& state);

// source[from, to), padded with zeros where `to` reaches past the end; std::invalid_argument when `from`
// exceeds the size or `to` is below `from`.
//   sliceIndices({5, 6, 7}, 1, 3) == {6, 7}    sliceIndices({5, 6}, 1, 4) == {6, 0, 0}
std::vector<std::int32_t> sliceIndices(const std::vector<std::int32_t>& source, std::size_t from, std::size_t to);

// The name begins with '/': a path, not a field's unique name. Templates and identifiers named so are absolute,
// all others relative.
bool isAbsolute(const std::string& name);
bool isAbsolute(const RtInternalIdentifier& identifier);

} // namespace ravlinrules_52_0
