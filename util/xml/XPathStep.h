// The reader's small path language: absolute or relative element paths with optional occurrence
// indices, a final attribute step and "//" for any number of elements in between.
//
//   parseXPath("/Ravlin[1]/DatenTeil/@id")  ->  Ravlin[1], DatenTeil, @id
//   parseXPath("a//b")                       ->  a, //, b
//
// The reader keeps the path of the element it is in as the same kind of step list; matching a
// pattern against it tells "no match", "the element lies above the pattern's end" or "full match".
#pragma once

#include <string>
#include <vector>

namespace tovi::util::xml {

struct XPathStep {
    enum Kind : int { Element = 0, Attribute = 1, Descendant = 2 };

    std::string name; // empty for a descendant step
    int index = -1;   // 1-based occurrence; -1 for any, and for attribute and descendant steps
    Kind kind = Element;

    bool operator==(const XPathStep& other) const
    {
        return name == other.name && index == other.index && kind == other.kind;
    }
};

using XPath = std::vector<XPathStep>;

// Result of `matchXPath`.
enum XPathMatch : int {
    NoMatch = 0,
    PrefixMatch = 1, // the pattern is used up while the element path goes on
    FullMatch = 2,
};

// One step: "@id" an attribute, "a[2]" element a at occurrence 2, anything else an element with
// index -1 ("a[" and "a]" are names). A non-numeric index raises boost::bad_lexical_cast.
XPathStep parseXPathStep(const std::string& text);

// A whole path; "/" alone is the empty list, an empty piece (from "//") a descendant step.
XPath parseXPath(const std::string& text);

// "/a", "/a[2]", "/@id" and "//" per step; the empty list gives "".
std::string toText(const XPath& path);

XPath concat(const XPath& first, const XPath& second);

void pushStep(XPath& path, std::string name, int index, XPathStep::Kind kind);
void popStep(XPath& path);

// Matches `pattern` from step i against `elementPath` from step j.
XPathMatch matchXPath(const XPath& pattern, std::size_t i, const XPath& elementPath, std::size_t j);

inline bool matchesFully(const XPath& pattern, const XPath& elementPath)
{
    return matchXPath(pattern, 0, elementPath, 0) == FullMatch;
}

inline bool isEmpty(const XPath& pattern)
{
    return pattern.empty();
}

} // namespace tovi::util::xml
