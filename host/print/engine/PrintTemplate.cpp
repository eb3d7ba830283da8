/*
 * Turns the parsed node tree of a print template into a PrintTemplate and raises TemplateError at
 * the first element or attribute that does not fit. The registered layout classes are read first,
 * because they decide which element names are allowed in the page templates. readEntries and
 * readAlternative call each other to follow nested choices. References from outputs to page
 * templates are checked last, when both are complete.
 */
#include "host/print/engine/PrintTemplate.h"

#include "host/print/PrintUtil.h"
#include "host/print/engine/EngineError.h"

namespace tovi::print2::engine {
namespace {

using Registered = std::map<std::string, std::pair<LayoutClass, std::string>>;

// An empty value counts as missing. The result refers into the node, so it is valid only as long
// as the node is.
const std::string& required(const TemplateNode& node, const std::string& name)
{
    const std::string* value = node.attribute(name);
    if (!value || value->empty()) {
        throw TemplateError("Element \"" + node.name + "\" ohne Attribut \"" + name + "\"");
    }
    return *value;
}

// A missing attribute and an empty one look the same to the caller.
std::string optional(const TemplateNode& node, const std::string& name)
{
    const std::string* value = node.attribute(name);
    return value ? *value : std::string();
}

void expectName(const TemplateNode& node, const std::string& name)
{
    if (node.name != name) {
        throw TemplateError("Element \"" + node.name + "\" ist hier nicht erlaubt, erwartet \"" + name + "\"");
    }
}

std::vector<VariableDefinition> readVariables(const TemplateNode& parent)
{
    std::vector<VariableDefinition> variables;
    for (const auto& child : parent.children) {
        // Any other child element raises, so a misspelt name is not silently passed over.
        expectName(child, "variable");
        variables.push_back({required(child, "name"), optional(child, "wert")});
    }
    return variables;
}

Registered readRegistrations(const TemplateNode& root)
{
    Registered registered;
    for (const auto& child : root.children) {
        // Other elements are left to buildPrintTemplate, which goes through the same children
        // again.
        if (child.name != "registrierklasse") {
            continue;
        }
        const std::string& element = required(child, "element");
        const std::string& className = required(child, "klassenname");
        LayoutClass layoutClass;
        if (!layoutClassForName(className, layoutClass)) {
            throw TemplateError("Unbekannte Layoutklasse \"" + className + "\"");
        }
        // If an element is registered twice, the later registration wins.
        registered[element] = {layoutClass, className};
    }
    return registered;
}

// Declared ahead because readAlternative needs it for its content, while its own definition needs
// readAlternative.
std::vector<TemplateEntry> readEntries(const TemplateNode& parent, const Registered& registered);

Alternative readAlternative(const TemplateNode& node, const Registered& registered)
{
    expectName(node, "alternative");
    Alternative alternative;
    alternative.condition = required(node, "bedingung");
    // Parameters are separated from the layout elements first, since readEntries would look up
    // "parameter" as a layout class. The remaining children are copied in their order, which is
    // the order of printing.
    TemplateNode content;
    content.name = node.name;
    for (const auto& child : node.children) {
        if (child.name == "parameter") {
            alternative.parameters[required(child, "name")] = optional(child, "wert");
        } else {
            content.children.push_back(child);
        }
    }
    alternative.entries = readEntries(content, registered);
    return alternative;
}

std::vector<TemplateEntry> readEntries(const TemplateNode& parent, const Registered& registered)
{
    std::vector<TemplateEntry> entries;
    for (const auto& child : parent.children) {
        TemplateEntry entry;
        // Tested before the registered classes, so "auswahl" means a choice even if an element of
        // that name is registered.
        if (child.name == "auswahl") {
            entry.isChoice = true;
            for (const auto& alternative : child.children) {
                entry.alternatives.push_back(readAlternative(alternative, registered));
            }
        } else {
            // Only registered element names are accepted; the entry found supplies both the layout
            // class and the class name passed on to the item.
            const auto found = registered.find(child.name);
            if (found == registered.end()) {
                throw TemplateError("Element \"" + child.name + "\" ist keine registrierte Layoutklasse");
            }
            entry.item = readLayoutItem(child, found->second.first, found->second.second, registered);
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

void readFixations(const TemplateNode& node, PrintTemplate& result)
{
    for (const auto& child : node.children) {
        if (child.name == "fixierungsklasse") {
            FixationClass fixation;
            fixation.className = required(child, "klassenname");
            PrintUtil_splitStringX(optional(child, "exportvariablen"), ",", fixation.exportNames);
            fixation.variables = readVariables(child);
            result.fixations.push_back(std::move(fixation));
        } else if (child.name == "globalevariablen") {
            const auto variables = readVariables(child);
            // Several "globalevariablen" elements add up in document order, and duplicate names
            // are kept.
            result.globalVariables.insert(result.globalVariables.end(), variables.begin(), variables.end());
        } else if (child.name == "ausgabe") {
            OutputEntry output{required(child, "vorlage"), {}};
            for (const auto& variable : readVariables(child)) {
                if (variable.name != "druckbereich") {
                    throw TemplateError("Unbekannte Variable \"" + variable.name + "\" der Ausgabe \"" +
                                        output.templateName + "\"");
                }
                // Called only for its check, so a bad range is reported while reading and not
                // while printing. The text is stored and parsed again by composePages. As an empty
                // value raises here, an empty pageRange means that none was given.
                PageRange::parse(variable.value);
                output.pageRange = variable.value;
            }
            result.outputs.push_back(std::move(output));
        } else {
            throw TemplateError("Element \"" + child.name + "\" ist in \"fixierungen\" nicht erlaubt");
        }
    }
}

} // namespace

PrintTemplate buildPrintTemplate(const TemplateNode& root)
{
    expectName(root, "toviprint");
    PrintTemplate result;
    result.templateName = optional(root, "template");
    // Reads all registrations before the loop, so they may stand after the page templates that use
    // them.
    const Registered registered = readRegistrations(root);
    for (const auto& child : root.children) {
        // Registrations are already read, and "laufdaten" is accepted but has no part in the
        // result.
        if (child.name == "registrierklasse" || child.name == "laufdaten") {
            continue;
        }
        if (child.name == "konfigurationen") {
            for (const auto& configuration : child.children) {
                expectName(configuration, "konfiguration");
                result.configurations.push_back({required(configuration, "typ"), required(configuration, "name"),
                                                 optional(configuration, "clients")});
            }
        } else if (child.name == "fixierungen") {
            readFixations(child, result);
        } else if (child.name == "formatvorlagen") {
            for (const auto& page : child.children) {
                expectName(page, "formatvorlage");
                PageTemplate pageTemplate{required(page, "name"), readEntries(page, registered)};
                // emplace leaves an existing entry alone and reports that in second. The page
                // template is passed as a copy, so its name is still there for the message.
                if (!result.pageTemplates.emplace(pageTemplate.name, pageTemplate).second) {
                    throw TemplateError("Formatvorlage \"" + pageTemplate.name + "\" ist doppelt vorhanden");
                }
            }
        } else {
            throw TemplateError("Element \"" + child.name + "\" ist in \"toviprint\" nicht erlaubt");
        }
    }
    // Only possible after the loop, because outputs may come before the page templates they name.
    // composePages depends on this check when it looks the names up.
    for (const auto& output : result.outputs) {
        if (result.pageTemplates.count(output.templateName) == 0) {
            throw TemplateError("Ausgabe nennt die unbekannte Formatvorlage \"" + output.templateName + "\"");
        }
    }
    return result;
}

} // namespace tovi::print2::engine
