// Starts Xerces-C once per process, on first use and thread-safely, and makes the SAX2 parsers
// of the reader. Xerces-C is never terminated: callers may still read XML while the module is
// being unloaded.
#pragma once

#include <xercesc/sax2/SAX2XMLReader.hpp>

#include <memory>

namespace tovi::util::xml::internal {

void ensureXercesInitialised();

// A progressive SAX2 parser that reports source offsets, validates nothing and loads nothing
// from outside the buffer (no schema, no external DTD, no external entity).
std::unique_ptr<xercesc::SAX2XMLReader> createSax2Reader();

} // namespace tovi::util::xml::internal
