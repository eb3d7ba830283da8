// The data store's registration: maxima, values, forms and counts, instances with their containers, and the
// renumbering of external instances.
#include "rules/eval/store/RtDataStore.h"

#include "tests/rules/eval/KleineRegelmenge.h"
#include "tests/rules/fixture/Regelmenge.h"

#include <gtest/gtest.h>

namespace ravlinrules_52_0 {
namespace {

using testing::KleineRegelmenge;

// Feeds identifiers, values and external instances to an RtDataStore and reads back what it
// derived from them. An identifier brings a USB and a list of indices, from which the store takes
// maxima per layer, last indices, forms and prefixes. External instances given with the data set's
// USBs become internal ones when nummeriereNeu runs, and zuExtern leads back. Googletest builds
// the fixture anew for each test, so no registration carries over.
class RtDataStoreRegistrierung : public ::testing::Test {
protected:
    fixture::Regelmenge regelmenge;
    IMetaDataValidierung& regeln = regelmenge.validierung();
    // Built last, because it is constructed from regeln, which refers into regelmenge.
    RtDataStore store{regeln, nullptr, nullptr};
};

// Layer 0 holds the highest USB and starts at 0. The other layers read 1 until an index raises
// them, even for a layer number such as -1.
TEST_F(RtDataStoreRegistrierung, EmptyStoreHasDefaultMaxima)
{
    EXPECT_EQ(store.maximumFuerEbene(0), 0);
    EXPECT_EQ(store.maximumFuerEbene(1), 1);
    EXPECT_EQ(store.maximumFuerEbene(5), 1);
    EXPECT_EQ(store.maximumFuerEbene(-1), 1);
    EXPECT_EQ(store.getHoechsterLetzterIndex(), 0);
    EXPECT_EQ(store.getInstanzanzahl(), 0);
    EXPECT_FALSE(store.hatFormular("Hof"));
    EXPECT_EQ(store.getFormular("Hof"), nullptr);
    EXPECT_EQ(store.getWiederholungsanzahl("Hof", 1), 0);
}

// The last index of a field stays out of the layers: {3, 4} at USB 2 raises layer 0 to 2 and layer
// 1 to 3, while the 4 is kept under the key {2, 3}, the USB followed by the indices before it.
TEST_F(RtDataStoreRegistrierung, FieldKeepsItsLastLayerApartFromTheLayerMaxima)
{
    store.registriere(RtInternalIdentifier("Posten", {3, 4}, 2));
    EXPECT_EQ(store.maximumFuerEbene(0), 2);
    EXPECT_EQ(store.maximumFuerEbene(1), 3);
    EXPECT_EQ(store.maximumFuerEbene(2), 1);
    EXPECT_EQ(store.getHoechsterLetzterIndex(), 4);
    const std::map<std::vector<std::int32_t>, std::int32_t> erwartet{{{2, 3}, 4}};
    EXPECT_EQ(store.getLetzteIndizes().at("Posten"), erwartet);
}

// A container has no last index set apart, so the 5 of {1, 5} raises layer 2 instead.
TEST_F(RtDataStoreRegistrierung, ContainerCountsEveryLayer)
{
    store.registriere(RtInternalIdentifier("/Hof/Kind", {1, 5}, 1));
    EXPECT_EQ(store.maximumFuerEbene(1), 1);
    EXPECT_EQ(store.maximumFuerEbene(2), 5);
    EXPECT_EQ(store.getHoechsterLetzterIndex(), 0);
    EXPECT_TRUE(store.getLetzteIndizes().empty());
}

TEST_F(RtDataStoreRegistrierung, LastIndicesKeepTheHighestPerPrefix)
{
    // Rows 4, 2 and 6 share USB 1 and first index 1, so the key {1, 1} ends at 6. The 9 at USB 2
    // gets a key of its own, {2, 1}.
    const RtInternalIdentifier faelle[] = {
        {"Posten", {1, 4}, 1}, {"Posten", {1, 2}, 1}, {"Posten", {1, 6}, 1}, {"Posten", {2, 3}, 1},
        {"Posten", {1, 9}, 2},
    };
    for (const RtInternalIdentifier& identifier : faelle) {
        store.registriere(identifier);
    }
    const std::map<std::vector<std::int32_t>, std::int32_t> erwartet{{{1, 1}, 6}, {{1, 2}, 3}, {{2, 1}, 9}};
    EXPECT_EQ(store.getLetzteIndizes().at("Posten"), erwartet);
    EXPECT_EQ(store.getHoechsterLetzterIndex(), 9);
    EXPECT_EQ(store.maximumFuerEbene(1), 2);
}

// Without a first index there is no repetition to record, so not even the form of Posten becomes
// known.
TEST_F(RtDataStoreRegistrierung, FieldWithoutIndicesCountsOnlyItsUsb)
{
    store.registriere(RtInternalIdentifier("Posten", {}, 2));
    EXPECT_EQ(store.maximumFuerEbene(0), 2);
    EXPECT_EQ(store.maximumFuerEbene(1), 1);
    EXPECT_EQ(store.getHoechsterLetzterIndex(), 0);
    EXPECT_FALSE(store.hatFormular("Hof"));
}

TEST_F(RtDataStoreRegistrierung, HighestLastIndexIsOneForTheWholeStore)
{
    store.registriere(RtInternalIdentifier("Posten", {1, 12}, 1));
    store.registriere(RtInternalIdentifier("KindVorname", {1, 2, 3}, 1));
    // The children's rows end at 3, yet a walk over their last layer is clipped at 12 like every other.
    EXPECT_EQ(store.getHoechsterLetzterIndex(), 12);
    EXPECT_EQ(store.getLetzteIndizes().at("KindVorname").at({1, 1, 2}), 3);
}

TEST_F(RtDataStoreRegistrierung, FormsCountTheirFirstIndicesPerUsb)
{
    // HofName and Posten both lie in the form Hof. USB 1 collects the first indices 1 and 2, the 2
    // only once although Posten brings it twice, and USB 3 collects 1.
    store.registriere(RtInternalIdentifier("HofName", {1, 1}, 1));
    store.registriere(RtInternalIdentifier("Posten", {2, 1}, 1));
    store.registriere(RtInternalIdentifier("Posten", {2, 5}, 1));
    store.registriere(RtInternalIdentifier("Posten", {1, 1}, 3));
    ASSERT_TRUE(store.hatFormular("Hof"));
    const RtDataStore::UsbMap erwartet{{1, {1, 2}}, {3, {1}}};
    EXPECT_EQ(*store.getFormular("Hof"), erwartet);
    EXPECT_EQ(store.getWiederholungsanzahl("Hof", 1), 2);
    EXPECT_EQ(store.getWiederholungsanzahl("Hof", 2), 0);
    EXPECT_EQ(store.getHoechsteUsbDerFormulare({"Anlage", "Hof"}), 3);
    EXPECT_EQ(store.getHoechsteUsbDerFormulare({"Anlage"}), 0);
}

// The path /Hof has no container above it, so the form is its own last part. Filing it under the
// empty parent would make getFormular("") find something.
TEST_F(RtDataStoreRegistrierung, AFormRegisteredAsItsContainerCountsForItself)
{
    store.registriere(RtInternalIdentifier("/Hof", {2}, 3));
    ASSERT_TRUE(store.hatFormular("Hof"));
    EXPECT_EQ(*store.getFormular("Hof"), (RtDataStore::UsbMap{{3, {2}}}));
    EXPECT_EQ(store.getFormular(""), nullptr);
}

// The unnamed number is kept apart from the named ones: the empty name reads 0, not -17. Names
// must match whole, and a second set replaces the first.
TEST_F(RtDataStoreRegistrierung, SpareNumbersAreTheCallersOwn)
{
    EXPECT_EQ(store.getZusatzzahl(), 0);
    EXPECT_EQ(store.getZusatzzahl("Kornspeicher"), 0);
    store.setZusatzzahl(-17);
    store.setZusatzzahl("Kornspeicher", 4);
    store.setZusatzzahl("Kornspeicher", 9);
    EXPECT_EQ(store.getZusatzzahl(), -17);
    EXPECT_EQ(store.getZusatzzahl("Kornspeicher"), 9);
    EXPECT_EQ(store.getZusatzzahl("Kornspeiche"), 0);
    EXPECT_EQ(store.getZusatzzahl(""), 0);
}

TEST_F(RtDataStoreRegistrierung, RegisteredInstancesAreFoundByThePrefixIndex)
{
    // The prefix is the USB followed by the indices without the last, here {1, 1, 2}.
    store.registriere(RtInternalIdentifier("KindVorname", {1, 2, 1}, 1));
    EXPECT_TRUE(store.getPraefixIndex().enthaelt({1, 1, 2}, -1));
    EXPECT_FALSE(store.getPraefixIndex().enthaelt({1, 1, 3}, -1));
}

TEST_F(RtDataStoreRegistrierung, ValuesKeepTheFirstTextsStored)
{
    const RtInternalIdentifier name("HofName", {1, 1}, 1);
    // The blank at the end tells the raw text, which getWert returns, from the display text of
    // getKonvertiert. The second call changes neither.
    store.registriereWert(name, "Kessing-Hof", "Kessing-Hof ");
    store.registriereWert(name, "Ersatz", "Ersatz");
    EXPECT_EQ(store.getWert(name), "Kessing-Hof ");
    EXPECT_EQ(store.getKonvertiert(name), "Kessing-Hof");
    EXPECT_TRUE(store.hatWert(name));
    // A value counts the instance, but does not make it one of the registered instances.
    EXPECT_EQ(store.maximumFuerEbene(0), 1);
    EXPECT_FALSE(store.existiertEinfach(name, false));

    // The USB is part of the key, so the same field and indices at USB 2 have no value.
    const RtInternalIdentifier fehlt("HofName", {1, 1}, 2);
    EXPECT_EQ(store.getWert(fehlt), "");
    EXPECT_EQ(store.getKonvertiert(fehlt), "");
    EXPECT_FALSE(store.hatWert(fehlt));
}

// getWert gives empty text both for an instance without a value and for an unknown identifier;
// existiertEinfach tells the two apart. Registering an instance twice leaves one entry and keeps
// its text.
TEST_F(RtDataStoreRegistrierung, InstancesAndValuesOfOneIdentifierAreKnownApart)
{
    const RtInternalIdentifier nurInstanz("HofName", {1, 1}, 1);
    const RtInternalIdentifier beides("HofName", {1, 2}, 1);
    store.registriereInstanz(nurInstanz);
    store.registriereWert(beides, "Ost", "Ost");
    store.registriereInstanz(beides);
    store.registriereInstanz(beides);
    EXPECT_TRUE(store.existiertEinfach(nurInstanz, false));
    EXPECT_FALSE(store.hatWert(nurInstanz));
    EXPECT_EQ(store.getWert(nurInstanz), "");
    EXPECT_TRUE(store.existiertEinfach(beides, false));
    EXPECT_EQ(store.getWert(beides), "Ost");

    // A value that comes after the instance is stored all the same.
    store.registriereWert(nurInstanz, "West", "West");
    EXPECT_EQ(store.getWert(nurInstanz), "West");
    const std::set<RtInternalIdentifier> erwartet{nurInstanz, beides};
    EXPECT_EQ(store.getInstanzen(), erwartet);
}

TEST_F(RtDataStoreRegistrierung, InstancesBringTheirEnclosingContainers)
{
    // This brings the containers /Hof/Kind {1, 2} and /Hof {1}, each with its leading indices and
    // the same USB. They are found only when the second argument of existiertEinfach is true, as
    // they were not registered themselves.
    store.registriereInstanz(RtInternalIdentifier("KindVorname", {1, 2, 1}, 1));
    // The store has no repetitions of its own: its instance is that of its farm.
    store.registriereInstanz(RtInternalIdentifier("Lagermenge", {2, 3}, 1));
    struct Fall {
        RtInternalIdentifier identifier;
        bool ohneVorfahren;
        bool mitVorfahren;
    };
    const Fall faelle[] = {
        {{"KindVorname", {1, 2, 1}, 1}, true, true},
        {{"/Hof/Kind", {1, 2}, 1}, false, true},
        {{"/Hof", {1}, 1}, false, true},
        {{"/Hof/Kind", {1, 3}, 1}, false, false},
        {{"/Hof/Kind", {1, 2}, 2}, false, false},
        {{"KindVorname", {1, 2, 2}, 1}, false, false},
        {{"/Hof/Lager", {2}, 1}, false, true},
        {{"/Hof", {2}, 1}, false, true},
        {{"/Hof/Lager", {1}, 1}, false, false},
    };
    for (const Fall& fall : faelle) {
        EXPECT_EQ(store.existiertEinfach(fall.identifier, false), fall.ohneVorfahren) << fall.identifier.getName();
        EXPECT_EQ(store.existiertEinfach(fall.identifier, true), fall.mitVorfahren) << fall.identifier.getName();
    }
}

// The shared rule set numbers its farms by an index field, so the case without one runs on the small one.
TEST(RtDataStoreOhneUsbIndexfeld, InstanceCountFollowsTheHighestUsbOfUsbForms)
{
    KleineRegelmenge regeln;
    RtDataStore ohneUsbIndexfeld(regeln, nullptr, nullptr);
    // With no field that numbers the farms, the count is the highest USB seen, so a single
    // instance at USB 2 counts as 2.
    ohneUsbIndexfeld.registriere(RtInternalIdentifier("Posten", {1, 1}, 2));
    EXPECT_EQ(ohneUsbIndexfeld.getInstanzanzahl(), 2);

    // The form of this field does not count towards the instances, so even USB 4 leaves the number
    // at 0.
    regeln.feld({"/Anlage/Text", "AnlageText", {1, 1}});
    RtDataStore ohneUsbFelder(regeln, nullptr, nullptr);
    ohneUsbFelder.registriere(RtInternalIdentifier("AnlageText", {1, 1}, 4));
    EXPECT_EQ(ohneUsbFelder.getInstanzanzahl(), 0);
}

// Two values make two instances. The highest USB, 9, plays no part here.
TEST_F(RtDataStoreRegistrierung, InstanceCountWithUsbIndexFieldsIsTheNumberOfValues)
{
    store.getWiederholungen().registriereUsbWert(RtInternalIdentifier("Hofnummer", {1, 1}, 5), "40");
    store.getWiederholungen().registriereUsbWert(RtInternalIdentifier("Hofnummer", {1, 1}, 9), "41");
    store.registriere(RtInternalIdentifier("Posten", {1, 1}, 9));
    EXPECT_EQ(store.getInstanzanzahl(), 2);
}

TEST_F(RtDataStoreRegistrierung, ExternalInstancesCarryTheDataSetsUsb)
{
    // The map numbers the data set's USBs in order of arrival: 7 becomes 1 and 9 becomes 2. The
    // internal USB 2 below therefore goes out as 9, while KindNr, which has no USB, stays without
    // one.
    store.getWiederholungen().nummer(RtInternalIdentifier("Posten", {1, 1}, 7));
    store.getWiederholungen().nummer(RtInternalIdentifier("Posten", {1, 1}, 9));
    store.registriereExtern(RtInternalIdentifier("Posten", {1, 3}, 2));
    // The group prefix leaves out the group's own index, which is why the query with 8 instead of
    // 4 finds it too.
    store.registriereExtern(RtInternalIdentifier("KindNr", {1, 4, 1}, IndexCode::None));
    const std::set<RtExternalIdentifier> erwartet{{"/Hof/Posten", {1, 3}, 9}, {"/Hof/Kind/Nr", {1, 4, 1}}};
    EXPECT_EQ(store.getExterne(), erwartet);
    EXPECT_TRUE(store.existiertEinfach(RtInternalIdentifier("Posten", {1, 3}, 2), false));
    // Only index fields record their group prefix.
    EXPECT_TRUE(store.hatGruppenpraefix(RtInternalIdentifier("KindNr", {1, 8, 1}, IndexCode::None)));
    EXPECT_FALSE(store.hatGruppenpraefix(RtInternalIdentifier("Posten", {1, 3}, 2)));
}

TEST(RtDataStoreOhneUsbIndexfeld, RenumberingRegistersExternalInstancesUnderConsecutiveUsbs)
{
    KleineRegelmenge regeln;
    RtDataStore store(regeln, nullptr, nullptr);
    // The sorted walk decides the numbers, not the order of these calls: Kind/Nr gives USB 50 the
    // number 1, then Posten gives 40 the number 2 and reuses 1 for its own 50.
    store.registriereExtern(RtExternalIdentifier("/Hof/Posten", {1, 2}, 50));
    store.registriereExtern(RtExternalIdentifier("/Hof/Posten", {1, 1}, 40));
    store.registriereExtern(RtExternalIdentifier("/Hof/Kind/Nr", {2, 3, 1}, 50));
    store.nummeriereNeu();
    // Paths in text order, then USBs: Kind/Nr@50 is numbered first.
    const std::set<RtInternalIdentifier> erwartet{
        {"Posten", {1, 2}, 1}, {"Posten", {1, 1}, 2}, {"KindNr", {2, 3, 1}, 1}};
    EXPECT_EQ(store.getInstanzen(), erwartet);
    EXPECT_TRUE(store.hatGruppenpraefix(RtInternalIdentifier("KindNr", {2, 1, 1}, 1)));
    EXPECT_TRUE(store.existiertEinfach(RtInternalIdentifier("/Hof", {1}, 2), true));
    EXPECT_EQ(store.zuExtern(RtInternalIdentifier("Posten", {1, 1}, 2)), RtExternalIdentifier("/Hof/Posten", {1, 1}, 40));
}

TEST_F(RtDataStoreRegistrierung, RenumberingFollowsTheFarmNumbersPerFirstIndex)
{
    // Farm numbers: 7 and 8 in the first farm row of the data set (USBs 40 and 50), 9 in the second (USB 50).
    RepetitionIndexMap& wiederholungen = store.getWiederholungen();
    // The values must be in the map before nummeriereNeu runs, as the new USBs come from them.
    // First index and USB together pick the number: (1, 40) gives 1, (1, 50) gives 2 and (2, 50)
    // gives 3. USB 50 thus splits in two, and zuExtern maps both parts back to it.
    wiederholungen.registriereUsbWert(RtInternalIdentifier("Hofnummer", {1, 1}, 40), "7");
    wiederholungen.registriereUsbWert(RtInternalIdentifier("Hofnummer", {1, 1}, 50), "8");
    wiederholungen.registriereUsbWert(RtInternalIdentifier("Hofnummer", {2, 1}, 50), "9");
    store.registriereExtern(RtExternalIdentifier("/Hof/Posten", {1, 2}, 50));
    store.registriereExtern(RtExternalIdentifier("/Hof/Posten", {1, 1}, 40));
    store.registriereExtern(RtExternalIdentifier("/Hof/Kind/Nr", {2, 3, 1}, 50));
    store.nummeriereNeu();
    const std::set<RtInternalIdentifier> erwartet{
        {"Posten", {1, 2}, 2}, {"Posten", {1, 1}, 1}, {"KindNr", {2, 3, 1}, 3}};
    EXPECT_EQ(store.getInstanzen(), erwartet);
    EXPECT_FALSE(wiederholungen.hatKonflikt());
    EXPECT_EQ(store.zuExtern(RtInternalIdentifier("Posten", {1, 2}, 2)), RtExternalIdentifier("/Hof/Posten", {1, 2}, 50));
    EXPECT_EQ(store.zuExtern(RtInternalIdentifier("KindNr", {2, 3, 1}, 3)),
              RtExternalIdentifier("/Hof/Kind/Nr", {2, 3, 1}, 50));
}

// There is one entry per path, so the second instance of /Hof/Posten is dropped although its
// indices differ.
TEST_F(RtDataStoreRegistrierung, ExternalInstancesByNameKeepTheFirst)
{
    store.registriereExternNachName(RtExternalIdentifier("/Hof/Posten", {1, 2}, 5));
    store.registriereExternNachName(RtExternalIdentifier("/Hof/Posten", {1, 3}, 5));
    EXPECT_EQ(store.getExterneNachName().at("/Hof/Posten"), RtExternalIdentifier("/Hof/Posten", {1, 2}, 5));
}

} // namespace
} // namespace ravlinrules_52_0
