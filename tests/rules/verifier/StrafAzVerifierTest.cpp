// Criminal tax case file numbers: the check digit of the wrapped 64-bit product.
#include "rules/verifier/StrafAzVerifier.h"

#include <gtest/gtest.h>

#include "tests/rules/verifier/VerifierFaelle.h"

namespace ravlinrules_52_0 {
namespace {

using testing::pruefeVerifierFaelle;

// Checks the file-number verifier with values whose digit depends on how a 64-bit product
// overflows, then with malformed values, and finally calls the digit calculation directly. The
// text splits into four digits, "D", four digits, seven digits and the check digit; the first
// three numbers are what berechnePruefziffer takes, the last is what it returns. Id 1801 stands
// for a wrong shape and 1802 for a wrong digit.
TEST(StrafAzVerifierTest, CheckDigitOfTheWrappedProduct)
{
    pruefeVerifierFaelle(StrafAzVerifier(), {
        // Exact arithmetic would expect 0 here.
        {"2021D123412345677", 0, "wrapped product, e = 4"},
        {"2021D123412345670", 1802, "the digit of exact arithmetic"},
        // Exact arithmetic would expect 7.
        {"9999D999999999995", 0, "largest number"},
        {"9999D999999999997", 1802, "the digit of exact arithmetic"},
        // The wrapped product is negative: its remainder keeps the sign (a floored remainder would expect 0).
        {"1999D000176543211", 0, "negative wrapped product"},
        {"1999D000176543210", 1802, "the digit of a floored remainder"},
        {"0030D000812345672", 0, "negative wrapped product"},
        {"0000D000000000001", 0, "product 0"},
        {"0000D000000000012", 0, "product without wrap-around"},
        {"0000D000000000305", 0, "product without wrap-around"},
        {"0000D000000000306", 1802, "wrong check digit"},
    });
}

TEST(StrafAzVerifierTest, Shape)
{
    pruefeVerifierFaelle(StrafAzVerifier(), {
        {"2021d123412345677", 1801, "lower-case d"},
        {"2021E123412345677", 1801, "other letter"},
        {"2021D12341234567", 1801, "sixteen characters"},
        {"2021D1234123456770", 1801, "eighteen characters"},
        {"2021D12341234567X", 1801, "letter as check digit"},
        {"202lD123412345677", 1801, "letter in the year"},
        {"2021D12341234567\xff", 1801, "invalid UTF-8"},
        {"", 1801, "empty"},
    });
}

TEST(StrafAzVerifierTest, BerechnePruefzifferWrapsLikeSigned64BitArithmetic)
{
    struct Fall {
        int a;
        int b;
        int c;
        int pruefziffer;
    };
    // The first row is 2021D123412345677 taken apart; 0030D000812345672 becomes 30, 8, 1234567 and
    // gives 2. Signed overflow is undefined in C++, so the wrap has to be made on purpose, for
    // example with unsigned arithmetic, before % is applied to the signed result.
    for (const Fall& f : {Fall{2021, 1234, 1234567, 7}, {9999, 9999, 9999999, 5}, {1999, 1, 7654321, 1},
                          {30, 8, 1234567, 2}, {2000, 5000, 1, 2}, {0, 0, 0, 1}, {0, 0, 1, 2}, {0, 0, 30, 5}}) {
        EXPECT_EQ(f.pruefziffer, StrafAzVerifier::berechnePruefziffer(f.a, f.b, f.c))
            << f.a << " " << f.b << " " << f.c;
    }
}

} // namespace
} // namespace ravlinrules_52_0
