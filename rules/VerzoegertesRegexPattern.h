// A regular expression compiled on its first use, once, also when several threads ask at the same time. A
// pattern text that does not compile fails every use with the compile error, instead of failing whoever holds
// the text before it is needed.
//
//   VerzoegertesRegexPattern muster("[A-Z]{2}");
//   RegexMatch(muster.get(), wert).matchesWhole()
//   VerzoegertesRegexPattern("(").get()     // throws std::runtime_error "Pattern ( nicht valide", every time
#pragma once

#include <atomic>
#include <mutex>
#include <optional>
#include <string>

#include "rules/RegexPattern.h"

namespace ravlinrules_52_0 {

class VerzoegertesRegexPattern {
public:
    explicit VerzoegertesRegexPattern(std::string text) : text(std::move(text)) {}
    VerzoegertesRegexPattern(const VerzoegertesRegexPattern&) = delete;
    VerzoegertesRegexPattern& operator=(const VerzoegertesRegexPattern&) = delete;

    const std::string& getText() const { return text; }

    // The compiled pattern; throws the compile error's std::runtime_error when the text does not compile.
    const RegexPattern& get() const;

private:
    const std::string text;
    mutable std::mutex sperre;
    mutable std::atomic<bool> versucht{false};
    mutable std::optional<RegexPattern> muster;
    mutable std::string fehler;
};

} // namespace ravlinrules_52_0
