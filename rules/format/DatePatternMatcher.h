// Reads the numbers of values written by one date pattern. A pattern whose parts all have a fixed width
// (dd, MM, yyyy, HH, mm, ss and printable separators, as in yyyyMMdd or dd.MM.yyyy) is matched position by
// position; any other (d, M, a stray letter) through its regular expression. Both give the same answer.
//
//   DatePatternMatcher::fuer("dd.MM.yyyy").lies("24.12.2021") == {d: 24, M: 12, y: 2021}
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rules/RegexPattern.h"
#include "rules/format/Datumsteile.h"

namespace ravlinrules_52_0 {

class DatePatternMatcher {
public:
    explicit DatePatternMatcher(const std::string& muster);

    // The numbers of the value by part letter; empty when the value does not fit the pattern.
    Datumsteile lies(const std::string& wert) const;

    // Whether the pattern is matched position by position.
    bool isFesteBreite() const { return !ausdruck.has_value(); }

    // The matcher of the pattern, made once per pattern and thread (a thread keeps at most a few hundred).
    static const DatePatternMatcher& fuer(const std::string& muster);

private:
    // One capture group of the fixed-width form: its bytes in the value.
    struct Gruppe {
        std::size_t anfang;
        std::size_t laenge;
    };

    // Builds the fixed-width form from the expression; false when some part of it has no fixed width.
    bool baueFesteBreite(const std::string& ausdruckText);
    Datumsteile liesFest(const std::string& wert) const;
    Datumsteile liesMitAusdruck(const std::string& wert) const;
    // Assigns the digit groups to the part letters in order; a separator group must be the next separator.
    // `gruppe(i)` gives the text of capture group i, counted from 0.
    template <class GruppenText>
    Datumsteile ordne(std::size_t anzahl, const GruppenText& gruppe) const;

    std::vector<char> reihenfolge;
    std::vector<char> trenner;
    // The expression, for patterns without a fixed width only.
    std::optional<RegexPattern> ausdruck;
    // The fixed-width form: the lowest and highest byte allowed at each position, and the groups.
    std::string kleinste;
    std::string groesste;
    std::vector<Gruppe> gruppen;
};

} // namespace ravlinrules_52_0
