// Feeds hostile value tables to the table cache. The first byte chooses the form of the rest:
//   even: the rest is a table text, compressed here with its true size (exercises the parser);
//   odd:  four bytes of declared size (little endian) followed by raw compressed data.
// Only the cache's documented errors may come out.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <vector>

#include <zlib.h>

#include "rules/meta/ITableCache.h"

namespace {

void lade(int unkomprimiert, const std::vector<unsigned char>& daten)
{
    // A null data pointer would end the list, so empty data points at a byte of its own.
    static const unsigned char keineDaten = 0;
    const unsigned char* zeiger = daten.empty() ? &keineDaten : daten.data();
    const ravlinrules_52_0::TabellenBeschreibung zeilen[] = {
        {"Fuzz", unkomprimiert, static_cast<int>(daten.size()), zeiger},
        {nullptr, 0, 0, nullptr},
    };
    try {
        ravlinrules_52_0::ITableCache cache(zeilen);
        for (const auto& spalte : cache.getTable("Fuzz")) {
            (void)spalte.second.size();
        }
    } catch (const std::runtime_error&) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) {
        return 0;
    }
    const std::uint8_t* rest = data + 1;
    const std::size_t restGroesse = size - 1;
    if (data[0] % 2 == 0) {
        uLongf laenge = compressBound(restGroesse);
        std::vector<unsigned char> daten(laenge);
        if (compress(daten.data(), &laenge, rest, restGroesse) != Z_OK) {
            return 0;
        }
        daten.resize(laenge);
        lade(static_cast<int>(restGroesse), daten);
    } else if (restGroesse >= 4) {
        std::uint32_t deklariert = 0;
        for (int i = 3; i >= 0; --i) {
            deklariert = (deklariert << 8) | rest[i];
        }
        int groesse;
        std::memcpy(&groesse, &deklariert, sizeof groesse);
        lade(groesse, std::vector<unsigned char>(rest + 4, rest + restGroesse));
    }
    return 0;
}
