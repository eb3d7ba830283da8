// Maltese VAT numbers: eight digits, the first six at least 100001, a mod-37 check pair.
#include "rules/ustid/MaltaValidator.h"

#include <gtest/gtest.h>

#include "tests/rules/ustid/ValidatorFaelle.h"

namespace ravlinrules_52_0 {
namespace {

using test::pruefeFaelle;

TEST(MaltaValidatorTest, ChecksTheLowerBoundAndTheMod37Pair)
{
    pruefeFaelle(MaltaValidator(), {
        {"10000125", true, "smallest number part"},
        {"12345634", true, "check pair fits"},
        {"12345635", false, "wrong check pair"},
        {"10000034", false, "first six below 100001, although the pair fits"},
        {"1234563", false, "seven digits"},
    });
}

} // namespace
} // namespace ravlinrules_52_0
