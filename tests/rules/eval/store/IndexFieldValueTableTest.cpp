// The index-field value table: values per group and prefix, instance records, prefixes, and identifiers too
// short for a step.
#include "rules/eval/store/IndexFieldValueTable.h"

#include "rules/format/IFormatDefinition.h"
#include "tests/rules/eval/KleineRegelmenge.h"
#include "tests/rules/fixture/Regelmenge.h"

#include <gtest/gtest.h>

namespace ravlinrules_52_0 {
namespace {

using testing::KleineRegelmenge;

// Builds a KindNr identifier without a USB. Read {1, 3, 1} as farm 1, child 3, then the field's
// own index. The tests below rely on this split, because the child's position is the group
// instance and what stands before it is the prefix.
RtInternalIdentifier kindNr(std::vector<std::int32_t> indices)
{
    return RtInternalIdentifier("KindNr", std::move(indices), IndexCode::None);
}

// Registering {1, 3, 1} with "Alma" has to file instance 3 under group "/Hof/Kind", prefix {1} and
// value "Alma". The caller never names the group, so the table derives it from the rule set handed
// to its constructor.
TEST(IndexFieldValueTable, FindsTheGroupInstanceByValue)
{
    fixture::Regelmenge regelmenge;
    IMetaDataValidierung& regeln = regelmenge.validierung();
    IndexFieldValueTable tabelle(regeln);
    tabelle.registerValue(kindNr({1, 3, 1}), "Alma");
    tabelle.registerValue(kindNr({1, 5, 1}), "Bert");
    tabelle.registerValue(kindNr({2, 1, 1}), "Alma");
    struct Fall {
        std::string gruppe;
        std::vector<std::int32_t> praefix;
        std::string wert;
        std::int32_t erwartet;
    };
    // A miss yields -5, whatever the reason: under prefix {2} only "Alma" was stored, prefix {7}
    // was never seen, and "/Hof" has no value on file. The same value under two prefixes stays
    // apart, so "Alma" gives 3 under {1} and 1 under {2}.
    const Fall faelle[] = {
        {"/Hof/Kind", {1}, "Alma", 3}, {"/Hof/Kind", {1}, "Bert", 5},  {"/Hof/Kind", {2}, "Alma", 1},
        {"/Hof/Kind", {2}, "Bert", -5}, {"/Hof/Kind", {7}, "Alma", -5}, {"/Hof", {}, "Alma", -5},
    };
    for (const Fall& fall : faelle) {
        EXPECT_EQ(tabelle.getInstanceIndex(fall.gruppe, fall.praefix, fall.wert), fall.erwartet)
            << fall.gruppe << " " << fall.wert;
    }
    // Prefix {1} has entries and prefix {3} has none, so only the second counts as without values.
    // findValues returns a pointer, which the ASSERT checks before the map behind it is compared.
    EXPECT_FALSE(tabelle.isOhneWerte("/Hof/Kind", {1}));
    EXPECT_TRUE(tabelle.isOhneWerte("/Hof/Kind", {3}));
    ASSERT_NE(tabelle.findValues("/Hof/Kind", {1}), nullptr);
    EXPECT_EQ(*tabelle.findValues("/Hof/Kind", {1}), (IndexFieldValueTable::WertZuInstanz{{"Alma", 3}, {"Bert", 5}}));
}

// A value maps to a single instance per prefix. Registering "Alma" for instance 3 and then for
// instance 4 replaces the entry, so the lookup gives 4 and instance 3 can no longer be reached
// through this value.
TEST(IndexFieldValueTable, LaterInstanceWithTheSameValueWins)
{
    fixture::Regelmenge regelmenge;
    IMetaDataValidierung& regeln = regelmenge.validierung();
    IndexFieldValueTable tabelle(regeln);
    tabelle.registerValue(kindNr({1, 3, 1}), "Alma");
    tabelle.registerValue(kindNr({1, 4, 1}), "Alma");
    EXPECT_EQ(tabelle.getInstanceIndex("/Hof/Kind", {1}, "Alma"), 4);
}

// KindVorname lies in the same group as KindNr but is not its index field. Its value must leave no
// entry: findValues stays null and the prefix still counts as without values.
TEST(IndexFieldValueTable, ValuesOfOtherFieldsAreNotRecorded)
{
    fixture::Regelmenge regelmenge;
    IMetaDataValidierung& regeln = regelmenge.validierung();
    IndexFieldValueTable tabelle(regeln);
    tabelle.registerValue(RtInternalIdentifier("KindVorname", {1, 3, 1}, IndexCode::None), "Alma");
    EXPECT_EQ(tabelle.findValues("/Hof/Kind", {1}), nullptr);
    EXPECT_TRUE(tabelle.isOhneWerte("/Hof/Kind", {1}));
}

// The group instance is the second index, so {3} names a farm but no child, and the empty list
// names neither. Both registration methods have to skip such identifiers quietly, without reading
// past the end of the indices and without leaving an entry under the empty prefix.
TEST(IndexFieldValueTable, IdentifiersTooShortForAStepAreSkipped)
{
    fixture::Regelmenge regelmenge;
    IMetaDataValidierung& regeln = regelmenge.validierung();
    IndexFieldValueTable tabelle(regeln);
    tabelle.registerValue(kindNr({3}), "Alma");
    tabelle.registerValue(kindNr({}), "Bert");
    tabelle.registriereIdentifier(kindNr({3}));
    EXPECT_EQ(tabelle.findValues("/Hof/Kind", {}), nullptr);
    EXPECT_FALSE(tabelle.hatPraefix("KindNr", {}));
    EXPECT_TRUE(tabelle.getIdentifiersWithValues().empty());
}

// The recorded prefix ends before the group instance: {2, 3, 1} leaves {2}, not {2, 3}. It is kept
// under the field's name, so KindVorname does not know {2} although it belongs to the same group.
TEST(IndexFieldValueTable, RecordsGroupPrefixesPerName)
{
    fixture::Regelmenge regelmenge;
    IMetaDataValidierung& regeln = regelmenge.validierung();
    IndexFieldValueTable tabelle(regeln);
    tabelle.registriereIdentifier(kindNr({2, 3, 1}));
    EXPECT_TRUE(tabelle.hatPraefix("KindNr", {2}));
    EXPECT_FALSE(tabelle.hatPraefix("KindNr", {2, 3}));
    EXPECT_FALSE(tabelle.hatPraefix("KindVorname", {2}));
}

// KleineRegelmenge counts the requests for index fields, which makes the cache visible from
// outside.
TEST(IndexFieldValueTable, CachesTheIndexFieldPathsOfEachContainer)
{
    KleineRegelmenge regeln;
    IndexFieldValueTable tabelle(regeln);
    tabelle.registerValue(RtInternalIdentifier("KindVorname", {1, 3, 1}, IndexCode::None), "Alma");
    // "/Hof/Kind" and its ancestor "/Hof".
    EXPECT_EQ(regeln.indexfelderAnfragen, 2);
    // Another instance and another value, but the same containers, so the count has to stay at 2.
    // A higher count would mean that the paths are fetched again for a value already covered by
    // the cache.
    tabelle.registerValue(RtInternalIdentifier("KindVorname", {1, 4, 1}, IndexCode::None), "Bert");
    EXPECT_EQ(regeln.indexfelderAnfragen, 2);
}

// With the flag cleared on both KindNr and TierArt, no index field is left in the rule set. The
// table must notice this before it walks the containers, hence a count of 0 and not the 2 requests
// of the test above.
TEST(IndexFieldValueTable, RuleSetWithoutIndexFieldsRecordsNoInstances)
{
    KleineRegelmenge regeln;
    regeln.feldDaten("KindNr").indexFeld = false;
    regeln.feldDaten("TierArt").indexFeld = false;
    IndexFieldValueTable tabelle(regeln);
    tabelle.registerValue(RtInternalIdentifier("KindVorname", {1, 3, 1}, IndexCode::None), "Alma");
    EXPECT_EQ(regeln.indexfelderAnfragen, 0);
}

// In a number field the stored and the wanted value are both reduced before they are compared, so
// "007" meets "7" from either side. Without a number format the texts must match as they are.
TEST(IndexFieldValueTable, NumberFieldsAreFoundInTheirNormalForm)
{
    struct Fall {
        std::shared_ptr<IFormatDefinition> format;
        char trenner;
        std::string gespeichert;
        std::string gesucht;
        bool gefunden;
    };
    // Leading zeros and trailing decimals of zero fall away, and "-0" becomes "0", but "10" keeps
    // its zero and "-7" its sign. The separator decides what is a decimal: with '.', the text
    // "1,50" is not reduced and so does not meet "1,5". A field with a text format or with no
    // format at all is compared unchanged.
    const Fall faelle[] = {
        {testing::zahlFormat(), ',', "007", "7", true},     {testing::zahlFormat(), ',', "7", "007", true},
        {testing::zahlFormat(), ',', "1,50", "1,5", true},  {testing::zahlFormat(), ',', "0,00", "0", true},
        {testing::zahlFormat(), ',', "-007", "-7", true},   {testing::zahlFormat(), ',', "-0", "0", true},
        {testing::zahlFormat(), ',', "000", "0", true},     {testing::zahlFormat(), ',', "10", "1", false},
        {testing::zahlFormat(), ',', "-7", "7", false},     {testing::zahlFormat(), '.', "1,50", "1,5", false},
        {testing::zahlFormat(), '.', "1.50", "1.5", true},  {testing::textFormat(), ',', "007", "7", false},
        {testing::textFormat(), ',', "007", "007", true},   {nullptr, ',', "007", "7", false},
    };
    for (const Fall& fall : faelle) {
        KleineRegelmenge regeln;
        regeln.feldDaten("KindNr").format = fall.format;
        regeln.dezimaltrenner = fall.trenner;
        IndexFieldValueTable tabelle(regeln);
        tabelle.registerValue(kindNr({1, 3, 1}), fall.gespeichert);
        EXPECT_EQ(tabelle.getInstanceIndex("/Hof/Kind", {1}, fall.gesucht), fall.gefunden ? 3 : -5)
            << fall.gespeichert << " by " << fall.gesucht << " with '" << fall.trenner << "'";
    }
}

// Stored values are still reduced by the format of their own field, so "007" is filed as "7". The
// wanted value is not reduced here, since the group has two index fields and the lookup does not
// say which one is meant. "7" therefore finds instance 3, while "007", the very text that was
// registered, finds nothing.
TEST(IndexFieldValueTable, GroupWithSeveralIndexFieldsComparesTheWantedValueAsGiven)
{
    KleineRegelmenge regeln;
    regeln.feldDaten("KindNr").format = testing::zahlFormat();
    regeln.feld({"/Hof/Kind/Jahr", "KindJahr", {1, 9, 1}, true});
    regeln.container("/Hof/Kind", {"/Hof/Kind/Nr", "/Hof/Kind/Jahr"});
    IndexFieldValueTable tabelle(regeln);
    tabelle.registerValue(kindNr({1, 3, 1}), "007");
    EXPECT_EQ(tabelle.getInstanceIndex("/Hof/Kind", {1}, "7"), 3);
    EXPECT_EQ(tabelle.getInstanceIndex("/Hof/Kind", {1}, "007"), -5);
}

// Same as kindNr, with the name left open, because the tests below need both the index field
// TierArt and the plain field TierGewicht of one group.
RtInternalIdentifier tier(const std::string& name, std::vector<std::int32_t> indices)
{
    return RtInternalIdentifier(name, std::move(indices), IndexCode::None);
}

// When a prefix has exactly one group instance and that instance lacks its index value, the table
// names the index field that could take its default. The last index is set to 1 and not copied:
// TierGewicht {1, 2, 4} yields TierArt {1, 2, 1}. Farms 1 and 2 are judged apart, so each
// contributes its lone instance.
TEST(IndexFieldValueTable, SingleGroupInstanceWithoutIndexValueYieldsItsIndexField)
{
    KleineRegelmenge regeln;
    IndexFieldValueTable tabelle(regeln);
    tabelle.registerValue(tier("TierGewicht", {1, 2, 4}), "350");
    tabelle.registerValue(tier("TierGewicht", {2, 5, 1}), "410");
    EXPECT_EQ(tabelle.getIdentifiersWithValues(),
              (std::set<RtInternalIdentifier>{tier("TierArt", {1, 2, 1}), tier("TierArt", {2, 5, 1})}));
    // The instance records are consumed.
    EXPECT_TRUE(tabelle.getIdentifiersWithValues().empty());
    // A registration after the query starts a new record. Only farm 3 is reported, which shows
    // that the two earlier results do not come back.
    tabelle.registerValue(tier("TierGewicht", {3, 1, 1}), "120");
    EXPECT_EQ(tabelle.getIdentifiersWithValues(), (std::set<RtInternalIdentifier>{tier("TierArt", {3, 1, 1})}));
}

TEST(IndexFieldValueTable, ChildNumberWithoutDefaultIsNotTakenOver)
{
    // The children's number is an enumeration without a default value: a lone child gets none.
    fixture::Regelmenge regelmenge;
    IndexFieldValueTable tabelle(regelmenge.validierung());
    tabelle.registerValue(RtInternalIdentifier("KindVorname", {1, 2, 1}, IndexCode::None), "Alma");
    tabelle.registerValue(RtInternalIdentifier("Menge", {1, 2, 3}, IndexCode::None), "40");
    EXPECT_TRUE(tabelle.getIdentifiersWithValues().empty());
    // The table reads a default as the text the field's format holds, as the enumeration of farm kinds does.
    const std::string* standard = boost::any_cast<std::string>(
        regelmenge.validierung().getFormatDefinition("Betriebsart")->getMetaWert(IMetaFeld::KEY_SValue));
    // The pointer form of any_cast returns null when another type is held, so this checks the type
    // before the text is read.
    ASSERT_NE(standard, nullptr);
    EXPECT_EQ(*standard, "A");
}

// Each case holds one reason for leaving the index field out: instances 2 and 3 compete under
// prefix {1}, a value is already there, the format offers no default, there is no format, or the
// field is explicitly mandatory.
TEST(IndexFieldValueTable, IndexFieldsThatNeedNoDefaultAreLeftOut)
{
    struct Fall {
        const char* wer;
        std::shared_ptr<IFormatDefinition> format;
        bool pflicht;
        std::vector<std::vector<std::int32_t>> gewichte;
        bool mitArt;
    };
    const Fall faelle[] = {
        {"two instances", testing::tierartFormat("Rind"), false, {{1, 2, 1}, {1, 3, 1}}, false},
        {"value stored", testing::tierartFormat("Rind"), false, {{1, 2, 1}}, true},
        {"no default", testing::tierartFormat(""), false, {{1, 2, 1}}, false},
        {"no format", nullptr, false, {{1, 2, 1}}, false},
        {"mandatory", testing::tierartFormat("Rind"), true, {{1, 2, 1}}, false},
    };
    for (const Fall& fall : faelle) {
        KleineRegelmenge regeln;
        regeln.feldDaten("TierArt").format = fall.format;
        regeln.feldDaten("TierArt").explizitPflicht = fall.pflicht;
        IndexFieldValueTable tabelle(regeln);
        for (const std::vector<std::int32_t>& indices : fall.gewichte) {
            tabelle.registerValue(tier("TierGewicht", indices), "350");
        }
        // The index value comes after the weight has already recorded the instance. It must still
        // count, so the result may not depend on the order in which the fields of an instance
        // arrive.
        if (fall.mitArt) {
            tabelle.registerValue(tier("TierArt", {1, 2, 1}), "Schaf");
        }
        EXPECT_TRUE(tabelle.getIdentifiersWithValues().empty()) << fall.wer;
    }
}

} // namespace
} // namespace ravlinrules_52_0
