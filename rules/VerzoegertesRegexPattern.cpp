// Compiling a pattern on first use, once.
#include "rules/VerzoegertesRegexPattern.h"

#include <stdexcept>

namespace ravlinrules_52_0 {

const RegexPattern& VerzoegertesRegexPattern::get() const
{
    // Once this load yields true, muster and fehler no longer change, so the code after the block
    // reads them without the mutex.
    if (!versucht.load(std::memory_order_acquire)) {
        const std::lock_guard<std::mutex> lock(sperre);
        if (!versucht.load(std::memory_order_relaxed)) {
            try {
                muster.emplace(text);
            } catch (const std::runtime_error& e) {
                // Kept instead of rethrown, so versucht is set after a failed compile too and
                // later calls do not compile again. An exception of another type leaves versucht
                // false, and the next call tries again.
                fehler = e.what();
            }
            versucht.store(true, std::memory_order_release);
        }
    }
    if (!muster) {
        throw std::runtime_error(fehler);
    }
    return *muster;
}

} // namespace ravlinrules_52_0
