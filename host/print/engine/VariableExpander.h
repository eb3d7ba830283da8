// Expansion of print variables in template texts.
//
//   "Seite ${p} von \${n}"  with p = "1"  ->  "Seite 1 von ${n}"
//
// ${name} becomes the variable's value, itself expanded; an unknown variable gives the empty text.
// "\${" stands for a literal "${" that this pass leaves alone (a later pass may expand it). An
// unclosed "${" stays as it is. Raises TemplateError when values nest deeper than
// kMaxExpansionDepth (a variable that names itself), when one text needs more than
// kMaxExpansionLookups look-ups, when the names and values it reads add up to more than
// kMaxScannedBytes, or when the result grows beyond kMaxExpandedBytes.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace tovi::print2::engine {

constexpr int kMaxExpansionDepth = 16;
constexpr std::size_t kMaxExpandedBytes = 1024u * 1024u;
constexpr std::size_t kMaxExpansionLookups = 100000;
constexpr std::size_t kMaxScannedBytes = 16u * 1024u * 1024u;

using VariableLookup = std::function<bool(const std::string& name, std::string& value)>;

std::string expandVariables(const std::string& text, const VariableLookup& lookup);

} // namespace tovi::print2::engine
