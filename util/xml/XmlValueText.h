// Turning a raw value of the XML reader (a byte range of the document) into text.
//
//   resolveXmlEntities("a&amp;b")  == "a&b"
//   resolveXmlEntities("x&nbsp;")  == ""       (an unknown or malformed reference empties the result)
//   removeXmlComments("a<!--c-->b") -> "ab"
#pragma once

#include <cstddef>
#include <string>

namespace tovi::util::xml {

// Resolves the five predefined entities (names compared case-insensitively) and character
// references ("&#65;", "&#x41;"; one beyond U+FFFF in its four-byte UTF-8 form). Returns ""
// when any reference is unknown or malformed, or names no Unicode scalar value (a surrogate, or
// a number beyond U+10FFFF). Throws XmlResultSet::ParseException for a
// character reference without digits ("&#;").
std::string resolveXmlEntities(const char* data, std::size_t length);

// Removes every "<!-- ... -->" in place; a comment that never ends removes the rest of the text.
// Comments do not nest, and "<!-->" is a complete comment.
void removeXmlComments(std::string& text);

} // namespace tovi::util::xml
