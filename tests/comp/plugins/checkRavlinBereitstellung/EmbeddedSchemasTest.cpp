// The embedded schemas inflate to well-formed XML Schema documents, and the attachment schema accepts and
// rejects instance documents as its format demands. Xerces-C loads nothing from outside: the attachment
// schema comes from memory, and schema hints, external DTDs and external entities of the documents are off.
#include "comp/plugins/checkRavlinBereitstellung/EmbeddedSchemas.h"
#include "tests/comp/plugins/checkRavlinBereitstellung/SchemaParsing.h"

#include <gtest/gtest.h>

#include <string>

using namespace tovi::ravlinbereitstellung;
using namespace tovi::testing;

namespace {

using EmbeddedSchemasTest = XercesSchemaTest;

TEST_F(EmbeddedSchemasTest, EachSchemaInflatesToWellFormedXmlSchema) {
    // The list repeats the embedded names by hand, so a renamed or added schema has to be entered
    // here too. SCOPED_TRACE puts the name into each failure message, since the loop shares its
    // expectations among the three.
    for (const char* name :
         {"Anhaenge-simple-4.xsd", "RavlinBereitstellung_4_2_5.xsd", "ravlin11_bereitstellung_extern.xsd"}) {
        SCOPED_TRACE(name);
        const std::string schema = inflatedSchema(name);
        // The schema text is parsed here as an ordinary document, without a grammar loaded first.
        // The parser is built anew in each round, so an error in one schema cannot carry over to
        // the next.
        auto parser = makeParser(false);
        std::string message;
        EXPECT_EQ(parse(*parser, schema, name, message), 0) << message;
        EXPECT_NE(schema.find("<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\""), std::string::npos);
    }
}

TEST_F(EmbeddedSchemasTest, TableEndsWithNullAndNamesTheRootSchema) {
    const EmbeddedSchemaTable& table = embeddedSchemas();
    // Three schemas take the indexes 0 to 2, so index 3 has to hold the null pointer that ends the
    // table. The root schema stands last, at index 2. A fourth schema would shift both numbers.
    EXPECT_EQ(table.data[3], nullptr);
    EXPECT_EQ(std::string(table.names[2]), kRootSchemaName);
    const std::string root = inflatedSchema(kRootSchemaName);
    // The root schema pulls in the other two by these locations, so they have to be spelled
    // exactly like the names in the table: the schema resolver finds a schema by its exact name,
    // upper and lower case included.
    EXPECT_NE(root.find("schemaLocation=\"RavlinBereitstellung_4_2_5.xsd\""), std::string::npos);
    EXPECT_NE(root.find("schemaLocation=\"Anhaenge-simple-4.xsd\""), std::string::npos);
}

// The namespace of the instance documents. It belongs to the attachment schema and differs from
// the one DatensatzBuilder puts on its Ravlin root; the case "no namespace" shows that the root
// element is refused without it.
const char* const kNamespace = "http://www.ravlin.de/Anhaenge/4";

// `attributes` goes directly behind the closing quote of the namespace, so it has to bring its own
// leading blank. An empty string leaves the version out, which is how the case "version missing"
// is made.
std::string anhaenge(const std::string& content, const std::string& attributes = " version=\"4\"") {
    return std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?><Anhaenge xmlns=\"") + kNamespace + "\"" +
           attributes + ">" + content + "</Anhaenge>";
}

// An attachment with its two required elements, followed by `tail`.
std::string anhang(const std::string& bezeichnung = "Bescheid", const std::string& tail = "") {
    return "<Anhang>" + element("Dateibezeichnung", bezeichnung) + element("Dateityp", "pdf") + tail + "</Anhang>";
}

// Each attachment gets its own description, "Anhang 0", "Anhang 1" and so on, because the schema
// refuses two equal ones. Without the number, 100 attachments would fail for that reason, and 101
// would be refused without showing anything about the count.
std::string manyAttachments(int count) {
    std::string out;
    for (int i = 0; i < count; ++i) {
        out += anhang("Anhang " + std::to_string(i));
    }
    return out;
}

