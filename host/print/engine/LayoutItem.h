// A layout element of a page template, its attributes checked and typed. Positions and sizes are
// millimetres from the top left corner of an A4 page (210 x 297); font sizes are points.
//
// Content: text="... ${variable} ..." or variable="name" (the variable's value, expanded).
#pragma once

#include "host/print/engine/PageRange.h"
#include "host/print/engine/TemplateNode.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace tovi::print2::engine {

enum class LayoutClass {
    Text,          // XMLHaruDruckText: text in a box of the given width
    FreeText,      // XMLHaruDruckTextFrei: text turned by an angle around its start
    TextLine,      // XMLHaruDruckZeile: text across the running-data area
    RunningArea,   // XMLHaruLaufdatenbereich: page margins of the running data
    Rectangle,     // XMLHaruDruckRechteck: a frame, optionally holding a text
    Line,          // XMLHaruDruckLinie: a line from (x, y) to (x + breite, y + hoehe)
    SeparatorLine, // XMLHaruDruckTrennlinie: a line across the running-data area
    Document,      // XMLHaruErstelleDokument: title and author of the document
    TableRow,      // XMLHaruTabellenZeile: a row of columns
    Column,        // XMLHaruDruckSpalte: the text of one column of a row
    ColumnDef,     // XMLHaruDruckSpalteDef: position and width of one column of a row
};

enum class Alignment { Left, Centre, Right };

struct Colour {
    std::string name;
    double red = 0;
    double green = 0;
    double blue = 0;
};

struct Margins {
    double top = 0;
    double bottom = 0;
    double left = 0;
    double right = 0;
    double duplexShift = 0;
};

struct LayoutItem {
    LayoutClass layoutClass = LayoutClass::Text;
    std::string className;
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    double fontSize = 10;
    double angle = 0;
    double lineWidth = 0.3;
    bool bold = false;
    bool underline = false;
    bool wrap = false;
    bool omitWhenEmpty = false;
    bool pageNumbers = false;
    Alignment alignment = Alignment::Left;
    Colour colour;
    bool hasPageRange = false;
    PageRange pageRange;
    std::string text;
    std::string variable;
    Margins margins;
    std::string title;
    std::string author;
    std::vector<LayoutItem> children; // a row's column definitions and columns
};

// The layout class of a registered class name ("XMLHaruDruckText"); false when the engine has none.
bool layoutClassForName(const std::string& className, LayoutClass& layoutClass);

// Reads an element of the given class; raises TemplateError for an unknown attribute or a bad value.
LayoutItem readLayoutItem(const TemplateNode& node, LayoutClass layoutClass, const std::string& className,
                          const std::map<std::string, std::pair<LayoutClass, std::string>>& registered);

} // namespace tovi::print2::engine
