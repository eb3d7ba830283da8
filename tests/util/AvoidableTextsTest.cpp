/*
 * Checks the decision whether some text of a given length over an alphabet contains none of the
 * forbidden parts. A table of hand-worked cases covers the limits, such as length 0, an empty
 * alphabet and a huge length. A second test draws random forbidden sets and compares the answer
 * with a search through all texts, which is feasible only for short lengths.
 */
#include "util/AvoidableTexts.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace tovi::util {
namespace {

struct Case {
    const char* alphabet;
    int length;
    std::set<std::string> forbidden;
    bool possible;
};

void PrintTo(const Case& c, std::ostream* out)
{
    *out << c.alphabet << " length " << c.length;
}

class CanAvoidAll : public ::testing::TestWithParam<Case> {};

TEST_P(CanAvoidAll, DecidesWhetherATextIsLeft)
{
    const Case& c = GetParam();
    EXPECT_EQ(canAvoidAll(c.alphabet, c.length, c.forbidden), c.possible);
}

// With AA and BB forbidden, ABAB... goes on for any length, so even 1000000000 is possible, and
// that row cannot be solved by listing texts. Adding ABA and BAB leaves AB at length 2 but nothing
// at length 3. An empty forbidden part is ignored.
INSTANTIATE_TEST_SUITE_P(Cases, CanAvoidAll, ::testing::Values(
    Case{"AB", 3, {"AA", "BB"}, true},
    Case{"AB", 1000000000, {"AA", "BB"}, true},
    Case{"AB", 3, {"A", "BB"}, false},
    Case{"AB", 1, {"A", "BB"}, true},
    Case{"AB", 1, {"A", "B"}, false},
    Case{"AB", 0, {"A", "B"}, true},
    Case{"AB", 2, {"AA", "BB", "ABA", "BAB"}, true},
    Case{"AB", 3, {"AA", "BB", "ABA", "BAB"}, false},
    Case{"AB", 5, {"", "C"}, true},
    Case{"ABC", 4, {"A", "B"}, true},
    Case{"AB", 3, {"AB", "BA", "AA", "BB"}, false},
    // "BA" holds the forbidden "A" only as a suffix: the automaton must see it through its failure links.
    Case{"AB", 2, {"BAB", "A"}, true},
    Case{"AB", 3, {"ABB", "B"}, true},
    Case{"", 1, {}, false}));

// Every text of `length` over `alphabet`, tried one by one.
bool bruteForce(const std::string& alphabet, int length, const std::set<std::string>& forbidden)
{
    // Reads alphabet[0], so the alphabet must not be empty. The text starts as the first letter
    // repeated, matching digits that are all 0.
    std::string text(static_cast<std::size_t>(length), alphabet[0]);
    std::vector<std::size_t> digits(static_cast<std::size_t>(length), 0);
    for (;;) {
        bool clean = true;
        for (const std::string& part : forbidden) {
            // find("") succeeds in any text, so without this test an empty part would rule out
            // everything.
            if (!part.empty() && text.find(part) != std::string::npos) {
                clean = false;
                break;
            }
        }
        if (clean) {
            return true;
        }
        // Counts up like an odometer with the lowest place first: over ABC, CAA carries to ABA.
        std::size_t i = 0;
        while (i < digits.size() && ++digits[i] == alphabet.size()) {
            digits[i] = 0;
            text[i] = alphabet[0];
            ++i;
        }
        // A carry out of the last place means all texts have been tried.
        if (i == digits.size()) {
            return false;
        }
        text[i] = alphabet[digits[i]];
    }
}

TEST(CanAvoidAll, AgreesWithTryingEveryText)
{
    const std::string alphabet = "ABC";
    // The fixed seed repeats the same rounds on each run with the same library.
    std::mt19937 engine(12345);
    std::uniform_int_distribution<int> letter(0, 2);
    std::uniform_int_distribution<int> size(1, 4);
    std::uniform_int_distribution<int> count(1, 6);
    for (int round = 0; round < 400; ++round) {
        std::set<std::string> forbidden;
        for (int n = count(engine); n > 0; --n) {
            std::string part;
            for (int k = size(engine); k > 0; --k) {
                part += alphabet[static_cast<std::size_t>(letter(engine))];
            }
            forbidden.insert(part);
        }
        // Length 7 over three letters means at most 3^7 = 2187 texts per search.
        for (int length = 1; length <= 7; ++length) {
            ASSERT_EQ(canAvoidAll(alphabet, length, forbidden), bruteForce(alphabet, length, forbidden))
                << "round " << round << " length " << length;
        }
    }
}

} // namespace
} // namespace tovi::util
