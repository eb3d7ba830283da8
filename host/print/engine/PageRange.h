// Which pages a layout item is printed on: "1" the first page, "2-" from the second, "2-4", "L"
// the last page, "leere" blank pages only.
#pragma once

#include <string>

namespace tovi::print2::engine {

class PageRange {
public:
    PageRange() = default; // every page
    // Raises TemplateError for a text of none of the forms above.
    static PageRange parse(const std::string& text);

    // `page` counts from 1; blank pages are those the engine inserts without content.
    bool covers(int page, int pageCount, bool blankPage) const;

private:
    enum class Kind { Pages, Last, Blank };
    Kind kind = Kind::Pages;
    int first = 1;
    int last = -1; // -1: open end
};

} // namespace tovi::print2::engine
