/*
 * Tests MetaLookup against a small hand-built tree. Fields, containers and the root each keep
 * their values in a MetaEntity, and the root also has maps that answer lookups by path or unique
 * name. The fixture builds the tree, registers its nodes with the root and hands the root to the
 * lookup, so a query goes from the lookup through the root to the values of the node found. Nodes
 * refer to each other by plain pointers, and the fixture owns them all for the whole test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include <boost/any.hpp>

#include "rules/StringUtil.h"
#include "rules/meta/IMetaContainer.h"
#include "rules/meta/IMetaDatenartVZApp.h"
#include "rules/meta/IMetaFeld.h"
#include "rules/meta/MetaEntity.h"
#include "rules/meta/MetaLookup.h"

namespace ravlinrules_52_0 {
namespace {

using Annotationen = std::map<std::string, std::string>;

// Minimal tree objects: every key is answered from a MetaEntity, the parameter lookups from maps.
class TestFeld : public IMetaFeld {
public:
    // The number goes under KEY_Validierung, which is where getFeldnummer gets it from: 12 for F2.
    // Both flags start as false, and the fixture switches them on for single fields.
    TestFeld(const std::string& pfad, const std::string& uniqueName, int nummer, std::vector<long> maxIndices)
    {
        entity.setWert(KEY_PfadName, pfad);
        entity.setWert(KEY_UniqueName, uniqueName);
        entity.setWert(KEY_Validierung, nummer);
        entity.setWert(KEY_MaxIndices, std::move(maxIndices));
        entity.setWert(KEY_IndexField, false);
        entity.setWert(KEY_ExplicitlyMandatory, false);
    }

    const std::set<std::string>& getSchluessel() const override { return entity.getSchluessel(); }
    const std::string& getName() const override { return entity.getName(); }
    const boost::any& getWert(const std::string& key) const override { return entity.getWert(key); }
    const std::string& getSbKzZweitwert(const std::vector<long>&, const std::string&) const override
    {
        // The method returns a reference, so it needs a string that outlives the call; a literal
        // would make a temporary that dies on return.
        return StringUtil::leererText();
    }
    boost::any getWertParams(const std::string& key, const std::vector<boost::any>&) const override
    {
        return getWert(key);
    }
    const std::string& getSbKzErstwert(const std::vector<long>&, const std::string&) const override
    {
        return StringUtil::leererText();
    }
    std::string konvertiere(const std::string& wert, const DarstellungsInformation*, bool,
                            const IDefdatenSteuernummer*) const override
    {
        return wert;
    }

    MetaEntity entity{ERLAUBTE_SCHLUESSEL};
};

class TestContainer : public IMetaContainer {
public:
    TestContainer(const std::string& pfad, std::vector<long> maxIndices)
    {
        entity.setWert(KEY_PfadName, pfad);
        entity.setWert(KEY_MaxIndices, std::move(maxIndices));
        // Only the address of the vector is stored, so fields pushed into indexFelder later are
        // seen through this value. The cast fixes the exact pointer type, because any_cast does
        // not convert a pointer to non-const into a pointer to const.
        entity.setWert(KEY_IndexFields, static_cast<const std::vector<const IMetaFeld*>*>(&indexFelder));
        entity.setWert(KEY_ContainerListe, std::vector<const IMetaContainer*>());
        entity.setWert(KEY_FelderListe, std::vector<const IMetaFeld*>());
    }

    void add(const IMetaFeld& feld)
    {
        // getWert gives only const access, so the list is copied out, extended and stored again.
        // The cast relies on the constructor having stored an empty list. Only the address of the
        // field is kept, so the field must outlive the container.
        auto felder = boost::any_cast<std::vector<const IMetaFeld*>>(entity.getWert(KEY_FelderListe));
        felder.push_back(&feld);
        entity.setWert(KEY_FelderListe, felder);
    }

    void add(const IMetaContainer& unter)
    {
        auto liste = boost::any_cast<std::vector<const IMetaContainer*>>(entity.getWert(KEY_ContainerListe));
        liste.push_back(&unter);
        entity.setWert(KEY_ContainerListe, liste);
    }

    const std::set<std::string>& getSchluessel() const override { return entity.getSchluessel(); }
    const std::string& getName() const override { return entity.getName(); }
    const boost::any& getWert(const std::string& key) const override { return entity.getWert(key); }
    boost::any getWertParams(const std::string& key, const std::vector<boost::any>&) const override
    {
        return getWert(key);
    }

    std::vector<const IMetaFeld*> indexFelder;
    MetaEntity entity{ERLAUBTE_SCHLUESSEL};
};

class TestRoot : public IMetaDatenartVZApp {
public:
    const std::set<std::string>& getSchluessel() const override { return entity.getSchluessel(); }
    const std::string& getName() const override { return entity.getName(); }
    const boost::any& getWert(const std::string& key) const override { return entity.getWert(key); }
    // Annotations are answered first, with their parameters passed on as they are. The other keys
    // need a std::string as first parameter, since at(0) throws on an empty list and the cast on
    // another type; for KEY_MetaFeld it must also be non-empty, as front() reads its first
    // character.
    boost::any getWertParams(const std::string& key, const std::vector<boost::any>& parameter) const override
    {
        if (key == KEY_Annotation) {
            return entity.getAnnotation(key, parameter);
        }
        const auto& name = boost::any_cast<const std::string&>(parameter.at(0));
        if (key == KEY_MetaFeld) {
            return finde<IMetaFeld>(name.front() == '/' ? felderNachPfad : felderNachUniqueName, name);
        }
        if (key == KEY_MetaFeldUnique) {
            // A path is just an unknown name for this key and gives a null pointer.
            return finde<IMetaFeld>(felderNachUniqueName, name);
        }
        if (key == KEY_MetaContainer) {
            return finde<IMetaContainer>(containerNachPfad, name);
        }
        return getWert(key);
    }

    void add(const TestFeld& feld)
    {
        // The map keys are read when the field is added, so its path and name must be set before;
        // a second field with the same name replaces the first.
        felderNachPfad[text(feld, IMetaFeld::KEY_PfadName)] = &feld;
        felderNachUniqueName[text(feld, IMetaFeld::KEY_UniqueName)] = &feld;
    }

    void add(const TestContainer& container)
    {
        containerNachPfad[text(container, IMetaContainer::KEY_PfadName)] = &container;
    }

    MetaEntity entity{ERLAUBTE_SCHLUESSEL};

private:
    static const std::string& text(const IMetaEntity& e, const char* key)
    {
        return boost::any_cast<const std::string&>(e.getWert(key));
    }

    // A miss gives an any that holds a null const T*, not an empty any, so the caller can cast the
    // result to the pointer type in both cases and test it for null.
    template <class T>
    static boost::any finde(const std::map<std::string, const T*>& map, const std::string& name)
    {
        auto it = map.find(name);
        return it == map.end() ? static_cast<const T*>(nullptr) : it->second;
    }

    std::map<std::string, const IMetaFeld*> felderNachPfad;
    std::map<std::string, const IMetaFeld*> felderNachUniqueName;
    std::map<std::string, const IMetaContainer*> containerNachPfad;
};

// The tree /A with fields F1 and F2 and the sub-container /A/B, whose field F3 is its index field.
class MetaLookupTest : public ::testing::Test {
protected:
    // b can join a before it gets its own field, because a keeps only its address. KEY_Annotation,
    // KEY_VZ and KEY_AppVersion stay unset, which the tests expecting bad_any_cast rely on.
    MetaLookupTest()
    {
        f2.entity.setWert(IMetaFeld::KEY_IndexField, true);
        f3.entity.setWert(IMetaFeld::KEY_ExplicitlyMandatory, true);
        a.add(f1);
        a.add(f2);
        a.add(b);
        b.add(f3);
        b.indexFelder.push_back(&f3);
        for (const TestFeld* feld : {&f1, &f2, &f3}) {
            root.add(*feld);
        }
        root.add(a);
        root.add(b);
        root.entity.setWert(IMetaDatenartVZApp::KEY_Anwendung, std::string("ESt"));
        root.entity.setWert(IMetaDatenartVZApp::KEY_Datenart, std::string("ESt1A"));
        root.entity.setWert(IMetaDatenartVZApp::KEY_Version, std::string("52.0"));
        root.entity.setWert(IMetaDatenartVZApp::KEY_VZbasiert, true);
        root.entity.setWert(IMetaDatenartVZApp::KEY_Z07DV, false);
        root.entity.setWert(IMetaDatenartVZApp::KEY_IndexFields, true);
    }

    TestFeld f1{"/A/F1", "F1", 11, {1}};
    TestFeld f2{"/A/F2", "F2", 12, {2}};
    TestFeld f3{"/A/B/F3", "F3", 13, {1, 4}};
    TestContainer a{"/A", {1}};
    TestContainer b{"/A/B", {1, 4}};
    TestRoot root;
    // Built while the root is still empty; the constructor body fills the root afterwards. The
    // lookup must therefore read the root when it is asked and not take values over at
    // construction.
    MetaLookup lookup{root};
};

// findeFeld takes a path or a unique name, findeFeldEindeutig the name alone, and containers are
// known by their full path, so A without its slash is not found. A miss is a null pointer, not an
// exception.
TEST_F(MetaLookupTest, FindsFieldsByPathOrNameAndContainersByPath)
{
    EXPECT_EQ(&f1, lookup.findeFeld("/A/F1"));
    EXPECT_EQ(&f1, lookup.findeFeld("F1"));
    EXPECT_EQ(&f1, lookup.findeFeldEindeutig("F1"));
    EXPECT_EQ(&b, lookup.findeContainer("/A/B"));
    EXPECT_EQ(nullptr, lookup.findeFeld("F9"));
    EXPECT_EQ(nullptr, lookup.findeContainer("/X"));
    EXPECT_TRUE(lookup.hatFeld("/A/B/F3"));
    EXPECT_TRUE(lookup.hatFeldEindeutig("F3"));
    EXPECT_FALSE(lookup.hatFeldEindeutig("/A/B/F3"));
    EXPECT_TRUE(lookup.hatContainer("/A"));
    EXPECT_FALSE(lookup.hatContainer("A"));
}

TEST_F(MetaLookupTest, PathNamesOfFieldsAndContainers)
{
    EXPECT_EQ("/A/B/F3", lookup.getPfadName("F3"));
    EXPECT_EQ("/A/B", lookup.getPfadName("/A/B"));
}

TEST_F(MetaLookupTest, UniqueNamesLiveWithTheTree)
{
    EXPECT_EQ("F3", lookup.bestimmeUniqueName("/A/B/F3"));
    EXPECT_EQ("F3", lookup.bestimmeUniqueName("F3"));

    // A container path comes back as the container's own text, not as the caller's argument.
    const std::string& pfad = lookup.bestimmeUniqueName(std::string("/A/B"));
    EXPECT_EQ(&boost::any_cast<const std::string&>(b.getWert(IMetaContainer::KEY_PfadName)), &pfad);
    EXPECT_EQ("/A/B", pfad);
}

TEST_F(MetaLookupTest, UndefinedNamesRaiseTheirMessages)
{
    const struct {
        const char* aufruf;
        std::function<void()> frage;
        const char* meldung;
    } faelle[] = {
        {"getPfadName", [&] { lookup.getPfadName("F9"); }, "Container <F9> in Regelmenge nicht definiert"},
        // The path lookup goes by unique name, so a field path is no name here.
        {"getPfadName", [&] { lookup.getPfadName("/A/F1"); }, "Container </A/F1> in Regelmenge nicht definiert"},
        {"bestimmeUniqueName", [&] { lookup.bestimmeUniqueName("F9"); }, "Feld <F9> in Regelmenge nicht definiert"},
        {"getMaxIndices", [&] { lookup.getMaxIndices("F9"); }, "Feld <F9> in Regelmenge nicht definiert"},
        {"getFeldnummer", [&] { lookup.getFeldnummer("/A/F1"); }, "Feld </A/F1> in Regelmenge nicht definiert"},
        {"isExplicitlyMandatory", [&] { lookup.isExplicitlyMandatory("F9"); },
         "Feld <F9> in Regelmenge nicht definiert"},
        {"getMaxIndicesDesContainers", [&] { lookup.getMaxIndicesDesContainers("/X"); },
         "Container </X> in Regelmenge nicht definiert"},
        {"getIndexFelder", [&] { lookup.getIndexFelder("/X"); }, "Container </X> in Regelmenge nicht definiert"},
    };
    for (const auto& fall : faelle) {
        try {
            fall.frage();
            // ADD_FAILURE records the miss and lets the loop go on to the next row, where FAIL
            // would end the test.
            ADD_FAILURE() << fall.aufruf << ": no exception";
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(fall.meldung, e.what()) << fall.aufruf;
        }
    }
}

TEST_F(MetaLookupTest, GetMetaFeldThrowsByPointer)
{
    EXPECT_EQ(&f2, lookup.getMetaFeld("/A/F2"));
    try {
        lookup.getMetaFeld("F9");
        FAIL() << "no exception";
    } catch (std::invalid_argument* e) {
        // The exception was thrown as a pointer, so the handler must name the pointer type and the
        // object has to be deleted here; the owner does so on leaving the handler.
        const std::unique_ptr<std::invalid_argument> owned(e);
        EXPECT_STREQ("The set of fields does not contain <F9>.", e->what());
    }
}

TEST_F(MetaLookupTest, IndexDataOfFieldsAndContainers)
{
    EXPECT_EQ((std::vector<long>{1, 4}), lookup.getMaxIndices("F3"));
    // Equal addresses show that the stored vector itself is returned, not a copy.
    EXPECT_EQ(&boost::any_cast<const std::vector<long>&>(f3.getWert(IMetaFeld::KEY_MaxIndices)),
              &MetaLookup::getMaxIndicesDesFeldes(&f3));
    EXPECT_EQ((std::vector<long>{1, 4}), lookup.getMaxIndicesDesContainers("/A/B"));
    EXPECT_EQ(12, lookup.getFeldnummer("F2"));
    EXPECT_EQ(&b.indexFelder, lookup.getIndexFelder("/A/B"));
    EXPECT_TRUE(lookup.isIndexFeld("F2"));
    EXPECT_FALSE(lookup.isIndexFeld("F1"));
    // An unknown field is simply no index field, whereas isExplicitlyMandatory throws for the same
    // name.
    EXPECT_FALSE(lookup.isIndexFeld("F9"));
    EXPECT_TRUE(lookup.isExplicitlyMandatory("/A/B/F3"));
    EXPECT_FALSE(lookup.isExplicitlyMandatory("F1"));
}

// Only direct members are named: F3 belongs to /A/B and is missing from /A. Fields appear by
// unique name, sub-containers by path, and an unknown container gives an empty set rather than an
// exception.
TEST_F(MetaLookupTest, MembersOfAContainer)
{
    EXPECT_EQ((std::set<std::string>{"F1", "F2"}), lookup.getFeldnamen("/A"));
    EXPECT_EQ((std::set<std::string>{"/A/B"}), lookup.getUnterContainer("/A"));
    EXPECT_EQ((std::set<std::string>{"F1", "F2", "/A/B"}), lookup.getUnterelemente("/A"));
    EXPECT_TRUE(lookup.getUnterelemente("/X").empty());
}

TEST_F(MetaLookupTest, ValuesOfTheRoot)
{
    EXPECT_EQ("ESt", lookup.getAnwendung());
    EXPECT_EQ("ESt1A", lookup.getDatenart());
    EXPECT_EQ("52.0", lookup.getVersion());
    EXPECT_TRUE(lookup.isVZbasiert());
    EXPECT_TRUE(lookup.isNichtZ07DV());
    EXPECT_TRUE(lookup.hatIndexFelder());
    // "VZ" and "AppVersion" are not set when the data type has none.
    EXPECT_THROW(lookup.getVZText(), boost::bad_any_cast);
    EXPECT_THROW(lookup.getAppVersion(), boost::bad_any_cast);
    root.entity.setWert(IMetaDatenartVZApp::KEY_VZ, std::string("2023"));
    EXPECT_EQ("2023", lookup.getVZText());
}

// What counts is that the annotation key is present: an empty value is enough, and another key
// with the value true is not. With no annotations set at all, the query throws.
TEST_F(MetaLookupTest, LegalCharCheckIsOffWhenTheAnnotationExists)
{
    EXPECT_THROW(lookup.isLegalCharCheckDeaktiviert(), boost::bad_any_cast);
    root.entity.setWert(IMetaDatenartVZApp::KEY_Annotation, Annotationen{{"andere", "true"}});
    EXPECT_FALSE(lookup.isLegalCharCheckDeaktiviert());
    root.entity.setWert(IMetaDatenartVZApp::KEY_Annotation,
                        Annotationen{{"_nalbo.z07.kernel.deactivateLegalCharCheck", ""}});
    EXPECT_TRUE(lookup.isLegalCharCheckDeaktiviert());
}

} // namespace
} // namespace ravlinrules_52_0
