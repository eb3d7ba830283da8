// The factory serves the bank and e-mail types by their exact names, one instance each.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

#include "rules/verifier/BICVerifier.h"
#include "rules/verifier/EMailVerifier.h"
#include "rules/verifier/FeldtypVordefiniertFactory.h"
#include "rules/verifier/IBANVerifier.h"
#include "rules/verifier/IBANinternationalVerifier.h"

namespace ravlinrules_52_0 {
namespace {

// Looks up four types by name in the factory's shared instance and takes each verifier through one
// table row: its class, a repeated lookup, a valid value, an invalid value with its error id, and
// both conversions. The second test asks for near misses of the names and expects an exception
// with a fixed text. None of these checks and conversions needs data, so their second argument is
// null.
TEST(BankUndEMailFactoryTest, ServesOneInstancePerName)
{
    struct Fall {
        std::string typName;
        // A typeid result lives until the program ends, so a row can hold a reference to it.
        const std::type_info& klasse;
        std::string gueltig;
        std::string ungueltig;
        int fehlerId;
    };
    const std::vector<Fall> faelle{
        {"EMail", typeid(EMailVerifier), "hanna@ostwerk.de", "hanna@ostwerk.zzqx", 501},
        {"IBAN", typeid(IBANVerifier), "DE31123456780004711815", "ZZ40ZORB4711", 602},
        {"BIC", typeid(BICVerifier), "ZORBDEHH", "ZORBUSHH", 102},
        {"IBANinternational", typeid(IBANinternationalVerifier), "ZZ40ZORB4711", "de31123456780004711815", 2001},
    };
    const FeldtypVordefiniertFactory& factory = FeldtypVordefiniertFactory::instance();
    for (const Fall& fall : faelle) {
        const IFeldtypVordefiniert& verifier = factory.getVerifier(fall.typName);
        EXPECT_EQ(fall.klasse, typeid(verifier)) << fall.typName;
        // Equal addresses show that both lookups returned the same object, not two equal ones.
        EXPECT_EQ(&verifier, &factory.getVerifier(fall.typName)) << fall.typName;
        EXPECT_EQ(0, verifier.check(fall.gueltig, nullptr)) << fall.typName;
        EXPECT_EQ(fall.fehlerId, verifier.check(fall.ungueltig, nullptr)) << fall.typName;
        // nothing to convert: both directions hand the value back
        EXPECT_EQ(std::make_pair(fall.ungueltig, std::string()), verifier.convertToDataForm(fall.ungueltig, nullptr));
        EXPECT_EQ(std::make_pair(fall.ungueltig, std::string()),
                  verifier.convertToDisplayForm(fall.ungueltig, nullptr));
    }
}

TEST(BankUndEMailFactoryTest, NamesAreComparedExactly)
{
    const FeldtypVordefiniertFactory& factory = FeldtypVordefiniertFactory::instance();
    // Wrong case, a trailing blank and a missing last letter each spoil the match, so names are
    // neither trimmed nor completed.
    for (const std::string name : {"iban", "Iban", "IBAN ", "EMAIL", "bic", "IBANInternational", "IBANinternationa"}) {
        EXPECT_THROW(
            {
                try {
                    (void)factory.getVerifier(name);
                } catch (const std::runtime_error& fehler) {
                    EXPECT_STREQ("Ungueltiger Vordefinierter Typ", fehler.what());
                    // EXPECT_THROW has to see the exception too; without this rethrow it would
                    // report that nothing was thrown.
                    throw;
                }
            },
            std::runtime_error)
            << name;
    }
}

} // namespace
} // namespace ravlinrules_52_0
