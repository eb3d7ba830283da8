// Feeds arbitrary JSON texts to the formal-error catalogue loader. Only its documented error may come out,
// and a text it accepts must give tables that keep the catalogue's rules.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "rules/errors/FehlertextTabellen.h"

namespace {

void pruefeTabellen(const ravlinrules_52_0::FehlertextTabellen& tabellen)
{
    if (tabellen.runtimeFehlertexte.size() != 88) {
        std::abort();
    }
    for (const auto& key : tabellen.vordefinierteFehlertexte) {
        // An id of -1 is the only entry of its key; a key exists only with at least one entry.
        if (key.second.empty() || (key.second.count(-1) != 0 && key.second.size() != 1)) {
            std::abort();
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string json(reinterpret_cast<const char*>(data), size);
    ravlinrules_52_0::FehlertextTabellen tabellen;
    try {
        ravlinrules_52_0::ladeFehlertexte(json, tabellen);
    } catch (const std::runtime_error& e) {
        if (std::string(e.what()).rfind("Fehler beim Initialisieren der Fehlertexte: ", 0) != 0) {
            std::abort();
        }
        return 0;
    }
    pruefeTabellen(tabellen);
    return 0;
}
