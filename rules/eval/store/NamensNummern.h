// Numbers for the names of the data store's entries, each name numbered once in the order it first came.
//
// A look-up is given the name's FNV-1a hash, which the identifier's hash is made from anyway, and finds the number
// in a small open-addressing table whose names stay in the cache, so the data store compares names as numbers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace ravlinrules_52_0 {

class NamensNummern {
public:
    static constexpr std::uint32_t kKeine = UINT32_MAX;

    // The name's number; kKeine for a name never numbered. `hash` is fnv1a(name).
    std::uint32_t nummer(const std::string& name, std::uint32_t hash) const
    {
        if (plaetze.empty()) {
            return kKeine;
        }
        for (std::size_t i = hash & maske;; i = (i + 1) & maske) {
            const Platz& platz = plaetze[i];
            if (platz.name == nullptr) {
                return kKeine;
            }
            if (platz.hash == hash && *platz.name == name) {
                return platz.nummer;
            }
        }
    }

    // The name's number, a new one for a name never numbered.
    std::uint32_t vergib(const std::string& name, std::uint32_t hash);

    std::size_t size() const { return namen.size(); }

private:
    struct Platz {
        std::uint32_t hash = 0;
        std::uint32_t nummer = 0;
        // Null marks a free place.
        const std::string* name = nullptr;
    };

    void verdopple();

    // Where the names live; a deque does not move them as it grows.
    std::deque<std::string> namen;
    std::vector<Platz> plaetze;
    std::size_t maske = 0;
};

} // namespace ravlinrules_52_0
