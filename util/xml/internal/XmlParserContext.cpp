#include "util/xml/internal/XmlParserContext.h"

#include "util/xml/XmlParserContextHolder.h"

#include <stdexcept>

namespace tovi::util::xml {
namespace internal {

XmlParserContext::XmlParserContext() : utf8(makeTranscoder("UTF-8")), childCounts(1), prefixMaps(1)
{
    if (!utf8)
        throw std::runtime_error("Konnte Transcoder fuer \"UTF-8\" nicht initialisieren");
}

XmlParserContext::~XmlParserContext() = default;

} // namespace internal

XmlParserContextHolder::XmlParserContextHolder() : context(std::make_unique<internal::XmlParserContext>()) {}

XmlParserContextHolder::~XmlParserContextHolder() = default;

} // namespace tovi::util::xml
