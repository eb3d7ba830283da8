// The lazily loaded formal-error catalogue and the process-wide instance over the embedded JSON text.
#include "rules/errors/Fehlerkatalog.h"

#include <cstddef>
#include <stdexcept>
#include <utility>

#include "rules/ToString.h"
#include "rules/errors/IFeldtypVordefiniertFehlerIds.h"

namespace ravlinrules_52_0 {

namespace detail {
// The size comes as its own symbol because an array declared without a bound has no sizeof here.
extern const unsigned char fehlerkatalogJson[];
extern const std::size_t fehlerkatalogJsonSize;
} // namespace detail

// Inside the parentheses quelle is the parameter, which hides the member of the same name.
Fehlerkatalog::Fehlerkatalog(std::function<std::string()> quelle) : quelle(std::move(quelle)) {}

// A mutex with a flag instead of std::call_once: a load that throws must leave the door open for the next
// caller, which std::call_once does not reliably do.
const FehlertextTabellen& Fehlerkatalog::geladeneTabellen()
{
    // Acquire pairs with the release store below: a caller that reads true skips the mutex and
    // still sees the completely filled tables.
    if (!geladen.load(std::memory_order_acquire)) {
        const std::lock_guard<std::mutex> sperre(ladeMutex);
        // Another thread may have finished the load while this one waited for the mutex. Relaxed
        // is enough here because the mutex already orders the two.
        if (!geladen.load(std::memory_order_relaxed)) {
            ladeFehlertexte(quelle(), tabellen);
            // Must stay after the load: set earlier, the flag would let other threads read
            // half-filled tables and would mark a failed load as done.
            geladen.store(true, std::memory_order_release);
        }
    }
    return tabellen;
}

std::string Fehlerkatalog::getRuntimeText(int fehlerId)
{
    // Answered before the tables are requested, so id 0 gets its empty text even when the
    // catalogue cannot be loaded.
    if (fehlerId == 0) {
        return std::string();
    }
    const FehlertextTabellen& t = geladeneTabellen();
    const auto eintrag = t.runtimeFehlertexte.find(fehlerId);
    if (eintrag == t.runtimeFehlertexte.end()) {
        throw std::runtime_error("Unbekannte fehlerId '" + toString(fehlerId) + "'\n");
    }
    return eintrag->second;
}

std::string Fehlerkatalog::getVordefiniertenText(const std::string& errorKey, int fehlerId)
{
    if (fehlerId == 0) {
        return std::string();
    }
    const FehlertextTabellen& t = geladeneTabellen();
    const auto texte = t.vordefinierteFehlertexte.find(errorKey);
    if (texte != t.vordefinierteFehlertexte.end()) {
        // The -1 entry is looked for first because the loader allows no other id beside it: a key
        // holding just -1 gives the same text for 101 as for 705.
        const auto alle = texte->second.find(IFeldtypVordefiniertFehlerIds::ERRORKEY_VERWENDET_KEINE_FEHLERIDS);
        if (alle != texte->second.end()) {
            return alle->second;
        }
        const auto eintrag = texte->second.find(fehlerId);
        if (eintrag != texte->second.end()) {
            return eintrag->second;
        }
    }
    // Reached both for an unknown key and for a known key without this id; the message does not
    // tell the two apart.
    throw std::runtime_error("Unbekannte Kombination aus errorKey '" + errorKey + "' und fehlerId '" +
                             toString(fehlerId) + "'\n");
}

std::string eingebetteterFehlerkatalog()
{
    // The explicit length means the array needs no terminating zero byte.
    return std::string(reinterpret_cast<const char*>(detail::fehlerkatalogJson), detail::fehlerkatalogJsonSize);
}

Fehlerkatalog& fehlerkatalog()
{
    // Construction just stores the function; the JSON text is first fetched by a lookup with a
    // non-zero id.
    static Fehlerkatalog katalog(eingebetteterFehlerkatalog);
    return katalog;
}

} // namespace ravlinrules_52_0
