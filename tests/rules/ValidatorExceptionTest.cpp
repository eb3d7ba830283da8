/*
 * Tests that throwValidatorException puts the rule message and the application, data type and
 * application version from the metadata into the exception it throws. The fixture gives a mocked
 * metadata object default answers for application and data type; each test adds its own answer for
 * the version before it calls gefangen. That helper catches the exception and hands a copy back
 * for the checks. One test supplies a version, the other lets the getter throw and expects an
 * empty version beside the intact message.
 */
#include "rules/ValidatorException.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include <boost/any.hpp>

#include "rules/meta/IMetaDataValidierung.h"

namespace ravlinrules_52_0 {
namespace {

using testing::ReturnRef;
using testing::Throw;

class MockMetaDataValidierung : public IMetaDataValidierung {
public:
    using IndexListe = std::vector<long>;
    using FeldListe = std::vector<const IMetaFeld*>;
    using Zuordnung = std::map<int, int>;

    MOCK_METHOD(void, setZuordnung, (Zuordnung &&), (override));
    MOCK_METHOD(void, setTrie, (const TrieNode&), (override));
    MOCK_METHOD(Zuordnung&, getZuordnung, (), (override));
    MOCK_METHOD(TrieNode&, getTrie, (), (override));
    MOCK_METHOD(const std::vector<std::string>*, getUsbFeldnamen, (), (const, override));
    MOCK_METHOD(const boost::gregorian::date*, getVZDatum, (), (const, override));
    MOCK_METHOD(const std::string&, getAnwendung, (), (const, override));
    MOCK_METHOD(const std::string&, getDatenart, (), (const, override));
    MOCK_METHOD(bool, isVZbasiert, (), (const, override));
    MOCK_METHOD(const std::string&, getVZText, (), (const, override));
    MOCK_METHOD(const std::string&, getAppVersion, (), (const, override));
    MOCK_METHOD(const std::string&, getVersion, (), (const, override));
    MOCK_METHOD(char, getDezimaltrenner, (), (const, override));
    MOCK_METHOD(int, getVZJahr, (), (const, override));
    MOCK_METHOD(const std::string&, getPfadName, (const std::string&), (const, override));
    MOCK_METHOD(const std::string&, bestimmeUniqueName, (const std::string&), (const, override));
    MOCK_METHOD(bool, hatFeld, (const std::string&), (const, override));
    MOCK_METHOD(bool, hatContainer, (const std::string&), (const, override));
    MOCK_METHOD(const IndexListe&, getMaxIndicesDesFeldes, (const IMetaFeld*), (const, override));
    MOCK_METHOD(const IndexListe&, getMaxIndices, (const std::string&), (const, override));
    MOCK_METHOD(const IndexListe&, getMaxIndicesDesContainers, (const std::string&), (const, override));
    MOCK_METHOD(int, getFeldnummer, (const std::string&), (const, override));
    MOCK_METHOD(bool, hatFeldEindeutig, (const std::string&), (const, override));
    MOCK_METHOD(bool, isNichtZ07DV, (), (const, override));
    MOCK_METHOD(const FeldListe*, getIndexFelder, (const std::string&), (const, override));
    MOCK_METHOD(bool, isIndexFeld, (const std::string&), (const, override));
    MOCK_METHOD(bool, hatIndexFelder, (), (const, override));
    MOCK_METHOD(bool, isExplicitlyMandatory, (const std::string&), (const, override));
    MOCK_METHOD(const IMetaFeld*, getMetaFeld, (const std::string&), (const, override));
    MOCK_METHOD(std::set<std::string>, getUnterelemente, (const std::string&), (const, override));
    MOCK_METHOD(std::set<std::string>, getUnterContainer, (const std::string&), (const, override));
    MOCK_METHOD(std::set<std::string>, getFeldnamen, (const std::string&), (const, override));
    MOCK_METHOD(int, getMaxUsbNummer, (const std::string&), (const, override));
    MOCK_METHOD(IFormatDefinition*, getFormatDefinition, (const std::string&), (const, override));
    MOCK_METHOD(int, getMaxZeile, (const std::string&), (const, override));
    MOCK_METHOD(std::string, getPflichtfeldMeldung, (const std::string&), (const, override));
    MOCK_METHOD(bool, isLegalCharCheckDeaktiviert, (), (const, override));
};

class ThrowValidatorExceptionTest : public testing::Test {
protected:
    void SetUp() override
    {
        // ON_CALL sets an answer without demanding a call, so the tests don't depend on how often
        // a getter is read.
        ON_CALL(metadaten, getAnwendung()).WillByDefault(ReturnRef(anwendung));
        ON_CALL(metadaten, getDatenart()).WillByDefault(ReturnRef(datenart));
    }

    // Returns a copy because the caught object ends with its handler. If nothing is thrown,
    // ADD_FAILURE marks the test as failed and the exception with the empty message merely lets
    // the caller go on; FAIL could not be used in a function that returns a value.
    ValidatorException gefangen()
    {
        try {
            throwValidatorException("Regel 17 verletzt", metadaten);
        } catch (const ValidatorException& e) {
            return e;
        }
        ADD_FAILURE() << "no exception";
        return ValidatorException("");
    }

    // The mock's default actions refer to these strings. Declared before the mock, they are
    // destroyed after it.
    const std::string anwendung = "ESt";
    const std::string datenart = "ESt2021";
    const std::string appVersion = "21.4";
    testing::NiceMock<MockMetaDataValidierung> metadaten;
};

TEST_F(ThrowValidatorExceptionTest, CarriesTheRuleSetValues)
{
    // The getter returns a reference, for which gmock has no built-in default value, so the answer
    // must be set before gefangen runs.
    ON_CALL(metadaten, getAppVersion()).WillByDefault(ReturnRef(appVersion));
    const ValidatorException e = gefangen();
    EXPECT_EQ("Regel 17 verletzt", e.getMeldung());
    EXPECT_EQ("ESt", e.getAnwendung());
    EXPECT_EQ("21.4", e.getAppVersion());
    EXPECT_EQ("ESt2021", e.getDatenart());
}

TEST_F(ThrowValidatorExceptionTest, RuleSetWithoutApplicationVersionStillReportsTheRule)
{
    // gefangen catches nothing but ValidatorException. A boost::bad_any_cast that escaped from the
    // version getter would therefore fail the test instead of hiding the rule message.
    ON_CALL(metadaten, getAppVersion()).WillByDefault(Throw(boost::bad_any_cast()));
    const ValidatorException e = gefangen();
    EXPECT_EQ("Regel 17 verletzt", e.getMeldung());
    EXPECT_EQ("", e.getAppVersion());
    EXPECT_EQ("ESt2021", e.getDatenart());
}

} // namespace
} // namespace ravlinrules_52_0
