/*
 * Runs a Xerces SAX2 parser over the caller's buffer and collects the values of the requested
 * paths. parseXmlPaths does the work: it takes the parse state from the holder or makes its own,
 * attaches a handler, advances the parser until the input ends or the handler asks to stop, and
 * turns reading errors into error results. readXmlPaths is the same without replacements or
 * output. The functions returning a string ask for the first value at one path and raise
 * std::runtime_error when an error left no value.
 */
#include "util/xml/XmlReader.h"

#include "util/ToString.h"
#include "util/xml/WrongEncodingException.h"
#include "util/xml/internal/AsciiCompatibleEncoding.h"
#include "util/xml/internal/ScanningInputSource.h"
#include "util/xml/internal/Utf8ErrorPosition.h"
#include "util/xml/internal/XercesPlatform.h"
#include "util/xml/internal/XmlEncodingHandler.h"
#include "util/xml/internal/XmlParserContext.h"
#include "util/xml/internal/XmlReaderHandler.h"
#include "util/xml/internal/XmlReaderHandlerException.h"

#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/util/OutOfMemoryException.hpp>
#include <xercesc/util/XMLException.hpp>

#include <memory>
#include <new>
#include <stdexcept>

namespace tovi::util::xml {

using internal::TranscodeFailure;
using internal::XmlParserContext;

namespace {

// Where the document's first character lies: after a UTF-8 byte-order mark, if it has one.
std::uint64_t utf8BomLength(const char* data, std::size_t length)
{
    // The length is tested first, so a shorter buffer is not read past its end.
    return length >= 3 && static_cast<unsigned char>(data[0]) == 0xEF && static_cast<unsigned char>(data[1]) == 0xBB
            && static_cast<unsigned char>(data[2]) == 0xBF
        ? 3
        : 0;
}

// Takes the reader's handlers back when a call ends, so that it never points at a dead one.
class HandlerGuard {
public:
    // One handler object serves as content, error and lexical handler. The reader may belong to a
    // holder and so outlive the call that owns the handler.
    HandlerGuard(xercesc::SAX2XMLReader& reader, internal::XmlReaderHandler& handler) : reader(reader)
    {
        reader.setContentHandler(&handler);
        reader.setErrorHandler(&handler);
        reader.setLexicalHandler(&handler);
    }
    HandlerGuard(const HandlerGuard&) = delete;
    HandlerGuard& operator=(const HandlerGuard&) = delete;
    ~HandlerGuard()
    {
        reader.setContentHandler(nullptr);
        reader.setErrorHandler(nullptr);
        reader.setLexicalHandler(nullptr);
    }

private:
    xercesc::SAX2XMLReader& reader;
};

std::string quoted(const std::string& text)
{
    return "\"" + text + "\"";
}

} // namespace

// With a holder, the parser, its scan token and the encoding found survive the call, so a later
// call on the same buffer can resume; without one they end with ownContext. The handler is built
// outside the try block, so an exception from its constructor reaches the caller instead of
// `result`.
void parseXmlPaths(XmlResultSet& result, const char* data, std::size_t length, const QueryPathNode& root,
    TransformationSet& transformations, std::string* output, const std::string& stopPath,
    XmlParserContextHolder* holder, const std::string& expectedEncoding)
{
    // Xerces must be initialised before a parser or any other of its objects is made.
    internal::ensureXercesInitialised();
    std::unique_ptr<XmlParserContext> ownContext;
    if (holder == nullptr)
        ownContext = std::make_unique<XmlParserContext>();
    XmlParserContext& context = holder != nullptr ? holder->getContext() : *ownContext;

    // The paths are parsed before a parser is made: a malformed one must not leave a holder with
    // a parser that never started.
    internal::XmlReaderHandler handler(data, length, root, stopPath, context, transformations, output);
    // Noted before the reader is created, because its presence in the context is what marks a
    // later call.
    const bool startsParse = !context.reader;
    if (startsParse)
        context.reader = internal::createSax2Reader();
    xercesc::SAX2XMLReader& reader = *context.reader;
    // Declared after the handler and therefore destroyed before it, on the exception path too, so
    // the reader is detached while the handler still exists.
    const HandlerGuard handlerGuard(reader, handler);
    internal::XmlEncodingHandler encodingHandler(expectedEncoding, context.utf8);
    const internal::AdvDocHandlerGuard encodingGuard(reader, encodingHandler);

    // When parseFirst throws, the context has not received the flag yet, so this call's handler is
    // asked as well. On a later call the context has it from the first.
    const auto declared = [&] { return context.encodingDeclared || encodingHandler.isEncodingDeclared(); };
    try {
        internal::ScanningInputSource source(data, length, context.startTags);
        // An encoding set on the source takes precedence over the document's own declaration;
        // without one the parser goes by the document.
        if (!expectedEncoding.empty())
            source.setEncoding(internal::transcodeFromUtf8(expectedEncoding, context.utf8).get());
        // On a later call this tells whether the previous one stopped with input left. On a first
        // call parseFirst replaces it.
        bool more = context.continueParsing;
        if (startsParse) {
            // Done before parseFirst, so that a document in such an encoding is refused before the
            // parser reads it.
            const std::string sensed = internal::sensedNonAsciiEncoding(data, length);
            if (!sensed.empty())
                throw WrongEncodingException(internal::nonAsciiEncodingMessage(sensed));
            context.bomLength = utf8BomLength(data, length);
            more = reader.parseFirst(source, context.token);
            // parseFirst has scanned the prolog, so the declaration is known now. It goes into the
            // context because the encoding handler ends with this call while later results still
            // report it.
            context.encodingName = encodingHandler.getDeclaredEncoding();
            context.encodingDeclared = encodingHandler.isEncodingDeclared();
        }
        // The stop is tested before each step, also right after parseFirst, so a stop leaves the
        // rest of the input to a later call.
        while (more && !handler.isStopRequested())
            more = reader.parseNext(context.token);
        // The input ended early at a start tag the parser must not see; whatever it made of that is moot.
        if (context.startTags.hasViolation())
            throw internal::XmlReaderHandlerException(context.startTags.getViolation());
        handler.finishOutput();
        // Still true when a stop request ended the loop, false at the end of the input.
        context.continueParsing = more;
        result = XmlResultSet(handler.takeColumns(), context.encodingName, context.encodingDeclared);
        return;
    } catch (const xercesc::OutOfMemoryException&) {
        // Set before the throw, which skips the reset at the end of the function. Lack of memory
        // is raised and not reported in `result`.
        context.continueParsing = false;
        throw std::bad_alloc();
    } catch (const xercesc::XMLException& e) {
        // These exceptions give no place in the document, so the text names the error code
        // instead.
        result = XmlResultSet(XmlResultSet::XmlError,
            "Fehler beim Einlesen der XML-Daten. Code: " + toString(static_cast<int>(e.getCode())) + " Nachricht: "
                + quoted(internal::transcodeToUtf8(e.getMessage(), -1, context.utf8, TranscodeFailure::AsciiFallback)),
            declared());
    } catch (const xercesc::SAXParseException& e) {
        const std::string message
            = internal::transcodeToUtf8(e.getMessage(), -1, context.utf8, TranscodeFailure::AsciiFallback);
        internal::TextPosition position{static_cast<std::uint64_t>(e.getLineNumber()),
            static_cast<std::uint64_t>(e.getColumnNumber())};
        // For a transcoding error the position is worked out from the bytes, starting behind the
        // byte-order mark. The parser's own position stays when no invalid byte is found.
        if (internal::isUtf8TranscodingMessage(message)) {
            if (const auto invalid = internal::firstInvalidUtf8Position(data, context.bomLength, length))
                position = *invalid;
        }
        std::string text = "Fehler beim Einlesen der XML-Daten in Zeile " + toString(position.line) + " Spalte "
            + toString(position.column) + ". Nachricht: " + quoted(message);
        // Columns gathered before the error are handed over with it, so a caller can still use
        // values from a document that breaks later on.
        std::vector<ResultColumn> columns = handler.takeColumns();
        if (columns.empty())
            result = XmlResultSet(XmlResultSet::ParseError, std::move(text), declared());
        else
            result = XmlResultSet(XmlResultSet::ParseError, std::move(text), std::move(columns), context.encodingName,
                declared());
    } catch (const WrongEncodingException& e) {
        result = XmlResultSet(XmlResultSet::EncodingError, e.what(), declared());
    } catch (const internal::XmlReaderHandlerException& e) {
        result = XmlResultSet(XmlResultSet::ReaderError, e.what(), declared());
    }
    // A failed parse cannot be continued.
    context.continueParsing = false;
}

void readXmlPaths(XmlResultSet& result, const char* data, std::size_t length, const QueryPathNode& root,
    const std::string& stopPath, XmlParserContextHolder* holder, const std::string& expectedEncoding)
{
    TransformationSet noTransformations;
    parseXmlPaths(result, data, length, root, noTransformations, nullptr, stopPath, holder, expectedEncoding);
}

namespace {

// Reads the first value at `path`; throws when the document cannot be read and holds no value.
XmlResultSet readFirstValue(const char* data, std::size_t length, const std::string& path)
{
    QueryPathNode root;
    root.addChild(QueryPathNode(path, 1));
    XmlResultSet result;
    readXmlPaths(result, data, length, root, std::string(), nullptr, std::string());
    // An error is raised only if it left no value. A path that is merely absent passes here and is
    // left to the calling function.
    if (result.hasError() && !result.hasValue(0))
        throw std::runtime_error("Fehler beim Lesen der XML-Daten (XPath: " + path + "): " + result.getErrorText());
    return result;
}

} // namespace

std::string readXmlValue(const char* data, std::size_t length, const std::string& path)
{
    const XmlResultSet result = readFirstValue(data, length, path);
    try {
        // The value is fetched inside the try block so that a ParseException leaves as
        // std::runtime_error with the path in its text.
        return result.getValue(0);
    } catch (const XmlResultSet::ParseException& e) {
        throw std::runtime_error("Fehler beim Lesen der XML-Daten (XPath: " + path + "): " + e.what());
    }
}

std::string readXmlValue(const std::string& document, const std::string& path)
{
    return readXmlValue(document.data(), document.size(), path);
}

std::string readXmlRawValue(const char* data, std::size_t length, const std::string& path)
{
    const XmlResultSet result = readFirstValue(data, length, path);
    const char* value = nullptr;
    std::size_t size = 0;
    // The copy makes the returned text independent of the caller's buffer. A missing value gives
    // the empty text and so looks the same as an empty element.
    return result.getRawValue(0, value, size) ? std::string(value, size) : std::string();
}

std::string readXmlRawValue(const std::string& document, const std::string& path)
{
    return readXmlRawValue(document.data(), document.size(), path);
}

} // namespace tovi::util::xml
