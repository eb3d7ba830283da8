#include "host/lib/PublicKeyChecker.h"

#include <cstddef>
#include <cstdint>

namespace tovi::host {

namespace {

constexpr unsigned char kSequenceTag = 0x30;
// Length bytes beyond four would describe keys far larger than any the host takes.
constexpr std::size_t kMaxLengthBytes = 4;

// True when `der` is one SEQUENCE whose definite length covers exactly the bytes after its header.
bool isSingleDerSequence(const std::string& der) {
    if (der.size() < 2 || static_cast<unsigned char>(der[0]) != kSequenceTag) {
        return false;
    }
    const auto first = static_cast<unsigned char>(der[1]);
    std::size_t header = 2;
    std::uint64_t length = first;
    if (first & 0x80) {
        const std::size_t lengthBytes = first & 0x7f;
        if (lengthBytes == 0 || lengthBytes > kMaxLengthBytes || der.size() < 2 + lengthBytes) {
            return false;
        }
        length = 0;
        for (std::size_t i = 0; i < lengthBytes; ++i) {
            length = (length << 8) | static_cast<unsigned char>(der[2 + i]);
        }
        header += lengthBytes;
    }
    return length > 0 && length == der.size() - header;
}

} // namespace

int PublicKeyChecker::check(const std::string& key) {
    return isSingleDerSequence(key) ? 0 : kUngueltigerSchluessel;
}

} // namespace tovi::host
