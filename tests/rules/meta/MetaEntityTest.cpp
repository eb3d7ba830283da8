/*
 * Checks the key/value store behind the metadata classes: a key list fixed at construction decides
 * what may be read or written, and values are held as boost::any with their exact type. Reading
 * gives three outcomes: the stored value, an empty any for an allowed key without value, or an
 * exception for a key outside the list. The tests first drive setWert and getWert on one entity,
 * then compare the key tables of field, container and root. The last group stores a string map
 * under the annotation key and looks up single entries through getAnnotation, which has its own
 * parameter checks.
 */
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include <boost/any.hpp>

#include "rules/SchluesselNichtDefiniertException.h"
#include "rules/meta/IMetaContainer.h"
#include "rules/meta/IMetaDatenartVZApp.h"
#include "rules/meta/IMetaFeld.h"
#include "rules/meta/MetaEntity.h"

namespace ravlinrules_52_0 {
namespace {

using Annotationen = std::map<std::string, std::string>;

class MetaEntityTest : public ::testing::Test {
protected:
    // Googletest builds a new fixture object per test, so values set in one test cannot leak into
    // the next.
    MetaEntity feld{IMetaFeld::ERLAUBTE_SCHLUESSEL};
};

TEST_F(MetaEntityTest, AllowedKeyWithoutValueIsEmpty)
{
    EXPECT_TRUE(feld.getWert(IMetaFeld::KEY_InterneNr).empty());
    EXPECT_EQ("MetaEntity", feld.getName());
}

TEST_F(MetaEntityTest, UnknownKeyIsRefusedAndNamed)
{
    try {
        feld.getWert("Unbekannt");
        FAIL() << "no exception";
    } catch (const SchluesselNichtDefiniertException& e) {
        EXPECT_STREQ("Unbekannter Schluessel 'Unbekannt' beim Zugriff auf die Metadatenschnittstelle.", e.what());
        EXPECT_EQ("Unbekannt", e.getSchluessel());
        // The exception carries the address of the entity that refused the key, so the entity must
        // still be alive when a handler uses that pointer.
        EXPECT_EQ(&feld, e.getEntity());
    }
}

TEST_F(MetaEntityTest, SettingAnUnknownKeyStoresNothing)
{
    EXPECT_THROW(feld.setWert("MetaFeldEindeutig", std::string("x")), SchluesselNichtDefiniertException);
    // The refused write must not widen the key list either: reading the key afterwards still
    // throws instead of returning an empty any.
    EXPECT_THROW(feld.getWert("MetaFeldEindeutig"), SchluesselNichtDefiniertException);
}

TEST_F(MetaEntityTest, KeepsTheStoredTypeAndTheLastValue)
{
    // The literal's suffix matters: 3L is stored as long, and boost::any_cast does not convert
    // between number types, so the int cast below throws although 3 would fit.
    feld.setWert(IMetaFeld::KEY_MaxZeile, 3L);
    feld.setWert(IMetaFeld::KEY_Validierung, 17);
    feld.setWert(IMetaFeld::KEY_UniqueName, std::string("erst"));
    feld.setWert(IMetaFeld::KEY_UniqueName, std::string("zweit"));

    EXPECT_EQ(3L, boost::any_cast<long>(feld.getWert(IMetaFeld::KEY_MaxZeile)));
    EXPECT_THROW(boost::any_cast<int>(feld.getWert(IMetaFeld::KEY_MaxZeile)), boost::bad_any_cast);
    EXPECT_EQ(17, boost::any_cast<int>(feld.getWert(IMetaFeld::KEY_Validierung)));
    EXPECT_EQ("zweit", boost::any_cast<const std::string&>(feld.getWert(IMetaFeld::KEY_UniqueName)));
}

TEST_F(MetaEntityTest, ReturnsTheStoredValueByReference)
{
    feld.setWert(IMetaFeld::KEY_MaxIndices, std::vector<long>{2, 5});
    const auto& erst = boost::any_cast<const std::vector<long>&>(feld.getWert(IMetaFeld::KEY_MaxIndices));
    const auto& zweit = boost::any_cast<const std::vector<long>&>(feld.getWert(IMetaFeld::KEY_MaxIndices));
    // Equal addresses show that getWert hands out the stored object itself; with a copy per call,
    // erst and zweit would refer to different vectors.
    EXPECT_EQ(&erst, &zweit);
    EXPECT_EQ((std::vector<long>{2, 5}), erst);
}

TEST(MetaEntityKeysTest, TablesHoldTheirKeysInOrder)
{
    const MetaEntity feld(IMetaFeld::ERLAUBTE_SCHLUESSEL);
    const MetaEntity container(IMetaContainer::ERLAUBTE_SCHLUESSEL);
    const MetaEntity root(IMetaDatenartVZApp::ERLAUBTE_SCHLUESSEL);

    EXPECT_EQ(34u, feld.getSchluessel().size());
    EXPECT_EQ(10u, container.getSchluessel().size());
    EXPECT_EQ(23u, root.getSchluessel().size());
    EXPECT_STREQ("Name", IMetaFeld::ERLAUBTE_SCHLUESSEL[0]);
    EXPECT_STREQ("Annotation", IMetaFeld::ERLAUBTE_SCHLUESSEL[33]);
    EXPECT_STREQ("ALL_AnnotatedEntities", IMetaDatenartVZApp::ERLAUBTE_SCHLUESSEL[22]);
    // The unique-name lookup is a parameter key of the root, not one of its stored keys.
    EXPECT_EQ(0u, root.getSchluessel().count(IMetaDatenartVZApp::KEY_MetaFeldUnique));
}

TEST(MetaEntityKeysTest, NullKeyListAllowsNothing)
{
    // A null list counts as an empty one, so even the otherwise common key "Name" is refused.
    MetaEntity leer(nullptr);
    EXPECT_TRUE(leer.getSchluessel().empty());
    EXPECT_THROW(leer.setWert("Name", std::string("x")), SchluesselNichtDefiniertException);
}

class AnnotationTest : public ::testing::Test {
protected:
    AnnotationTest() { feld.setWert(IMetaFeld::KEY_Annotation, Annotationen{{"farbe", "rot"}, {"leer", ""}}); }

