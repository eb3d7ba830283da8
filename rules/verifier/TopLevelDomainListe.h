// The list of top-level domains embedded in the module, as text: the line
// "# Version 2021042200, Last Updated Thu Apr 22 07:07:01 2021 UTC", then 1,498 names one a line in upper-case
// ASCII ("AAA" to "ZW", internationalised names as "XN--..."), single line feeds, none after the last line.
#pragma once

#include <string_view>

namespace ravlinrules_52_0 {

std::string_view topLevelDomainListe();

} // namespace ravlinrules_52_0
