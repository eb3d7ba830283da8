#include "rules/eval/EintragsTabelle.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace ravlinrules_52_0 {
namespace {

using Id = RtInternalIdentifier;
using Eintrag = EintragsTabelle::Eintrag;

// Identifiers that differ in one part only: each must get an entry of its own and be found as itself.
TEST(EintragsTabelleTest, IdentifiersDifferingInOnePartAreKeptApart)
{
    const Id kind("KindNr", {1, 2}, 1);
    const std::vector<Id> verwandte = {
        kind,
        Id("KindNr", {1, 2}, 2),                                     // USB
        Id("KindNa", {1, 2}, 1),                                     // name of the same length
        Id("KindNr", {1, 2, 0}, 1),                                  // one index more
        Id("KindNr", {1}, 1),                                        // one index less
        Id("KindNr", {}, 1),                                         // no index
        Id("KindNr", {2, 1}, 1),                                     // order of the indices
        Id("KindNr", {1, 2, 3, 4, 5}, 1),                            // more indices than an entry copies
        Id("KindNr", {1, 2, 3, 4, 6}, 1),                            // ... differing beyond the copy
        Id("KindNr", {1, 2}, 1, SemanticIndexSpec("Hanne"), ""),     // a name spec
        Id("KindNr", {1, 2}, 1, SemanticIndexSpec("Hanno"), ""),     // another name spec
        Id("KindNr", {1, 2}, 1, SemanticIndexSpec(&kind), ""),       // an identifier spec
        Id("KindNr", {1, 2}, 1, SemanticIndexSpec(nullptr), ""),     // an identifier spec without identifier
    };
    EintragsTabelle tabelle;
    std::vector<const Eintrag*> eintraege;
    for (const Id& identifier : verwandte) {
        eintraege.push_back(&tabelle.hole(identifier));
    }
    ASSERT_EQ(verwandte.size(), tabelle.size());
    for (std::size_t i = 0; i < verwandte.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(eintraege[i], tabelle.finde(verwandte[i]));
        EXPECT_EQ(verwandte[i], eintraege[i]->identifier);
        EXPECT_EQ(eintraege[i], &tabelle.hole(verwandte[i]));
    }
    EXPECT_EQ(verwandte.size(), tabelle.size());
    // The column takes no part in equality.
    EXPECT_EQ(eintraege[0], tabelle.finde(Id("KindNr", {1, 2}, 1, SemanticIndexSpec(), "Kurz")));
}

TEST(EintragsTabelleTest, AnEmptyTableFindsNothing)
{
    const EintragsTabelle tabelle;
    EXPECT_EQ(nullptr, tabelle.finde(Id("Betrag", {1}, 1)));
    EXPECT_EQ(0u, tabelle.size());
}

// Many entries, so that the slots grow several times, onto huge pages, and the entries fill the blocks the heap gives
// and then blocks cut from huge pages: every entry stays where it was made and keeps what was written to it, and
// identifiers never added are not found. The values are too long to sit inside a string, so that an entry the table
// fails to destroy shows as a leak.
TEST(EintragsTabelleTest, EntriesKeepTheirPlaceAndValueWhileTheTableGrows)
{
    constexpr std::int32_t kAnzahl = 70000;
    EintragsTabelle tabelle;
    std::vector<const Eintrag*> eintraege;
    for (std::int32_t i = 0; i < kAnzahl; ++i) {
        Eintrag& eintrag = tabelle.hole(Id("Posten", {i / 100 + 1, i % 100 + 1}, 1));
        eintrag.wert = Wert{"konvertierter Wert " + std::to_string(i), "roher Wert " + std::to_string(i)};
        eintrag.hatWert = i % 2 == 0;
        eintraege.push_back(&eintrag);
    }
    ASSERT_EQ(std::size_t(kAnzahl), tabelle.size());
    for (std::int32_t i = 0; i < kAnzahl; ++i) {
        const Id identifier("Posten", {i / 100 + 1, i % 100 + 1}, 1);
        const Eintrag* gefunden = tabelle.finde(identifier);
        ASSERT_EQ(eintraege[static_cast<std::size_t>(i)], gefunden) << i;
        EXPECT_EQ(identifier, gefunden->identifier);
        EXPECT_EQ("roher Wert " + std::to_string(i), gefunden->wert.roh);
        EXPECT_EQ(i % 2 == 0, gefunden->hatWert);
        EXPECT_EQ(nullptr, tabelle.finde(Id("Posten", {i / 100 + 1, i % 100 + 1}, 2))) << i;
    }
}

// Two distinct members of a family whose 32-bit hashes are equal, found by trying members in turn.
std::pair<Id, Id> gleicherHash(const std::function<Id(std::int32_t)>& familie)
{
    std::unordered_map<std::uint32_t, std::int32_t> gesehen;
    for (std::int32_t i = 0; i < (1 << 22); ++i) {
        const auto [stelle, neu] = gesehen.emplace(familie(i).hash(), i);
        if (!neu) {
            return {familie(stelle->second), familie(i)};
        }
    }
    throw std::runtime_error("no two members with equal hashes");
}

// Identifiers whose hashes are equal must be told apart by equality, whichever part tells them apart.
TEST(EintragsTabelleTest, EqualHashesAreToldApartByEquality)
{
    const std::vector<std::pair<std::string, std::function<Id(std::int32_t)>>> familien = {
        {"an index the entry copies", [](std::int32_t i) { return Id("Kind", {1, i}, 1); }},
        {"an index beyond the copy", [](std::int32_t i) { return Id("Kind", {1, 2, 3, i}, 1); }},
        {"the USB", [](std::int32_t i) { return Id("Kind", {1}, i); }},
        {"the name", [](std::int32_t i) { return Id("Kind" + std::to_string(i), {1}, 1); }},
        {"the index spec", [](std::int32_t i) {
             return Id("Kind", {1, -4}, 1, SemanticIndexSpec(std::to_string(i)), "");
         }},
    };
    for (const auto& [teil, familie] : familien) {
        SCOPED_TRACE(teil);
        const auto [a, b] = gleicherHash(familie);
        ASSERT_EQ(a.hash(), b.hash());
        ASSERT_NE(a, b);

        EintragsTabelle tabelle;
        Eintrag& eintragA = tabelle.hole(a);
        EXPECT_EQ(nullptr, tabelle.finde(b));
        Eintrag& eintragB = tabelle.hole(b);
        EXPECT_NE(&eintragA, &eintragB);
        EXPECT_EQ(&eintragA, tabelle.finde(a));
        EXPECT_EQ(&eintragB, tabelle.finde(b));
        EXPECT_EQ(2u, tabelle.size());
    }
}

} // namespace
} // namespace ravlinrules_52_0
