// A table cache for the tests of table-backed formats: one table per text, compressed with zlib as generated
// rule-set code carries it.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <zlib.h>

#include "rules/meta/ITableCache.h"
#include "rules/meta/TabellenBeschreibung.h"

namespace ravlinrules_52_0::test {

class Tabellen {
public:
    // Fills the buffers first, then the rows, then the cache, since each stage points into the one
    // before.
    explicit Tabellen(const std::vector<std::pair<const char*, std::string>>& texte)
    {
        for (const auto& [name, text] : texte) {
            // Worst-case size as capacity; compress overwrites it with the real length, to which
            // the buffer is then cut.
            uLongf laenge = compressBound(text.size());
            std::vector<unsigned char> daten(laenge);
            EXPECT_EQ(Z_OK, compress(daten.data(), &laenge, reinterpret_cast<const Bytef*>(text.data()), text.size()));
            daten.resize(laenge);
            puffer.push_back(std::move(daten));
            zeilen.push_back({name, static_cast<int>(text.size()), static_cast<int>(laenge), nullptr});
        }
        // The data pointers are entered once no further buffer is added.
        for (std::size_t i = 0; i < zeilen.size(); ++i) {
            zeilen[i].daten = puffer[i].data();
        }
        // A row with a null name ends the array, as the cache is given no count.
        zeilen.push_back({nullptr, 0, 0, nullptr});
        cache = std::make_unique<ITableCache>(zeilen.data());
    }

    const ITableCache& get() const { return *cache; }
    // Ownership stays here, so the pointer is valid only as long as this object.
    ITableCache* zeiger() const { return cache.get(); }

private:
    // Declared before the cache and thus destroyed after it.
    std::vector<std::vector<unsigned char>> puffer;
    std::vector<TabellenBeschreibung> zeilen;
    std::unique_ptr<ITableCache> cache;
};

} // namespace ravlinrules_52_0::test
