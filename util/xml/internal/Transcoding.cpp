#include "util/xml/internal/Transcoding.h"

#include "util/ToString.h"
#include "util/xml/internal/XercesPlatform.h"

#include <xercesc/util/OutOfMemoryException.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/XMLException.hpp>
#include <xercesc/util/XMLString.hpp>

#include <cstring>
#include <stdexcept>

namespace tovi::util::xml::internal {

using xercesc::XMLPlatformUtils;

namespace {

std::size_t terminatedLength(const XMLCh* text)
{
    std::size_t length = 0;
    while (text[length] != 0)
        ++length;
    return length;
}

std::string asciiFallback(const XMLCh* text, std::size_t length)
{
    std::string result;
    result.reserve(length);
    for (std::size_t k = 0; k < length && text[k] != 0; ++k)
        result += text[k] < 128 ? static_cast<char>(text[k]) : '?';
    return result;
}

} // namespace

TranscoderHolder makeTranscoder(const std::string& encodingName, std::size_t blockSize)
{
    ensureXercesInitialised();
    try {
        xercesc::XMLTransService::Codes code = xercesc::XMLTransService::Ok;
        std::unique_ptr<xercesc::XMLTranscoder> made(XMLPlatformUtils::fgTransService->makeNewTranscoderFor(
            encodingName.c_str(), code, blockSize, XMLPlatformUtils::fgMemoryManager));
        if (code != xercesc::XMLTransService::Ok || made == nullptr)
            return nullptr;
        // The holder takes the transcoder only once it exists, so a failed allocation frees it.
        TranscoderHolder holder = std::make_shared<Transcoder>(made.get());
        made.release();
        return holder;
    } catch (const xercesc::OutOfMemoryException&) {
        return nullptr;
    }
}

std::string transcodeToUtf8(const XMLCh* text, long long length, const TranscoderHolder& transcoder,
    TranscodeFailure failure)
{
    if (text == nullptr || length == 0)
        return std::string();
    const std::size_t units = length < 0 ? terminatedLength(text) : static_cast<std::size_t>(length);
    if (units == 0)
        return std::string();
    try {
        xercesc::TranscodeToStr converted(text, units, transcoder->get(), XMLPlatformUtils::fgMemoryManager);
        const char* bytes = reinterpret_cast<const char*>(converted.str());
        return std::string(bytes, strnlen(bytes, converted.length()));
    } catch (const xercesc::OutOfMemoryException&) {
        return std::string();
    } catch (const xercesc::XMLException& e) {
        switch (failure) {
        case TranscodeFailure::AsciiFallback:
            return asciiFallback(text, units);
        case TranscodeFailure::Throw:
            throw std::runtime_error("Fehler beim Transkodieren von Unicode: \""
                + transcodeToUtf8(e.getMessage(), -1, transcoder, TranscodeFailure::Empty) + "\" Fehlercode: "
                + toString(static_cast<int>(e.getCode())));
        case TranscodeFailure::Empty:
            break;
        }
        return std::string();
    }
}

std::string transcodeToUtf8(const XMLCh* text, const TranscoderHolder& transcoder, TranscodeFailure failure)
{
    return transcodeToUtf8(text, text == nullptr ? 0 : static_cast<long long>(terminatedLength(text)), transcoder,
        failure);
}

Utf16Buffer::~Utf16Buffer()
{
    if (data != nullptr)
        xercesc::XMLString::release(&data, XMLPlatformUtils::fgMemoryManager);
}

Utf16Buffer transcodeFromUtf8(const char* bytes, std::size_t length, const TranscoderHolder& transcoder)
{
    xercesc::MemoryManager* memory = XMLPlatformUtils::fgMemoryManager;
    Utf16Buffer result(static_cast<XMLCh*>(memory->allocate(2 * length + 2)));
    std::unique_ptr<unsigned char, void (*)(unsigned char*)> sizes(
        static_cast<unsigned char*>(memory->allocate(length + 2)),
        [](unsigned char* p) { XMLPlatformUtils::fgMemoryManager->deallocate(p); });
    XMLSize_t eaten = 0;
    const XMLSize_t units = transcoder->get()->transcodeFrom(reinterpret_cast<const XMLByte*>(bytes), length,
        result.get(), length + 1, eaten, sizes.get());
    result.get()[units] = 0;
    return result;
}

Utf16Buffer transcodeFromUtf8(const std::string& text, const TranscoderHolder& transcoder)
{
    return transcodeFromUtf8(text.data(), text.size(), transcoder);
}

} // namespace tovi::util::xml::internal
