#include "util/xml/internal/AsciiCompatibleEncoding.h"

#include "util/CaseMapping.h"
#include "util/xml/internal/Transcoding.h"

#include <xercesc/util/XMLException.hpp>

#include <cstring>
#include <vector>

namespace tovi::util::xml::internal {

namespace {

struct Signature {
    const char* bytes;
    std::size_t length;
    const char* encoding;
};

// Longer signatures first: the UTF-32LE mark begins with the UTF-16LE one.
constexpr Signature kSignatures[] = {
    {"\x00\x00\xFE\xFF", 4, "UTF-32BE"},
    {"\xFF\xFE\x00\x00", 4, "UTF-32LE"},
    {"\x00\x00\x00\x3C", 4, "UTF-32BE"},
    {"\x3C\x00\x00\x00", 4, "UTF-32LE"},
    {"\x4C\x6F\xA7\x94", 4, "EBCDIC"},
    {"\xFE\xFF", 2, "UTF-16BE"},
    {"\xFF\xFE", 2, "UTF-16LE"},
    // "<" followed by a zero byte, or after one: an ASCII character in two bytes.
    {"\x00\x3C", 2, "UTF-16BE"},
    {"\x3C\x00", 2, "UTF-16LE"},
};

} // namespace

std::string sensedNonAsciiEncoding(const char* data, std::size_t length)
{
    for (const Signature& signature : kSignatures) {
        if (length >= signature.length && std::memcmp(data, signature.bytes, signature.length) == 0)
            return signature.encoding;
    }
    return std::string();
}

bool isAsciiCompatibleEncoding(const std::string& encoding)
{
    if (compareIgnoreCase(encoding, "UTF-8") == 0)
        return true;
    const TranscoderHolder transcoder = makeTranscoder(encoding);
    if (!transcoder)
        return true;
    std::vector<XMLByte> ascii = {'\t', '\n', '\r'};
    for (XMLByte c = 0x20; c < 0x7F; ++c)
        ascii.push_back(c);
    std::vector<XMLCh> read(ascii.size() + 1, 0);
    std::vector<unsigned char> sizes(ascii.size() + 1, 0);
    XMLSize_t eaten = 0;
    try {
        const XMLSize_t count = transcoder->get()->transcodeFrom(ascii.data(), ascii.size(), read.data(),
            ascii.size(), eaten, sizes.data());
        if (count != ascii.size())
            return false;
    } catch (const xercesc::XMLException&) {
        return false;
    }
    for (std::size_t k = 0; k < ascii.size(); ++k) {
        if (read[k] != ascii[k])
            return false;
    }
    return true;
}

std::string nonAsciiEncodingMessage(const std::string& encoding)
{
    return "Falsches Encoding der XML-Daten: \"" + encoding
        + "\". Die XML-Daten muessen in einem zu ASCII kompatiblen Encoding wie \"UTF-8\" vorliegen";
}

} // namespace tovi::util::xml::internal
