// Re-keying a block by its index fields, with a small meta model of one container.
#include "comp/tovioxa2/print/IndexFieldRekeying.h"

#include "host/lib/DefaultFactories.h"
#include "rules/meta/IMetaContainer.h"
#include "rules/meta/IMetaDatenartVZApp.h"
#include "rules/meta/IMetaFeld.h"

#include <gtest/gtest.h>

#include <map>

namespace tovi::oxa2 {
namespace {

using ravlinrules_52_0::IMetaContainer;
using ravlinrules_52_0::IMetaFeld;

// Implements the getters common to the metadata interfaces, so the fakes below add just what
// differs. Tests fill the public map to describe an entity.
template <class Interface>
class FakeEntity : public Interface {
public:
    std::map<std::string, boost::any> values;
    const std::set<std::string>& getSchluessel() const override { return keys; }
    const std::string& getName() const override { return name; }
    const boost::any& getWert(const std::string& key) const override
    {
        const auto found = values.find(key);
        // A missing key gives an empty value, not an exception. The result is a reference, so the
        // empty value has to be a member that outlives the call.
        return found == values.end() ? empty : found->second;
    }

private:
    std::set<std::string> keys;
    std::string name = "fake";
    boost::any empty;
};

class FakeFeld : public FakeEntity<IMetaFeld> {
public:
    const std::string& getSbKzZweitwert(const std::vector<long>&, const std::string&) const override { return none; }
    const std::string& getSbKzErstwert(const std::vector<long>&, const std::string&) const override { return none; }
    boost::any getWertParams(const std::string& key, const std::vector<boost::any>&) const override { return getWert(key); }
    std::string konvertiere(const std::string& wert, const ravlinrules_52_0::DarstellungsInformation*, bool,
                            const ravlinrules_52_0::IDefdatenSteuernummer*) const override
    {
        return wert;
    }

private:
    std::string none;
};

class FakeContainer : public FakeEntity<IMetaContainer> {
public:
    boost::any getWertParams(const std::string& key, const std::vector<boost::any>&) const override { return getWert(key); }
};

class FakeRoot : public FakeEntity<ravlinrules_52_0::IMetaDatenartVZApp> {
public:
    // Containers by their path. The pointers are not owned; the fixture keeps the containers
    // alive.
    std::map<std::string, const IMetaContainer*> containers;
    boost::any getWertParams(const std::string& key, const std::vector<boost::any>& parameter) const override
    {
        const auto found = containers.find(boost::any_cast<std::string>(parameter.at(0)));
        // Fails the test if the code asks the root for anything but a container by path.
        EXPECT_EQ(key, KEY_MetaContainer);
        // The cast keeps the pointer type in the boost::any, so an unknown path gives a typed null
        // pointer that can still be read as a container pointer.
        return found == containers.end() ? static_cast<const IMetaContainer*>(nullptr) : found->second;
    }
};

class IndexFieldRekeying : public ::testing::Test {
protected:
    // Describes one container /A whose index field is the number field Jahr with the default 2019.
    // The field Wert takes its USB number from the index field at hierarchy level 0. Tests change
    // these values before calling rekey.
    IndexFieldRekeying()
    {
        // The host logger is shared by the whole process, so entries from earlier tests have to go
        // first.
        host::hostLogger().clear();
        jahr.values = {{IMetaFeld::KEY_PfadName, std::string("/A/Jahr")},
                       {IMetaFeld::KEY_Feldtyp, std::string("Zahl")},
                       {IMetaFeld::KEY_SValue, std::string("2019")}};
        wert.values = {{IMetaFeld::KEY_HierarchyLevel4UsbMapping, 0}};
        // The index fields are stored as a pointer to the fixture's vector, cast to the exact
        // type, because boost::any_cast does not convert between pointer types.
        container.values = {{IMetaContainer::KEY_PfadName, std::string("/A")},
                            {IMetaContainer::KEY_IndexFields, static_cast<const std::vector<const IMetaFeld*>*>(&indexFields)},
                            {IMetaContainer::KEY_ContainerListe, std::vector<const IMetaContainer*>()}};
        root.containers["/A"] = &container;
        root.values[ravlinrules_52_0::IMetaDatenartVZApp::KEY_ContainerListe] =
            std::vector<const IMetaContainer*>{&container};
    }
    // Runs the re-keying in place on the block. The lookup knows the metadata of /A/Wert only and
    // returns null for other paths.
    void rekey()
    {
        rekeyByIndexFields(block, root, [this](const std::string& path) -> const IMetaFeld* {
            return path == "/A/Wert" ? &wert : nullptr;
        });
    }
    std::string at(const std::string& path, std::vector<int> indices, int usb = OXAIdentifier::kNoUsb) const
    {
        const OXAIdentifier id(path, std::move(indices), usb);
        return block.hatWert(id) ? block.getWert(&id) : "<none>";
    }

