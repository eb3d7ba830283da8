// OR and AND of three-valued results: the full tables, the first operand passed on as it comes, and the second
// operand's range check.
#include <gtest/gtest.h>

#include <stdexcept>

#include "rules/eval/values/ValidationResult.h"

namespace ravlinrules_52_0 {
namespace {

struct Zeile {
    ValidationResult a;
    ValidationResult b;
    ValidationResult oder;
    ValidationResult und;
};

TEST(ValidationResultTest, OrAndAndTables)
{
    const Zeile tabelle[] = {
        {0, 0, 0, 0}, {0, 1, 0, 1}, {0, 2, 0, 2},
        {1, 0, 0, 1}, {1, 1, 1, 1}, {1, 2, 1, 2},
        {2, 0, 0, 2}, {2, 1, 1, 2}, {2, 2, 2, 2},
        // The first operand is not checked: it passes through where the table hands it on.
        {7, 0, 0, 7}, {7, 1, 1, 1}, {7, 2, 7, 2},
    };
    for (const Zeile& z : tabelle) {
        SCOPED_TRACE(::testing::Message() << z.a << ", " << z.b);
        EXPECT_EQ(validationOr(z.a, z.b), z.oder);
        EXPECT_EQ(validationAnd(z.a, z.b), z.und);
    }
}

TEST(ValidationResultTest, SecondOperandOutOfRangeThrows)
{
    for (const ValidationResult b : {3, -1, 12}) {
        for (const auto& op : {validationOr, validationAnd}) {
            try {
                op(0, b);
                ADD_FAILURE() << "no exception for " << b;
            } catch (const std::invalid_argument& e) {
                EXPECT_STREQ(e.what(), "Invalid validation result type.");
            }
        }
    }
}

} // namespace
} // namespace ravlinrules_52_0
