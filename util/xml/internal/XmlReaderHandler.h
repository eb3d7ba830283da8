// The SAX2 handler of the reader. It never looks at character events: it locates values by the
// bounds of the tags that the start-tag scanner recorded, taking one recorded tag for each start and
// end element event in turn, and hands them to the match tree as ranges of the input buffer. With an
// output text it also copies the document, replacing the content at the transformation paths.
#pragma once

#include "util/xml/TransformationSet.h"
#include "util/xml/internal/MatchTree.h"
#include "util/xml/internal/TagBounds.h"
#include "util/xml/internal/XmlParserContext.h"

#include <xercesc/sax2/DefaultHandler.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace tovi::util::xml::internal {

class XmlReaderHandler : public xercesc::DefaultHandler {
public:
    XmlReaderHandler(const char* data, std::size_t length, const QueryPathNode& root, const std::string& stopPath,
        XmlParserContext& context, TransformationSet& transformations, std::string* output);

    void startElement(const XMLCh* const uri, const XMLCh* const localName, const XMLCh* const qualifiedName,
        const xercesc::Attributes& attributes) override;
    void endElement(const XMLCh* const uri, const XMLCh* const localName, const XMLCh* const qualifiedName) override;
    void startPrefixMapping(const XMLCh* const prefix, const XMLCh* const uri) override;
    void endPrefixMapping(const XMLCh* const prefix) override;
    void fatalError(const xercesc::SAXParseException& exception) override;
    void error(const xercesc::SAXParseException&) override {}
    void warning(const xercesc::SAXParseException&) override {}
    // A document type declaration could define entities; such documents are refused.
    void startDTD(const XMLCh* const name, const XMLCh* const publicId, const XMLCh* const systemId) override;

    bool isStopRequested() const { return stopRequested; }
    // Copies the rest of the document after the last replaced content into the output.
    void finishOutput();
    std::vector<ResultColumn> takeColumns() { return matchTree.takeColumns(); }

private:
    std::string utf8(const XMLCh* text) const;
    ByteRange range(std::uint64_t begin, std::uint64_t end) const;
    // The recorded tag of the current element event; throws when the record does not match it.
    TagBounds takeTag(bool closes);
    void captureAttributes(const xercesc::Attributes& attributes, const TagBounds& tag);
    bool captureAndCheckComplete(ByteRange value, ByteRange element);
    bool matchesTransformation() const;
    void copyThrough(std::uint64_t end);
    void writeReplacements(const XMLCh* qualifiedName, const TagBounds& endTag);

    const char* data;
    std::size_t length;
    MatchTree matchTree;
    XPath stopPath;
    XmlParserContext& context;
    TransformationSet& transformations;
    std::vector<XPath> transformationPaths;
    std::string* output;
    std::uint64_t copyPosition = 0;
    // Open elements whose content is being replaced; matches inside them are left to the
    // replacement of the outermost one.
    std::size_t openReplacedElements = 0;
    // Stopping once every path has its values would leave later transformations undone.
    bool stopWhenComplete;
    bool stopRequested = false;
};

} // namespace tovi::util::xml::internal
