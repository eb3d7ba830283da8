#include "rules/eval/store/EintragsTabelle.h"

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
        Id("KindNr", {1, 2, 0}, 1),                                  // one index more, and that one 0
        Id("KindNr", {1}, 1),                                        // one index less
        Id("KindNr", {}, 1),                                         // no index
        Id("KindNr", {2, 1}, 1),                                     // order of the indices
        Id("KindNr", {1, 2, 0, 0}, 1),                               // more indices than a slot holds
        Id("KindNr", {1, 2, 3, 4, 5}, 1),                            // ... and more
        Id("KindNr", {1, 2, 3, 4, 6}, 1),                            // ... differing beyond what a slot holds
        Id("KindNr", {1, 2}, 1, SemanticIndexSpec("Hanne"), ""),     // a name spec
        Id("KindNr", {1, 2}, 1, SemanticIndexSpec("Hanno"), ""),     // another name spec
        Id("KindNr", {1, 2}, 1, SemanticIndexSpec(&kind), ""),       // an identifier spec
        Id("KindNr", {1, 2}, 1, SemanticIndexSpec(nullptr), ""),     // an identifier spec without identifier
    };
    EintragsTabelle tabelle;
    std::vector<const Eintrag*> eintraege;
    for (const Id& identifier : verwandte) {
        eintraege.push_back(tabelle.markiereInstanz(identifier));
        ASSERT_NE(nullptr, eintraege.back());
    }
    ASSERT_EQ(verwandte.size(), tabelle.size());
    for (std::size_t i = 0; i < verwandte.size(); ++i) {
        SCOPED_TRACE(i);
        const EintragsTabelle::Fund fund = tabelle.finde(verwandte[i]);
        EXPECT_EQ(eintraege[i], fund.eintrag);
        EXPECT_TRUE(fund.istInstanz);
        EXPECT_EQ(verwandte[i], eintraege[i]->identifier);
        EXPECT_EQ(nullptr, tabelle.markiereInstanz(verwandte[i]));
    }
    EXPECT_EQ(verwandte.size(), tabelle.size());
    // The column takes no part in equality.
    EXPECT_EQ(eintraege[0], tabelle.finde(Id("KindNr", {1, 2}, 1, SemanticIndexSpec(), "Kurz")).eintrag);
}

TEST(EintragsTabelleTest, AnEmptyTableFindsNothing)
{
    const EintragsTabelle tabelle;
    const EintragsTabelle::Fund fund = tabelle.finde(Id("Betrag", {1}, 1));
    EXPECT_EQ(nullptr, fund.eintrag);
    EXPECT_FALSE(fund.hatWert);
    EXPECT_FALSE(fund.istInstanz);
    EXPECT_EQ(0u, tabelle.size());
}

// A value and the instance mark are registered apart, and the first value stays.
TEST(EintragsTabelleTest, ValueAndInstanceMarkAreKeptApartAndTheFirstValueStays)
{
    EintragsTabelle tabelle;
    const Id nurWert("Betrag", {1, 1}, 1);
    const Id nurInstanz("Betrag", {1, 2}, 1);
    tabelle.setzeWert(nurWert, "1,00", "1.00");
    tabelle.setzeWert(nurWert, "2,00", "2.00");
    const Eintrag* instanz = tabelle.markiereInstanz(nurInstanz);

    const EintragsTabelle::Fund wert = tabelle.finde(nurWert);
    ASSERT_NE(nullptr, wert.eintrag);
    EXPECT_TRUE(wert.hatWert);
    EXPECT_FALSE(wert.istInstanz);
    EXPECT_EQ("1,00", wert.eintrag->wert.konvertiert);
    EXPECT_EQ("1.00", wert.eintrag->wert.roh);

    const EintragsTabelle::Fund nurMarke = tabelle.finde(nurInstanz);
    EXPECT_EQ(instanz, nurMarke.eintrag);
    EXPECT_FALSE(nurMarke.hatWert);
    EXPECT_TRUE(nurMarke.istInstanz);

    EXPECT_EQ(wert.eintrag, tabelle.markiereInstanz(nurWert));
    tabelle.setzeWert(nurInstanz, "3,00", "3.00");
    EXPECT_TRUE(tabelle.finde(nurWert).istInstanz);
    EXPECT_EQ("3.00", tabelle.finde(nurInstanz).eintrag->wert.roh);
    EXPECT_EQ(2u, tabelle.size());
}

// Many entries, so that the slots grow several times, onto huge pages, and the entries fill the blocks the heap gives
// and then blocks cut from huge pages: every entry stays where it was made and keeps what was written to it, and
// identifiers never added are not found. The values are too long to sit inside a string, so that an entry the table
// fails to destroy shows as a leak.
TEST(EintragsTabelleTest, EntriesKeepTheirPlaceAndValueWhileTheTableGrows)
{
    constexpr std::int32_t kAnzahl = 70000;
    const auto posten = [](std::int32_t i) { return Id("Posten", {i / 100 + 1, i % 100 + 1}, 1); };
    EintragsTabelle tabelle;
    std::vector<const Eintrag*> eintraege;
    for (std::int32_t i = 0; i < kAnzahl; ++i) {
        // A third has a value only, a third is an instance only, a third both.
        if (i % 3 != 1) {
            tabelle.setzeWert(posten(i), "konvertierter Wert " + std::to_string(i), "roher Wert " + std::to_string(i));
        }
        if (i % 3 != 0) {
            tabelle.markiereInstanz(posten(i));
        }
        eintraege.push_back(tabelle.finde(posten(i)).eintrag);
    }
    ASSERT_EQ(std::size_t(kAnzahl), tabelle.size());
    for (std::int32_t i = 0; i < kAnzahl; ++i) {
        const Id identifier = posten(i);
        const EintragsTabelle::Fund fund = tabelle.finde(identifier);
        ASSERT_EQ(eintraege[static_cast<std::size_t>(i)], fund.eintrag) << i;
        EXPECT_EQ(identifier, fund.eintrag->identifier);
        EXPECT_EQ(i % 3 != 1, fund.hatWert) << i;
        EXPECT_EQ(i % 3 != 0, fund.istInstanz) << i;
        EXPECT_EQ(i % 3 != 1 ? "roher Wert " + std::to_string(i) : "", fund.eintrag->wert.roh);
        EXPECT_EQ(nullptr, tabelle.finde(Id("Posten", {i / 100 + 1, i % 100 + 1}, 2)).eintrag) << i;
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
        {"an index a slot holds", [](std::int32_t i) { return Id("Kind", {1, i}, 1); }},
        {"an index beyond what a slot holds", [](std::int32_t i) { return Id("Kind", {1, 2, 3, i}, 1); }},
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
        const Eintrag* eintragA = tabelle.markiereInstanz(a);
        EXPECT_EQ(nullptr, tabelle.finde(b).eintrag);
        const Eintrag* eintragB = tabelle.markiereInstanz(b);
        ASSERT_NE(nullptr, eintragB);
        EXPECT_NE(eintragA, eintragB);
        EXPECT_EQ(eintragA, tabelle.finde(a).eintrag);
        EXPECT_EQ(eintragB, tabelle.finde(b).eintrag);
        EXPECT_EQ(2u, tabelle.size());
    }
}

} // namespace
} // namespace ravlinrules_52_0
