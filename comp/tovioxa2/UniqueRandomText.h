// A short random text that differs from every text already taken.
#pragma once

#include <set>
#include <string>

namespace tovi::oxa2 {

// Three characters of RandomGenerator::kAlphabet, containing none of `vergeben`, from a freshly seeded
// generator; std::invalid_argument when the taken texts leave no three-character text free.
std::string makeUniqueRandomText(const std::set<std::string>& vergeben);

} // namespace tovi::oxa2
