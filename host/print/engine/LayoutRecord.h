// The plain layout record written beside each PDF: one tab-separated line per placed item
//
//   page  template  class  x  y  width  height  size  colour  angle  text
//
// after a header line naming the columns. Millimetres and points with two decimals; in the text a
// line break is written "\n", a tab "\t" and a backslash "\\".
#pragma once

#include "host/print/engine/PlacedItem.h"

#include <ostream>
#include <string>
#include <vector>

namespace tovi::print2::engine {

void writeLayoutRecord(std::ostream& out, const std::vector<PlacedItem>& items);

// The record's file name for a PDF path: "out/report.pdf" -> "out/report.layout.txt".
std::string layoutRecordPath(const std::string& pdfPath);

} // namespace tovi::print2::engine
