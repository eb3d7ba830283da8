// Every operation of the validation view, asked of the shared test rule set.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include <boost/date_time/gregorian/gregorian.hpp>

#include "../fixture/Regelmenge.h"
#include "rules/meta/IMetaDataValidierung.h"

namespace ravlinrules_52_0 {
namespace {

using fixture::Regelmenge;

// The view refers into the rule set, which must therefore be declared first. GoogleTest builds a
// new fixture object for each test, so a map or trie set in one test does not reach the next.
class ValidierungTest : public ::testing::Test {
protected:
    Regelmenge regelmenge;
    IMetaDataValidierung& view = regelmenge.validierung();
};

TEST_F(ValidierungTest, AnswersTheDataTypeValues)
{
    EXPECT_EQ(std::vector<std::string>{"Hofnummer"}, *view.getUsbFeldnamen());
    EXPECT_EQ(boost::gregorian::date(2023, 1, 1), *view.getVZDatum());
    EXPECT_EQ("Kornfeld", view.getAnwendung());
    EXPECT_EQ("Ernte", view.getDatenart());
    EXPECT_TRUE(view.isVZbasiert());
    EXPECT_EQ("2023", view.getVZText());
    // The shared data type carries no version, so the view casts an empty value and the cast
    // throws.
    EXPECT_THROW(view.getAppVersion(), boost::bad_any_cast);
    EXPECT_EQ("3.1", view.getVersion());
    EXPECT_EQ(',', view.getDezimaltrenner());
    EXPECT_EQ(2023, view.getVZJahr());
    EXPECT_TRUE(view.isNichtZ07DV());
    EXPECT_TRUE(view.hatIndexFelder());
    EXPECT_FALSE(view.isLegalCharCheckDeaktiviert());
}

TEST_F(ValidierungTest, TakesOverTheMapAndCopiesTheTrie)
{
    std::map<int, int> zuordnung{{1, 7}, {2, 9}};
    view.setZuordnung(std::move(zuordnung));
    // An emptied source shows that the map's contents were moved out and not copied.
    EXPECT_TRUE(zuordnung.empty());
    EXPECT_EQ((std::map<int, int>{{1, 7}, {2, 9}}), view.getZuordnung());

    TrieNode trie;
    trie.insert({4, 2});
    view.setTrie(trie);
    // Inserted after the hand-over: if the view kept a reference instead of its own copy, child 5
    // would turn up below.
    trie.insert({5});
    EXPECT_NE(nullptr, view.getTrie().getChild(4));
    EXPECT_EQ(nullptr, view.getTrie().getChild(5));
}

// Most lookups take a path or a unique name, and a name already in the wanted form comes back
// unchanged. A container has no unique name, so its path stands for it. hatFeldEindeutig is
// stricter and knows unique names only, so it denies a path that hatFeld accepts.
TEST_F(ValidierungTest, FindsPathsAndUniqueNames)
{
    EXPECT_EQ("/Hof/Name", view.getPfadName("HofName"));
    EXPECT_EQ("/Hof/Kind", view.getPfadName("/Hof/Kind"));
    EXPECT_EQ("HofName", view.bestimmeUniqueName("/Hof/Name"));
    EXPECT_EQ("HofName", view.bestimmeUniqueName("HofName"));
    EXPECT_EQ("/Hof/Lager", view.bestimmeUniqueName("/Hof/Lager"));
    EXPECT_TRUE(view.hatFeld("/Hof/Kind/Menge"));
    EXPECT_TRUE(view.hatFeld("Menge"));
    EXPECT_FALSE(view.hatFeld("/Hof/Kind"));
    EXPECT_TRUE(view.hatContainer("/Hof/Kind"));
    EXPECT_FALSE(view.hatContainer("/Hof/Kind/Menge"));
    EXPECT_TRUE(view.hatFeldEindeutig("Menge"));
    EXPECT_FALSE(view.hatFeldEindeutig("/Hof/Kind/Menge"));
}

TEST_F(ValidierungTest, UnknownNamesRaiseTheirMessages)
{
    // Catches by reference and only invalid_argument; another exception type leaves the lambda and
    // fails the test, and a call that does not throw shows up as a text mismatch.
    const auto meldung = [](auto aufruf) {
        try {
            aufruf();
        } catch (const std::invalid_argument& fehler) {
            return std::string(fehler.what());
        }
        return std::string("kein Fehler");
    };
    const std::string feld = "Feld <Spreu> in Regelmenge nicht definiert";
    const std::string container = "Container <Spreu> in Regelmenge nicht definiert";
    // getPfadName also accepts container paths, and for an unknown name it is the container
    // message that comes back.
    EXPECT_EQ(container, meldung([&] { view.getPfadName("Spreu"); }));
    EXPECT_EQ(feld, meldung([&] { view.bestimmeUniqueName("Spreu"); }));
    EXPECT_EQ(feld, meldung([&] { view.getMaxIndices("Spreu"); }));
    EXPECT_EQ(container, meldung([&] { view.getMaxIndicesDesContainers("Spreu"); }));
    EXPECT_EQ(feld, meldung([&] { view.getFeldnummer("Spreu"); }));
    EXPECT_EQ(container, meldung([&] { view.getIndexFelder("Spreu"); }));
    EXPECT_EQ(feld, meldung([&] { view.isExplicitlyMandatory("Spreu"); }));
    EXPECT_EQ(feld, meldung([&] { view.getPflichtfeldMeldung("Spreu"); }));
}

TEST_F(ValidierungTest, GetMetaFeldThrowsANewInvalidArgumentByPointer)
{
    // Addresses are compared: path and unique name must lead to the same field object, not to
    // equal copies.
    EXPECT_EQ(&regelmenge.feld("Menge"), view.getMetaFeld("/Hof/Kind/Menge"));
    EXPECT_EQ(&regelmenge.feld("Menge"), view.getMetaFeld("Menge"));
    std::string text;
    try {
        // Here the exception is a heap object thrown as a pointer, so a handler by reference would
        // not match.
        view.getMetaFeld("Spreu");
    } catch (std::invalid_argument* fehler) {
        text = fehler->what();
        // The catcher owns the exception; its text is copied first because what() points into it.
        delete fehler;
    }
    EXPECT_EQ("The set of fields does not contain <Spreu>.", text);
}

// The limits run from the outermost layer inward, and a field's own limit comes last. Menge gives
// 2, 9, 4: the first two are the limits of its container /Hof/Kind, the 4 is its own.
TEST_F(ValidierungTest, GivesIndexLimits)
{
    EXPECT_EQ((std::vector<long>{2, 9, 1}), view.getMaxIndicesDesFeldes(&regelmenge.feld("KindVorname")));
    EXPECT_EQ((std::vector<long>{2, 9, 4}), view.getMaxIndices("Menge"));
    EXPECT_EQ((std::vector<long>{2, 20}), view.getMaxIndices("Posten"));
    // A container without repetitions of its own adds no layer to its fields.
    EXPECT_EQ((std::vector<long>{2, 3}), view.getMaxIndices("Lagermenge"));
    EXPECT_EQ((std::vector<long>{2, 9}), view.getMaxIndicesDesContainers("/Hof/Kind"));
    // Asked for directly, the container without repetitions does show a layer, with the limit 0,
    // while its field Lagermenge above has just 2 and 3.
    EXPECT_EQ((std::vector<long>{2, 0}), view.getMaxIndicesDesContainers("/Hof/Lager"));
    EXPECT_EQ(115, view.getFeldnummer("Menge"));
    EXPECT_EQ(20, view.getMaxZeile("Posten"));
    // An unknown name gives 0 here, whereas getMaxIndices throws for it.
    EXPECT_EQ(0, view.getMaxZeile("Spreu"));
}

TEST_F(ValidierungTest, KnowsIndexFieldsAndMandatoryFields)
{
    EXPECT_EQ((std::vector<const IMetaFeld*>{&regelmenge.feld("KindNr")}), *view.getIndexFelder("/Hof/Kind"));
    // A container without index fields gives an empty list, not a null pointer.
    EXPECT_TRUE(view.getIndexFelder("/Hof")->empty());
    EXPECT_TRUE(view.isIndexFeld("KindNr"));
    EXPECT_FALSE(view.isIndexFeld("Menge"));
    // An unknown name is simply no index field; isExplicitlyMandatory throws for the same name.
    EXPECT_FALSE(view.isIndexFeld("Spreu"));
    EXPECT_TRUE(view.isExplicitlyMandatory("HofName"));
    EXPECT_TRUE(view.isExplicitlyMandatory("/Hof/Postleitzahl"));
    EXPECT_FALSE(view.isExplicitlyMandatory("Menge"));
}

// Fields are listed by unique name and containers by path, and only direct members count:
// Lagermenge belongs to /Hof/Lager and is missing from the sub-containers of /Hof.
TEST_F(ValidierungTest, ListsTheMembersOfAContainer)
{
    EXPECT_EQ((std::set<std::string>{"KindNr", "KindVorname", "Fruchtart", "Erntedatum", "Menge"}),
              view.getFeldnamen("/Hof/Kind"));
    EXPECT_EQ((std::set<std::string>{"/Hof/Kind", "/Hof/Lager"}), view.getUnterContainer("/Hof"));
    EXPECT_EQ((std::set<std::string>{"Stallname", "Stallsteuernummer"}), view.getUnterelemente("/Stall"));
    EXPECT_EQ((std::set<std::string>{"Lagermenge"}), view.getUnterelemente("/Hof/Lager"));
    // Twelve are the ten fields and two containers directly below /Hof.
    EXPECT_EQ(12u, view.getUnterelemente("/Hof").size());
    // An unknown path gives an empty set and no exception.
    EXPECT_TRUE(view.getUnterelemente("/Spreu").empty());
}

// The number belongs to the whole form, so Menge inside /Hof/Kind reports the 3 of /Hof. The
// result -2 covers three cases alike: a form without such numbers, an unknown name, and a field
// given by path instead of by unique name.
TEST_F(ValidierungTest, GivesTheLargestUsbNumberOfTheForm)
{
    const struct {
        const char* name;
        int maxUsb;
    } faelle[] = {{"Menge", 3}, {"Hofnummer", 3}, {"/Hof/Kind", 3}, {"/Hof", 3},
                  {"Stallname", -2}, {"/Stall", -2}, {"Spreu", -2}, {"/Hof/Kind/Menge", -2}};
    for (const auto& fall : faelle) {
        EXPECT_EQ(fall.maxUsb, view.getMaxUsbNummer(fall.name)) << fall.name;
    }
}

TEST_F(ValidierungTest, GivesTheFieldFormats)
{
    EXPECT_EQ(regelmenge.feld("Menge").getFormatDefinition(), view.getFormatDefinition("Menge"));
    EXPECT_NE(nullptr, view.getFormatDefinition("Fruchtart"));
    // Formats are found by unique name only; a path gives null even though the field exists.
    EXPECT_EQ(nullptr, view.getFormatDefinition("/Hof/Kind/Menge"));
}

TEST_F(ValidierungTest, MandatoryFieldMessages)
{
    // The catalogue's text with its placeholder in the runtime's form, filled in when the message is reported.
    const std::string katalog = "'$<fieldName>$': Das Feld muss angegeben werden.";
    // An empty message of the row selects the catalogue's text.
    EXPECT_EQ(katalog, view.getPflichtfeldMeldung("HofName"));
    // A text in the field's own row takes precedence over the catalogue.
    EXPECT_EQ("Bitte die Postleitzahl des Hofs angeben.", view.getPflichtfeldMeldung("/Hof/Postleitzahl"));
    // An index field that is not explicitly mandatory.
    EXPECT_EQ(katalog, view.getPflichtfeldMeldung("KindNr"));
    // Menge exists but is neither mandatory nor an index field, so it has no message to cast. An
    // unknown name would raise invalid_argument instead.
    EXPECT_THROW(view.getPflichtfeldMeldung("Menge"), boost::bad_any_cast);
}

TEST(ValidierungAnnotationTest, LegalCharCheckFollowsTheDataTypeAnnotation)
{
    // The value says "nein", yet the check counts as deactivated: the presence of the annotation
    // decides, not its text. The pair of null pointers ends the list.
    const AnnotationEintrag deaktiviert[] = {{"_nalbo.z07.kernel.deactivateLegalCharCheck", "nein"}, {nullptr, nullptr}};
    DatenartBeschreibung mit = fixture::datenart();
    mit.annotationen = deaktiviert;
    // The temporary rule set lives until the end of the full expression, long enough for the
    // reference it returns.
    EXPECT_TRUE(Regelmenge(mit).validierung().isLegalCharCheckDeaktiviert());

    DatenartBeschreibung ohne = fixture::datenart();
    ohne.annotationen = nullptr;
    // With a null annotation list the query throws instead of answering false.
    EXPECT_THROW(Regelmenge(ohne).validierung().isLegalCharCheckDeaktiviert(), boost::bad_any_cast);
}

// Switching off vzBasiert changes only the numeric year, which falls back to 2000. The text still
// comes from the row's own year and stays "2023".
TEST(ValidierungJahrTest, WithoutAssessmentYearTheYearIs2000)
{
    DatenartBeschreibung versioniert = fixture::datenart();
    versioniert.vzBasiert = false;
    versioniert.appVersion = "1.2";
    const Regelmenge regelmenge(versioniert);
    EXPECT_EQ(2000, regelmenge.validierung().getVZJahr());
    EXPECT_EQ("1.2", regelmenge.validierung().getAppVersion());
    EXPECT_EQ("2023", regelmenge.validierung().getVZText());
}

} // namespace
} // namespace ravlinrules_52_0
