/*
 * Decodes Base64 through a table of 256 entries, four characters to three bytes. Both decoders
 * skip line breaks and share the group step, which writes three bytes each time and reports how
 * many count. One returns a string that is cut to the counted size, the other writes into memory
 * of the caller and returns the count.
 */
#include "util/Base64.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace tovi::util {

namespace {

constexpr unsigned char kInvalid = 255;
// The low six bits of 64 are zero, so padding adds nothing to the bytes it is shifted into.
constexpr unsigned char kPadding = 64;

constexpr std::array<unsigned char, 256> makeDecodingTable()
{
    std::array<unsigned char, 256> table{};
    // Zero is the value of A, so unused entries need a mark of their own.
    for (auto& v : table) {
        v = kInvalid;
    }
    for (int i = 0; i < 26; ++i) {
        table['A' + i] = static_cast<unsigned char>(i);
        table['a' + i] = static_cast<unsigned char>(26 + i);
    }
    for (int i = 0; i < 10; ++i) {
        table['0' + i] = static_cast<unsigned char>(52 + i);
    }
    table['+'] = 62;
    table['/'] = 63;
    table['='] = kPadding;
    return table;
}

constexpr std::array<unsigned char, 256> kDecodingTable = makeDecodingTable();

const char* const kNotMultipleOfFour = "Invalid source, size is not a multiple of 4";

bool isLineBreak(unsigned char c)
{
    return c == '\r' || c == '\n';
}

// Writes the three bytes of one group and returns how many of them count (3, 2 or 1).
int decodeGroup(const unsigned char* group, char* out)
{
    // TWFu gives 19, 22, 5 and 46, from which the shifts below build 77, 97 and 110, the bytes of
    // Man.
    const unsigned a = kDecodingTable[group[0]];
    const unsigned b = kDecodingTable[group[1]];
    const unsigned c = kDecodingTable[group[2]];
    const unsigned d = kDecodingTable[group[3]];
    out[0] = static_cast<char>(((a << 2) | ((b >> 4) & 0x03)) & 0xFF);
    out[1] = static_cast<char>(((b << 4) | ((c >> 2) & 0x0F)) & 0xFF);
    out[2] = static_cast<char>(((c << 6) | (d & 0x3F)) & 0xFF);
    if (c == kPadding && d == kPadding) {
        return 1;
    }
    return d == kPadding ? 2 : 3;
}

} // namespace

std::string decodeBase64(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    unsigned char group[4];
    std::size_t filled = 0;
    std::size_t counted = 0;
    char bytes[3];
    for (char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (isLineBreak(c)) {
            continue;
        }
        group[filled++] = c;
        if (filled == 4) {
            counted += static_cast<std::size_t>(decodeGroup(group, bytes));
            out.append(bytes, 3);
            filled = 0;
        }
    }
    if (filled != 0) {
        throw std::runtime_error(kNotMultipleOfFour);
    }
    // Padding is cut off only here, at the end: TQ==TWFu yields six bytes, of which the first four
    // stay, namely M, two zero bytes and M.
    out.resize(counted);
    return out;
}

int decodeBase64Into(char* out, const unsigned char* source, std::size_t length)
{
    if (out == nullptr || source == nullptr) {
        throw std::runtime_error("Invalid parameter");
    }
    // Declared outside the branch because source may point into it until the function returns.
    std::basic_string<unsigned char> withoutBreaks;
    if (std::any_of(source, source + length, isLineBreak)) {
        withoutBreaks.reserve(length);
        std::copy_if(source, source + length, std::back_inserter(withoutBreaks),
                     [](unsigned char c) { return !isLineBreak(c); });
        source = withoutBreaks.data();
        length = withoutBreaks.size();
    }
    // Checked before the first write, so a bad length leaves the output untouched.
    if (length % 4 != 0) {
        throw std::runtime_error(kNotMultipleOfFour);
    }
    int counted = 0;
    for (std::size_t i = 0; i < length; i += 4, out += 3) {
        counted += decodeGroup(source + i, out);
    }
    return counted;
}

std::size_t decodedSize(std::size_t length)
{
    if (length % 4 != 0) {
        throw std::runtime_error(kNotMultipleOfFour);
    }
    // An upper bound, since padding is not looked at: TQ== has room for 3 bytes but decodes to 1.
    return length / 4 * 3;
}

} // namespace tovi::util
