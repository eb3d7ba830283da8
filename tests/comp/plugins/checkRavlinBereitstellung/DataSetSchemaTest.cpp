// The root schema, with the provision and attachment schemas it imports, accepts and rejects whole data sets
// as their format demands. The host's basis schemas are not embedded; small stand-ins define the transfer
// header and the payload header. Every schema comes from memory.
#include "tests/comp/plugins/checkRavlinBereitstellung/DataSetSchemas.h"

#include <gtest/gtest.h>

#include <string>

using namespace tovi::testing;

namespace {

// Each part declares its namespace as the default one, which holds for the element and its content
// until another declaration replaces it. The values must match the target namespaces of the
// schemas character for character.
const char* const kRootNamespace = "http://www.ravlin.de/1.0";
const char* const kProvisionNamespace = "http://www.ravlin.de/RavlinBereitstellung/4.2.5";
const char* const kAttachmentNamespace = "http://www.ravlin.de/Anhaenge/4";

// These strings are built from one another at program start, in the order in which they are
// defined; kBereitstellung and kFullProvision need the ones above them to be filled already.
const std::string kTransferHeader = element("TransferHeader", element("Verfahren", "RavlinBereitstellung"));
const std::string kNutzdatenHeader = element("NutzdatenHeader", "<Empfaenger id=\"L\">CS</Empfaenger>");
const std::string kMetainformationen =
    element("Metainformationen", element("Dokumentart", "Bescheid") + element("Erstellungsdatum", "2026-12-01"));
const std::string kBereitstellung = element("Bereitstellung", kMetainformationen + "<Daten/>");

std::string ravlin(const std::string& content) {
    return std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?><Ravlin xmlns=\"") + kRootNamespace + "\">" +
           content + "</Ravlin>";
}

// A data set with the transfer header and a data part of `blocks`.
std::string dataSet(const std::string& blocks) { return ravlin(kTransferHeader + element("DatenTeil", blocks)); }

// Puts the header before the payload. The case without a payload header cannot use this and builds
// its block by hand.
std::string block(const std::string& nutzdaten) {
    return element("Nutzdatenblock", kNutzdatenHeader + element("Nutzdaten", nutzdaten));
}

// The declaration also covers the content, which has none of its own. The case "provision in the
// root namespace" builds the element without it, and the element then stays in the namespace of
// the surrounding data set.
std::string provision(const std::string& content = kBereitstellung) {
    return std::string("<RavlinBereitstellung xmlns=\"") + kProvisionNamespace + "\">" + content +
           "</RavlinBereitstellung>";
}

// The attributes are inserted as given, so the text has to bring its own leading blank; an empty
// text gives a list without a version.
std::string attachments(const std::string& attributes = " version=\"4\"") {
    return std::string("<Anhaenge xmlns=\"") + kAttachmentNamespace + "\"" + attributes + "/>";
}

class DataSetSchemaTest : public XercesSchemaTest, public ::testing::WithParamInterface<InstanceCase> {};

TEST_P(DataSetSchemaTest, ValidatesDataSets) {
    // The parser keeps a pointer to this object as its entity resolver, so it is declared first
    // and thereby destroyed last.
    InMemorySchemas schemas;
    auto parser = makeParser(true);
    // Without the grammar a verdict on the data set would mean nothing, so the case ends here.
    ASSERT_TRUE(loadDataSetGrammar(*parser, schemas));
    expectValidity(*parser, GetParam());
}

// Holds the optional elements at their places: the key between Metainformationen and Daten,
// Verwaltungsakt after Daten, Benachrichtigung after Bereitstellung. The order matters: the same
// key after Daten is one of the rejected cases.
const std::string kFullProvision = provision(
    element("Bereitstellung", kMetainformationen + element("Verschluesselungsschluessel", "QUJD") + "<Daten/>" +
                                  element("Verwaltungsakt", element("Bekanntgabedatum", "2026-12-04"))) +
    element("Benachrichtigung", element("Betreff", "Neuer Bescheid")));

// The four data sets at the top are valid; the others each break one rule of order, number,
// presence or namespace and must be rejected. A new rejected case should likewise differ from a
// valid one in a single point, or it no longer shows which rule caught it. The names contain
// blanks, which GoogleTest does not accept in test names, so instanceCaseName has to supply the
// usable form.
INSTANTIATE_TEST_SUITE_P(
    DataSets, DataSetSchemaTest,
    ::testing::Values(
        InstanceCase{"provision only", dataSet(block(provision())), true},
        InstanceCase{"provision with attachments", dataSet(block(provision() + attachments())), true},
        InstanceCase{"every optional part", dataSet(block(kFullProvision + attachments())), true},
        InstanceCase{"two payload blocks", dataSet(block(provision()) + block(provision() + attachments())), true},

        InstanceCase{"no payload block", dataSet(""), false},
        InstanceCase{"data part first",
                     ravlin(element("DatenTeil", block(provision())) + kTransferHeader), false},
        InstanceCase{"transfer header missing", ravlin(element("DatenTeil", block(provision()))), false},
        InstanceCase{"payload header missing",
                     dataSet(element("Nutzdatenblock", element("Nutzdaten", provision()))), false},
        InstanceCase{"payload without provision", dataSet(block(attachments())), false},
        InstanceCase{"two provisions", dataSet(block(provision() + provision())), false},
        InstanceCase{"attachments before provision", dataSet(block(attachments() + provision())), false},
        InstanceCase{"two attachment lists", dataSet(block(provision() + attachments() + attachments())), false},
        InstanceCase{"attachment list without version", dataSet(block(provision() + attachments(""))), false},
        InstanceCase{"provision without data", dataSet(block(provision(element("Bereitstellung",
                                                                                 kMetainformationen)))),
                     false},
        InstanceCase{"key after data",
                     dataSet(block(provision(element("Bereitstellung", kMetainformationen + "<Daten/>" +
                                                                           element("Verschluesselungsschluessel",
                                                                                   "QUJD"))))),
                     false},
        InstanceCase{"two notifications",
                     dataSet(block(provision(kBereitstellung + repeated(element("Benachrichtigung",
                                                                                 element("Betreff", "B")),
                                                                         2)))),
                     false},
        InstanceCase{"provision in the root namespace",
                     dataSet(block(element("RavlinBereitstellung", kBereitstellung))), false}),
    instanceCaseName);

} // namespace
