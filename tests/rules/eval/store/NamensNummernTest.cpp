/*
 * Gives names consecutive numbers from 0 and checks that a name keeps its number. Names enter
 * through vergib and are looked up through nummer, which adds nothing and answers kKeine for an
 * unknown name. Both take the hash from the caller, so the tests can also force collisions.
 */
#include "rules/eval/store/NamensNummern.h"

#include "rules/eval/identifiers/RtHash.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace ravlinrules_52_0 {
namespace {

// The hash must be the same on both paths, so both helpers derive it from the name with fnv1a.
std::uint32_t vergib(NamensNummern& namen, const std::string& name) { return namen.vergib(name, fnv1a(name)); }
std::uint32_t nummer(const NamensNummern& namen, const std::string& name) { return namen.nummer(name, fnv1a(name)); }

TEST(NamensNummernTest, NamesAreNumberedOnceInTheOrderTheyCome)
{
    NamensNummern namen;
    EXPECT_EQ(NamensNummern::kKeine, nummer(namen, "Betrag"));
    EXPECT_EQ(0u, vergib(namen, "Betrag"));
    EXPECT_EQ(1u, vergib(namen, "Posten"));
    // A repeated name uses up no number.
    EXPECT_EQ(0u, vergib(namen, "Betrag"));
    EXPECT_EQ(1u, nummer(namen, "Posten"));
    EXPECT_EQ(NamensNummern::kKeine, nummer(namen, "Poste"));
    EXPECT_EQ(NamensNummern::kKeine, nummer(namen, ""));
    EXPECT_EQ(2u, vergib(namen, ""));
    EXPECT_EQ(3u, namen.size());
}

// Enough names for the places to grow several times; every name keeps its number.
TEST(NamensNummernTest, NumbersStayWhileThePlacesGrow)
{
    NamensNummern namen;
    for (std::uint32_t i = 0; i < 5000; ++i) {
        ASSERT_EQ(i, vergib(namen, "Feld" + std::to_string(i)));
    }
    for (std::uint32_t i = 0; i < 5000; ++i) {
        EXPECT_EQ(i, nummer(namen, "Feld" + std::to_string(i)));
    }
    // The loop ended at "Feld4999", so this name must stay unknown.
    EXPECT_EQ(NamensNummern::kKeine, nummer(namen, "Feld5000"));
}

// Names given the same hash are told apart by their text.
TEST(NamensNummernTest, NamesOfEqualHashAreToldApart)
{
    NamensNummern namen;
    EXPECT_EQ(0u, namen.vergib("Hanne", 7));
    // The lookup meets the entry of "Hanne" under hash 7 and must not settle for it.
    EXPECT_EQ(NamensNummern::kKeine, namen.nummer("Hanno", 7));
    EXPECT_EQ(1u, namen.vergib("Hanno", 7));
    EXPECT_EQ(0u, namen.nummer("Hanne", 7));
    EXPECT_EQ(1u, namen.nummer("Hanno", 7));
    EXPECT_EQ(NamensNummern::kKeine, namen.nummer("Hanna", 7));
}

} // namespace
} // namespace ravlinrules_52_0