    FakeFeld jahr;
    FakeFeld wert;
    std::vector<const IMetaFeld*> indexFields{&jahr};
    FakeContainer container;
    FakeRoot root;
    OXADaten block{"block"};
};

// The years are numbered in ascending order: 2020 becomes 1 and 2021 becomes 2, so the first two
// groups swap places. Wert also gets the year of its group as USB number, which turns "x" at {1,
// 1} into {2, 1} with USB 2021.
TEST_F(IndexFieldRekeying, NumbersGroupsByTheirIndexFieldValue)
{
    block.setText(6, "CS");
    block.setWert(OXAIdentifier("/A/Jahr", {1, 1}), "2021");
    block.setWert(OXAIdentifier("/A/Wert", {1, 1}), "x");
    block.setWert(OXAIdentifier("/A/Jahr", {2, 1}), "2020");
    block.setWert(OXAIdentifier("/A/Wert", {2, 1}), "y");
    block.setWert(OXAIdentifier("/A/Wert", {3, 1}), "z");
    rekey();
    // The block's name and its texts have to survive the re-keying, although its values move to
    // new keys.
    EXPECT_EQ(block.getName(), "block");
    EXPECT_EQ(block.getText(6), "CS");
    EXPECT_EQ(at("/A/Jahr", {2, 1}), "2021");
    EXPECT_EQ(at("/A/Wert", {2, 1}, 2021), "x");
    EXPECT_EQ(at("/A/Jahr", {1, 1}), "2020");
    EXPECT_EQ(at("/A/Wert", {1, 1}, 2020), "y");
    // The default 2019 was added for the third group; it is no admissible value, so the index stays.
    EXPECT_EQ(at("/A/Jahr", {3, 1}), "2019");
    EXPECT_EQ(at("/A/Wert", {3, 1}, 2019), "z");
}

TEST_F(IndexFieldRekeying, DuplicatesKeepTheirPlacesAndTheFirstValueStays)
{
    // Without a default value, the re-keying has no year to add to a group that lacks one.
    jahr.values[IMetaFeld::KEY_SValue] = std::string();
    block.setWert(OXAIdentifier("/A/Jahr", {1, 1}), "2020");
    block.setWert(OXAIdentifier("/A/Wert", {1, 1}), "erster");
    block.setWert(OXAIdentifier("/A/Jahr", {2, 1}), "2020");
    block.setWert(OXAIdentifier("/A/Wert", {2, 1}), "zweiter");
    block.setWert(OXAIdentifier("/A/Jahr", {3, 1}), "2021");
    rekey();
    // The sorted years are 2020, 2020, 2021. Both groups with 2020 get the first place, so
    // "zweiter" meets the key of "erster" and is dropped, leaving nothing at index 2. The
    // duplicate still takes up a place, which is why 2021 stays at 3 and does not move to 2.
    EXPECT_EQ(at("/A/Wert", {1, 1}, 2020), "erster");
    EXPECT_EQ(at("/A/Jahr", {3, 1}), "2021");
    EXPECT_EQ(at("/A/Wert", {2, 1}, 2020), "<none>");
}

// The declared list gives the order, not the alphabet: B is first and gets index 1, A gets index
// 2. The two groups therefore change places.
TEST_F(IndexFieldRekeying, EnumerationValuesInTheirOrder)
{
    jahr.values[IMetaFeld::KEY_Feldtyp] = std::string("Enumeration");
    jahr.values[IMetaFeld::KEY_EnumerationWerte] = std::vector<std::string>{"B", "A"};
    jahr.values[IMetaFeld::KEY_SValue] = std::string();
    // Without the hierarchy level, Wert gets no USB number, so the checks below look it up without
    // one.
    wert.values.clear();
    block.setWert(OXAIdentifier("/A/Jahr", {1, 1}), "A");
    block.setWert(OXAIdentifier("/A/Wert", {1, 1}), "a");
    block.setWert(OXAIdentifier("/A/Jahr", {2, 1}), "B");
    block.setWert(OXAIdentifier("/A/Wert", {2, 1}), "b");
    rekey();
    EXPECT_EQ(at("/A/Wert", {2, 1}), "a");
    EXPECT_EQ(at("/A/Wert", {1, 1}), "b");
}

TEST_F(IndexFieldRekeying, NothingRecordedLeavesTheBlockAndNullContainersAreLogged)
{
    // The root lists a null container, so no index field is recorded and Wert keeps its index and
    // gets no USB number. The null entry is skipped with a log entry that names its position in
    // the list.
    root.values[ravlinrules_52_0::IMetaDatenartVZApp::KEY_ContainerListe] =
        std::vector<const IMetaContainer*>{nullptr};
    block.setWert(OXAIdentifier("/A/Wert", {2, 1}), "x");
    rekey();
    EXPECT_EQ(at("/A/Wert", {2, 1}), "x");
    const auto entries = host::hostLogger().entries();
    ASSERT_FALSE(entries.empty());
    EXPECT_EQ(entries.back(), (host::LogEntry{4, "Unerwarteter Fehler: MetaContainer[0] ist NULL."}));
}

} // namespace
} // namespace tovi::oxa2
