// Functions over field and container paths.
#include "rules/eval/store/PfadFunktionen.h"

#include <algorithm>

namespace ravlinrules_52_0 {

int getPathDepth(const std::string& pfad)
{
    return static_cast<int>(std::count(pfad.begin(), pfad.end(), '/')) - 1;
}

std::string pfadPraefix(const std::string& pfad, std::size_t n)
{
    // Step k begins at the k-th '/', so step n + 2 begins at the (n + 2)-th.
    std::size_t position = 0;
    for (std::size_t gesehen = 0; position < pfad.size(); ++position) {
        if (pfad[position] == '/' && ++gesehen == n + 2) {
            return pfad.substr(0, position);
        }
    }
    return pfad;
}

std::string ersterSchritt(const std::string& pfad)
{
    return pfad.find('/', 1) == std::string::npos ? std::string() : formularDesPfads(pfad);
}

std::string formularDesPfads(const std::string& pfad)
{
    if (pfad.empty()) {
        return std::string();
    }
    const std::size_t zweiter = pfad.find('/', 1);
    return pfad.substr(1, zweiter == std::string::npos ? std::string::npos : zweiter - 1);
}

std::string elternPfad(const std::string& pfad)
{
    const std::size_t letzter = pfad.rfind('/');
    if (letzter == std::string::npos) {
        return std::string();
    }
    return pfad.substr(0, letzter);
}

std::string letzterSchritt(const std::string& pfad)
{
    const std::size_t letzter = pfad.rfind('/');
    return letzter == std::string::npos ? pfad : pfad.substr(letzter + 1);
}

} // namespace ravlinrules_52_0
