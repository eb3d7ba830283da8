// A layout item placed on a page: what the PDF writer draws and the layout record lists.
// Positions and sizes are millimetres from the top left corner of the page.
#pragma once

#include "host/print/engine/LayoutItem.h"

#include <string>
#include <vector>

namespace tovi::print2::engine {

// Document: the document's title and author as its two lines.
enum class Shape { Area, Text, Frame, Line, Document };

struct PlacedLine {
    double x = 0;        // start of the line's text
    double baseline = 0; // y of its baseline
    std::string text;
};

struct PlacedItem {
    int page = 1;
    std::string templateName;
    std::string className;
    Shape shape = Shape::Text;
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    double fontSize = 0;
    double angle = 0;
    double lineWidth = 0;
    bool bold = false;
    bool underline = false;
    Colour colour;
    std::vector<PlacedLine> lines;

    // The item's final text, its lines joined by '\n'.
    std::string text() const;
};

} // namespace tovi::print2::engine
