/*
 * Turns the raw bytes of a value into text in two independent passes: one builds a new string with
 * the references replaced, the other strips comments in place. The first copies the stretches
 * between ampersands unchanged and hands each reference to readReference, which moves the shared
 * position past it. The passes do not call each other; their order is the caller's choice.
 */
#include "util/xml/XmlValueText.h"

#include "util/CaseMapping.h"
#include "util/Utf8.h"
#include "util/xml/XmlResultSet.h"

#include <cstdint>
#include <cstring>

namespace tovi::util::xml {

namespace {

struct NamedEntity {
    const char* name;
    char replacement;
};

// Names stand without "&" and ";", as readReference cuts these off before comparing.
constexpr NamedEntity kNamedEntities[] = {
    {"amp", '&'}, {"lt", '<'}, {"gt", '>'}, {"quot", '"'}, {"apos", '\''},
};

// Gives -1 for a character that is no digit in `base`: "&#x4A;" is "J", but "&#4A;" is refused.
int digitValue(char c, unsigned base)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (base == 16 && c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (base == 16 && c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

constexpr std::uint32_t kLastCodePoint = 0x10FFFF;

// A referenced character beyond the 16-bit range of the text utilities is written as its four-byte
// form here, so that it reads as the same character as when it is written literally.
void appendCodePoint(std::string& out, std::uint32_t codePoint)
{
    if (codePoint <= 0xFFFF) {
        appendUtf8(out, static_cast<CodePoint>(codePoint));
        return;
    }
    // Three bits go into the first byte and six into each of the others: U+1F600 becomes F0 9F 98
    // 80.
    out += static_cast<char>(0xF0 | (codePoint >> 18));
    out += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (codePoint & 0x3F));
}

// Reads the reference that starts after "&" at `pos`; on success appends its text and moves
// `pos` past the ";".
bool readReference(const char* data, std::size_t length, std::size_t& pos, std::string& out)
{
    if (pos < length && data[pos] == '#') {
        std::size_t k = pos + 1;
        unsigned base = 10;
        if (k < length && data[k] == 'x') {
            base = 16;
            ++k;
        }
        std::uint32_t number = 0;
        bool anyDigit = false;
        for (; k < length && data[k] != ';'; ++k) {
            const int digit = digitValue(data[k], base);
            if (digit < 0)
                return false;
            number = number * base + static_cast<std::uint32_t>(digit);
            // Past the last code point no further digit can make it one; stopping here also keeps
            // the sum from overflowing.
            if (number > kLastCodePoint)
                return false;
            anyDigit = true;
        }
        // The text ended before a ";". This comes before the digit test, so a trailing "&#" is
        // refused while "&#;" and "&#x;" throw.
        if (k >= length)
            return false;
        if (!anyDigit)
            throw XmlResultSet::ParseException(
                "Fehler beim Aufloesen einer XML-Entitaet: Zeichen #0 nicht zulaessig bei ");
        if (number >= 0xD800 && number <= 0xDFFF)
            return false;
        appendCodePoint(out, number);
        pos = k + 1;
        return true;
    }
    // The search runs to the end of the value, so a bare ampersand can pick up a distant
    // semicolon: "a & b; c" gives the name " b", which matches no entity.
    const void* semicolon = std::memchr(data + pos, ';', length - pos);
    if (semicolon == nullptr)
        return false;
    const std::size_t end = static_cast<std::size_t>(static_cast<const char*>(semicolon) - data);
    const std::string name(data + pos, end - pos);
    for (const NamedEntity& entity : kNamedEntities) {
        if (compareIgnoreCase(name, entity.name) == 0) {
            out += entity.replacement;
            pos = end + 1;
            return true;
        }
    }
    return false;
}

} // namespace

std::string resolveXmlEntities(const char* data, std::size_t length)
{
    // Keeps a null `data` of length 0 away from memchr, which must not be given a null pointer.
    if (length == 0)
        return std::string();
    const void* firstAmp = std::memchr(data, '&', length);
    if (firstAmp == nullptr)
        return std::string(data, length);
    std::string out;
    out.reserve(length);
    std::size_t pos = 0;
    while (pos < length) {
        const void* amp = std::memchr(data + pos, '&', length - pos);
        if (amp == nullptr) {
            out.append(data + pos, length - pos);
            break;
        }
        const std::size_t at = static_cast<std::size_t>(static_cast<const char*>(amp) - data);
        out.append(data + pos, at - pos);
        pos = at + 1;
        // `pos` now lies behind the reference, so inserted text is not scanned again: "&amp;lt;"
        // becomes "&lt;", not "<".
        if (!readReference(data, length, pos, out))
            return std::string();
    }
    return out;
}

void removeXmlComments(std::string& text)
{
    std::size_t write = 0;
    bool inComment = false;
    for (std::size_t read = 0; read < text.size(); ++read) {
        if (inComment) {
            // The look back may reach into the opener, which is how "<!-->" closes itself. Nothing
            // is written inside a comment, so these bytes are still the original ones.
            if (text[read] == '>' && read >= 2 && text[read - 1] == '-' && text[read - 2] == '-')
                inComment = false;
            continue;
        }
        if (text.compare(read, 4, "<!--") == 0) {
            inComment = true;
            // Together with the loop's own step this skips the four bytes of "<!--".
            read += 3;
            continue;
        }
        text[write++] = text[read];
    }
    text.resize(write);
}

} // namespace tovi::util::xml
