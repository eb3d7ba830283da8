#include "util/xml/internal/Utf8ErrorPosition.h"

namespace tovi::util::xml::internal {

namespace {

bool isContinuation(unsigned char c)
{
    return (c & 0xC0) == 0x80;
}

// The length of the valid UTF-8 sequence at `pos`, 0 when none begins there.
std::size_t sequenceLength(const unsigned char* bytes, std::size_t pos, std::size_t length)
{
    const unsigned char lead = bytes[pos];
    if (lead < 0x80)
        return 1;
    std::size_t size = 0;
    unsigned char low = 0x80; // the range of the second byte, narrowed against overlong forms,
    unsigned char high = 0xBF; // surrogates and code points beyond U+10FFFF
    if (lead >= 0xC2 && lead <= 0xDF) {
        size = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        size = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        size = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (length - pos < size || bytes[pos + 1] < low || bytes[pos + 1] > high)
        return 0;
    for (std::size_t k = 2; k < size; ++k) {
        if (!isContinuation(bytes[pos + k]))
            return 0;
    }
    return size;
}

} // namespace

bool isUtf8TranscodingMessage(const std::string& message)
{
    return message.find("-byte sequence") != std::string::npos;
}

std::optional<TextPosition> firstInvalidUtf8Position(const char* data, std::size_t from, std::size_t length)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(data);
    TextPosition position{1, 1};
    for (std::size_t pos = from; pos < length;) {
        const std::size_t size = sequenceLength(bytes, pos, length);
        if (size == 0)
            return position;
        if (bytes[pos] == '\n' || (bytes[pos] == '\r' && (pos + 1 >= length || bytes[pos + 1] != '\n'))) {
            ++position.line;
            position.column = 1;
        } else if (bytes[pos] != '\r') {
            position.column += size == 4 ? 2 : 1;
        }
        pos += size;
    }
    return std::nullopt;
}

} // namespace tovi::util::xml::internal
