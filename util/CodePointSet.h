// A set of code points given as the code points of a UTF-8 text, as the searching, trimming and
// removing functions take it. A set text that is not valid UTF-8 gives an invalid set.
#pragma once

#include "util/Utf8.h"

#include <string>
#include <vector>

namespace tovi::util {

class CodePointSet {
public:
    explicit CodePointSet(const std::string& set);

    bool isValid() const { return valid; }
    bool isEmpty() const { return codePoints.empty(); }
    // Unreadable bytes of a text (kInvalidCodePoint) are never in the set.
    bool contains(CodePoint codePoint) const;

private:
    bool valid;
    std::vector<CodePoint> codePoints;
};

} // namespace tovi::util
