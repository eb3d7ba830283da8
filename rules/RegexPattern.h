// A compiled regular expression (PCRE2, 8-bit code units, UTF-8) that only ever matches a whole subject.
//
//   RegexPattern p("[-]?[0-9]+(,[0-9]+)?");
//   std::string wert = "-12,5";
//   RegexMatch(p, wert).matchesWhole()     == true
//   wert = "12,";
//   RegexMatch(p, wert).matchesWhole()     == false
//
// Every pattern is compiled anchored at both ends, so it tests the entire value, never a part of it.
// A pattern is only read while matching: threads may share one, each with its own RegexMatch.
#pragma once

#include <string>

namespace ravlinrules_52_0 {

namespace detail {
// The compiled code as the regular-expression library holds it; opaque outside the wrapper.
struct RegexCode;
} // namespace detail

class RegexPattern {
public:
    // Compiles `pattern` with the given extra compile options (callers pass 0). Throws std::runtime_error
    // "Pattern " + pattern + " nicht valide" when it does not compile.
    explicit RegexPattern(const std::string& pattern, int options = 0);
    // An independent copy of the compiled code; a copy of an empty pattern is empty.
    RegexPattern(const RegexPattern& other);
    // Leaves `other` empty.
    RegexPattern(RegexPattern&& other) noexcept;
    // Takes over the code of `other` and frees the code held before.
    RegexPattern& operator=(RegexPattern other) noexcept;
    ~RegexPattern();

    // True only for a pattern that was moved from: it matches nothing.
    bool isEmpty() const { return code == nullptr; }

    // The compiled code for RegexMatch; null when the pattern is empty.
    const detail::RegexCode* getCode() const { return code; }

private:
    detail::RegexCode* code;
};

} // namespace ravlinrules_52_0