// The reply wish comes first because the schema requires it; `tail` holds the optional elements
// behind it. With an empty tail this is the smallest reply request that passes.
std::string rueckmeldung(const std::string& tail) {
    return "<Rueckmeldung>" + element("RueckmeldungGewuenscht", "true") + tail + "</Rueckmeldung>";
}

// Joins the Xerces fixture with a test parameter, so that each InstanceCase of the list below runs
// as a test of its own and one wrong verdict does not hide the others.
class AttachmentSchemaTest : public EmbeddedSchemasTest, public ::testing::WithParamInterface<InstanceCase> {};

TEST_P(AttachmentSchemaTest, ValidatesInstanceDocuments) {
    auto parser = makeParser(true);
    // An ASSERT, because without the grammar a verdict on the instance would say nothing about the
    // schema: the refused cases could then pass for the wrong reason.
    ASSERT_TRUE(loadGrammar(*parser, inflatedSchema("Anhaenge-simple-4.xsd"), "Anhaenge-simple-4.xsd"));
    expectValidity(*parser, GetParam());
}

// An attachment that sits on several upper limits at once: the reference id has 6 + 30 = 36
// characters, there are 100 hints and 20 metadata entries. The refused cases go one beyond each of
// them, with 37, 101 and 21. The elements stand in schema order, which has to be kept when one is
// added.
const std::string kFullAttachment = anhang(
    "Bescheid 2025",
    element("DateiReferenzId", "Ab.9_-" + std::string(30, 'z')) + element("DateiReferenzGroesseInByte", "20971520") +
        element("Virengeprueft", "true") + element("Normalisiert", "false") +
        element("Hinweise", repeated(element("Hinweis", element("Hinweistext", "Bitte beachten")), 100)) +
        element("MetadatenAnhang",
                repeated(element("MetadatumAnhang", element("SchluesselAnhang", "k") + element("WertAnhang", "v")),
                         20)));

// The file name stands before the two required elements and the inline content behind them. "QUJD"
// is the Base64 form of "ABC"; its four characters make one complete group.
const std::string kFileNamed = "<Anhang>" + element("DateinameMitErweiterung", "a.pdf") +
                               element("Dateibezeichnung", "B") + element("Dateityp", "pdf") +
                               element("Dateiinhalt", "QUJD") + "</Anhang>";

// The name is inserted as raw XML, so a caller has to write a quote or an angle bracket as an
// entity. The lengths tested are 251 + 4 = 255 characters, which pass, and 252 + 4 = 256, which do
// not; "a.pd" with 4 is too short.
std::string withFileName(const std::string& name) {
    return "<Anhang>" + element("DateinameMitErweiterung", name) + element("Dateibezeichnung", "B") +
           element("Dateityp", "pdf") + "</Anhang>";
}

// The address lengths are counted as a whole: 64 + 1 + 63 = 128 characters pass, 64 + 1 + 64 = 129
// are refused.
std::string withEmail(const std::string& email) { return rueckmeldung(element("EmailRueckmeldung", email)); }

// Accepted documents come first, refused ones after the blank line, and many refused ones lie one
// step beyond an accepted limit, such as a description of 51 against one of 50. The file names
// with `&lt;`, `&gt;` and `&quot;` are escaped so that the document stays well-formed and the
// refusal comes from the schema, not from the XML syntax. "abc" and "QUJ" fail as Base64 because
// three characters do not fill a group of four.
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
        InstanceCase{"file name with backslash", anhaenge(withFileName("dir\\a.pdf")), false},
        InstanceCase{"file name with question mark", anhaenge(withFileName("a?b.pdf")), false},
        InstanceCase{"file name with less-than", anhaenge(withFileName("a&lt;b.pdf")), false},
        InstanceCase{"file name with greater-than", anhaenge(withFileName("a&gt;b.pdf")), false},
        InstanceCase{"file name with bar", anhaenge(withFileName("a|b.pdf")), false},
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
    instanceCaseName);

} // namespace
