// Reading the template texts that generated rule code is written with.
//
//   name@usb@layer...[->column][#parent]
//   "/A/B@e@1-3@-6->Bezeichnung#/A@e" names /A/B in the current USB, layers 1 to 3 and the current
//   template's group, mapped to the column "Bezeichnung", in the group of /A in the current USB.
//
// A layer is "e" (the current index), "-2", "-4", "-6" (index codes), a number or a range "start-end".
// A parent text is empty (a spec template with an empty name), quoted ("\"Zeilen\"": a spec template named
// Zeilen) or a template text of its own.
#pragma once

#include "rules/eval/iteration/TemplateLayers.h"
#include "rules/eval/iteration/SemanticIndexTemplate.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace ravlinrules_52_0 {

// One text holds at most this many templates, itself and its parents.
constexpr std::size_t kMaxTemplateNesting = 32;

// One layer text, compared exactly: "e" (-1, -1), "-2", "-4", "-6"; otherwise split at '-', the first piece
// the start and the last the end, each a non-negative decimal number (boost::bad_lexical_cast otherwise).
//   parseLayerSpec("7") == {7, 7}    parseLayerSpec("2-5") == {2, 5}
LayerSpec parseLayerSpec(const std::string& text);

// A kind-1 template built from the text, relative when its name is a unique name (does not begin with '/')
// and absolute when it is a path, as a definition made from an identifier. Blanks are dropped from the name
// and the layers, never from the column. boost::bad_lexical_cast for a malformed layer; std::invalid_argument
// for a text without a USB layer (fewer than two '@'-separated parts) and for more than kMaxTemplateNesting
// nested templates.
SemanticIndexTemplate parseTemplate(const std::string& text);

// The text split at ',' and each piece read as a non-negative decimal number; boost::bad_lexical_cast
// otherwise.
//   parseIndexList("1,20,3") == {1, 20, 3}    parseIndexList("") throws
std::vector<std::int32_t> parseIndexList(const std::string& text);

} // namespace ravlinrules_52_0
