#include "util/xml/internal/ScanningInputSource.h"

#include <xercesc/util/BinInputStream.hpp>

#include <algorithm>
#include <cstring>

namespace tovi::util::xml::internal {

namespace {

class ScanningStream : public xercesc::BinInputStream {
public:
    ScanningStream(const char* data, std::size_t length, StartTagScanner& scanner)
        : data(data), length(length), scanner(scanner)
    {
    }

    XMLFilePos curPos() const override { return position; }

    XMLSize_t readBytes(XMLByte* const toFill, const XMLSize_t maxToRead) override
    {
        const std::size_t count = scanner.scan(data + position, std::min<std::size_t>(maxToRead, length - position));
        if (count != 0)
            std::memcpy(toFill, data + position, count);
        position += count;
        // After a broken limit the input ends here.
        if (scanner.hasViolation())
            length = position;
        return count;
    }

    const XMLCh* getContentType() const override { return nullptr; }

private:
    const char* data;
    std::size_t length;
    std::size_t position = 0;
    StartTagScanner& scanner;
};

} // namespace

ScanningInputSource::ScanningInputSource(const char* data, std::size_t length, StartTagScanner& scanner)
    : xercesc::InputSource("XML Document"), data(data), length(length), scanner(scanner)
{
}

xercesc::BinInputStream* ScanningInputSource::makeStream() const
{
    return new (getMemoryManager()) ScanningStream(data, length, scanner);
}

} // namespace tovi::util::xml::internal
