#include "util/xml/internal/AsciiCompatibleEncoding.h"

#include "util/CaseMapping.h"
#include "util/xml/internal/Transcoding.h"

#include <xercesc/util/XMLException.hpp>

#include <algorithm>
#include <cstring>
#include <optional>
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

// The bytes the reader finds markup by.
constexpr const char kMarkup[] = "<>\"'/=&";

// ASCII bytes that a stateful encoding reads as a switch to a mode in which ASCII bytes stand for
// other characters ("<>" then makes one letter): ISO-2022-JP, ISO-2022-KR, ISO-2022-CN, HZ, UTF-7.
constexpr const char* kModeSwitches[] = {"\x1B$B<>\x1B(B", "\x1B$)C\x0E<>\x0F", "\x1B$)A\x0E<>\x0F", "~{<>~}",
    "+ADw-"};

// How `transcoder` reads `bytes`; none when it refuses them (the parser then refuses such a document).
std::optional<std::vector<XMLCh>> transcoded(xercesc::XMLTranscoder& transcoder, const std::vector<XMLByte>& bytes)
{
    std::vector<XMLCh> read(bytes.size() + 1, 0);
    std::vector<unsigned char> sizes(bytes.size() + 1, 0);
    XMLSize_t eaten = 0;
    try {
        const XMLSize_t count
            = transcoder.transcodeFrom(bytes.data(), bytes.size(), read.data(), bytes.size(), eaten, sizes.data());
        read.resize(count);
        return read;
    } catch (const xercesc::XMLException&) {
        return std::nullopt;
    }
}

bool readsAsItself(xercesc::XMLTranscoder& transcoder, const std::vector<XMLByte>& bytes)
{
    const std::optional<std::vector<XMLCh>> read = transcoded(transcoder, bytes);
    return read && std::equal(read->begin(), read->end(), bytes.begin(), bytes.end());
}

// Whether a byte of the markup, after a byte that may begin a multi-byte character or after a mode
// switch, is still read as the markup character: else the bytes of a tag could be part of a text.
bool keepsMarkupBytes(xercesc::XMLTranscoder& transcoder)
{
    for (const char* text : kModeSwitches) {
        const std::vector<XMLByte> bytes(text, text + std::strlen(text));
        if (!readsAsItself(transcoder, bytes))
            return false;
    }
    const std::size_t markupLength = std::strlen(kMarkup);
    for (unsigned lead = 0x80; lead <= 0xFF; ++lead) {
        std::vector<XMLByte> bytes = {static_cast<XMLByte>(lead)};
        bytes.insert(bytes.end(), kMarkup, kMarkup + markupLength);
        const std::optional<std::vector<XMLCh>> read = transcoded(transcoder, bytes);
        if (read
            && (read->size() < markupLength
                || !std::equal(read->end() - static_cast<std::ptrdiff_t>(markupLength), read->end(), kMarkup)))
            return false;
    }
    return true;
}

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
    return readsAsItself(*transcoder->get(), ascii) && keepsMarkupBytes(*transcoder->get());
}

std::string nonAsciiEncodingMessage(const std::string& encoding)
{
    return "Falsches Encoding der XML-Daten: \"" + encoding
        + "\". Die XML-Daten muessen in einem zu ASCII kompatiblen Encoding wie \"UTF-8\" vorliegen";
}

} // namespace tovi::util::xml::internal
