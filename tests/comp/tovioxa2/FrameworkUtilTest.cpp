// The framework's free helpers: unique random texts, field collection over a container tree and the
// data format's namespace.
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include <boost/any.hpp>

#include "comp/plugins/checkRavlinBereitstellung/EmbeddedSchemas.h"
#include "comp/tovioxa2/CollectMetaFelder.h"
#include "comp/tovioxa2/NamespaceUri.h"
#include "comp/tovioxa2/UniqueRandomText.h"
#include "rules/StringUtil.h"
#include "rules/meta/IMetaContainer.h"
#include "rules/meta/IMetaFeld.h"
#include "rules/meta/MetaEntity.h"
#include "tests/comp/plugins/checkRavlinBereitstellung/SchemaParsing.h"
#include "util/RandomGenerator.h"

namespace tovi::oxa2 {
namespace {

using namespace ravlinrules_52_0;

// A taken text must not occur anywhere inside the new one. For a three-character entry that means
// the texts differ; for a one-character entry it bars that character from all three places.
TEST(MakeUniqueRandomText, ThreeAlphabetCharactersAvoidingEveryTakenText)
{
    const std::vector<std::set<std::string>> taken = {
        {}, {"ABC", "K3T"}, {"1", "2", "3", "4", "5", "6", "7", "8", "9", "A", "B", "C", "D", "E", "F", "G"}};
    const std::string alphabet = tovi::util::RandomGenerator::kAlphabet;
    for (const auto& vergeben : taken) {
        // The text is random, so one draw could avoid the taken texts by luck; repeating it makes
        // a missing check likely to show.
        for (int runde = 0; runde < 50; ++runde) {
            const std::string text = makeUniqueRandomText(vergeben);
            ASSERT_EQ(text.size(), 3u);
            EXPECT_EQ(text.find_first_not_of(alphabet), std::string::npos) << text;
            for (const std::string& t : vergeben) {
                EXPECT_EQ(text.find(t), std::string::npos) << text << " holds " << t;
            }
        }
    }
}

// With each alphabet character taken on its own, any text would contain a taken one. The function
// must then raise an error instead of drawing forever.
TEST(MakeUniqueRandomText, RaisesWhenNoTextIsFree)
{
    std::set<std::string> alle;
    for (const char* c = tovi::util::RandomGenerator::kAlphabet; *c != '\0'; ++c) {
        alle.insert(std::string(1, *c));
    }
    EXPECT_THROW(makeUniqueRandomText(alle), std::invalid_argument);
}

// Minimal field for the tree tests. Keys, name and values come from the entity, while the
// remaining methods of the interface return neutral results.
class Feld : public IMetaFeld {
public:
    explicit Feld(const std::string& pfad) { entity.setWert(KEY_PfadName, pfad); }
    const std::set<std::string>& getSchluessel() const override { return entity.getSchluessel(); }
    const std::string& getName() const override { return entity.getName(); }
    const boost::any& getWert(const std::string& key) const override { return entity.getWert(key); }
    const std::string& getSbKzZweitwert(const std::vector<long>&, const std::string&) const override
    {
        // The method returns a reference, so it needs a string that outlives the call; a local
        // empty string would dangle.
        return StringUtil::leererText();
    }
    const std::string& getSbKzErstwert(const std::vector<long>&, const std::string&) const override
    {
        return StringUtil::leererText();
    }
    boost::any getWertParams(const std::string& key, const std::vector<boost::any>&) const override
    {
        return getWert(key);
    }
    std::string konvertiere(const std::string& wert, const DarstellungsInformation*, bool,
                            const IDefdatenSteuernummer*) const override
    {
        return wert;
    }
    // Initialised before the constructor body runs, which already stores the path in it.
    MetaEntity entity{ERLAUBTE_SCHLUESSEL};
};

// Minimal container whose field list and sub-container list are kept as boost::any values under
// the interface's keys. It holds plain pointers, so the fields and sub-containers must outlive it.
class Container : public IMetaContainer {
public:
    Container(std::vector<const IMetaFeld*> felder, std::vector<const IMetaContainer*> unter)
    {
        // The stored type must be exactly this vector type, because boost::any_cast does no
        // conversions.
        entity.setWert(KEY_FelderListe, std::move(felder));
        entity.setWert(KEY_ContainerListe, std::move(unter));
    }
    const std::set<std::string>& getSchluessel() const override { return entity.getSchluessel(); }
    const std::string& getName() const override { return entity.getName(); }
    const boost::any& getWert(const std::string& key) const override { return entity.getWert(key); }
    boost::any getWertParams(const std::string& key, const std::vector<boost::any>&) const override
    {
        return getWert(key);
    }
    // Public so that a test can replace a list with a value of the wrong type.
    MetaEntity entity{ERLAUBTE_SCHLUESSEL};
};

// The tree is form with a and b, then u with c and its child v with d, then w with e. Depth first
// gives a, b, c, d, e; going level by level would put e before d.
TEST(CollectMetaFelder, OwnFieldsBeforeThoseOfSubContainersDepthFirst)
{
    const Feld a("/F/a"), b("/F/b"), c("/F/U/c"), d("/F/U/V/d"), e("/F/W/e");
    const Container v({&d}, {});
    const Container u({&c}, {&v});
    const Container w({&e}, {});
    const Container form({&a, &b}, {&u, &w});

    // An entry already in the output must stay in front, because the function appends and does not
    // clear.
    const Feld schon("/vorher");
    std::vector<const IMetaFeld*> felder = {&schon};
    collectMetaFelder(form, felder);
    EXPECT_EQ(felder, (std::vector<const IMetaFeld*>{&schon, &a, &b, &c, &d, &e}));

    std::vector<const IMetaFeld*> leer;
    // Empty lists are still vectors of the right type, so they collect nothing and raise nothing.
    collectMetaFelder(Container({}, {}), leer);
    EXPECT_TRUE(leer.empty());
}

// A string in place of the field list raises bad_any_cast, and so does an empty boost::any in
// place of the sub-container list: a missing list is not treated as an empty one.
TEST(CollectMetaFelder, ListOfAnotherTypeRaises)
{
    Container falsch({}, {});
    falsch.entity.setWert(IMetaContainer::KEY_FelderListe, std::string("a,b"));
    std::vector<const IMetaFeld*> felder;
    EXPECT_THROW(collectMetaFelder(falsch, felder), boost::bad_any_cast);

    Container ohneUnter({}, {});
    ohneUnter.entity.setWert(IMetaContainer::KEY_ContainerListe, boost::any());
    EXPECT_THROW(collectMetaFelder(ohneUnter, felder), boost::bad_any_cast);
}

TEST(GetNamespaceUri, IsTheRootSchemasTargetNamespace)
{
    // Inflates the embedded root schema and looks for the attribute exactly as written, with
    // double quotes, so the constant and the schema cannot drift apart unnoticed.
    const std::string schema = tovi::testing::inflatedSchema(tovi::ravlinbereitstellung::kRootSchemaName);
    EXPECT_NE(schema.find(std::string("targetNamespace=\"") + getNamespaceUri() + "\""), std::string::npos);
}

} // namespace
} // namespace tovi::oxa2
