// Case-insensitive order of texts.
#include "rules/format/Textvergleich.h"

#include <boost/algorithm/string/compare.hpp>
#include <boost/algorithm/string/predicate.hpp>

namespace ravlinrules_52_0 {

// Two one-way tests make the three-way result; a prefix orders first, so "ab" against "abc" gives
// -1 and the swapped call 1.
int vergleicheOhneGrossKlein(const std::string& a, const std::string& b)
{
    if (boost::algorithm::ilexicographical_compare(a, b)) {
        return -1;
    }
    return boost::algorithm::ilexicographical_compare(b, a) ? 1 : 0;
}

} // namespace ravlinrules_52_0
