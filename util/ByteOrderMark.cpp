#include "util/ByteOrderMark.h"

#include <cstring>

namespace tovi::util {

namespace {

// Tried in this order.
constexpr const char* kSignatures[] = {
    "\xEF\xBB\xBF",     // UTF-8
    "\xFE\xFF",         // UTF-16 big-endian
    "\xFF\xFE",         // UTF-16 little-endian
    "\xF7\x64\x4C",     // UTF-1
    "+/v8", "+/v9", "+/v+", "+/v/", // UTF-7
    "\xDD\x73\x66\x73", // UTF-EBCDIC
};

} // namespace

bool startsWithBom(const char* text)
{
    if (text == nullptr) {
        return false;
    }
    for (const char* signature : kSignatures) {
        if (std::strncmp(text, signature, std::strlen(signature)) == 0) {
            return true;
        }
    }
    return false;
}

} // namespace tovi::util
