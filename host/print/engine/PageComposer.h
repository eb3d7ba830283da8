// Lays out the page templates of a print template, in print order, on A4 pages: takes the first
// alternative whose condition holds, expands the variables, wraps and aligns the texts and
// keeps the items whose page range covers the page. Raises TemplateError when the texts of the
// print grow beyond kMaxPlacedBytes.
#pragma once

#include "host/print/engine/PlacedItem.h"
#include "host/print/engine/PrintTemplate.h"
#include "host/print/engine/TextMeasure.h"
#include "host/print/engine/VariableExpander.h"

#include <cstddef>
#include <functional>
#include <vector>

namespace tovi::print2::engine {

constexpr double kPageWidth = 210;
// The texts of one print together; beyond this composePages raises TemplateError.
constexpr std::size_t kMaxPlacedBytes = 16u * 1024u * 1024u;
constexpr double kPageHeight = 297;

// Names of the page-number variables that items with seitenzahlen="ja" may use.
constexpr const char* kPageNumberVariable = "haru.seitennummer";
constexpr const char* kPageCountVariable = "haru.seitengesamt";

using ConditionCheck = std::function<bool(const Alternative& alternative)>;

std::vector<PlacedItem> composePages(const PrintTemplate& printTemplate, int pageCount, const VariableLookup& lookup,
                                     const ConditionCheck& condition, const TextMeasure& measure);

} // namespace tovi::print2::engine
