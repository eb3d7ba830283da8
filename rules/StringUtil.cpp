/*
 * Text helpers that work byte by byte and return new strings, apart from leererText, which hands
 * out a shared one. Letters, digits and white space are matched as ASCII, independent of the
 * locale, so case conversion leaves the bytes of multi-byte UTF-8 characters unchanged.
 */
#include "rules/StringUtil.h"

#include <algorithm>
#include <limits>

namespace ravlinrules_52_0::StringUtil {

namespace {

constexpr const char* WHITE_SPACE = " \t\n\v\f\r";

bool isAsciiDigit(char c) { return c >= '0' && c <= '9'; }

char lowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// One loop serves both char and string separators. No pieces give the empty text, and a single
// piece gets no separator.
template <typename Separator>
std::string joinWith(const std::vector<std::string>& pieces, const Separator& separator)
{
    std::string result;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (i > 0) {
            result += separator;
        }
        result += pieces[i];
    }
    return result;
}

} // namespace

// The static lives until the program ends, so callers may keep the reference.
const std::string& leererText()
{
    static const std::string empty;
    return empty;
}

// Gives one piece more than there are separators: "a;b;" becomes "a", "b", "", while ";" becomes
// two empty pieces and the empty text one.
std::vector<std::string> split(const std::string& text, char separator)
{
    std::vector<std::string> pieces;
    if (text.empty()) {
        pieces.emplace_back();
        return pieces;
    }
    std::size_t start = 0;
    for (std::size_t pos = text.find(separator); pos != std::string::npos; pos = text.find(separator, start)) {
        pieces.push_back(text.substr(start, pos - start));
        start = pos + 1;
    }
    if (start < text.size()) {
        pieces.push_back(text.substr(start));
    }
    // The step above adds only a non-empty rest, so the empty piece after a final separator is
    // added here.
    if (text.back() == separator) {
        pieces.emplace_back();
    }
    return pieces;
}

std::string join(const std::vector<std::string>& pieces, const std::string& separator)
{
    return joinWith(pieces, separator);
}

std::string join(const std::vector<std::string>& pieces, char separator) { return joinWith(pieces, separator); }

// When every character belongs to the set, trimRight already returns the empty text and trimLeft
// keeps it so.
std::string trim(const std::string& text, const std::string& set) { return trimLeft(trimRight(text, set), set); }

std::string trim(const std::string& text) { return trim(text, WHITE_SPACE); }

std::string trimLeft(const std::string& text, const std::string& set)
{
    const std::size_t first = text.find_first_not_of(set);
    return first == std::string::npos ? std::string() : text.substr(first);
}

std::string trimRight(const std::string& text, const std::string& set)
{
    const std::size_t last = text.find_last_not_of(set);
    return last == std::string::npos ? std::string() : text.substr(0, last + 1);
}

// The literal text "null" counts as empty too; the comparison is case-sensitive.
bool isNullOrEmpty(const std::string& text) { return text.empty() || text == "null"; }

bool isBlank(const std::string& text)
{
    std::string rest = text;
    for (const char* single : {" ", "\t", "\n", "\r"}) {
        rest = trim(rest, single);
    }
    return rest.empty();
}

// compare clamps the length to the text, so a text shorter than the prefix simply compares
// unequal.
bool startsWith(const std::string& text, const std::string& prefix)
{
    return text.compare(0, prefix.size(), prefix) == 0;
}

// The size test must come first: the unsigned subtraction would wrap for a suffix longer than the
// text.
bool endsWith(const std::string& text, const std::string& suffix)
{
    return suffix.size() <= text.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

bool startsWithBlank(const std::string& text) { return !text.empty() && (text.front() == ' ' || text.front() == '\t'); }

bool endsWithBlank(const std::string& text) { return !text.empty() && (text.back() == ' ' || text.back() == '\t'); }

int countChar(const std::string& text, char c) { return static_cast<int>(std::count(text.begin(), text.end(), c)); }

// Matches do not overlap and inserted text is not searched again: replacing "aa" by "b" in "aaa"
// gives "ba".
std::string replaceAll(const std::string& text, const std::string& search, const std::string& replacement)
{
    // An empty search text is found at every position, so start would never advance and the loop
    // would not end.
    if (search.empty()) {
        return text;
    }
    std::string result;
    result.reserve(text.size());
    std::size_t start = 0;
    for (std::size_t pos = text.find(search); pos != std::string::npos; pos = text.find(search, start)) {
        result.append(text, start, pos - start);
        result += replacement;
        start = pos + search.size();
    }
    result.append(text, start, std::string::npos);
    return result;
}

std::string replaceChar(const std::string& text, char from, char to)
{
    std::string result = text;
    std::replace(result.begin(), result.end(), from, to);
    return result;
}

// Each byte found in the set is replaced by the whole replacement; an empty replacement deletes
// it.
std::string replaceChars(const std::string& text, const std::string& set, const std::string& replacement)
{
    std::string result;
    result.reserve(text.size());
    for (char c : text) {
        if (set.find(c) != std::string::npos) {
            result += replacement;
        } else {
            result += c;
        }
    }
    return result;
}

// Drops the first and last byte whatever they are; a text of fewer than two bytes gives the empty
// text.
std::string stripEnclosing(const std::string& text)
{
    return text.size() < 2 ? std::string() : text.substr(1, text.size() - 2);
}

std::string toLower(const std::string& text)
{
    std::string result = text;
    std::transform(result.begin(), result.end(), result.begin(), lowerAscii);
    return result;
}

std::string toLowerFirst(const std::string& text)
{
    std::string result = text;
    if (!result.empty()) {
        result.front() = lowerAscii(result.front());
    }
    return result;
}

// Reads optional white space, one optional sign and then digits up to the first other character: "
// -12x" gives -12. Without digits the result is 0, and values out of range stop at the nearest
// limit of long.
long toLong(const std::string& text)
{
    std::size_t pos = text.find_first_not_of(WHITE_SPACE);
    if (pos == std::string::npos) {
        return 0;
    }
    const bool negative = text[pos] == '-';
    if (text[pos] == '-' || text[pos] == '+') {
        ++pos;
    }
    // Accumulated towards the sign's side so that the most negative value is reachable.
    const long limit = negative ? std::numeric_limits<long>::min() : std::numeric_limits<long>::max();
    long value = 0;
    for (; pos < text.size() && isAsciiDigit(text[pos]); ++pos) {
        const int digit = text[pos] - '0';
        if (negative) {
            // Tested before multiplying, because signed overflow is undefined. Shown with a limit
            // of -128 and value -12: digit 8 gives -120 / 10 = -12 and passes, digit 9 gives -119
            // / 10 = -11 and returns the limit.
            if (value < (limit + digit) / 10) {
                return limit;
            }
            value = value * 10 - digit;
        } else {
            // The mirror case, with a limit of 127 and value 12: digit 7 gives 120 / 10 = 12 and
            // passes, digit 8 gives 119 / 10 = 11 and returns the limit.
            if (value > (limit - digit) / 10) {
                return limit;
            }
            value = value * 10 + digit;
        }
    }
    return value;
}

} // namespace ravlinrules_52_0::StringUtil
