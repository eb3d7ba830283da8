// A procedure's configuration list: ordered (key, value) texts, "isBetaVersion" always first. Booleans are
// "true" and "false", numbers decimal texts. Keys are case-sensitive; when a key occurs twice, lookups use
// the first pair.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace tovi::oxa2 {

using ConfigurationList = std::vector<std::pair<std::string, std::string>>;

// ("isBetaVersion", "false"), then every pair of `pairs` in order except those with the key "isBetaVersion".
//   makeConfigurationList({{"isBetaVersion", "true"}, {"a", "1"}}) == {{"isBetaVersion", "false"}, {"a", "1"}}
ConfigurationList makeConfigurationList(const ConfigurationList& pairs);

// The value of the first pair with `key`; null when there is none.
const std::string* findConfigurationValue(const ConfigurationList& list, const std::string& key);

} // namespace tovi::oxa2
