// Group references in the data store: resolution through index-field values, existence of group instances and
// the index-field values of group layers.
#include "rules/eval/store/RtDataStore.h"

#include "tests/rules/eval/MetadatenVon.h"

#include <gtest/gtest.h>

namespace ravlinrules_52_0 {
namespace {

using testing::KleineRegelmenge;
using testing::metadaten;

RtInternalIdentifier mitName(const std::string& name, std::vector<std::int32_t> indices, const std::string& gesucht,
                             std::int32_t usb = IndexCode::None)
{
    return RtInternalIdentifier(name, std::move(indices), usb, SemanticIndexSpec(gesucht), std::string());
}

// Two children of farm 1 told apart by their number field: "Alma" in group instance 1, "Bert" in 2.
template <typename Regeln>
class AufloesenMit : public ::testing::Test {
protected:
    AufloesenMit()
    {
        kind(1, "Alma", "Alma Rendel");
        kind(2, "Bert", "Bert Rendel");
        store.registriereWert({"HofName", {1, 1}, IndexCode::None}, "Bert", "Bert");
    }

    void kind(std::int32_t instanz, const std::string& nummer, const std::string& vorname)
    {
        const RtInternalIdentifier nr("KindNr", {1, instanz, 1}, IndexCode::None);
        const RtInternalIdentifier name("KindVorname", {1, instanz, 1}, IndexCode::None);
        store.registriereWert(nr, nummer, nummer);
        store.registriereExtern(nr);
        store.registriereWert(name, vorname, vorname);
        store.registriereExtern(name);
    }

