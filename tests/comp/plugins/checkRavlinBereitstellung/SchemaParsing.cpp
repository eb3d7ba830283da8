/*
 * Unpacks the embedded schemas and runs schemas and instance documents through a Xerces-C SAX2
 * parser from memory buffers. A test makes a validating parser, puts its schema into that parser's
 * grammar cache with loadGrammar, and then calls parse or expectValidity, which check against the
 * cached grammar. Loading and parsing each install their own CountingHandler for the one call, and
 * its count decides the outcome. Xerces-C has to be initialised by the suite's set-up before a
 * parser is made, and parsers have to be destroyed before its tear-down.
 */
#include "tests/comp/plugins/checkRavlinBereitstellung/SchemaParsing.h"

#include "comp/plugins/checkRavlinBereitstellung/EmbeddedSchemas.h"
#include "host/lib/Inflate.h"

#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/sax2/XMLReaderFactory.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/XMLString.hpp>
#include <xercesc/validators/common/Grammar.hpp>

#include <cctype>

namespace tovi::testing {

std::string inflatedSchema(const std::string& name) {
    const ravlinbereitstellung::EmbeddedSchemaTable& table = ravlinbereitstellung::embeddedSchemas();
    // The table's arrays run in parallel, and a null data pointer marks their end.
    for (std::size_t i = 0; table.data[i] != nullptr; ++i) {
        if (table.names[i] == name) {
            return host::inflate(table.data[i], static_cast<std::size_t>(table.compressedSizes[i]),
                                 static_cast<std::size_t>(table.uncompressedSizes[i]));
        }
    }
    ADD_FAILURE() << "no embedded schema " << name;
    return std::string();
}

void CountingHandler::record(const xc::SAXParseException& e) {
    // The count rises with each report, but only the report that finds it at zero stores its text.
    // Later errors are often consequences of the first.
    if (errors++ == 0) {
        char* text = xc::XMLString::transcode(e.getMessage());
        firstMessage = text;
        // The transcoded text was allocated by Xerces-C and has to go back through its own
        // release.
        xc::XMLString::release(&text);
    }
}

void XercesSchemaTest::SetUpTestSuite() { xc::XMLPlatformUtils::Initialize(); }

void XercesSchemaTest::TearDownTestSuite() { xc::XMLPlatformUtils::Terminate(); }

std::unique_ptr<xc::SAX2XMLReader> makeParser(bool validating) {
    std::unique_ptr<xc::SAX2XMLReader> parser(xc::XMLReaderFactory::createXMLReader());
    parser->setFeature(xc::XMLUni::fgSAX2CoreNameSpaces, true);
    parser->setFeature(xc::XMLUni::fgSAX2CoreValidation, validating);
    // With dynamic validation on, a document that names no grammar would pass unchecked.
    parser->setFeature(xc::XMLUni::fgXercesDynamic, false);
    parser->setFeature(xc::XMLUni::fgXercesSchema, validating);
    parser->setFeature(xc::XMLUni::fgXercesSchemaFullChecking, validating);
    parser->setFeature(xc::XMLUni::fgXercesLoadSchema, false);
    parser->setFeature(xc::XMLUni::fgXercesLoadExternalDTD, false);
    parser->setFeature(xc::XMLUni::fgXercesDisableDefaultEntityResolution, true);
    // Schema hints are not followed, so the cache filled by loadGrammar is the only source of
    // grammars for a parse.
    parser->setFeature(xc::XMLUni::fgXercesUseCachedGrammarInParse, true);
    return parser;
}

bool loadGrammar(xc::SAX2XMLReader& parser, const std::string& schema, const char* id) {
    xc::MemBufInputSource source(reinterpret_cast<const XMLByte*>(schema.data()), schema.size(), id);
    CountingHandler handler;
    parser.setErrorHandler(&handler);
    const bool loaded = parser.loadGrammar(source, xc::Grammar::SchemaGrammarType, true) != nullptr;
    // The handler is a local object; the parser must not keep its address after the return.
    parser.setErrorHandler(nullptr);
    EXPECT_TRUE(loaded) << id;
    EXPECT_EQ(handler.errors, 0) << id << ": " << handler.firstMessage;
    return loaded && handler.errors == 0;
}

int parse(xc::SAX2XMLReader& parser, const std::string& text, const char* id, std::string& message) {
    CountingHandler handler;
    parser.setErrorHandler(&handler);
    xc::MemBufInputSource source(reinterpret_cast<const XMLByte*>(text.data()), text.size(), id);
    parser.parse(source);
    parser.setErrorHandler(nullptr);
    message = handler.firstMessage;
    return handler.errors;
}

void PrintTo(const InstanceCase& instance, std::ostream* out) { *out << instance.what; }

std::string testName(const std::string& text) {
    std::string name;
    for (char c : text) {
        // The cast keeps bytes above 127 from reaching isalnum as negative values.
        // "valid-uzbescheid.xml" becomes "valid_uzbescheid_xml"; texts that differ only in
        // punctuation become the same name, which GoogleTest rejects within one suite.
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    }
    return name;
}

std::string instanceCaseName(const ::testing::TestParamInfo<InstanceCase>& info) { return testName(info.param.what); }

void expectValidity(xc::SAX2XMLReader& parser, const InstanceCase& instance) {
    std::string message;
    const int errors = parse(parser, instance.document, "instance.xml", message);
    if (instance.valid) {
        EXPECT_EQ(errors, 0) << message;
    } else {
        // One fault can raise several reports, so an invalid case asks for at least one error, not
        // an exact number.
        EXPECT_GT(errors, 0) << "accepted";
    }
}

std::string element(const std::string& name, const std::string& text) {
    return "<" + name + ">" + text + "</" + name + ">";
}

std::string repeated(const std::string& part, int count) {
    std::string out;
    for (int i = 0; i < count; ++i) {
        out += part;
    }
    return out;
}

} // namespace tovi::testing
