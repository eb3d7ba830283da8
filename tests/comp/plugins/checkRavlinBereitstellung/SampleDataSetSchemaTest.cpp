// The bundled sample data sets against the root schema with everything it imports, as a host that validates
// data sets fully sees them: the valid samples pass, and an invalid one breaks the schema at most where its
// one intended error lies. Every schema comes from memory.
#include "tests/comp/plugins/checkRavlinBereitstellung/DataSetSchemas.h"
#include "tests/comp/plugins/checkRavlinBereitstellung/SampleDataSets.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

using namespace tovi::testing;

namespace {

struct SampleCase {
    const char* file;
    // A part of the one error the schema reports; null when the schema accepts the sample.
    const char* schemaFault;
};

void PrintTo(const SampleCase& sample, std::ostream* out) { *out << sample.file; }

class SampleDataSetSchemaTest : public XercesSchemaTest, public ::testing::WithParamInterface<SampleCase> {};

TEST_P(SampleDataSetSchemaTest, BreaksTheSchemaOnlyWhereItsErrorLies) {
    const SampleCase& sample = GetParam();
    const std::string text = readSampleDataSet(sample.file);
    ASSERT_FALSE(text.empty()) << sample.file;
    InMemorySchemas schemas;
    auto parser = makeParser(true);
    ASSERT_TRUE(loadDataSetGrammar(*parser, schemas));

    std::string message;
    const int errors = parse(*parser, text, sample.file, message);
    if (sample.schemaFault == nullptr) {
        EXPECT_EQ(errors, 0) << message;
    } else {
        EXPECT_EQ(errors, 1) << message;
        EXPECT_NE(message.find(sample.schemaFault), std::string::npos) << message;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Samples, SampleDataSetSchemaTest,
    ::testing::Values(SampleCase{"valid-uzbescheid.xml", nullptr}, SampleCase{"valid-uzmitteilung.xml", nullptr},
                      SampleCase{"valid-uzantwort.xml", nullptr}, SampleCase{"valid-uzkurzmitteilung.xml", nullptr},
                      // Faults that only the data-set check sees.
                      SampleCase{"invalid-antwort-normalisiert.xml", nullptr},
                      SampleCase{"invalid-datenart.xml", nullptr}, SampleCase{"invalid-info-hashbang.xml", nullptr},
                      SampleCase{"invalid-kurzmitteilung-anhang.xml", nullptr},
                      SampleCase{"invalid-zwei-nutzdatenbloecke.xml", nullptr},
                      // Of its faults only the blank before "false" breaks the schema.
                      SampleCase{"invalid-anhang-mehrere-fehler.xml", "' false'"},
                      SampleCase{"invalid-empfaenger-ohne-id.xml", "'id'"},
                      SampleCase{"invalid-schluessel-base64.xml", "Base64"},
                      SampleCase{"invalid-xml.xml", "'Zusatz'"}),
    [](const ::testing::TestParamInfo<SampleCase>& info) { return testName(info.param.file); });

} // namespace
