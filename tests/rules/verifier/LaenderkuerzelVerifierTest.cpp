// Country and Land abbreviations: the tax-office data decides; without data every value passes.
#include "rules/verifier/LaenderkuerzelVerifier.h"

#include <gtest/gtest.h>

#include "tests/rules/verifier/FakeDefdaten.h"
#include "tests/rules/verifier/VerifierFaelle.h"

namespace ravlinrules_52_0 {
namespace {

using testing::FakeDefdaten;
using testing::pruefeVerifierFaelle;

// Runs the verifier once with the fake's address and once without, so the same "QQ" gives 801 in
// the first test and 0 in the second.
TEST(LaenderkuerzelVerifierTest, AsksTheTaxOfficeData)
{
    FakeDefdaten defdaten;
    // Set before the cases run; the fake refuses this one string and accepts all others, so "BY"
    // passes.
    defdaten.gesperrtesKuerzel = "QQ";
    pruefeVerifierFaelle(LaenderkuerzelVerifier(), {
        {"BY", 0, "valid for the data"},
        {"QQ", 801, "invalid for the data"},
    }, &defdaten);
}

TEST(LaenderkuerzelVerifierTest, AcceptsEveryValueWithoutTaxOfficeData)
{
    pruefeVerifierFaelle(LaenderkuerzelVerifier(), {
        {"QQ", 0, "any abbreviation"},
        {"", 0, "empty"},
        {"\xff", 0, "invalid UTF-8"},
    });
}

} // namespace
} // namespace ravlinrules_52_0
