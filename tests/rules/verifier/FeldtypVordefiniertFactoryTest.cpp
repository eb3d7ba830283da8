// The factory hands out one instance per predefined type and refuses names that are no type.
#include "rules/verifier/FeldtypVordefiniertFactory.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "rules/verifier/SteuernummerVerifier.h"

namespace {

using namespace ravlinrules_52_0;

// Compares the addresses behind the returned references, so a second object of one type would show
// as a mismatch. The two types are then told apart by their answers to the same value "x" without
// tax-office data, 0 and 1001. Near-miss names, differing in case or by a trailing blank or line
// break, must raise std::runtime_error.
TEST(FeldtypVordefiniertFactory, HandsOutOneInstancePerType) {
    const FeldtypVordefiniertFactory& factory = FeldtypVordefiniertFactory::instance();
    EXPECT_EQ(&factory.getVerifier("Steuernummer"), &SteuernummerVerifier::instance());
    EXPECT_EQ(&factory.getVerifier("Bundessteuernummer"), &factory.getVerifier("Bundessteuernummer"));
    EXPECT_NE(&factory.getVerifier("Bundessteuernummer"), &factory.getVerifier("Steuernummer"));
    EXPECT_EQ(factory.getVerifier("Bundessteuernummer").check("x", nullptr), 0);
    EXPECT_EQ(factory.getVerifier("Steuernummer").check("x", nullptr), 1001);
}

TEST(FeldtypVordefiniertFactory, NamesAreComparedExactly) {
    for (const char* name : {"steuernummer", "Steuernummer ", "", "Bundessteuernummer\n", "Feldtyp"}) {
        try {
            FeldtypVordefiniertFactory::instance().getVerifier(name);
            // Reached only when nothing was raised; the failure is recorded and the loop goes on
            // to the remaining names.
            ADD_FAILURE() << name;
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "Ungueltiger Vordefinierter Typ");
        }
    }
}

} // namespace
