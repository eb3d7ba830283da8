/*
 * Runs a compiled pattern on a subject and reads the groups from PCRE2 match data, which the
 * constructor allocates once to fit the pattern. matchesWhole rewinds and calls findNext, which
 * fills the match data and sets the matched flag that group depends on.
 */
#include "rules/RegexMatch.h"

#include <new>

#include "rules/detail/RegexNative.h"

namespace ravlinrules_52_0 {

RegexMatch::RegexMatch(const RegexPattern& pattern, const std::string& subject)
    : pattern(pattern), subject(subject), matchData(nullptr)
{
    // An empty pattern has no code to size the data from; matchData stays null, which findNext and
    // groupCount handle.
    if (!pattern.isEmpty()) {
        pcre2_match_data* data = pcre2_match_data_create_from_pattern(detail::native(pattern.getCode()), nullptr);
        if (data == nullptr) {
            throw std::bad_alloc();
        }
        matchData = detail::wrap(data);
    }
}

RegexMatch::~RegexMatch()
{
    if (matchData != nullptr) {
        pcre2_match_data_free(detail::native(matchData));
    }
}

bool RegexMatch::findNext()
{
    // Cleared first, so that after a failed attempt group() does not read stale offsets.
    matched = false;
    // The pattern may have been moved from since the match data was made for it.
    if (matchData == nullptr || pattern.isEmpty() || offset > subject.size()) {
        return false;
    }
    // Negative results are "no match" as well as errors such as invalid UTF-8 or an exceeded match limit.
    const int result = pcre2_match(detail::native(pattern.getCode()), reinterpret_cast<PCRE2_SPTR>(subject.data()),
                                   subject.size(), offset, 0, detail::native(matchData), nullptr);
    if (result < 0) {
        return false;
    }
    matched = true;
    offset = pcre2_get_ovector_pointer(detail::native(matchData))[1];
    return true;
}

bool RegexMatch::matchesWhole()
{
    // Without the rewind a second call would start at the end of the previous match.
    offset = 0;
    if (!findNext()) {
        return false;
    }
    const PCRE2_SIZE* ovector = pcre2_get_ovector_pointer(detail::native(matchData));
    // The offsets are compared although the pattern is anchored, because \K can move the reported
    // start.
    return ovector[0] == 0 && ovector[1] == subject.size();
}

std::string RegexMatch::group(int n) const
{
    if (!matched || n < 0 || n >= groupCount()) {
        return std::string();
    }
    // Offsets come in pairs: group 2 of "24.12" has ovector[4] = 3 and ovector[5] = 5, giving
    // "12".
    const PCRE2_SIZE* ovector = pcre2_get_ovector_pointer(detail::native(matchData));
    const PCRE2_SIZE start = ovector[2 * n];
    const PCRE2_SIZE end = ovector[2 * n + 1];
    if (start == PCRE2_UNSET || end < start) {
        return std::string();
    }
    return subject.substr(start, end - start);
}

int RegexMatch::groupCount() const
{
    return matchData == nullptr ? 0 : static_cast<int>(pcre2_get_ovector_count(detail::native(matchData)));
}

} // namespace ravlinrules_52_0
