#include "rules/eval/store/NamensNummern.h"

#include <stdexcept>
#include <utility>

namespace ravlinrules_52_0 {

std::uint32_t NamensNummern::vergib(const std::string& name, std::uint32_t hash)
{
    const std::uint32_t vorhanden = nummer(name, hash);
    if (vorhanden != kKeine) {
        return vorhanden;
    }
    if (namen.size() == kKeine) {
        throw std::length_error("Too many names in the data store");
    }
    // At most half full, so that a name not numbered meets a free place soon.
    if ((namen.size() + 1) * 2 > plaetze.size()) {
        verdopple();
    }
    std::size_t i = hash & maske;
    while (plaetze[i].name != nullptr) {
        i = (i + 1) & maske;
    }
    namen.push_back(name);
    plaetze[i] = Platz{hash, static_cast<std::uint32_t>(namen.size() - 1), &namen.back()};
    return plaetze[i].nummer;
}

void NamensNummern::verdopple()
{
    std::vector<Platz> neu(plaetze.empty() ? 16 : plaetze.size() * 2);
    const std::size_t neueMaske = neu.size() - 1;
    for (const Platz& platz : plaetze) {
        if (platz.name != nullptr) {
            std::size_t i = platz.hash & neueMaske;
            while (neu[i].name != nullptr) {
                i = (i + 1) & neueMaske;
            }
            neu[i] = platz;
        }
    }
    plaetze = std::move(neu);
    maske = neueMaske;
}

} // namespace ravlinrules_52_0
