// The factory serves the identification-number, VAT-number, date, Finanzamt and country-code types by
// their exact names.
#include "rules/verifier/FeldtypVordefiniertFactory.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "rules/verifier/BundesfinanzamtsnummerVerifier.h"
#include "rules/verifier/DatumMMJJVerifier.h"
#include "rules/verifier/DatumTTMMJJVerifier.h"
#include "rules/verifier/DeutscheUStIdNrVerifier.h"
#include "rules/verifier/IdNrVerifier.h"
#include "rules/verifier/LaenderkuerzelVerifier.h"
#include "rules/verifier/StrafAzVerifier.h"
#include "rules/verifier/UStIdNrVerifier.h"
#include "rules/verifier/WIdNrUVerifier.h"
#include "rules/verifier/WIdNrVerifier.h"

namespace ravlinrules_52_0 {
namespace {

// Asks the factory's shared instance for a verifier by name and tests both its class and its
// identity. The first test pairs ten names with the classes expected behind them; the second
// expects a std::runtime_error for names that differ slightly. No value is checked here, only the
// link from name to object.
template <class Verifier>
bool istVom(const char* typName)
{
    const IFeldtypVordefiniert& verifier = FeldtypVordefiniertFactory::instance().getVerifier(typName);
    // The pointer form of dynamic_cast gives null for a wrong class, so the helper returns false
    // and the test reports the name instead of ending with std::bad_cast. The second lookup must
    // give the same address.
    return dynamic_cast<const Verifier*>(&verifier) != nullptr &&
           &verifier == &FeldtypVordefiniertFactory::instance().getVerifier(typName);
}

TEST(FactoryIdentificationAndVatTypesTest, EachNameGetsItsVerifier)
{
    EXPECT_TRUE(istVom<IdNrVerifier>("IDNr"));
    EXPECT_TRUE(istVom<BundesfinanzamtsnummerVerifier>("Bundesfinanzamtsnummer"));
    EXPECT_TRUE(istVom<LaenderkuerzelVerifier>("Laenderkuerzel"));
    EXPECT_TRUE(istVom<UStIdNrVerifier>("UStIdNr"));
    EXPECT_TRUE(istVom<DatumMMJJVerifier>("DATUM_MMJJ"));
    EXPECT_TRUE(istVom<DatumTTMMJJVerifier>("DATUM_TTMMJJ"));
    EXPECT_TRUE(istVom<DeutscheUStIdNrVerifier>("deutscheUStIdNr"));
    EXPECT_TRUE(istVom<WIdNrVerifier>("WirtschaftsIdentifikationsnummer"));
    EXPECT_TRUE(istVom<StrafAzVerifier>("StrafAktenzeichen"));
    EXPECT_TRUE(istVom<WIdNrUVerifier>("WirtschaftsIdentifikationsnummerU"));
}

TEST(FactoryIdentificationAndVatTypesTest, NamesAreComparedExactly)
{
    // "IdNr" differs from the served "IDNr" in one letter's case, and "DATUM_MMJJ " only in its
    // trailing blank.
    for (const char* name : {"IdNr", "idnr", "DATUM_MMJJ ", "DeutscheUStIdNr", "UstIdNr", "Strafaktenzeichen",
                             "WirtschaftsIdentifikationsnummeru"}) {
        EXPECT_THROW(FeldtypVordefiniertFactory::instance().getVerifier(name), std::runtime_error) << name;
    }
}

} // namespace
} // namespace ravlinrules_52_0
