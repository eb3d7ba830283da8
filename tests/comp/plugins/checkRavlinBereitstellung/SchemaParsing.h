// Xerces-C parsing for the tests of the embedded schemas: the schemas inflated as the host inflates them, and
// parsers that read only from memory (schema hints, external DTDs and external entities are off), counting
// what they report.
#pragma once

#include <gtest/gtest.h>
#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>

#include <memory>
#include <ostream>
#include <string>

namespace tovi::testing {

namespace xc = XERCES_CPP_NAMESPACE;

// The embedded schema `name`, inflated with its registered sizes; a test failure and "" when there is none.
std::string inflatedSchema(const std::string& name);

// Counts errors and fatal errors and keeps the first message.
class CountingHandler : public xc::DefaultHandler {
public:
    void error(const xc::SAXParseException& e) override { record(e); }
    void fatalError(const xc::SAXParseException& e) override { record(e); }
    void warning(const xc::SAXParseException&) override {}

    int errors = 0;
    std::string firstMessage;

private:
    void record(const xc::SAXParseException& e);
};

// Keeps Xerces-C initialised for the tests of one suite.
class XercesSchemaTest : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
};

// With `validating`, the parser validates against the grammars loaded into its cache.
std::unique_ptr<xc::SAX2XMLReader> makeParser(bool validating);
// Loads `schema` into the parser's grammar cache; true when it loaded without errors (else a test failure).
bool loadGrammar(xc::SAX2XMLReader& parser, const std::string& schema, const char* id);
// The number of errors parsing `text` reported; `message` receives the first.
int parse(xc::SAX2XMLReader& parser, const std::string& text, const char* id, std::string& message);

// An instance document and whether the schema under test accepts it.
struct InstanceCase {
    const char* what;
    std::string document;
    bool valid;
};

void PrintTo(const InstanceCase& instance, std::ostream* out);
// `text` as a test name: every character but letters and digits becomes '_'.
std::string testName(const std::string& text);
// The case's description as a test name.
std::string instanceCaseName(const ::testing::TestParamInfo<InstanceCase>& info);
// Parses the case with `parser` and expects it to pass or fail as the case says.
void expectValidity(xc::SAX2XMLReader& parser, const InstanceCase& instance);

// "<name>text</name>"
std::string element(const std::string& name, const std::string& text);
// `part` `count` times.
std::string repeated(const std::string& part, int count);

} // namespace tovi::testing
