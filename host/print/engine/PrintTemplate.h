// The print template as the engine uses it, read from its element tree and checked once:
//
//   toviprint
//     registrierklasse element=E klassenname=K      binds element name E to the layout class K
//     konfigurationen/konfiguration typ name clients
//     fixierungen
//       fixierungsklasse klassenname exportvariablen="a,b"   with variable name= wert= children
//       globalevariablen                                     with variable name= wert= children
//       ausgabe vorlage=NAME                                 page templates in print order; an
//                                                            optional variable "druckbereich" is
//                                                            the default page range of its items
//     laufdaten
//     formatvorlagen/formatvorlage name=NAME         holds layout elements and auswahl elements
//       auswahl/alternative bedingung=CLASS          first alternative whose condition holds;
//                                                    parameter name= wert= children go to it
#pragma once

#include "host/print/engine/LayoutItem.h"
#include "host/print/engine/TemplateNode.h"

#include <map>
#include <string>
#include <vector>

namespace tovi::print2::engine {

struct VariableDefinition {
    std::string name;
    std::string value;
};

struct FixationClass {
    std::string className;
    std::vector<std::string> exportNames;
    std::vector<VariableDefinition> variables;
};

struct Configuration {
    std::string type;
    std::string name;
    std::string clients;
};

struct Alternative;

// One entry of a page template: a layout item, or a choice between alternatives.
struct TemplateEntry {
    bool isChoice = false;
    LayoutItem item;
    std::vector<Alternative> alternatives;
};

struct Alternative {
    std::string condition;
    std::map<std::string, std::string> parameters;
    std::vector<TemplateEntry> entries;
};

struct PageTemplate {
    std::string name;
    std::vector<TemplateEntry> entries;
};

struct OutputEntry {
    std::string templateName;
    std::string pageRange; // default for the template's items; empty for "every page"
};

struct PrintTemplate {
    std::string templateName;
    std::vector<Configuration> configurations;
    std::vector<FixationClass> fixations;
    std::vector<VariableDefinition> globalVariables;
    std::vector<OutputEntry> outputs;
    std::map<std::string, PageTemplate> pageTemplates;
};

// Checks the tree and builds the template; raises TemplateError naming the first fault.
PrintTemplate buildPrintTemplate(const TemplateNode& root);

} // namespace tovi::print2::engine
