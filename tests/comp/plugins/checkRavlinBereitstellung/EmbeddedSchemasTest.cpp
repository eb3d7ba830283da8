// The embedded schemas inflate to well-formed XML Schema documents, and the attachment schema accepts and
// rejects instance documents as its format demands. Xerces-C loads nothing from outside: the attachment
// schema comes from memory, and schema hints, external DTDs and external entities of the documents are off.
#include "comp/plugins/checkRavlinBereitstellung/EmbeddedSchemas.h"
#include "host/lib/Inflate.h"

#include <gtest/gtest.h>
#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>
#include <xercesc/sax2/XMLReaderFactory.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/XMLString.hpp>
#include <xercesc/validators/common/Grammar.hpp>

#include <cctype>
#include <memory>
#include <ostream>
#include <string>

using namespace tovi::ravlinbereitstellung;
namespace xc = XERCES_CPP_NAMESPACE;

namespace {

std::string inflatedSchema(const char* name) {
    const EmbeddedSchemaTable& table = embeddedSchemas();
    for (std::size_t i = 0; table.data[i] != nullptr; ++i) {
        if (std::string(table.names[i]) == name) {
            return tovi::host::inflate(table.data[i], static_cast<std::size_t>(table.compressedSizes[i]),
                                       static_cast<std::size_t>(table.uncompressedSizes[i]));
        }
    }
    ADD_FAILURE() << "no embedded schema " << name;
    return std::string();
}

// Counts errors and fatal errors and keeps the first message.
class CountingHandler : public xc::DefaultHandler {
public:
    void error(const xc::SAXParseException& e) override { record(e); }
    void fatalError(const xc::SAXParseException& e) override { record(e); }
    void warning(const xc::SAXParseException&) override {}

    int errors = 0;
    std::string firstMessage;

private:
    void record(const xc::SAXParseException& e) {
        if (errors++ == 0) {
            char* text = xc::XMLString::transcode(e.getMessage());
            firstMessage = text;
            xc::XMLString::release(&text);
        }
    }
};

struct XercesSession {
    XercesSession() { xc::XMLPlatformUtils::Initialize(); }
    ~XercesSession() { xc::XMLPlatformUtils::Terminate(); }
};

class EmbeddedSchemasTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { xerces = std::make_unique<XercesSession>(); }
    static void TearDownTestSuite() { xerces.reset(); }

    // A parser that never reaches outside memory; with `validating`, it validates against the grammars it was
    // given.
    static std::unique_ptr<xc::SAX2XMLReader> makeParser(bool validating) {
        std::unique_ptr<xc::SAX2XMLReader> parser(xc::XMLReaderFactory::createXMLReader());
        parser->setFeature(xc::XMLUni::fgSAX2CoreNameSpaces, true);
        parser->setFeature(xc::XMLUni::fgSAX2CoreValidation, validating);
        parser->setFeature(xc::XMLUni::fgXercesDynamic, false);
        parser->setFeature(xc::XMLUni::fgXercesSchema, validating);
        parser->setFeature(xc::XMLUni::fgXercesSchemaFullChecking, validating);
        parser->setFeature(xc::XMLUni::fgXercesLoadSchema, false);
        parser->setFeature(xc::XMLUni::fgXercesLoadExternalDTD, false);
        parser->setFeature(xc::XMLUni::fgXercesDisableDefaultEntityResolution, true);
        parser->setFeature(xc::XMLUni::fgXercesUseCachedGrammarInParse, true);
        return parser;
    }

    static int parse(xc::SAX2XMLReader& parser, const std::string& text, const char* id, std::string& message) {
        CountingHandler handler;
        parser.setErrorHandler(&handler);
        xc::MemBufInputSource source(reinterpret_cast<const XMLByte*>(text.data()), text.size(), id);
        parser.parse(source);
        parser.setErrorHandler(nullptr);
        message = handler.firstMessage;
        return handler.errors;
    }

    static std::unique_ptr<XercesSession> xerces;
};

std::unique_ptr<XercesSession> EmbeddedSchemasTest::xerces;

TEST_F(EmbeddedSchemasTest, EachSchemaInflatesToWellFormedXmlSchema) {
    for (const char* name :
         {"Anhaenge-simple-4.xsd", "RavlinBereitstellung_4_2_5.xsd", "ravlin11_bereitstellung_extern.xsd"}) {
        SCOPED_TRACE(name);
        const std::string schema = inflatedSchema(name);
        auto parser = makeParser(false);
        std::string message;
        EXPECT_EQ(parse(*parser, schema, name, message), 0) << message;
        EXPECT_NE(schema.find("<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\""), std::string::npos);
    }
}

TEST_F(EmbeddedSchemasTest, TableEndsWithNullAndNamesTheRootSchema) {
    const EmbeddedSchemaTable& table = embeddedSchemas();
    EXPECT_EQ(table.data[3], nullptr);
    EXPECT_EQ(std::string(table.names[2]), kRootSchemaName);
    const std::string root = inflatedSchema(kRootSchemaName);
    EXPECT_NE(root.find("schemaLocation=\"RavlinBereitstellung_4_2_5.xsd\""), std::string::npos);
    EXPECT_NE(root.find("schemaLocation=\"Anhaenge-simple-4.xsd\""), std::string::npos);
}

