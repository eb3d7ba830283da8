// Reads a print template's XML text into a TemplateNode tree. No DTD and no external entity is
// ever loaded: a document type declaration is refused, as are texts above kMaxTemplateBytes and
// nesting deeper than kMaxTemplateDepth. Raises TemplateError.
#pragma once

#include "host/print/engine/TemplateNode.h"

#include <cstddef>
#include <string>

namespace tovi::print2::engine {

constexpr std::size_t kMaxTemplateBytes = 16u * 1024u * 1024u;
constexpr int kMaxTemplateDepth = 64;

TemplateNode parseTemplateXml(const std::string& text);

} // namespace tovi::print2::engine
