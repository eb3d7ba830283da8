/*
 * Draws numbers and texts from one engine per object, seeded at construction. Each draw advances
 * the engine, so the order of calls decides the values. Texts with forbidden parts are built by
 * appending characters and removing those parts until a full-length text survives.
 */
#include "util/RandomGenerator.h"

#include "host/platform/Process.h"
#include "util/AvoidableTexts.h"
#include "util/MD5.h"
#include "util/TextReplace.h"
#include "util/ToString.h"
#include "util/ToviDate.h"

#include <array>
#include <ctime>
#include <limits>
#include <stdexcept>

namespace tovi::util {

namespace {

// Must equal the length of kAlphabet, because randomCharacter derives its highest index from it: 9
// digits and 25 letters.
constexpr int kAlphabetSize = 34;

template <std::size_t N>
std::array<unsigned char, N> littleEndian(std::uint64_t value)
{
    std::array<unsigned char, N> bytes;
    for (std::size_t i = 0; i < N; ++i) {
        bytes[i] = static_cast<unsigned char>(value >> (8 * i));
    }
    return bytes;
}

template <std::size_t N>
const unsigned char* digestBytes(digest::MD5& md5, const std::array<unsigned char, N>& bytes)
{
    return md5.updateAndFinish(bytes.data(), 0, static_cast<int>(N));
}

} // namespace

RandomGenerator::RandomGenerator() : engine(seed()) {}

std::uint32_t RandomGenerator::seed()
{
    digest::MD5 md5;
    digestBytes(md5, littleEndian<8>(static_cast<std::uint64_t>(ToviDate().millisecondCount())));
    // The MD5 keeps its padded state between calls, so the last digest depends on all three
    // readings, although the first two results are dropped.
    digestBytes(md5, littleEndian<4>(static_cast<std::uint32_t>(platform::currentProcessId())));
    const unsigned char* digest = digestBytes(md5, littleEndian<4>(static_cast<std::uint64_t>(std::clock())));
    return std::uint32_t(digest[0]) | (std::uint32_t(digest[1]) << 8) | (std::uint32_t(digest[2]) << 16) |
           (std::uint32_t(digest[3]) << 24);
}

int RandomGenerator::randomInt()
{
    return std::uniform_int_distribution<int>(0, std::numeric_limits<int>::max())(engine);
}

int RandomGenerator::randomInt(int min, int max)
{
    if (min >= max) {
        throw std::range_error("Zufallszahl im ungueltigen Intervall angefordert: min ist nicht kleiner max");
    }
    // The check above also keeps max - 1 from overflowing.
    return std::uniform_int_distribution<int>(min, max - 1)(engine);
}

char RandomGenerator::randomCharacter()
{
    return kAlphabet[std::uniform_int_distribution<int>(0, kAlphabetSize - 1)(engine)];
}

std::string RandomGenerator::randomText(int length)
{
    return randomText(length, {});
}

std::string RandomGenerator::randomText(int length, const std::set<std::string>& forbidden)
{
    if (length <= 0) {
        return std::string();
    }
    // Must come before the loop, which would never end if no text could pass.
    if (!forbidden.empty() && !canAvoidAll(kAlphabet, length, forbidden)) {
        throw std::invalid_argument("Zufallstext der Laenge " + toString(length) +
                                    " nicht moeglich: jeder Text enthaelt einen der verbotenen Texte");
    }
    const auto wanted = static_cast<std::size_t>(length);
    std::string text;
    text.reserve(wanted);
    for (;;) {
        text += randomCharacter();
        if (text.size() < wanted) {
            continue;
        }
        // With "AB" forbidden and length 4, "1AB2" shrinks to "12" and the loop appends again. A
        // removal can join characters into another forbidden text, but it also shortens the text,
        // so a further pass follows. Full length after a pass means nothing was removed.
        for (const std::string& part : forbidden) {
            text = removeAll(text, part);
        }
        if (text.size() == wanted) {
            return text;
        }
    }
}

} // namespace tovi::util
