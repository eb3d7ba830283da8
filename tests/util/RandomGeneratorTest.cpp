/*
 * Checks random texts and integers by the rules each draw must keep, since the values themselves
 * are unpredictable. Texts are drawn in loops and searched for foreign characters and forbidden
 * parts; integers are tested against a half-open interval and counted per value. Requests that
 * cannot be met must raise an exception instead of looping.
 */
#include "util/RandomGenerator.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <stdexcept>
#include <string>

namespace tovi::util {
namespace {

// The digits and capital letters without "0" and "O", which leaves 34 characters.
const std::string kAlphabet = "123456789ABCDEFGHIJKLMNPQRSTUVWXYZ";

TEST(RandomGenerator, TextsUseTheAlphabetOnly)
{
    RandomGenerator random;
    std::string seen;
    for (int i = 0; i < 200; ++i) {
        const std::string text = random.randomText(8);
        ASSERT_EQ(text.size(), 8u);
        ASSERT_EQ(text.find_first_not_of(kAlphabet), std::string::npos) << text;
        seen += text;
    }
    // 1600 draws leave no character of the 34 out, unless the draw is not uniform.
    for (char c : kAlphabet) {
        // With uniform draws a given character is missing from 1600 with probability (33/34)^1600,
        // about 2e-21, so a failure here is no accident.
        EXPECT_NE(seen.find(c), std::string::npos) << c;
    }
    EXPECT_EQ(random.randomText(0), "");
    EXPECT_EQ(random.randomText(-3), "");
}

TEST(RandomGenerator, TextsAvoidForbiddenParts)
{
    RandomGenerator random;
    for (int i = 0; i < 200; ++i) {
        const std::string single = random.randomText(4, {"A"});
        ASSERT_EQ(single.size(), 4u);
        ASSERT_EQ(single.find('A'), std::string::npos) << single;

        const std::string text = random.randomText(30, {"1", "AB", "ZZ"});
        ASSERT_EQ(text.size(), 30u);
        ASSERT_EQ(text.find('1'), std::string::npos) << text;
        ASSERT_EQ(text.find("AB"), std::string::npos) << text;
        ASSERT_EQ(text.find("ZZ"), std::string::npos) << text;
    }
    // None of these parts restricts the draw: "0" and "O" are not in the alphabet, and the empty
    // part must be ignored because it occurs in every text.
    EXPECT_EQ(random.randomText(5, {"", "0", "O"}).size(), 5u);
}

// Every character but "A" and "B" is forbidden, and so is every pair or triple that would follow
// "AB" or "BA" on: only "AB" and "BA" are left.
std::set<std::string> onlyTwoTextsOfLengthTwo()
{
    // With the other characters gone, "AB" could go on as "ABA" or "ABB"; the first is forbidden
    // itself and the second contains "BB". The same holds for "BA", so length 2 is possible and
    // length 3 is not.
    std::set<std::string> forbidden = {"AA", "BB", "ABA", "BAB"};
    for (char c : kAlphabet) {
        if (c != 'A' && c != 'B') {
            forbidden.insert(std::string(1, c));
        }
    }
    return forbidden;
}

TEST(RandomGenerator, ImpossibleTextIsAnErrorNotAnEndlessLoop)
{
    RandomGenerator random;
    std::set<std::string> everyCharacter;
    for (char c : kAlphabet) {
        everyCharacter.insert(std::string(1, c));
    }
    EXPECT_THROW(random.randomText(1, everyCharacter), std::invalid_argument);
    // The empty text contains none of the forbidden parts, so length 0 works even with the whole
    // alphabet forbidden.
    EXPECT_EQ(random.randomText(0, everyCharacter), "");

    const std::set<std::string> forbidden = onlyTwoTextsOfLengthTwo();
    for (int i = 0; i < 20; ++i) {
        const std::string text = random.randomText(2, forbidden);
        ASSERT_TRUE(text == "AB" || text == "BA") << text;
    }
    // No single character is to blame here: "A" and "B" are allowed, and the dead end appears at
    // the third place.
    EXPECT_THROW(random.randomText(3, forbidden), std::invalid_argument);
}

TEST(RandomGenerator, IntervalMustNotBeEmpty)
{
    RandomGenerator random;
    // The upper end is exclusive, so equal bounds leave no value to draw, just like reversed ones.
    for (auto [min, max] : {std::pair{5, 5}, std::pair{6, 5}}) {
        try {
            random.randomInt(min, max);
            ADD_FAILURE() << min << " " << max;
        } catch (const std::range_error& e) {
            EXPECT_STREQ(e.what(), "Zufallszahl im ungueltigen Intervall angefordert: min ist nicht kleiner max");
        }
    }
    for (int i = 0; i < 50; ++i) {
        // The smallest valid interval holds one value, 5.
        ASSERT_EQ(random.randomInt(5, 6), 5);
    }
}

TEST(RandomGenerator, IntegersCoverTheirRangeUniformly)
{
    RandomGenerator random;
    std::array<int, 4> counts{};
    for (int i = 0; i < 4000; ++i) {
        const int value = random.randomInt(-2, 2);
        ASSERT_GE(value, -2);
        ASSERT_LT(value, 2);
        // Shifts the values -2 to 1 to the indexes 0 to 3.
        ++counts[static_cast<std::size_t>(value + 2)];
    }
    for (int count : counts) {
        // Each value is expected 1000 times with a standard deviation of about 27, so the bounds
        // lie more than seven deviations away and a uniform draw practically does not miss them.
        EXPECT_GT(count, 800);
        EXPECT_LT(count, 1200);
    }
    for (int i = 0; i < 100; ++i) {
        ASSERT_GE(random.randomInt(), 0);
        // The width of this interval, 4294967295, does not fit an int, so max - min must not be
        // computed in that type.
        const int wide = random.randomInt(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
        ASSERT_LT(wide, std::numeric_limits<int>::max());
    }
}

} // namespace
} // namespace tovi::util
