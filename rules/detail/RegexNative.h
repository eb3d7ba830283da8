// The regular-expression library behind RegexPattern and RegexMatch: included by the wrapper's sources only,
// so that no other code sees its types.
#pragma once

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include "rules/RegexMatch.h"
#include "rules/RegexPattern.h"

namespace ravlinrules_52_0::detail {

inline pcre2_code* native(RegexCode* code) { return reinterpret_cast<pcre2_code*>(code); }
inline const pcre2_code* native(const RegexCode* code) { return reinterpret_cast<const pcre2_code*>(code); }
inline RegexCode* wrap(pcre2_code* code) { return reinterpret_cast<RegexCode*>(code); }

inline pcre2_match_data* native(RegexMatchData* data) { return reinterpret_cast<pcre2_match_data*>(data); }
inline RegexMatchData* wrap(pcre2_match_data* data) { return reinterpret_cast<RegexMatchData*>(data); }

} // namespace ravlinrules_52_0::detail
