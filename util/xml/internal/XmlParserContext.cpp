/*
 * Sets up the parse state with one level ready for the root element, and keeps the prefix maps
 * copy-on-write.
 */
#include "util/xml/internal/XmlParserContext.h"

#include "util/xml/XmlParserContextHolder.h"

#include <stdexcept>

namespace tovi::util::xml {
namespace internal {

XmlParserContext::XmlParserContext()
    : utf8(makeTranscoder("UTF-8")),
      childCounts(1),
      emptyPrefixMap(std::make_shared<PrefixMap>()),
      prefixMaps{emptyPrefixMap}
{
    if (!utf8)
        throw std::runtime_error("Konnte Transcoder fuer \"UTF-8\" nicht initialisieren");
}

PrefixMap& XmlParserContext::writablePrefixMap()
{
    std::shared_ptr<PrefixMap>& top = prefixMaps.back();
    // On a fresh level emptyPrefixMap holds a second reference, so the first declaration copies
    // the map and the shared one stays empty for other levels.
    if (top.use_count() > 1)
        top = std::make_shared<PrefixMap>(*top);
    return *top;
}

XmlParserContext::~XmlParserContext() = default;

} // namespace internal

XmlParserContextHolder::XmlParserContextHolder() : context(std::make_unique<internal::XmlParserContext>()) {}

XmlParserContextHolder::~XmlParserContextHolder() = default;

} // namespace tovi::util::xml
