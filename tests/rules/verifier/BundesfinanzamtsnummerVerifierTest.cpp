// Finanzamt numbers: four digits known to the tax-office data; without data every value passes.
#include "rules/verifier/BundesfinanzamtsnummerVerifier.h"

#include <gtest/gtest.h>

#include "tests/rules/verifier/FakeDefdaten.h"
#include "tests/rules/verifier/VerifierFaelle.h"

namespace ravlinrules_52_0 {
namespace {

using testing::FakeDefdaten;
using testing::pruefeVerifierFaelle;

// Runs the verifier over values paired with an expected error id, once with tax-office data and
// once without. With data, anything but exactly four digits gives 201, and four digits the data
// does not know give 202.
TEST(BundesfinanzamtsnummerVerifierTest, ChecksShapeAndTheTaxOfficeData)
{
    const FakeDefdaten defdaten;
    pruefeVerifierFaelle(BundesfinanzamtsnummerVerifier(), {
        {"2812", 0, "known"},
        {"9181", 0, "known"},
        {"2813", 202, "unknown"},
        {"0000", 202, "unknown"},
        {"281", 201, "three digits"},
        {"28120", 201, "five digits"},
        {"28a2", 201, "letter"},
        {" 2812", 201, "leading blank"},
        {"+812", 201, "sign"},
        {"", 201, "empty"},
    }, &defdaten);
}

// Without the data argument even the shape goes unchecked: "281" gives 201 above but 0 here.
TEST(BundesfinanzamtsnummerVerifierTest, AcceptsEveryValueWithoutTaxOfficeData)
{
    pruefeVerifierFaelle(BundesfinanzamtsnummerVerifier(), {
        {"2812", 0, "known to nobody"},
        {"281", 0, "three digits"},
        {"abc", 0, "letters"},
        {"", 0, "empty"},
    });
}

} // namespace
} // namespace ravlinrules_52_0
