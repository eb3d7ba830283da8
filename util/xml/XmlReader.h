// Reads an XML text held in memory once and collects the values at every path of a query tree.
// Values are byte ranges of `data`, which must outlive the result.
//
//   QueryPathNode root;
//   const int info = root.addChild(QueryPathNode("/Ravlin/DatenTeil/Nutzdatenblock/NutzdatenHeader/Zusatz/Info", -1));
//   XmlResultSet result;
//   readXmlPaths(result, xml.data(), xml.size(), root, "", nullptr, "UTF-8");
//   if (!result.hasError()) use(result.getValues(info));
//
// Failures of the parse become the result's status and error text (see XmlResultSet); only a
// malformed occurrence index in a path (boost::bad_lexical_cast) and memory exhaustion
// (std::bad_alloc) are thrown.
#pragma once

#include "util/xml/QueryPathNode.h"
#include "util/xml/TransformationSet.h"
#include "util/xml/XmlParserContextHolder.h"
#include "util/xml/XmlResultSet.h"

#include <cstddef>
#include <string>

namespace tovi::util::xml {

// `stopPath` ends the parse where an element at that path begins ("" reads on); nothing of that
// element is read, not even an empty one. With a holder the
// parse can be continued by a later call on the same buffer. `expectedEncoding` refuses a
// document that declares another encoding ("" accepts any).
void readXmlPaths(XmlResultSet& result, const char* data, std::size_t length, const QueryPathNode& root,
    const std::string& stopPath, XmlParserContextHolder* holder, const std::string& expectedEncoding);

// As readXmlPaths; with `output` it also writes a copy of the document in which the content at
// every path of `transformations` is replaced. A copy is transformed up to the stop path or the
// end of the document: finding every value asked for does not end the reading then.
void parseXmlPaths(XmlResultSet& result, const char* data, std::size_t length, const QueryPathNode& root,
    TransformationSet& transformations, std::string* output, const std::string& stopPath,
    XmlParserContextHolder* holder, const std::string& expectedEncoding);

// The first value at `path`, entities resolved and comments removed; "" when there is none.
// Throws std::runtime_error "Fehler beim Lesen der XML-Daten (XPath: <path>): ..." when the
// document cannot be read.
std::string readXmlValue(const char* data, std::size_t length, const std::string& path);
std::string readXmlValue(const std::string& document, const std::string& path);

// The raw bytes of the first value at `path`; otherwise as readXmlValue.
std::string readXmlRawValue(const char* data, std::size_t length, const std::string& path);
std::string readXmlRawValue(const std::string& document, const std::string& path);

} // namespace tovi::util::xml
