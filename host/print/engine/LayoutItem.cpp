/*
 * Turns a template element into a typed LayoutItem, driven by two tables. The class table says
 * which attributes a layout class accepts, and the setter table says how an attribute's text is
 * checked and into which field it goes. readLayoutItem() joins the two: it looks up the class,
 * runs the setter of each attribute given, and reads the columns of a table row by calling itself.
 * Whatever does not fit raises a TemplateError that names the element, so a returned item has
 * passed these checks.
 */
#include "host/print/engine/LayoutItem.h"

#include "host/print/engine/EngineError.h"

#include <array>
#include <cerrno>
#include <cstdlib>
#include <functional>
#include <set>

namespace tovi::print2::engine {
namespace {

// One row of the class table: the registered class name, its layout class and the attributes an
// element of it may carry.
struct ClassInfo {
    const char* className;
    LayoutClass layoutClass;
    std::set<std::string> attributes;
};

// The attributes shared by the text-like classes. A static inside a function is built on first
// use, so it is ready when classTable() needs it.
const std::set<std::string>& textAttributes()
{
    static const std::set<std::string> names = {"x", "y", "breite", "groesse", "fett", "unterstrichen", "umbruch",
                                                "leerAuslassen", "seitenzahlen", "ausrichtung", "farbe",
                                                "druckbereich", "text", "variable"};
    return names;
}

// Takes the set by value, so the additions go into a copy and the shared set stays as it is.
std::set<std::string> with(std::set<std::string> names, std::initializer_list<const char*> more)
{
    names.insert(more.begin(), more.end());
    return names;
}

// An attribute name added here also needs an entry in setters(), because readLayoutItem() fetches
// the setter with at(), which throws std::out_of_range for a missing key. A new LayoutClass needs
// a row here, or infoFor() raises an error.
const std::vector<ClassInfo>& classTable()
{
    static const std::vector<ClassInfo> table = {
        {"XMLHaruDruckText", LayoutClass::Text, textAttributes()},
        {"XMLHaruDruckTextFrei", LayoutClass::FreeText, with(textAttributes(), {"winkel"})},
        {"XMLHaruDruckZeile", LayoutClass::TextLine, textAttributes()},
        {"XMLHaruLaufdatenbereich", LayoutClass::RunningArea, {"oben", "unten", "links", "rechts", "duplexversatz"}},
        {"XMLHaruDruckRechteck", LayoutClass::Rectangle, with(textAttributes(), {"hoehe", "linienstaerke"})},
        {"XMLHaruDruckLinie", LayoutClass::Line, {"x", "y", "breite", "hoehe", "linienstaerke", "farbe", "druckbereich"}},
        {"XMLHaruDruckTrennlinie", LayoutClass::SeparatorLine, {"y", "linienstaerke", "farbe", "druckbereich"}},
        {"XMLHaruErstelleDokument", LayoutClass::Document, {"titel", "autor"}},
        {"XMLHaruTabellenZeile", LayoutClass::TableRow, {"y", "groesse", "fett", "farbe", "druckbereich"}},
        {"XMLHaruDruckSpalte", LayoutClass::Column, {"text", "variable", "leerAuslassen"}},
        {"XMLHaruDruckSpalteDef", LayoutClass::ColumnDef, {"x", "breite", "ausrichtung"}},
    };
    return table;
}

const ClassInfo& infoFor(LayoutClass layoutClass)
{
    for (const auto& info : classTable()) {
        if (info.layoutClass == layoutClass) {
            return info;
        }
    }
    throw TemplateError("Unbekannte Layoutklasse");
}

// Colour parts run from 0 to 1. The first entry is the default of readLayoutItem(), so the order
// matters.
const std::vector<Colour>& colourTable()
{
    static const std::vector<Colour> colours = {
        {"SCHWARZ", 0, 0, 0},       {"WEISS", 1, 1, 1},          {"ROT", 0.85, 0, 0},
        {"BLAU", 0, 0, 0.7},        {"GRAU50", 0.5, 0.5, 0.5},   {"GRAU75", 0.75, 0.75, 0.75},
        {"GRAU90", 0.9, 0.9, 0.9},
    };
    return colours;
}

std::string where(const TemplateNode& node, const std::string& attribute)
{
    return "Attribut \"" + attribute + "\" des Elements \"" + node.name + "\"";
}

// A decimal number from 0 to 10000 with an optional fraction ("12.5").
double readNumber(const TemplateNode& node, const std::string& name, const std::string& text)
{
    // Admits digits and dots only, which keeps out signs, exponents and spaces that strtod() would
    // accept: "-5" and "1e3" fail here.
    bool digits = !text.empty();
    for (char c : text) {
        digits = digits && ((c >= '0' && c <= '9') || c == '.');
    }
    char* end = nullptr;
    errno = 0;
    const double value = digits ? std::strtod(text.c_str(), &end) : 0;
    // The digits test comes first because end is still null when strtod() was not called. "1.2.3"
    // passes the character test, but strtod() stops at the second dot, so *end is not the
    // terminator. 10000 itself is allowed.
    if (!digits || errno != 0 || *end != '\0' || value > 10000) {
        throw TemplateError(where(node, name) + " ist keine Zahl: \"" + text + "\"");
    }
    return value;
}

// The comparison is exact: "Ja" or an empty value raises an error instead of counting as "nein".
bool readFlag(const TemplateNode& node, const std::string& name, const std::string& text)
{
    if (text == "ja") {
        return true;
    }
    if (text == "nein") {
        return false;
    }
    throw TemplateError(where(node, name) + " muss \"ja\" oder \"nein\" sein: \"" + text + "\"");
}

Alignment readAlignment(const TemplateNode& node, const std::string& name, const std::string& text)
{
    static const std::array<std::pair<const char*, Alignment>, 3> names = {
        {{"links", Alignment::Left}, {"zentriert", Alignment::Centre}, {"rechts", Alignment::Right}}};
    for (const auto& [key, alignment] : names) {
        if (text == key) {
            return alignment;
        }
    }
    throw TemplateError(where(node, name) + " ist keine Ausrichtung: \"" + text + "\"");
}

// Returns a copy of the table entry, so the item carries the colour's name along with its parts.
Colour readColour(const TemplateNode& node, const std::string& name, const std::string& text)
{
    for (const auto& colour : colourTable()) {
        if (text == colour.name) {
            return colour;
        }
    }
    throw TemplateError(where(node, name) + " ist keine Farbe: \"" + text + "\"");
}

using Setter = std::function<void(LayoutItem&, const TemplateNode&, const std::string&, const std::string&)>;

// Font sizes from 1 to 500 points.
Setter fontSize()
{
    return [](LayoutItem& item, const TemplateNode& node, const std::string& name, const std::string& value) {
        item.fontSize = readNumber(node, name, value);
        // readNumber() lets 0 to 10000 through, so the narrower range needs a check of its own:
        // "0.5" is a valid number but is refused here.
        if (item.fontSize < 1 || item.fontSize > 500) {
            throw TemplateError(where(node, name) + " muss zwischen 1 und 500 liegen: \"" + value + "\"");
        }
    };
}

// The pointer to member selects the field to fill, so one function makes the setters for all plain
// number attributes. flag() and text() below work the same way.
Setter number(double LayoutItem::*field)
{
    return [field](LayoutItem& item, const TemplateNode& node, const std::string& name, const std::string& value) {
        item.*field = readNumber(node, name, value);
    };
}

// The margins sit in a nested struct, so their setters need pointers to members of Margins and go
// through item.margins.
Setter margin(double Margins::*field)
{
    return [field](LayoutItem& item, const TemplateNode& node, const std::string& name, const std::string& value) {
        item.margins.*field = readNumber(node, name, value);
    };
}

Setter flag(bool LayoutItem::*field)
{
    return [field](LayoutItem& item, const TemplateNode& node, const std::string& name, const std::string& value) {
        item.*field = readFlag(node, name, value);
    };
}

Setter text(std::string LayoutItem::*field)
{
    return [field](LayoutItem& item, const TemplateNode&, const std::string&, const std::string& value) {
        // Stored unchanged; a ${variable} inside the text is not expanded at this point.
        item.*field = value;
    };
}

// Keyed by attribute name alone, so an attribute fills the same field in whichever class it
// appears. Whether a class may have it is decided beforehand by the class table.
const std::map<std::string, Setter>& setters()
{
    static const std::map<std::string, Setter> table = {
        {"x", number(&LayoutItem::x)},
        {"y", number(&LayoutItem::y)},
        {"breite", number(&LayoutItem::width)},
        {"hoehe", number(&LayoutItem::height)},
        {"groesse", fontSize()},
        {"winkel", number(&LayoutItem::angle)},
        {"linienstaerke", number(&LayoutItem::lineWidth)},
        {"fett", flag(&LayoutItem::bold)},
        {"unterstrichen", flag(&LayoutItem::underline)},
        {"umbruch", flag(&LayoutItem::wrap)},
        {"leerAuslassen", flag(&LayoutItem::omitWhenEmpty)},
        {"seitenzahlen", flag(&LayoutItem::pageNumbers)},
        {"text", text(&LayoutItem::text)},
        {"variable", text(&LayoutItem::variable)},
        {"titel", text(&LayoutItem::title)},
        {"autor", text(&LayoutItem::author)},
        {"oben", margin(&Margins::top)},
        {"unten", margin(&Margins::bottom)},
        {"links", margin(&Margins::left)},
        {"rechts", margin(&Margins::right)},
        {"duplexversatz", margin(&Margins::duplexShift)},
        {"ausrichtung",
         [](LayoutItem& item, const TemplateNode& node, const std::string& name, const std::string& value) {
             item.alignment = readAlignment(node, name, value);
         }},
        {"farbe",
         [](LayoutItem& item, const TemplateNode& node, const std::string& name, const std::string& value) {
             item.colour = readColour(node, name, value);
         }},
        {"druckbereich",
         [](LayoutItem& item, const TemplateNode&, const std::string&, const std::string& value) {
             item.pageRange = PageRange::parse(value);
             // Marks that the element named a range, as pageRange alone also has a default value.
             item.hasPageRange = true;
         }},
    };
    return table;
}

} // namespace

// The name must match exactly; when it is not found, layoutClass keeps the caller's value.
bool layoutClassForName(const std::string& className, LayoutClass& layoutClass)
{
    for (const auto& info : classTable()) {
        if (className == info.className) {
            layoutClass = info.layoutClass;
            return true;
        }
    }
    return false;
}

// Reads one element and its children. The map `registered` leads from an element name to its
// layout class and class name; here it serves to identify the children.
LayoutItem readLayoutItem(const TemplateNode& node, LayoutClass layoutClass, const std::string& className,
                          const std::map<std::string, std::pair<LayoutClass, std::string>>& registered)
{
    const ClassInfo& info = infoFor(layoutClass);
    LayoutItem item;
    item.layoutClass = layoutClass;
    item.className = className;
    // Black unless "farbe" says otherwise; a default Colour would have the same parts but no name.
    item.colour = colourTable().front();
    for (const auto& [name, value] : node.attributes) {
        // Has to come before the setter lookup, so that an unknown attribute is reported as a
        // TemplateError.
        if (info.attributes.count(name) == 0) {
            throw TemplateError("Unbekanntes " + where(node, name));
        }
        setters().at(name)(item, node, name, value);
    }
    // Empty counts as not given: text="" together with variable="name" is accepted.
    if (!item.text.empty() && !item.variable.empty()) {
        throw TemplateError("Element \"" + node.name + "\" darf nur eines von \"text\" und \"variable\" angeben");
    }
    for (const auto& child : node.children) {
        const auto found = registered.find(child.name);
        // The test against end() comes first, as an unregistered child has no entry to read.
        const bool columnPart = found != registered.end() && (found->second.first == LayoutClass::Column ||
                                                              found->second.first == LayoutClass::ColumnDef);
        // Only a table row may have children, and only columns or column definitions. As those are
        // not rows themselves, the recursion below ends after one level.
        if (layoutClass != LayoutClass::TableRow || !columnPart) {
            throw TemplateError("Element \"" + child.name + "\" ist in \"" + node.name + "\" nicht erlaubt");
        }
        // Children keep their template order, with columns and column definitions mixed in one
        // list.
        item.children.push_back(readLayoutItem(child, found->second.first, found->second.second, registered));
    }
    return item;
}

} // namespace tovi::print2::engine
