/*
 * Creates the rule exceptions and checks that their messages, and the data some of them carry, can
 * be read back. Copies are checked as well, because C++ may copy an exception object while
 * throwing it, and the data must survive that.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "rules/FormalUngueltigException.h"
#include "rules/RavlinRulesException.h"
#include "rules/SchluesselNichtDefiniertException.h"
#include "rules/UngueltigeDarstellungsInformationException.h"
#include "rules/ValidatorException.h"

namespace ravlinrules_52_0 {
namespace {

TEST(ExceptionsTest, ValidatorExceptionCarriesTheRuleSet)
{
    try {
        // Thrown as the derived type but caught as the base, so the getters have to work through a
        // RavlinRulesException reference.
        throw ValidatorException("Regel verletzt", "ESt", "1.2", "ESt2021");
    } catch (const RavlinRulesException& e) {
        EXPECT_STREQ("Regel verletzt", e.what());
        EXPECT_EQ("Regel verletzt", e.getMeldung());
        EXPECT_EQ("ESt", e.getAnwendung());
        EXPECT_EQ("1.2", e.getAppVersion());
        EXPECT_EQ("ESt2021", e.getDatenart());
        const RavlinRulesException copy(e);
        EXPECT_EQ("ESt2021", copy.getDatenart());
        EXPECT_EQ(e.getMeldung(), copy.getMeldung());
    }
}

TEST(ExceptionsTest, SchluesselNichtDefiniertNamesTheKey)
{
    // A made-up address that is only compared. The exception may store it, but must not read
    // through it.
    const auto* entity = reinterpret_cast<const IMetaEntity*>(0x1000);
    const SchluesselNichtDefiniertException e("Unbekannt", entity);
    // The key is set into a fixed sentence, while getSchluessel returns it bare.
    EXPECT_STREQ("Unbekannter Schluessel 'Unbekannt' beim Zugriff auf die Metadatenschnittstelle.", e.what());
    EXPECT_EQ("Unbekannt", e.getSchluessel());
    EXPECT_EQ(entity, e.getEntity());
    const SchluesselNichtDefiniertException copy(e);
    EXPECT_EQ("Unbekannt", copy.getSchluessel());
    // The copy refers to the same entity, not to a duplicate.
    EXPECT_EQ(entity, copy.getEntity());
}

TEST(ExceptionsTest, MessageOnlyExceptionsAreRuntimeErrors)
{
    EXPECT_THROW(throw FormalUngueltigException("f"), std::runtime_error);
    EXPECT_THROW(throw UngueltigeDarstellungsInformationException("u"), std::runtime_error);
    EXPECT_STREQ("u", UngueltigeDarstellungsInformationException("u").what());
}

} // namespace
} // namespace ravlinrules_52_0
