// The caller's buffer as the parser's input, every chunk passing the start-tag scanner on its way: the
// parser never sees more of a start tag than the scanner allows, and sees the end of the input instead.
#pragma once

#include "util/xml/internal/StartTagScanner.h"

#include <xercesc/sax/InputSource.hpp>

#include <cstddef>

namespace tovi::util::xml::internal {

class ScanningInputSource : public xercesc::InputSource {
public:
    // The buffer is not copied; it and the scanner must outlive every parse of the source's stream.
    ScanningInputSource(const char* data, std::size_t length, StartTagScanner& scanner);

    xercesc::BinInputStream* makeStream() const override;

private:
    const char* data;
    std::size_t length;
    StartTagScanner& scanner;
};

} // namespace tovi::util::xml::internal
