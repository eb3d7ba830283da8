// The yardstick of the XML benchmarks: a progressive SAX2 parse of a buffer with the reader's parser
// features and an empty handler.
#pragma once

#include "util/xml/internal/XercesPlatform.h"

#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/framework/XMLPScanToken.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>

#include <memory>
#include <string>

namespace tovi::bench {

inline void bareSax2Parse(const std::string& xml)
{
    using namespace xercesc;
    const std::unique_ptr<SAX2XMLReader> reader = util::xml::internal::createSax2Reader();
    DefaultHandler handler;
    reader->setContentHandler(&handler);
    reader->setErrorHandler(&handler);
    MemBufInputSource source(reinterpret_cast<const XMLByte*>(xml.data()), xml.size(), "XML Document", false);
    source.setCopyBufToStream(false);
    XMLCh utf8[] = {'U', 'T', 'F', '-', '8', 0};
    source.setEncoding(utf8);
    XMLPScanToken token;
    bool more = reader->parseFirst(source, token);
    while (more) {
        more = reader->parseNext(token);
    }
}

} // namespace tovi::bench