const char* const kNamespace = "http://www.ravlin.de/Anhaenge/4";

std::string anhaenge(const std::string& content, const std::string& attributes = " version=\"4\"") {
    return std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?><Anhaenge xmlns=\"") + kNamespace + "\"" +
           attributes + ">" + content + "</Anhaenge>";
}

std::string element(const std::string& name, const std::string& text) {
    return "<" + name + ">" + text + "</" + name + ">";
}

// An attachment with its two required elements, followed by `tail`.
std::string anhang(const std::string& bezeichnung = "Bescheid", const std::string& tail = "") {
    return "<Anhang>" + element("Dateibezeichnung", bezeichnung) + element("Dateityp", "pdf") + tail + "</Anhang>";
}

std::string repeated(const std::string& part, int count) {
    std::string out;
    for (int i = 0; i < count; ++i) {
        out += part;
    }
    return out;
}

std::string manyAttachments(int count) {
    std::string out;
    for (int i = 0; i < count; ++i) {
        out += anhang("Anhang " + std::to_string(i));
    }
    return out;
}

std::string rueckmeldung(const std::string& tail) {
    return "<Rueckmeldung>" + element("RueckmeldungGewuenscht", "true") + tail + "</Rueckmeldung>";
}

struct InstanceCase {
    const char* what;
    std::string document;
    bool valid;
};

void PrintTo(const InstanceCase& instance, std::ostream* out) { *out << instance.what; }

class AttachmentSchemaTest : public EmbeddedSchemasTest, public ::testing::WithParamInterface<InstanceCase> {};

TEST_P(AttachmentSchemaTest, ValidatesInstanceDocuments) {
    const std::string schema = inflatedSchema("Anhaenge-simple-4.xsd");
    auto parser = makeParser(true);
    xc::MemBufInputSource schemaSource(reinterpret_cast<const XMLByte*>(schema.data()), schema.size(),
                                       "Anhaenge-simple-4.xsd");
    CountingHandler schemaHandler;
    parser->setErrorHandler(&schemaHandler);
    ASSERT_NE(parser->loadGrammar(schemaSource, xc::Grammar::SchemaGrammarType, true), nullptr);
    ASSERT_EQ(schemaHandler.errors, 0) << schemaHandler.firstMessage;

    std::string message;
    const int errors = parse(*parser, GetParam().document, "instance.xml", message);
    if (GetParam().valid) {
        EXPECT_EQ(errors, 0) << message;
    } else {
        EXPECT_GT(errors, 0) << "accepted";
    }
}

const std::string kFullAttachment = anhang(
    "Bescheid 2025",
    element("DateiReferenzId", "Ab.9_-" + std::string(30, 'z')) + element("DateiReferenzGroesseInByte", "20971520") +
        element("Virengeprueft", "true") + element("Normalisiert", "false") +
        element("Hinweise", repeated(element("Hinweis", element("Hinweistext", "Bitte beachten")), 100)) +
        element("MetadatenAnhang",
                repeated(element("MetadatumAnhang", element("SchluesselAnhang", "k") + element("WertAnhang", "v")),
                         20)));

const std::string kFileNamed = "<Anhang>" + element("DateinameMitErweiterung", "a.pdf") +
                               element("Dateibezeichnung", "B") + element("Dateityp", "pdf") +
                               element("Dateiinhalt", "QUJD") + "</Anhang>";

std::string withFileName(const std::string& name) {
    return "<Anhang>" + element("DateinameMitErweiterung", name) + element("Dateibezeichnung", "B") +
           element("Dateityp", "pdf") + "</Anhang>";
}

std::string withEmail(const std::string& email) { return rueckmeldung(element("EmailRueckmeldung", email)); }

