// A set of code points given as the code points of a UTF-8 text, as the searching, trimming and
// removing functions take it. A set text that is not valid UTF-8 gives an invalid set.
#pragma once

#include "util/Utf8.h"

#include <bitset>
#include <string>
#include <vector>

namespace tovi::util {

class CodePointSet {
public:
    explicit CodePointSet(const std::string& set);

    bool isValid() const { return valid; }
    bool isEmpty() const { return empty; }
    // Unreadable bytes of a text (kInvalidCodePoint) are never in the set.
    bool contains(CodePoint codePoint) const
    {
        return codePoint < 0x80 ? ascii.test(codePoint) : containsNonAscii(codePoint);
    }

private:
    bool containsNonAscii(CodePoint codePoint) const;

    bool valid;
    bool empty = true;
    std::bitset<0x80> ascii;
    std::vector<CodePoint> nonAscii;
};

} // namespace tovi::util
