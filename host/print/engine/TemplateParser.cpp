/*
 * Turns template text into a TemplateNode tree in three stages: checks on the raw bytes, a
 * non-validating Xerces DOM parse, and a recursive copy of the DOM into plain structs. Syntax
 * errors go to a handler that keeps the first one, and parseTemplateXml raises it once the parse
 * has returned. The DOM belongs to the parser on the stack, so the copy must finish before the
 * function returns. The resulting tree holds UTF-8 strings and no Xerces memory.
 */
#include "host/print/engine/TemplateParser.h"

#include "host/print/engine/EngineError.h"

#include <xercesc/dom/DOM.hpp>
#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/parsers/XercesDOMParser.hpp>
#include <xercesc/sax/ErrorHandler.hpp>
#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/SecurityManager.hpp>
#include <xercesc/util/TransService.hpp>
#include <xercesc/util/XMLString.hpp>

#include <memory>
#include <mutex>
#include <sstream>

namespace tovi::print2::engine {
namespace {

namespace xc = xercesc;

// Entity expansions allowed while a template in an unusual encoding is parsed, before its document
// type declaration refuses it.
constexpr XMLSize_t kMaxEntityExpansions = 100;

// Xerces must be initialised before a parser or transcoder is created. call_once makes concurrent
// first callers wait, and if Initialize throws, the flag stays unset and the next call tries
// again.
void initialiseXerces()
{
    static std::once_flag once;
    std::call_once(once, [] { xc::XMLPlatformUtils::Initialize(); });
}

// Null gives the empty text. The result is a copy because the transcoded buffer is freed together
// with the local transcoder.
std::string toUtf8(const XMLCh* text)
{
    if (!text) {
        return {};
    }
    xc::TranscodeToStr utf8(text, "UTF-8");
    return std::string(reinterpret_cast<const char*>(utf8.str()), utf8.length());
}

// The callbacks record instead of throwing. Later errors are often consequences of the first, so
// the first message wins, and warnings do not refuse a template.
class CollectingErrorHandler : public xc::ErrorHandler {
public:
    void warning(const xc::SAXParseException&) override {}
    void error(const xc::SAXParseException& e) override { record(e); }
    void fatalError(const xc::SAXParseException& e) override { record(e); }
    void resetErrors() override { message.clear(); }
    const std::string& firstError() const { return message; }

private:
    void record(const xc::SAXParseException& e)
    {
        if (message.empty()) {
            std::ostringstream text;
            text << "Druckvorlage ist kein gueltiges XML (Zeile " << e.getLineNumber() << ", Spalte "
                 << e.getColumnNumber() << "): " << toUtf8(e.getMessage());
            message = text.str();
        }
    }
    std::string message;
};

// The root counts as depth 1, so with a limit of 64 the 65th level throws. Checking before
// descending also bounds this function's own recursion.
TemplateNode convert(const xc::DOMElement& element, int depth)
{
    if (depth > kMaxTemplateDepth) {
        throw TemplateError("Druckvorlage ist zu tief verschachtelt");
    }
    TemplateNode node;
    node.name = toUtf8(element.getTagName());
    const xc::DOMNamedNodeMap* attributes = element.getAttributes();
    for (XMLSize_t i = 0; attributes && i < attributes->getLength(); ++i) {
        const xc::DOMNode* attribute = attributes->item(i);
        node.attributes.emplace_back(toUtf8(attribute->getNodeName()), toUtf8(attribute->getNodeValue()));
    }
    // Walking elements only skips the text nodes between tags, so indentation never becomes a
    // child.
    for (const xc::DOMElement* child = element.getFirstElementChild(); child;
         child = child->getNextElementSibling()) {
        node.children.push_back(convert(*child, depth + 1));
    }
    return node;
}

} // namespace

TemplateNode parseTemplateXml(const std::string& text)
{
    if (text.size() > kMaxTemplateBytes) {
        throw TemplateError("Druckvorlage ist zu gross");
    }
    // Without a document type declaration no entity can be declared, so none can be expanded. The
    // text search catches the declaration before parsing in the usual encodings; a template in
    // another encoding (UTF-16) is caught after parsing, with the expansions bounded meanwhile.
    const std::string noDoctype = "Druckvorlage darf keine Dokumenttyp-Deklaration enthalten";
    // The search sees raw bytes, so the character sequence is refused even inside a comment or a
    // CDATA section.
    if (text.find("<!DOCTYPE") != std::string::npos) {
        throw TemplateError(noDoctype);
    }
    initialiseXerces();

    xc::XercesDOMParser parser;
    parser.setValidationScheme(xc::XercesDOMParser::Val_Never);
    // Without namespace processing a prefixed tag keeps its prefix as part of the name.
    parser.setDoNamespaces(false);
    parser.setDoSchema(false);
    parser.setLoadExternalDTD(false);
    parser.setSkipDTDValidation(true);
    parser.setDisableDefaultEntityResolution(true);
    parser.setCreateEntityReferenceNodes(false);
    parser.setCreateCommentNodes(false);
    xc::SecurityManager limits;
    limits.setEntityExpansionLimit(kMaxEntityExpansions);
    // The parser owns neither the security manager nor the error handler; both must stay alive
    // until parse returns.
    parser.setSecurityManager(&limits);
    CollectingErrorHandler errors;
    parser.setErrorHandler(&errors);

    // The source reads the caller's buffer in place, and the last argument only names it as the
    // document's system id.
    xc::MemBufInputSource source(reinterpret_cast<const XMLByte*>(text.data()), text.size(), "Druckvorlage");
    try {
        parser.parse(source);
    } catch (const xc::XMLException& e) {
        throw TemplateError("Druckvorlage kann nicht gelesen werden: " + toUtf8(e.getMessage()));
    } catch (const xc::DOMException& e) {
        throw TemplateError("Druckvorlage kann nicht gelesen werden: " + toUtf8(e.getMessage()));
    }
    // Checked before the document is used, since a failed parse can leave a partial DOM behind.
    if (!errors.firstError().empty()) {
        throw TemplateError(errors.firstError());
    }
    const xc::DOMDocument* document = parser.getDocument();
    // In UTF-16 zero bytes separate the ASCII letters, so the byte search above misses the
    // declaration and the parsed DOM has to be asked.
    if (document && document->getDoctype()) {
        throw TemplateError(noDoctype);
    }
    if (!document || !document->getDocumentElement()) {
        throw TemplateError("Druckvorlage enthaelt kein Wurzelelement");
    }
    return convert(*document->getDocumentElement(), 1);
}

} // namespace tovi::print2::engine
