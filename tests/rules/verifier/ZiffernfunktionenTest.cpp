// Last digit, digit sum and iterated digit sum, and their refusal of negative numbers.
#include "rules/verifier/Ziffernfunktionen.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using namespace ravlinrules_52_0;

TEST(Ziffernfunktionen, DigitsOfTable) {
    struct Case {
        long long zahl;
        int einer;
        int summe;
        int iteriert;
    };
    // The iterated sum repeats until one digit is left: 4608 gives 18, then 9, and 19 gives 10,
    // then 1. The last row is the largest long long, with sum 88, then 16, then 7.
    const Case cases[] = {
        {0, 0, 0, 0},      {7, 7, 7, 7},         {9, 9, 9, 9},          {10, 0, 1, 1},
        {18, 8, 9, 9},     {19, 9, 10, 1},       {1234, 4, 10, 1},      {9999, 9, 36, 9},
        {4608, 8, 18, 9},  {99999999999LL, 9, 99, 9}, {9223372036854775807LL, 7, 88, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.zahl);
        EXPECT_EQ(einerstelle(c.zahl), c.einer);
        EXPECT_EQ(quersumme(c.zahl), c.summe);
        EXPECT_EQ(iterierteQuersumme(c.zahl), c.iteriert);
    }
}

TEST(Ziffernfunktionen, NegativeArgumentsRaise) {
    // The braced list deduces one pointer type, so the three functions must keep the same
    // signature.
    for (auto funktion : {&einerstelle, &quersumme, &iterierteQuersumme}) {
        try {
            // -1 is the negative number nearest to the accepted 0.
            funktion(-1);
            ADD_FAILURE() << "no exception";
        } catch (const std::domain_error& e) {
            EXPECT_STREQ(e.what(), "Parameter ist negativ.");
        }
    }
}

} // namespace
