// The top-level domains of the embedded list as a set of lower-case names, for the e-mail check.
//   topLevelDomainSet().count("com") == 1    topLevelDomainSet().count("COM") == 0 (callers lower-case first)
#pragma once

#include <string>
#include <unordered_set>

namespace ravlinrules_52_0 {

using TopLevelDomainSet = std::unordered_set<std::string>;

// Every name of the embedded list lower-cased in the classic locale; the version line and empty lines are left
// out.
TopLevelDomainSet baueTopLevelDomainSet();

// The set built once, on first use (thread-safe), and read-only afterwards.
const TopLevelDomainSet& topLevelDomainSet();

} // namespace ravlinrules_52_0
