// The plain layout record written beside each PDF: one tab-separated line per placed item
//
//   page  template  class  x  y  width  height  size  colour  angle  text
//
// after a header line naming the columns. Millimetres and points with two decimals; in the text a
// line break is written "\n", a tab "\t" and a backslash "\\".
#pragma once

#include "host/print/engine/PlacedItem.h"

#include <istream>
#include <ostream>
#include <string>
#include <vector>

namespace tovi::print2::engine {

// One line of a layout record as read back.
struct LayoutRecordLine {
    int page = 0;
    std::string templateName;
    std::string className;
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    double fontSize = 0;
    std::string colour;
    double angle = 0;
    std::string text; // with its line breaks, tabs and backslashes restored
};

void writeLayoutRecord(std::ostream& out, const std::vector<PlacedItem>& items);

// The lines of a record written by writeLayoutRecord; raises EngineError for a record that is not one.
std::vector<LayoutRecordLine> readLayoutRecord(std::istream& in);

// The record's file name for a PDF path: "out/report.pdf" -> "out/report.layout.txt".
std::string layoutRecordPath(const std::string& pdfPath);

} // namespace tovi::print2::engine
