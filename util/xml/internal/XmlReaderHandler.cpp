#include "util/xml/internal/XmlReaderHandler.h"

#include "util/ToString.h"
#include "util/xml/internal/XmlReaderHandlerException.h"

#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/sax2/Attributes.hpp>

#include <algorithm>
#include <limits>
#include <optional>

namespace tovi::util::xml::internal {

namespace {

// The parser looks every element's namespace up through all open levels, so deeper documents
// would cost time by the square of their depth.
constexpr std::size_t kMaxDepth = 256;

bool isXmlSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

} // namespace

XmlReaderHandler::XmlReaderHandler(const char* data, std::size_t length, const QueryPathNode& root,
    const std::string& stopPath, XmlParserContext& context, TransformationSet& transformations, std::string* output)
    : data(data),
      length(length),
      matchTree(root),
      stopPath(parseXPath(stopPath)),
      context(context),
      transformations(transformations),
      output(output),
      stopWhenComplete(matchTree.canStopWhenComplete() && (output == nullptr || transformations.getEntries().empty()))
{
    for (const TransformationSet::Entry& entry : transformations.getEntries())
        transformationPaths.push_back(parseXPath(entry.path));
}

std::string XmlReaderHandler::utf8(const XMLCh* text) const
{
    return transcodeToUtf8(text, -1, context.utf8, TranscodeFailure::AsciiFallback);
}

ByteRange XmlReaderHandler::range(std::uint64_t begin, std::uint64_t end) const
{
    begin = std::min<std::uint64_t>(begin, length);
    end = std::clamp<std::uint64_t>(end, begin, length);
    return {data + begin, static_cast<std::size_t>(end - begin)};
}

bool XmlReaderHandler::captureAndCheckComplete(ByteRange value, ByteRange element)
{
    if (matchTree.capture(context.elementPath, value, element, context.currentPrefixMap())
        && stopWhenComplete && matchTree.isComplete())
        stopRequested = true;
    return stopRequested;
}

void XmlReaderHandler::startElement(const XMLCh* const, const XMLCh* const localName, const XMLCh* const,
    const xercesc::Attributes& attributes)
{
    if (context.openElements.size() >= kMaxDepth)
        throw XmlReaderHandlerException("Die XML-Daten sind tiefer als " + toString(kMaxDepth)
            + " Ebenen verschachtelt");
    std::string name = utf8(localName);
    // Stays at the largest index instead of overflowing in documents of billions of siblings.
    int& seen = context.childCounts.back()[name];
    if (seen < std::numeric_limits<int>::max())
        ++seen;
    const int occurrence = seen;
    pushStep(context.elementPath, std::move(name), occurrence, XPathStep::Element);
    context.childCounts.emplace_back();

    const TagBounds tag = takeTag(false);
    const std::uint64_t startTagEnd = tag.end;
    context.openElements.push_back({startTagEnd, tag.begin});

    if (!stopPath.empty() && matchesFully(stopPath, context.elementPath)) {
        stopRequested = true;
        context.pushPrefixLevel();
        return;
    }
    captureAttributes(attributes, tag);
    context.pushPrefixLevel();
    if (stopRequested || output == nullptr || !matchesTransformation())
        return;
    if (openReplacedElements++ == 0)
        copyThrough(startTagEnd);
}

bool XmlReaderHandler::matchesTransformation() const
{
    return std::any_of(transformationPaths.begin(), transformationPaths.end(),
        [&](const XPath& path) { return matchesFully(path, context.elementPath); });
}

// Attribute values are taken from the raw start tag, between their quotes; the parser numbers
// the attributes (namespace declarations included) in the order they are written.
void XmlReaderHandler::captureAttributes(const xercesc::Attributes& attributes, const TagBounds& tag)
{
    const std::size_t limit = static_cast<std::size_t>(std::min<std::uint64_t>(tag.end, length));
    std::size_t pos = static_cast<std::size_t>(std::min<std::uint64_t>(tag.begin, limit));
    while (pos < limit && data[pos] != '<')
        ++pos;
    while (pos < limit && !isXmlSpace(data[pos]) && data[pos] != '>')
        ++pos;
    for (XMLSize_t i = 0; i < attributes.getLength(); ++i) {
        while (pos < limit && isXmlSpace(data[pos]))
            ++pos;
        while (pos < limit && !isXmlSpace(data[pos]) && data[pos] != '=')
            ++pos;
        while (pos < limit && data[pos] != '"' && data[pos] != '\'')
            ++pos;
        if (pos >= limit)
            return;
        const char quote = data[pos];
        const std::size_t valueStart = ++pos;
        while (pos < limit && data[pos] != quote)
            ++pos;
        if (pos >= limit)
            return;
        pushStep(context.elementPath, utf8(attributes.getLocalName(i)), -1, XPathStep::Attribute);
        const bool stop = captureAndCheckComplete(range(valueStart, pos), ByteRange{});
        popStep(context.elementPath);
        ++pos;
        if (stop)
            return;
    }
}

void XmlReaderHandler::endElement(const XMLCh* const, const XMLCh* const, const XMLCh* const qualifiedName)
{
    const TagBounds tag = takeTag(true);
    if (context.openElements.empty())
        return;
    const OpenElement open = context.openElements.back();
    const ByteRange value = range(open.contentStart, std::max(open.contentStart, tag.begin));
    const ByteRange element = range(open.elementStart, tag.end);
    context.popPrefixLevel();
    // Only an empty-element tag ends in the step that asked to stop: nothing of it is read.
    const bool read = !stopRequested;
    if (read)
        captureAndCheckComplete(value, element);
    context.openElements.pop_back();
    // An element opened by an earlier call was not copied up to its content here: it keeps it.
    if (read && output != nullptr && openReplacedElements > 0 && matchesTransformation()
        && --openReplacedElements == 0)
        writeReplacements(qualifiedName, tag);
    popStep(context.elementPath);
    if (context.childCounts.size() > 1)
        context.childCounts.pop_back();
}

TagBounds XmlReaderHandler::takeTag(bool closes)
{
    const std::optional<TagBounds> tag = context.startTags.takeTag(closes);
    // Every element event of the parser comes from a tag the scanner has seen; anything else would
    // make wrong ranges, so the reading ends.
    if (!tag)
        throw XmlReaderHandlerException("Die Tags der XML-Daten passen nicht zu den Elementen des Parsers");
    return *tag;
}

void XmlReaderHandler::copyThrough(std::uint64_t end)
{
    end = std::min<std::uint64_t>(end, length);
    if (end <= copyPosition)
        return;
    output->append(data + copyPosition, static_cast<std::size_t>(end - copyPosition));
    copyPosition = end;
}

void XmlReaderHandler::writeReplacements(const XMLCh* qualifiedName, const TagBounds& endTag)
{
    const std::uint64_t endTagStart = endTag.begin;
    // Set once an empty-element tag has been reopened; later entries write before this end tag.
    std::string reopenedEndTag;
    for (std::size_t i = 0; i < transformationPaths.size(); ++i) {
        if (!matchesFully(transformationPaths[i], context.elementPath))
            continue;
        ITransformationFunction& function = *transformations.getEntries()[i].function;
        if (copyPosition <= endTagStart) {
            const ByteRange old = range(copyPosition, endTagStart);
            const std::string replacement = function.transform(std::string(old.data, old.length));
            transformations.recordPosition(i, {output->size(), replacement.size()});
            *output += replacement;
            copyPosition = endTagStart;
            continue;
        }
        // An empty-element tag, already copied: reopen it as a start tag with an end tag.
        const std::string replacement = function.transform(std::string());
        if (!reopenedEndTag.empty()) {
            const std::size_t at = output->size() - reopenedEndTag.size();
            output->insert(at, replacement);
            transformations.recordPosition(i, {at, replacement.size()});
            continue;
        }
        const std::size_t tagEnd = output->rfind('>');
        const std::size_t slash = tagEnd == std::string::npos ? std::string::npos : output->rfind('/', tagEnd);
        if (replacement.empty() || slash == std::string::npos) {
            transformations.recordPosition(i, {output->size(), 0});
            continue;
        }
        output->resize(slash);
        *output += '>';
        transformations.recordPosition(i, {output->size(), replacement.size()});
        reopenedEndTag = "</" + utf8(qualifiedName) + ">";
        *output += replacement + reopenedEndTag;
        copyPosition = std::min<std::uint64_t>(endTag.end, length);
    }
}

void XmlReaderHandler::finishOutput()
{
    if (output != nullptr)
        copyThrough(length);
}

void XmlReaderHandler::startPrefixMapping(const XMLCh* const prefix, const XMLCh* const uri)
{
    context.writablePrefixMap()[utf8(prefix)] = utf8(uri);
}

void XmlReaderHandler::endPrefixMapping(const XMLCh* const prefix)
{
    context.writablePrefixMap().erase(utf8(prefix));
}

void XmlReaderHandler::fatalError(const xercesc::SAXParseException& exception)
{
    // The input was cut short at a start tag that broke a limit: that is the fault, not the cut.
    if (context.startTags.hasViolation())
        throw XmlReaderHandlerException(context.startTags.getViolation());
    throw xercesc::SAXParseException(exception);
}

void XmlReaderHandler::startDTD(const XMLCh* const, const XMLCh* const, const XMLCh* const)
{
    throw XmlReaderHandlerException(StartTagScanner::kDoctypeRefused);
}

} // namespace tovi::util::xml::internal
