// Feeds arbitrary bytes to the text utilities and checks the properties that hold for every
// input: no read beyond the text, positions inside it, and the round trips that must hold.
#include "util/CaseMapping.h"
#include "util/FromString.h"
#include "util/LegalText.h"
#include "util/NumberText.h"
#include "util/TextCut.h"
#include "util/TextReplace.h"
#include "util/TextSearch.h"
#include "util/TextSplitJoin.h"
#include "util/TextTrim.h"
#include "util/UrlEncoding.h"
#include "util/Utf8.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace {

using namespace tovi::util;

// Aborting works in builds with NDEBUG too, unlike assert, and the fuzzer reports it as a crash
// together with its input.
void require(bool condition)
{
    if (!condition) {
        std::abort();
    }
}

void checkCodePoints(const std::string& text)
{
    std::size_t count = 0;
    // readCodePoint moves position itself, so each step must advance it or the walk would never
    // end.
    for (std::size_t position = 0; position < text.size(); ++count) {
        const std::size_t before = position;
        readCodePoint(position, text);
        require(position > before && position <= text.size());
        require(nextCodePointPosition(before, text) <= text.size());
    }
    require(lengthInCodePoints(text) == count || lengthInCodePoints(text) == text.size());
    std::size_t bad = 0;
    // As bad starts at 0, a valid text passes only if isValidUtf8 sets it to kNoPosition, and that
    // includes the empty text.
    require(isValidUtf8(text, bad) == (bad == kNoPosition));
    require(bad == kNoPosition || bad < text.size());
    for (std::size_t p = text.size(); p != kNoPosition; p = previousCodePointPosition(p, text)) {
        require(p <= text.size());
    }
}

void checkCase(const std::string& text)
{
    // Lower case forgets what upper case changed.
    require(toLower(toUpper(text)) == toLower(text));
    std::size_t position = 0;
    if (!isLegalText(text, true, position)) {
        require(position < text.size());
    }
    // The result is -1 or a position counted from 1, so a text of three bytes allows -1, 1, 2 and
    // 3.
    const int disallowed = firstDisallowedPosition(text, true);
    require(disallowed == -1 || (disallowed > 0 && static_cast<std::size_t>(disallowed) <= text.size()));
}

void checkCutting(const std::string& text, const std::string& separator)
{
    const std::string trimmed = trim(text);
    require(contains(text, trimmed));
    std::string joined;
    for (const std::string& piece : split(text, separator)) {
        require(piece.size() <= text.size());
        joined += piece;
    }
    require(joined.size() <= text.size());
    // A single pass would fail here: taking "ab" out of "aabb" leaves "ab" again, which must go
    // too. An empty separator is exempt.
    require(!contains(removeAll(text, separator), separator) || separator.empty());
    for (std::size_t n : {std::size_t{0}, std::size_t{1}, std::size_t{3}}) {
        // Texts shorter than n must add up as well: "ab" with n = 3 still has to give "ab".
        require(left(text, n) + skip(text, n) == text);
        require(dropRight(text, n) + right(text, n) == text);
    }
    std::string rest = text;
    std::string field = takeLastField(rest, separator);
    require(rest.size() + field.size() <= text.size());
    // The call above shortens rest itself, so the full text is put back before the first field is
    // taken.
    rest = text;
    field = takeFirstField(rest, separator);
    require(rest.size() + field.size() <= text.size());
}

// Results are dropped because a crash or an escaping exception is what counts; only
// normalizeDecimalText must also return something non-empty, even for empty text.
void checkNumbers(const std::string& text)
{
    toBool(text, false);
    toInt(text, 0);
    toInt64(text, 0);
    toUnsigned(text, 0u);
    toDouble(text, 0.0);
    toFloat(text, 0.0f);
    parseDecimal(text);
    parseDecimalFloat(text);
    parseInteger64(text);
    atoiText(text);
    atolText(text);
    require(!normalizeDecimalText(text).empty());
    groupThousands(text);
    zeroPadNumberText(text, 8);
}

void checkUrl(const std::string& text)
{
    // This stays outside the try block, so an exception while decoding freshly encoded text ends
    // the run as a failure.
    require(urlDecode(urlEncode(text)) == text);
    try {
        urlDecode(text);
    } catch (const std::invalid_argument&) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string input(reinterpret_cast<const char*>(data), size);
    // The first byte picks the separator length; the next bytes are the separator.
    const std::size_t separatorLength = input.empty() ? 0 : static_cast<unsigned char>(input[0]) % 4;
    // For the input "2abcd", '2' is 50 and 50 % 4 = 2, so the separator is "ab" and the text "cd".
    // substr shortens a separator that runs past the end but throws for a start beyond it, hence
    // the size test for the text.
    const std::string separator = input.substr(input.empty() ? 0 : 1, separatorLength);
    const std::string text = input.size() > 1 + separatorLength ? input.substr(1 + separatorLength) : std::string();

    checkCodePoints(text);
    checkCase(text);
    checkCutting(text, separator);
    checkNumbers(text);
    checkUrl(text);
    return 0;
}
