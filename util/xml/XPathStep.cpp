/*
 * Turns path texts into step lists and matches one list against another. parseXPath cuts the text
 * at the slashes and leaves each non-empty piece to parseXPathStep. matchXPath compares step by
 * step until a descendant step turns up and from there fills a table from the end backwards, so
 * the work stays within rows times columns however many "//" there are.
 */
#include "util/xml/XPathStep.h"

#include "util/FromString.h"
#include "util/ToString.h"

#include <utility>

namespace tovi::util::xml {

namespace {

// Relies on the numeric order of XPathMatch: no match below prefix match below full match.
XPathMatch strongest(XPathMatch a, XPathMatch b)
{
    return a > b ? a : b;
}

// Two element or attribute steps: same kind and name, and the same index where both give one.
bool stepsMatch(const XPathStep& p, const XPathStep& d)
{
    if (p.index != -1 && d.index != -1 && p.index != d.index)
        return false;
    return p.kind == d.kind && p.name == d.name;
}

} // namespace

XPathStep parseXPathStep(const std::string& text)
{
    // Tested before the brackets, so "@a[2]" is an attribute named "a[2]".
    if (!text.empty() && text[0] == '@')
        return {text.substr(1), -1, XPathStep::Attribute};
    const std::size_t open = text.find('[');
    if (open != std::string::npos) {
        // For "a[12]" open is 1 and close is 4, so two characters from position 2 are read as the
        // index.
        const std::size_t close = text.find(']', open + 1);
        if (close != std::string::npos)
            return {text.substr(0, open), toInt(text.substr(open + 1, close - open - 1)), XPathStep::Element};
    }
    return {text, -1, XPathStep::Element};
}

XPath parseXPath(const std::string& text)
{
    XPath steps;
    if (text == "/")
        return steps;
    std::vector<std::string> pieces;
    std::size_t begin = 0;
    // A trailing slash adds no piece, so "a/" reads like "a".
    while (begin < text.size()) {
        const std::size_t slash = text.find('/', begin);
        if (slash == std::string::npos) {
            pieces.push_back(text.substr(begin));
            break;
        }
        pieces.push_back(text.substr(begin, slash - begin));
        begin = slash + 1;
    }
    // A leading slash leaves an empty first piece that must not become a descendant step: "/a//b"
    // is cut into "", a, "", b and gives a, //, b.
    const std::size_t first = !text.empty() && text[0] == '/' ? 1 : 0;
    for (std::size_t p = first; p < pieces.size(); ++p) {
        if (pieces[p].empty())
            steps.push_back({std::string(), -1, XPathStep::Descendant});
        else
            steps.push_back(parseXPathStep(pieces[p]));
    }
    return steps;
}

std::string toText(const XPath& path)
{
    std::string text;
    for (const XPathStep& step : path) {
        switch (step.kind) {
        case XPathStep::Descendant:
            text += "//";
            break;
        case XPathStep::Attribute:
            text += "/@" + step.name;
            break;
        case XPathStep::Element:
            text += "/" + step.name;
            if (step.index != -1)
                text += "[" + toString(step.index) + "]";
            break;
        }
    }
    return text;
}

XPath concat(const XPath& first, const XPath& second)
{
    XPath joined;
    joined.reserve(first.size() + second.size());
    joined.insert(joined.end(), first.begin(), first.end());
    joined.insert(joined.end(), second.begin(), second.end());
    return joined;
}

void pushStep(XPath& path, std::string name, int index, XPathStep::Kind kind)
{
    path.push_back({std::move(name), index, kind});
}

void popStep(XPath& path)
{
    // pop_back on an empty vector is undefined, so a surplus call does nothing.
    if (!path.empty())
        path.pop_back();
}

XPathMatch matchXPath(const XPath& pattern, std::size_t i, const XPath& elementPath, std::size_t j)
{
    for (;; ++i, ++j) {
        // Tested before the pattern's end, so that lists ending together give a full match.
        // Pattern /a/b against /a is no match, /a against /a/b a prefix match.
        if (j >= elementPath.size())
            return i >= pattern.size() ? FullMatch : NoMatch;
        if (i >= pattern.size())
            return PrefixMatch;
        const XPathStep& p = pattern[i];
        const XPathStep& d = elementPath[j];
        // Leaving the loop here keeps i and j on this pair, which is where the table starts.
        if (p.kind == XPathStep::Descendant || d.kind == XPathStep::Descendant)
            break;
        if (!stepsMatch(p, d))
            return NoMatch;
    }
    // From the first descendant step on, a table over the remaining positions: result(i, j)
    // needs result(i, j + 1), result(i + 1, j + 1) and result(i + 1, j), so one column of the
    // table for j + 1 is enough to compute the column for j.
    const std::size_t first = i;
    // One row per remaining pattern step and a last one for the used-up pattern. `next` starts as
    // the column behind the last element, where only the used-up pattern matches fully.
    const std::size_t rows = pattern.size() - first + 1;
    std::vector<XPathMatch> next(rows, NoMatch);
    std::vector<XPathMatch> current(rows);
    next[rows - 1] = FullMatch;
    for (std::size_t column = elementPath.size(); column-- > j;) {
        const XPathStep& d = elementPath[column];
        current[rows - 1] = PrefixMatch;
        // Rows run upwards from the bottom because a descendant step reads current[row + 1] of the
        // same column.
        for (std::size_t row = rows - 1; row-- > 0;) {
            const XPathStep& p = pattern[first + row];
            // For a descendant step in the pattern, the three cells mean that it takes this
            // element and goes on, takes it as its last, or takes none. With a//b against a/x/b,
            // column b gives a full match through the third, and column x carries it on through
            // the first.
            if (p.kind == XPathStep::Descendant || d.kind == XPathStep::Descendant)
                current[row] = strongest(next[row], strongest(next[row + 1], current[row + 1]));
            else
                current[row] = stepsMatch(p, d) ? next[row + 1] : NoMatch;
        }
        // The old column may stay in `current`, since every cell is overwritten in the next round.
        std::swap(current, next);
    }
    return next[0];
}

} // namespace tovi::util::xml
