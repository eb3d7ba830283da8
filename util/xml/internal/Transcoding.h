// Conversions between the parser's UTF-16 strings and the UTF-8 texts of the rest of the library,
// through the parser's transcoding service.
#pragma once

#include <xercesc/util/TransService.hpp>
#include <xercesc/util/XercesDefs.hpp>

#include <cstddef>
#include <memory>
#include <string>

namespace tovi::util::xml {

// Owns one transcoder of the parser.
class Transcoder {
public:
    explicit Transcoder(xercesc::XMLTranscoder* transcoder) : transcoder(transcoder) {}
    xercesc::XMLTranscoder* get() const { return transcoder.get(); }

private:
    std::unique_ptr<xercesc::XMLTranscoder> transcoder;
};

using TranscoderHolder = std::shared_ptr<Transcoder>;

namespace internal {

// What `transcodeToUtf8` does when the parser refuses the conversion.
enum class TranscodeFailure {
    AsciiFallback = 0, // every unit below 128 as that byte, every other unit as "?"
    Throw = 1,         // std::runtime_error "Fehler beim Transkodieren von Unicode: ..."
    Empty = 2,         // the empty text
};

// A new transcoder for `encodingName`, or null when the parser has none.
TranscoderHolder makeTranscoder(const std::string& encodingName, std::size_t blockSize = 4096);

// `length` -1 reads up to the terminating 0 (a null pointer gives "").
std::string transcodeToUtf8(const XMLCh* text, long long length, const TranscoderHolder& transcoder,
    TranscodeFailure failure);
std::string transcodeToUtf8(const XMLCh* text, const TranscoderHolder& transcoder, TranscodeFailure failure);

// A 0-terminated UTF-16 string allocated from the parser's memory manager.
class Utf16Buffer {
public:
    explicit Utf16Buffer(XMLCh* data) : data(data) {}
    Utf16Buffer(Utf16Buffer&& other) noexcept : data(other.data) { other.data = nullptr; }
    Utf16Buffer(const Utf16Buffer&) = delete;
    Utf16Buffer& operator=(const Utf16Buffer&) = delete;
    Utf16Buffer& operator=(Utf16Buffer&&) = delete;
    ~Utf16Buffer();
    XMLCh* get() const { return data; }

private:
    XMLCh* data;
};

Utf16Buffer transcodeFromUtf8(const char* bytes, std::size_t length, const TranscoderHolder& transcoder);
Utf16Buffer transcodeFromUtf8(const std::string& text, const TranscoderHolder& transcoder);

} // namespace internal
} // namespace tovi::util::xml
