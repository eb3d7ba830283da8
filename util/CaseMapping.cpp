#include "util/CaseMapping.h"

#include "util/CharacterTable.h"
#include "util/Utf8.h"

namespace tovi::util {

namespace {

constexpr CodePoint kCombiningCaron = 0x030C;
constexpr CodePoint kSmallJWithCaron = 0x01F0;

// The case partner of `codePoint` when its row has the given subcategory, else the code point.
CodePoint partnerIf(CodePoint codePoint, std::uint32_t subcategory)
{
    if (codePoint > kLastTableCodePoint) {
        return codePoint;
    }
    const CharacterInfo& row = lookupCharacter(codePoint);
    if (row.codePoint != codePoint || row.subcategory != subcategory || row.casePartner == 0) {
        return codePoint;
    }
    return static_cast<CodePoint>(row.casePartner);
}

// Walks the code points of `text`; `map` appends the mapping of each readable one to the result.
// Unreadable bytes (and a real U+FFFF) are copied as they stand.
template <typename Map>
std::string mapCodePoints(const std::string& text, Map map)
{
    std::string result;
    result.reserve(text.size());
    std::size_t position = 0;
    while (position < text.size()) {
        const std::size_t start = position;
        const CodePoint codePoint = readCodePoint(position, text);
        if (codePoint == kInvalidCodePoint) {
            result.append(text, start, position - start);
        } else {
            map(result, codePoint);
        }
    }
    return result;
}

} // namespace

std::string toLower(const std::string& text)
{
    return mapCodePoints(text, [](std::string& out, CodePoint codePoint) {
        // 'j' is a single byte, so the last byte written tells whether the last output was "j".
        if (codePoint == kCombiningCaron && !out.empty() && out.back() == 'j') {
            out.pop_back();
            appendUtf8(out, kSmallJWithCaron);
            return;
        }
        appendUtf8(out, partnerIf(codePoint, CharacterSubcategory::kUpperCase));
    });
}

std::string toUpper(const std::string& text)
{
    return mapCodePoints(text, [](std::string& out, CodePoint codePoint) {
        if (codePoint == kSmallJWithCaron) {
            out.push_back('J');
            appendUtf8(out, kCombiningCaron);
            return;
        }
        appendUtf8(out, partnerIf(codePoint, CharacterSubcategory::kLowerCase));
    });
}

int compareIgnoreCase(const std::string& a, const std::string& b)
{
    return toLower(a).compare(toLower(b));
}

} // namespace tovi::util
