// Recognising a byte-order signature (BOM) at the start of a text.
#pragma once

namespace tovi::util {

// True when the zero-terminated `text` begins with the signature of UTF-8, UTF-16 (either byte
// order), UTF-1, UTF-7 or UTF-EBCDIC; false for a null pointer.
//   startsWithBom("\xEF\xBB\xBF<x/>") == true;  startsWithBom("+/v8abc") == true
bool startsWithBom(const char* text);

} // namespace tovi::util
