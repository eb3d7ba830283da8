// Random numbers and random identifier texts from an alphabet without the easily confused "0" and "O".
//
//   RandomGenerator random;
//   random.randomText(8);            // for example "K3TZ9QAB"
//   random.randomInt(5, 6) == 5      // from min to max - 1
//
// Not for secrets: the engine is a Mersenne Twister seeded from the clock and the process id, so its
// output can be predicted. Use the system's cryptographic generator for keys, tokens and passwords.
#pragma once

#include <cstdint>
#include <random>
#include <set>
#include <string>

namespace tovi::util {

class RandomGenerator {
public:
    // The 34 characters of random texts: the digits 1 to 9 and the capital letters without "O".
    static constexpr const char* kAlphabet = "123456789ABCDEFGHIJKLMNPQRSTUVWXYZ";

    // Seeded with seed().
    RandomGenerator();

    // The first four bytes of an MD5 over the current time's millisecond count, the process id and the
    // processor clock, as a little-endian number.
    static std::uint32_t seed();

    // Uniform in 0 to 2147483647.
    int randomInt();
    // Uniform in min to max - 1; raises std::range_error unless min < max.
    int randomInt(int min, int max);
    // `length` characters of the alphabet; empty for a length of 0 or less.
    std::string randomText(int length);
    // The same without any of the forbidden texts; raises std::invalid_argument when every text of the
    // length holds one of them.
    std::string randomText(int length, const std::set<std::string>& forbidden);

private:
    char randomCharacter();

    std::mt19937 engine;
};

} // namespace tovi::util
