/*
 * Parses the text of a page range once into a kind with a first and last page, and then answers
 * for single pages whether they are covered.
 */
#include "host/print/engine/PageRange.h"

#include "host/print/engine/EngineError.h"

#include <cctype>

namespace tovi::print2::engine {
namespace {

// A page number of one to four digits, starting at `pos`; advances `pos`.
bool readPage(const std::string& text, std::string::size_type& pos, int& page)
{
    const auto start = pos;
    page = 0;
    // The limit keeps the value at 9999 or below. A fifth digit stays unread and makes parse
    // reject the text.
    while (pos < text.size() && std::isdigit(static_cast<unsigned char>(text[pos])) && pos - start < 4) {
        page = page * 10 + (text[pos] - '0');
        ++pos;
    }
    // Fails without a digit and for page 0, since pages count from 1.
    return pos > start && page > 0;
}

} // namespace

PageRange PageRange::parse(const std::string& text)
{
    PageRange range;
    if (text == "L") {
        range.kind = Kind::Last;
        return range;
    }
    if (text == "leere") {
        range.kind = Kind::Blank;
        return range;
    }
    std::string::size_type pos = 0;
    bool valid = readPage(text, pos, range.first);
    if (valid && pos == text.size()) {
        range.last = range.first;
    } else if (valid && text[pos] == '-') {
        ++pos;
        // "2-" ends here and leaves last at -1, the open end. "2-4" reads on, while "4-2" fails
        // because the end lies before the start.
        if (pos < text.size()) {
            valid = readPage(text, pos, range.last) && range.last >= range.first;
        }
        // Rejects leftovers such as the "x" in "2-4x".
        valid = valid && pos == text.size();
    } else {
        valid = false;
    }
    if (!valid) {
        throw TemplateError("Ungueltiger Druckbereich \"" + text + "\"");
    }
    return range;
}

bool PageRange::covers(int page, int pageCount, bool blankPage) const
{
    switch (kind) {
    case Kind::Last:
        return page == pageCount;
    case Kind::Blank:
        return blankPage;
    case Kind::Pages:
        break;
    }
    // A plain page range leaves out blank pages even when their number lies within it.
    return !blankPage && page >= first && (last < 0 || page <= last);
}

} // namespace tovi::print2::engine