    boost::any frage(std::vector<boost::any> parameter) const
    {
        return feld.getAnnotation(IMetaFeld::KEY_Annotation, parameter);
    }

    MetaEntity feld{IMetaFeld::ERLAUBTE_SCHLUESSEL};
};

TEST_F(AnnotationTest, FindsTheValueOfAnAnnotationKey)
{
    EXPECT_EQ("rot", boost::any_cast<std::string>(frage({std::string("farbe")})));
    // A present annotation with empty text gives an any holding "", whereas a missing one gives an
    // any holding nothing. Callers must test empty() before casting.
    EXPECT_EQ("", boost::any_cast<std::string>(frage({std::string("leer")})));
    EXPECT_TRUE(frage({std::string("fehlt")}).empty());
}

TEST_F(AnnotationTest, RefusesWrongParameters)
{
    // The count is checked first, then the type. The last case fails because a string literal is
    // not stored as std::string, which is why the valid calls wrap their keys explicitly.
    const struct {
        std::vector<boost::any> parameter;
        const char* meldung;
    } faelle[] = {
        {{}, "Anzahl der zusaetzlich zum Schluessel uebergebenen Parameter muss 1 sein"},
        {{std::string("farbe"), std::string("rot")},
         "Anzahl der zusaetzlich zum Schluessel uebergebenen Parameter muss 1 sein"},
        {{7}, "Falscher Datentyp fuer Parameter (erwartet: std::string als Annotation key)."},
        {{"farbe"}, "Falscher Datentyp fuer Parameter (erwartet: std::string als Annotation key)."},
    };
    for (const auto& fall : faelle) {
        try {
            frage(fall.parameter);
            // ADD_FAILURE records the error without leaving the loop, so the remaining cases still
            // run.
            ADD_FAILURE() << "no exception for " << fall.meldung;
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(fall.meldung, e.what());
        }
    }
}

TEST(AnnotationWithoutMapTest, FailsTheCast)
{
    const MetaEntity root(IMetaDatenartVZApp::ERLAUBTE_SCHLUESSEL);
    // The annotation key is allowed here but unset, so the cast to the map meets an empty any.
    // That differs from a map lacking the key, which yields an empty result.
    EXPECT_THROW(root.getAnnotation(IMetaDatenartVZApp::KEY_Annotation, {std::string("farbe")}), boost::bad_any_cast);
}

} // namespace
} // namespace ravlinrules_52_0
