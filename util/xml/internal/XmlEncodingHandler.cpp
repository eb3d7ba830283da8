/*
 * Checks the encoding during the parse: the guard hooks the handler into the reader, which calls
 * XMLDecl at the XML declaration, and a refusal leaves that callback as a WrongEncodingException.
 */
#include "util/xml/internal/XmlEncodingHandler.h"

#include "util/CaseMapping.h"
#include "util/TextTrim.h"
#include "util/xml/WrongEncodingException.h"
#include "util/xml/internal/AsciiCompatibleEncoding.h"

#include <utility>

namespace tovi::util::xml::internal {

XmlEncodingHandler::XmlEncodingHandler(std::string expectedEncoding, TranscoderHolder transcoder)
    : transcoder(std::move(transcoder)), expectedEncoding(std::move(expectedEncoding))
{
}

void XmlEncodingHandler::XMLDecl(const XMLCh* const, const XMLCh* const encoding, const XMLCh* const,
    const XMLCh* const actualEncoding)
{
    // What the parser reads the document in, after the declaration: whatever was expected or declared.
    const std::string actual = transcodeToUtf8(actualEncoding, transcoder, TranscodeFailure::AsciiFallback);
    // Tested before the early returns, so a document read as UTF-16 is refused even when no
    // encoding is expected; an empty name passes.
    if (!actual.empty() && !isAsciiCompatibleEncoding(actual))
        throw WrongEncodingException(nonAsciiEncodingMessage(actual));
    if (encoding == nullptr || encoding[0] == 0)
        return;
    // Recorded even when nothing is expected; declaredEncoding then keeps its default.
    encodingDeclared = true;
    if (expectedEncoding.empty())
        return;
    declaredEncoding = transcodeToUtf8(encoding, transcoder, TranscodeFailure::AsciiFallback);
    if (trim(toLower(declaredEncoding)) != trim(toLower(expectedEncoding)))
        throw WrongEncodingException("Falsches Encoding der XML-Daten: \"" + declaredEncoding
            + "\". Erwartetes Encoding ist \"" + expectedEncoding + "\"");
}

AdvDocHandlerGuard::AdvDocHandlerGuard(xercesc::SAX2XMLReader& reader, xercesc::XMLDocumentHandler& handler)
    : reader(reader), handler(handler)
{
    reader.installAdvDocHandler(&handler);
}

AdvDocHandlerGuard::~AdvDocHandlerGuard()
{
    // Runs also when the parse throws. A reader that outlives the guard would otherwise keep a
    // pointer to a handler that may be gone.
    reader.removeAdvDocHandler(&handler);
}

} // namespace tovi::util::xml::internal
