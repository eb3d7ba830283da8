// A check-digit procedure of tax numbers, as the tax-office data supplies it.
#pragma once

#include <string>
#include <vector>

namespace ravlinrules_52_0 {

class Pruefziffernverfahren {
public:
    virtual ~Pruefziffernverfahren() = default;

    // The procedure's name, e.g. "2er-Verfahren".
    virtual std::string bezeichnung() const = 0;
    // Must hold exactly 12 factors; any other count is broken data.
    virtual std::vector<int> faktoren() const = 0;
    // The summands of the "2er-Verfahren".
    virtual std::vector<int> summanden() const = 0;
};

} // namespace ravlinrules_52_0
