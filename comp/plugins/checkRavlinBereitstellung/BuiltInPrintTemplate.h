// The built-in print template of the transmission report (print/Uebertragungsprotokoll.xml),
// embedded zlib-compressed at build time.
#pragma once

#include <cstddef>

namespace tovi::ravlinbereitstellung::printtemplate {

extern const unsigned char uebertragungsprotokoll[];
extern const std::size_t uebertragungsprotokollCompressedSize;
extern const std::size_t uebertragungsprotokollInflatedSize;

} // namespace tovi::ravlinbereitstellung::printtemplate