    Regeln regeln;
    RtDataStore store{metadaten(regeln), nullptr, nullptr};
};

using RtDataStoreAufloesen = AufloesenMit<fixture::Regelmenge>;
// Top-level groups and groups two layers deep, which the shared rule set does not have.
using RtDataStoreAufloesenErweitert = AufloesenMit<KleineRegelmenge>;

TEST_F(RtDataStoreAufloesen, ReplacesTheGroupLayerByTheInstanceCarryingTheValue)
{
    const RtInternalIdentifier hofName("HofName", {1, 1}, IndexCode::None);
    struct Fall {
        RtInternalIdentifier gruppenbezug;
        std::vector<std::int32_t> erwartet;
    };
    const Fall faelle[] = {
        {mitName("KindVorname", {1, -4, 1}, "Alma"), {1, 1, 1}},
        {mitName("KindVorname", {1, -4, 1}, "Bert"), {1, 2, 1}},
        {mitName("KindVorname", {1, -4, 1}, "Carla"), {1, -5, 1}},
        // Only the first group layer is resolved.
        {mitName("KindVorname", {1, -4, -4}, "Bert"), {1, 2, -4}},
        // No value was stored under farm 2.
        {mitName("KindVorname", {2, -4, 1}, "Alma"), {2, -5, 1}},
        // The wanted value is the value of another field.
        {{"KindVorname", {1, -4, 1}, IndexCode::None, SemanticIndexSpec(&hofName), ""}, {1, 2, 1}},
        // A spec of that kind without its identifier wants the empty value, which no child carries.
        {{"KindVorname", {1, -4, 1}, IndexCode::None, SemanticIndexSpec(nullptr), ""}, {1, -5, 1}},
    };
    for (const Fall& fall : faelle) {
        const RtInternalIdentifier aufgeloest = store.aufloesen(fall.gruppenbezug);
        EXPECT_EQ(aufgeloest.getIndices(), fall.erwartet) << ::testing::PrintToString(fall.erwartet);
        EXPECT_TRUE(aufgeloest.getSemanticIndexSpec().isNone());
        EXPECT_EQ(aufgeloest.getName(), "KindVorname");
    }
}

TEST_F(RtDataStoreAufloesen, IdentifierWithoutSpecStaysAsItIs)
{
    const RtInternalIdentifier identifier("KindVorname", {1, -4, 1}, 3, SemanticIndexSpec(), "Spalte");
    const RtInternalIdentifier aufgeloest = store.aufloesen(identifier);
    EXPECT_EQ(aufgeloest, identifier);
    EXPECT_EQ(aufgeloest.getSpalte(), "Spalte");
}

TEST_F(RtDataStoreAufloesen, SpecWithoutGroupLayerOnlyLosesItsSpec)
{
    const RtInternalIdentifier identifier = mitName("KindVorname", {1, 2, 1}, "Alma");
    EXPECT_EQ(store.aufloesen(identifier), RtInternalIdentifier("KindVorname", {1, 2, 1}, IndexCode::None));
    EXPECT_EQ(store.getWert(identifier), "Bert Rendel");
    EXPECT_TRUE(store.existiert(identifier, false));
    EXPECT_FALSE(store.existiert(mitName("KindVorname", {1, 3, 1}, "Alma"), false));
}

TEST_F(RtDataStoreAufloesen, ValuesAreReadThroughGroupReferences)
{
    EXPECT_EQ(store.getWert(mitName("KindVorname", {1, -4, 1}, "Alma")), "Alma Rendel");
    EXPECT_EQ(store.getKonvertiert(mitName("KindVorname", {1, -4, 1}, "Bert")), "Bert Rendel");
    EXPECT_TRUE(store.hatWert(mitName("KindVorname", {1, -4, 1}, "Bert")));
    EXPECT_FALSE(store.hatWert(mitName("KindVorname", {1, -4, 1}, "Carla")));
    EXPECT_EQ(store.getWert(mitName("KindVorname", {1, -4, 1}, "Carla")), "");
}

TEST_F(RtDataStoreAufloesen, GroupReferenceExistsWhenItsGroupInstanceAndTheInstanceDo)
{
    const RtInternalIdentifier hofName("HofName", {1, 1}, IndexCode::None);
    const RtInternalIdentifier fehlt("HofName", {1, 1}, 3);
    struct Fall {
        RtInternalIdentifier identifier;
        bool erwartet;
    };
    const Fall faelle[] = {
        {mitName("KindVorname", {1, -4, 1}, "Alma"), true},
        {mitName("KindVorname", {1, -4, 1}, "Carla"), false},
        {mitName("KindVorname", {1, -4, 2}, "Alma"), false},
        {mitName("KindVorname", {2, -4, 1}, "Alma"), false},
        {{"KindVorname", {1, -4, 1}, IndexCode::None, SemanticIndexSpec(&hofName), ""}, false},
        {{"KindVorname", {1, -4, 1}, IndexCode::None, SemanticIndexSpec(&fehlt), ""}, false},
        {{"KindVorname", {1, -4, 1}, IndexCode::None, SemanticIndexSpec(nullptr), ""}, false},
    };
    // HofName holds "Bert" but is no registered instance, so the reference through it does not exist.
    for (const Fall& fall : faelle) {
        EXPECT_EQ(store.existiert(fall.identifier, false), fall.erwartet)
            << ::testing::PrintToString(fall.identifier.getIndices());
    }
    store.registriereInstanz(hofName);
    EXPECT_TRUE(store.existiert({"KindVorname", {1, -4, 1}, IndexCode::None, SemanticIndexSpec(&hofName), ""}, false));
}

TEST_F(RtDataStoreAufloesen, GroupContainerExistsWithAncestors)
{
    const RtInternalIdentifier gruppe = mitName("/Hof/Kind", {1, -4}, "Bert");
    EXPECT_FALSE(store.existiert(gruppe, false));
    EXPECT_TRUE(store.existiert(gruppe, true));
    EXPECT_FALSE(store.existiert(mitName("/Hof/Kind", {1, -4}, "Carla"), true));
}

TEST_F(RtDataStoreAufloesen, GroupInstancesOfAUsbFormExist)
{
    // The group's index field is looked for on the same form instance as the reference.
    const RtInternalIdentifier nr("KindNr", {1, 3, 1}, 2);
    const RtInternalIdentifier name("KindVorname", {1, 3, 1}, 2);
    store.registriereWert(nr, "Dora", "Dora");
    store.registriereExtern(nr);
    store.registriereExtern(name);
    EXPECT_TRUE(store.existiert(mitName("KindVorname", {1, -4, 1}, "Dora", 2), false));
    EXPECT_FALSE(store.existiert(mitName("KindVorname", {1, -4, 1}, "Dora", 3), false));
}

TEST_F(RtDataStoreAufloesenErweitert, TopLevelGroupInstanceIsFoundByValue)
{
    regeln.container("/Tier", {"/Tier/Name"});
    regeln.feld({"/Tier/Name", "TierName", {5, 1}, true});
    store.registriereWert({"TierName", {2, 1}, IndexCode::None}, "Minka", "Minka");
    EXPECT_EQ(store.findeInstanzIndex("Tier", "Minka"), 2);
    EXPECT_EQ(store.findeInstanzIndex("Tier", "Moritz"), -5);
    EXPECT_EQ(store.findeInstanzIndex("Hof", "Alma"), -5);
}

TEST_F(RtDataStoreAufloesen, UniqueNameOfTheFirstIndexField)
{
    EXPECT_EQ(store.getUniqueNameDesIndexfelds("/Hof/Kind"), "KindNr");
    EXPECT_EQ(store.getUniqueNameDesIndexfelds("/Hof"), "");
}

TEST_F(RtDataStoreAufloesen, GroupLayerValuesOfTheCurrentFarm)
{
    // The farm form repeats: the children of farm 2 are listed apart from those of farm 1.
    store.registriereWert({"KindNr", {2, 4, 1}, IndexCode::None}, "3", "3");
    struct Fall {
        std::vector<std::int32_t> aktuell;
        std::vector<std::string> erwartet;
    };
    const Fall faelle[] = {
        {{-2, 1, -4, 1}, {"Alma", "Bert"}},
        {{-2, 2, -4, 1}, {"3"}},
        {{-2, 3, -4, 1}, {}},
    };
    for (const Fall& fall : faelle) {
        EXPECT_EQ(store.werteDerIndexfelder({"KindNr"}, fall.aktuell), fall.erwartet)
            << ::testing::PrintToString(fall.aktuell);
    }
    // A field outside any group has no group values.
    EXPECT_TRUE(store.werteDerIndexfelder({"Posten"}, {-2, 1, 1}).empty());
}

TEST_F(RtDataStoreAufloesenErweitert, GroupLayerValuesUnderTheCurrentIndices)
{
    // A deeper group: boxes in the stables of a farm, told apart by their number.
    regeln.container("/Hof/Stall").container("/Hof/Stall/Box", {"/Hof/Stall/Box/Nr"});
    regeln.feld({"/Hof/Stall/Box/Nr", "BoxNr", {1, 4, 6, 1}, true});
    regeln.feld({"/Hof/Stall/Box/Schild", "BoxSchild", {1, 4, 6, 1}, true});
    const std::pair<std::vector<std::int32_t>, std::string> boxen[] = {
        {{1, 2, 3, 1}, "B3"}, {{1, 2, 1, 1}, "B1"}, {{1, 3, 1, 1}, "C1"}};
    for (const auto& [indices, wert] : boxen) {
        store.registriereWert({"BoxNr", indices, IndexCode::None}, wert, wert);
        store.registriereWert({"BoxSchild", indices, IndexCode::None}, wert, wert);
    }
    struct Fall {
        std::vector<std::string> namen;
        std::vector<std::int32_t> aktuell;
        std::vector<std::string> erwartet;
    };
    // The layers of a state: the USB first, then one index per layer; the form layer has maximum 1.
    const Fall faelle[] = {
        {{"BoxNr"}, {-2, 1, 2, -4, 1}, {"B1", "B3"}},
        {{"BoxNr"}, {-2, 7, 3, -4, 1}, {"C1"}},
        {{"BoxNr"}, {-2, 1, 4, -4, 1}, {}},
        {{"BoxNr", "BoxSchild"}, {-2, 1, 2, -4, 1}, {"B1", "B3"}},
        {{"KindNr"}, {-2, 1, -4, 1}, {"Alma", "Bert"}},
    };
    for (const Fall& fall : faelle) {
        EXPECT_EQ(store.werteDerIndexfelder(fall.namen, fall.aktuell), fall.erwartet)
            << ::testing::PrintToString(fall.aktuell);
    }
    EXPECT_THROW(store.werteDerIndexfelder({"BoxNr"}, {-2, 1}), std::out_of_range);
}

} // namespace
} // namespace ravlinrules_52_0
