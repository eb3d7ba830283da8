// The reusable state of one progressive parse: the parser, where it stands in the document and
// what it knows about the elements that are open there.
#pragma once

#include "util/xml/ResultColumn.h"
#include "util/xml/XPathStep.h"
#include "util/xml/internal/StartTagScanner.h"
#include "util/xml/internal/Transcoding.h"

#include <xercesc/framework/XMLPScanToken.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace tovi::util::xml::internal {

struct OpenElement {
    std::uint64_t contentStart; // just after the start tag
    std::uint64_t elementStart; // the "<" of the start tag
};

class XmlParserContext {
public:
    XmlParserContext();
    XmlParserContext(const XmlParserContext&) = delete;
    XmlParserContext& operator=(const XmlParserContext&) = delete;
    ~XmlParserContext();

    TranscoderHolder utf8;
    // Before the reader: the parser's input stream, which the reader owns, uses it to its end. Its
    // record of tags gives the byte ranges of the element events.
    StartTagScanner startTags;
    std::unique_ptr<xercesc::SAX2XMLReader> reader;
    xercesc::XMLPScanToken token;
    // The length of a UTF-8 byte-order mark before the document's first character.
    std::uint64_t bomLength = 0;
    // Per open level: how many children of each local name were seen so far.
    std::vector<std::unordered_map<std::string, int>> childCounts;
    std::vector<OpenElement> openElements;
    XPath elementPath;
    std::string encodingName;
    bool encodingDeclared = false;
    bool continueParsing = true;
    // Per open level: the namespace declarations made there. A level's map is shared with the
    // values taken from it and copied before it changes; new levels share one empty map.
    std::shared_ptr<PrefixMap> emptyPrefixMap;
    std::vector<std::shared_ptr<PrefixMap>> prefixMaps;

    void pushPrefixLevel() { prefixMaps.push_back(emptyPrefixMap); }
    void popPrefixLevel()
    {
        if (prefixMaps.size() > 1)
            prefixMaps.pop_back();
    }
    SharedPrefixMap currentPrefixMap() const { return prefixMaps.back(); }
    // The current level's map, copied first when a value or another level still holds it.
    PrefixMap& writablePrefixMap();
};

} // namespace tovi::util::xml::internal
