// The process-wide cache of compiled patterns behind one mutex.
#include "rules/eval/controller/RegexPatternCache.h"

#include <utility>

#include <boost/thread/lock_guard.hpp>

namespace ravlinrules_52_0 {

RegexPatternCache& RegexPatternCache::instance()
{
    static RegexPatternCache cache;
    return cache;
}

const RegexPattern& RegexPatternCache::get(const std::string& pattern)
{
    const boost::lock_guard<boost::mutex> guard(lock);
    const auto gefunden = patterns.find(pattern);
    if (gefunden != patterns.end()) {
        return gefunden->second;
    }
    ++compilations;
    RegexPattern kompiliert(pattern);
    // Map nodes never move, so the reference outlives later insertions.
    return patterns.emplace(pattern, std::move(kompiliert)).first->second;
}

std::size_t RegexPatternCache::compilationCount() const
{
    const boost::lock_guard<boost::mutex> guard(lock);
    return compilations;
}

} // namespace ravlinrules_52_0