INSTANTIATE_TEST_SUITE_P(
    Instances, AttachmentSchemaTest,
    ::testing::Values(
        InstanceCase{"empty", anhaenge(""), true},
        InstanceCase{"reply request only", anhaenge(rueckmeldung("")), true},
        InstanceCase{"full reply request",
                     anhaenge(rueckmeldung(element("EmailRueckmeldung", "post@finanzamt.example") +
                                           element("SchluesselRueckmeldung", "MAMCAQU=") +
                                           element("OrdnungsbegriffRueckmeldung", "StNr 123/456") +
                                           element("OrdnungsbegriffDruckRueckmeldung", std::string(200, 'x'))) +
                              anhang()),
                     true},
        InstanceCase{"inline attachment with file name", anhaenge(kFileNamed), true},
        InstanceCase{"referenced attachment with hints and metadata", anhaenge(kFullAttachment), true},
        InstanceCase{"100 attachments", anhaenge(manyAttachments(100)), true},
        InstanceCase{"base character set", anhaenge(anhang("Grüße € ŠŽ ¿ ÿ")), true},
        InstanceCase{"file name of 255", anhaenge(withFileName(std::string(251, 'n') + ".pdf")), true},
        InstanceCase{"e-mail of 128", anhaenge(withEmail(std::string(64, 'a') + "@" + std::string(63, 'b'))), true},
        InstanceCase{"description of 50", anhaenge(anhang(std::string(50, 'd'))), true},

        InstanceCase{"version missing", anhaenge("", ""), false},
        InstanceCase{"version 5", anhaenge("", " version=\"5\""), false},
        InstanceCase{"101 attachments", anhaenge(manyAttachments(101)), false},
        InstanceCase{"two reply requests", anhaenge(rueckmeldung("") + rueckmeldung("")), false},
        InstanceCase{"reply request after attachment", anhaenge(anhang() + rueckmeldung("")), false},
        InstanceCase{"reply wish missing", anhaenge("<Rueckmeldung/>"), false},
        InstanceCase{"duplicate description", anhaenge(anhang("Gleich") + anhang("Gleich")), false},
        InstanceCase{"description of 51", anhaenge(anhang(std::string(51, 'd'))), false},
        InstanceCase{"empty description", anhaenge(anhang("")), false},
        InstanceCase{"file type missing",
                     anhaenge("<Anhang>" + element("Dateibezeichnung", "B") + "</Anhang>"), false},
        InstanceCase{"elements out of order",
                     anhaenge("<Anhang>" + element("Dateityp", "pdf") + element("Dateibezeichnung", "B") +
                              "</Anhang>"),
                     false},
        InstanceCase{"file name of 4", anhaenge(withFileName("a.pd")), false},
        InstanceCase{"file name of 256", anhaenge(withFileName(std::string(252, 'n') + ".pdf")), false},
        InstanceCase{"file name with colon", anhaenge(withFileName("c:a.pdf")), false},
        InstanceCase{"file name with asterisk", anhaenge(withFileName("a*b.pdf")), false},
        InstanceCase{"file name with slash", anhaenge(withFileName("dir/a.pdf")), false},
        InstanceCase{"file name with quote", anhaenge(withFileName("a&quot;b.pdf")), false},
        InstanceCase{"e-mail without at", anhaenge(withEmail("post.example")), false},
        InstanceCase{"e-mail with two at", anhaenge(withEmail("a@b@c")), false},
        InstanceCase{"e-mail without local part", anhaenge(withEmail("@example")), false},
        InstanceCase{"e-mail of 129", anhaenge(withEmail(std::string(64, 'a') + "@" + std::string(64, 'b'))), false},
        InstanceCase{"reply key not Base64", anhaenge(rueckmeldung(element("SchluesselRueckmeldung", "abc"))), false},
        InstanceCase{"reference id of 37", anhaenge(anhang("B", element("DateiReferenzId", std::string(37, 'r')))),
                     false},
        InstanceCase{"reference id with blank", anhaenge(anhang("B", element("DateiReferenzId", "a b"))), false},
        InstanceCase{"reference size 0", anhaenge(anhang("B", element("DateiReferenzGroesseInByte", "0"))), false},
        InstanceCase{"reference size with leading zero",
                     anhaenge(anhang("B", element("DateiReferenzGroesseInByte", "012"))), false},
        InstanceCase{"reference size with sign", anhaenge(anhang("B", element("DateiReferenzGroesseInByte", "+5"))),
                     false},
        InstanceCase{"virus check TRUE", anhaenge(anhang("B", element("Virengeprueft", "TRUE"))), false},
        InstanceCase{"normalised 1", anhaenge(anhang("B", element("Normalisiert", "1"))), false},
        InstanceCase{"deletion reason with line break", anhaenge(anhang("B", element("Loeschgrund", "a\nb"))),
                     false},
        InstanceCase{"character outside the set", anhaenge(anhang("Preis ¤")), false},
        InstanceCase{"content not Base64", anhaenge(anhang("B", element("Dateiinhalt", "QUJ"))), false},
        InstanceCase{"101 hints",
                     anhaenge(anhang("B", element("Hinweise", repeated(element("Hinweis", element("Hinweistext", "h")),
                                                                       101)))),
                     false},
        InstanceCase{"hint without text", anhaenge(anhang("B", element("Hinweise", "<Hinweis/>"))), false},
        InstanceCase{"21 metadata",
                     anhaenge(anhang("B", element("MetadatenAnhang", repeated("<MetadatumAnhang/>", 21)))), false},
        InstanceCase{"metadata value of 101",
                     anhaenge(anhang("B", element("MetadatenAnhang",
                                                  element("MetadatumAnhang", element("WertAnhang",
                                                                                     std::string(101, 'w')))))),
                     false},
        InstanceCase{"unknown element", anhaenge(anhang("B", element("Extra", "x"))), false},
        InstanceCase{"no namespace", "<Anhaenge version=\"4\"/>", false},
        InstanceCase{"not well-formed", anhaenge("<Anhang>"), false}),
    [](const ::testing::TestParamInfo<InstanceCase>& info) {
        std::string name;
        for (char c : std::string(info.param.what)) {
            name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        }
        return name;
    });

} // namespace
