// Rewrites a document in one pass: the content of every element at a path is replaced, everything
// else is copied byte for byte.
//
//   transformXml("<r><a>1<b/>2</a><c/></r>", "/r/a", "X")  == "<r><a>X</a><c/></r>"
//   transformXml("<r><a/></r>", "/r/a", "X")               == "<r><a>X</a></r>"
#pragma once

#include <cstddef>
#include <string>

namespace tovi::util::xml {

// Throws std::runtime_error "Fehler beim Transformieren der XML-Daten (XPath: ..." when the
// document cannot be read.
std::string transformXml(const char* data, std::size_t length, const std::string& path, const std::string& replacement);
std::string transformXml(const std::string& document, const std::string& path, const std::string& replacement);

} // namespace tovi::util::xml
