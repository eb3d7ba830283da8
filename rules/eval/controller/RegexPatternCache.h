// Compiled regular expressions kept by their pattern text for the life of the process and shared by all threads:
// every distinct text is compiled once, also when several threads ask for it at the same moment.
//
//   const RegexPattern& p = RegexPatternCache::instance().get("[0-9]{5}");   // compiled on the first request only
#pragma once

#include <cstddef>
#include <string>
#include <unordered_map>

#include <boost/thread/mutex.hpp>

#include "rules/RegexPattern.h"

namespace ravlinrules_52_0 {

class RegexPatternCache {
public:
    RegexPatternCache() = default;
    RegexPatternCache(const RegexPatternCache&) = delete;
    RegexPatternCache& operator=(const RegexPatternCache&) = delete;

    // The process's cache, built on first use.
    static RegexPatternCache& instance();

    // The pattern compiled from the text (compared byte for byte); the reference stays valid as long as the
    // cache. The lock is held across lookup, compilation and insertion. A text that does not compile throws as
    // RegexPattern does and leaves nothing behind, so a later request compiles it again.
    const RegexPattern& get(const std::string& pattern);

    // How many compilations were started, failed ones included.
    std::size_t compilationCount() const;

private:
    mutable boost::mutex lock;
    std::unordered_map<std::string, RegexPattern> patterns;
    std::size_t compilations = 0;
};

} // namespace ravlinrules_52_0
