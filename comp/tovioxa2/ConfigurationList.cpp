/*
 * Builds configuration lists with a fixed first pair and looks values up by a linear search from
 * the front.
 */
#include "comp/tovioxa2/ConfigurationList.h"

#include "util/ToString.h"

#include <algorithm>
#include <iterator>

namespace tovi::oxa2 {

namespace {

constexpr const char* kBetaVersionKey = "isBetaVersion";

} // namespace

ConfigurationList makeConfigurationList(const ConfigurationList& pairs) {
    ConfigurationList list;
    // One more than the input, for the leading flag pair; the list never has to grow while it is
    // filled.
    list.reserve(pairs.size() + 1);
    list.emplace_back(kBetaVersionKey, util::toString(false));
    std::copy_if(pairs.begin(), pairs.end(), std::back_inserter(list),
                 [](const auto& pair) { return pair.first != kBetaVersionKey; });
    return list;
}

// The pointer refers into the list itself, so it becomes invalid when the list is destroyed or
// reallocates.
const std::string* findConfigurationValue(const ConfigurationList& list, const std::string& key) {
    auto it = std::find_if(list.begin(), list.end(), [&key](const auto& pair) { return pair.first == key; });
    return it == list.end() ? nullptr : &it->second;
}

} // namespace tovi::oxa2
