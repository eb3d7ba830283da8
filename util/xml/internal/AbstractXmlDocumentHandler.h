// Every callback of the parser's advanced document handler, doing nothing; handlers that need one
// callback override just that.
#pragma once

#include <xercesc/framework/XMLDocumentHandler.hpp>

namespace tovi::util::xml::internal {

// The callbacks overridden here are pure virtual in XMLDocumentHandler, so without these bodies a
// handler that left one out would stay abstract. Mark overrides in derived handlers with
// `override`: with a differing parameter type the empty body here would run instead.
class AbstractXmlDocumentHandler : public xercesc::XMLDocumentHandler {
public:
    void docCharacters(const XMLCh* const, const XMLSize_t, const bool) override {}
    void docComment(const XMLCh* const) override {}
    void docPI(const XMLCh* const, const XMLCh* const) override {}
    void endDocument() override {}
    void endElement(const xercesc::XMLElementDecl&, const unsigned int, const bool, const XMLCh* const) override {}
    void endEntityReference(const xercesc::XMLEntityDecl&) override {}
    void ignorableWhitespace(const XMLCh* const, const XMLSize_t, const bool) override {}
    void resetDocument() override {}
    void startDocument() override {}
    // Xerces reports an element such as <b/> by this call alone, with the next to last argument
    // true and no endElement, so a handler that tracks depth must close it here.
    void startElement(const xercesc::XMLElementDecl&, const unsigned int, const XMLCh* const,
        const xercesc::RefVectorOf<xercesc::XMLAttr>&, const XMLSize_t, const bool, const bool) override
    {
    }
    void startEntityReference(const xercesc::XMLEntityDecl&) override {}
    void XMLDecl(const XMLCh* const, const XMLCh* const, const XMLCh* const, const XMLCh* const) override {}
};

} // namespace tovi::util::xml::internal
