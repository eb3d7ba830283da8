#include "rules/meta/ITableCache.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string_view>
#include <utility>

#include <zlib.h>

#include "rules/StringUtil.h"
#include "rules/ToString.h"

namespace ravlinrules_52_0 {

namespace {

// Deflate expands at most 1032-fold (a 258-byte match costs at least two bits), so no zlib stream
// of n bytes inflates to more than 1032 * n bytes.
constexpr std::uint64_t MAX_INFLATE_FAKTOR = 1032;

// The table text, exactly the declared number of bytes. A declared size that the compressed data
// cannot reach (negative, or beyond the inflate bound) is not allocated: the buffer stops at the
// bound and the size check reports what the data really held.
std::string inflate(const TabellenBeschreibung& zeile)
{
    const long erwartet = zeile.unkomprimierteGroesse;
    const uLong quellGroesse = zeile.komprimierteGroesse > 0 ? static_cast<uLong>(zeile.komprimierteGroesse) : 0;
    const std::uint64_t grenze = MAX_INFLATE_FAKTOR * quellGroesse;
    const std::uint64_t kapazitaet =
        erwartet > 0 ? std::min<std::uint64_t>(static_cast<std::uint64_t>(erwartet), grenze) : 0;

    std::string text(static_cast<std::size_t>(kapazitaet), '\0');
    uLongf destLen = static_cast<uLongf>(kapazitaet);
    const int rc = uncompress(reinterpret_cast<Bytef*>(text.data()), &destLen, zeile.daten, quellGroesse);
    if (rc != Z_OK || static_cast<long>(destLen) != erwartet) {
        throw std::runtime_error(toString(rc) + " != Z_OK || " + toString(static_cast<long>(destLen)) +
                                 " != static_cast<uLongf>(" + toString(erwartet) + ")");
    }
    return text;
}

// The next line of `rest` without its '\n'; `rest` moves past it.
std::string_view naechsteZeile(std::string_view& rest)
{
    const std::size_t ende = rest.find('\n');
    const std::string_view zeile = rest.substr(0, ende);
    rest.remove_prefix(ende == std::string_view::npos ? rest.size() : ende + 1);
    return zeile;
}

// Blank lines are skipped, also when they end in CR LF.
bool istLeer(std::string_view zeile)
{
    return zeile.empty() || zeile == "\r";
}

std::vector<std::string> getrimmt(std::vector<std::string> stuecke)
{
    for (std::string& stueck : stuecke) {
        stueck = StringUtil::trim(stueck);
    }
    return stuecke;
}

} // namespace

ITableCache::ITableCache(const TabellenBeschreibung* zeilen)
{
    for (; zeilen != nullptr && zeilen->daten != nullptr; ++zeilen) {
        // Every table is parsed, so that its errors surface, even when an earlier one has its name.
        Tabelle tabelle = ladeTabelle(*zeilen);
        tabellen.emplace(zeilen->name, std::move(tabelle));
    }
}

const Tabelle& ITableCache::getTable(const std::string& name) const
{
    auto it = tabellen.find(name);
    if (it == tabellen.end()) {
        throw std::out_of_range("invalid map<K, T> key");
    }
    return it->second;
}

Tabelle ITableCache::ladeTabelle(const TabellenBeschreibung& zeile)
{
    const std::string text = inflate(zeile);
    std::string_view rest(text);
    const std::vector<std::string> kopf = getrimmt(StringUtil::split(std::string(naechsteZeile(rest)), ';'));

    Tabelle tabelle;
    while (!rest.empty()) {
        const std::string_view zeilenText = naechsteZeile(rest);
        if (istLeer(zeilenText)) {
            continue;
        }
        const std::string roh(zeilenText);
        const std::vector<std::string> werte = StringUtil::split(roh, ';');
        if (werte.size() != kopf.size()) {
            throw std::runtime_error("Erroneous csv-file " + std::string(zeile.name) + " values " + roh +
                                     " do not correspond to header size " + toString(static_cast<long>(kopf.size())));
        }
        for (std::size_t i = 0; i < kopf.size(); ++i) {
            tabelle[kopf[i]].push_back(StringUtil::trim(werte[i]));
        }
    }
    return tabelle;
}

} // namespace ravlinrules_52_0
