// One attempt of a RegexPattern on a subject text, with access to the captured groups.
//
//   RegexPattern p("([0-9]{2})\\.([0-9]{2})");
//   RegexMatch m(p, "24.12");
//   m.matchesWhole();   // true
//   m.group(2);         // "12"
//
// The match keeps references to both the pattern and the subject: both must outlive it.
// A subject that is not valid UTF-8 never matches.
#pragma once

#include <cstddef>
#include <string>

#include "rules/RegexPattern.h"

namespace ravlinrules_52_0 {

namespace detail {
// The library's match data (captured offsets); opaque outside the wrapper.
struct RegexMatchData;
} // namespace detail

class RegexMatch {
public:
    RegexMatch(const RegexPattern& pattern, const std::string& subject);
    // A temporary pattern or subject would be gone before the match is read.
    RegexMatch(const RegexPattern&&, const std::string&) = delete;
    RegexMatch(const RegexPattern&, const std::string&&) = delete;
    ~RegexMatch();
    RegexMatch(const RegexMatch&) = delete;
    RegexMatch& operator=(const RegexMatch&) = delete;

    // True when the pattern matches the subject from its first to its last byte.
    bool matchesWhole();

    // Capture group n of the last attempt (0 is the whole match). The empty text when the attempt failed,
    // n is not below groupCount(), or the group took no part in the match (an unmatched optional group).
    std::string group(int n) const;

    // The number of capture groups of the pattern plus one; 0 for an empty pattern.
    int groupCount() const;

private:
    // One attempt from `offset` to the end of the subject; on success `offset` moves to the match's end.
    bool findNext();

    const RegexPattern& pattern;
    const std::string& subject;
    detail::RegexMatchData* matchData;
    std::size_t offset = 0;
    bool matched = false;
};

} // namespace ravlinrules_52_0
