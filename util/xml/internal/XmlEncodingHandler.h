// Refuses a document whose XML declaration names another encoding than the caller expects.
//
//   expected "UTF-8", declared " utf-8 "       passes (compared lower-cased and trimmed)
//   expected "UTF-8", declared "ISO-8859-15"   WrongEncodingException naming both
//   expected ""                                the declaration is not examined
//   read as "UTF-16" (declared, or expected)   WrongEncodingException: byte ranges need ASCII markup
#pragma once

#include "util/xml/internal/AbstractXmlDocumentHandler.h"
#include "util/xml/internal/Transcoding.h"

#include <xercesc/sax2/SAX2XMLReader.hpp>

#include <string>

namespace tovi::util::xml::internal {

class XmlEncodingHandler : public AbstractXmlDocumentHandler {
public:
    XmlEncodingHandler(std::string expectedEncoding, TranscoderHolder transcoder);

    void XMLDecl(const XMLCh* const version, const XMLCh* const encoding, const XMLCh* const standalone,
        const XMLCh* const actualEncoding) override;

    // "UTF-8" unless the declaration named an encoding and one is expected.
    const std::string& getDeclaredEncoding() const { return declaredEncoding; }
    bool isEncodingDeclared() const { return encodingDeclared; }

private:
    TranscoderHolder transcoder;
    std::string expectedEncoding;
    std::string declaredEncoding = "UTF-8";
    bool encodingDeclared = false;
};

// Installs a handler on a reader for the lifetime of the guard.
class AdvDocHandlerGuard {
public:
    AdvDocHandlerGuard(xercesc::SAX2XMLReader& reader, xercesc::XMLDocumentHandler& handler);
    AdvDocHandlerGuard(const AdvDocHandlerGuard&) = delete;
    AdvDocHandlerGuard& operator=(const AdvDocHandlerGuard&) = delete;
    ~AdvDocHandlerGuard();

private:
    xercesc::SAX2XMLReader& reader;
    xercesc::XMLDocumentHandler& handler;
};

} // namespace tovi::util::xml::internal
