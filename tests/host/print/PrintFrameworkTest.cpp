// The print framework's small types: reference counting, variable stores, the object factory and
// the text split.
#include "host/print/BaseIntrusivePtr.h"
#include "host/print/DataSetServiceToViDataImpl.h"
#include "host/print/FormatStateVariables.h"
#include "host/print/ObjectFactory.h"
#include "host/print/PrintUtil.h"
#include "host/print/SimplyTypedMap.h"

#include <gtest/gtest.h>

#include <memory>

namespace tovi::print2 {
namespace {

// Reports its destruction through a flag of the test, which has to outlive the object.
class Tracked : public BaseObject {
public:
    explicit Tracked(bool& deleted) : deleted(deleted) {}
    ~Tracked() override { deleted = true; }

private:
    bool& deleted;
};

TEST(BaseIntrusivePtr, DeletesWithTheLastReference)
{
    bool deleted = false;
    BaseIntrusivePtr<Tracked> first(new Tracked(deleted));
    {
        // The pointer to the base type shares the count kept in the object itself, so it rises to
        // 2 and falls back to 1 when the block ends.
        BaseIntrusivePtr<BaseObject> second = first;
        EXPECT_EQ(first->referenceCount(), 2);
    }
    EXPECT_EQ(first->referenceCount(), 1);
    EXPECT_FALSE(deleted);
    first.reset();
    EXPECT_TRUE(deleted);
}

TEST(BaseIntrusivePtr, CastGivesEmptyForAnotherType)
{
    BaseIntrusivePtr<BaseObject> map(new SimplyTypedMap);
    EXPECT_TRUE(dynamicPointerCast<SimplyTypedMap>(map));
    EXPECT_FALSE(dynamicPointerCast<FormatStateVariables>(map));
    // Both casts gave temporaries: the successful one has returned its reference and the failed
    // one left none behind.
    EXPECT_EQ(map->referenceCount(), 1);
}

TEST(DataSetServiceToViDataImpl, FindsOnlyFieldsThatExist)
{
    DataSetServiceToViDataImpl service(nullptr);
    service.addDataField("a", BaseIntrusivePtr<DataField>(new DataField("wert")));
    // A name stored with an empty pointer counts as not found, just like a name that was never
    // added.
    service.addDataField("leer", BaseIntrusivePtr<DataField>());
    BaseIntrusivePtr<DataField> field;
    ASSERT_TRUE(service.findDataField("a", field));
    EXPECT_EQ(field->getValue(), "wert");
    // Emptied so that the last check can show that failed lookups leave the output empty.
    field.reset();
    EXPECT_FALSE(service.findDataField("leer", field));
    EXPECT_FALSE(service.findDataField("fehlt", field));
    EXPECT_FALSE(field);
}

// The type of the last write decides: an integer can be read as number and as text, a text only as
// text, even when it looks like a number.
TEST(FormatStateVariables, IntegersReadAsTextButNotTheOtherWayRound)
{
    FormatStateVariables variables;
    variables.setIntVariable("mode", 2);
    variables.setStringVariable("text", "2");
    std::string text;
    int number = -1;
    EXPECT_TRUE(variables.getStringVariable("mode", text));
    EXPECT_EQ(text, "2");
    EXPECT_TRUE(variables.getIntVariable("mode", number));
    EXPECT_EQ(number, 2);
    EXPECT_FALSE(variables.getIntVariable("text", number));
    EXPECT_FALSE(variables.getStringVariable("absent", text));
    EXPECT_FALSE(variables.hasVariable("absent"));
    // The text replaces the integer of the same name, so reading a number now fails instead of
    // giving the old 2.
    variables.setStringVariable("mode", "live");
    EXPECT_FALSE(variables.getIntVariable("mode", number));
}

TEST(SimplyTypedMap, LaterWriteReplaces)
{
    SimplyTypedMap map;
    map.setStringVariable("a", "1");
    map.setStringVariable("a", "2");
    std::string value;
    ASSERT_TRUE(map.getStringVariable("a", value));
    EXPECT_EQ(value, "2");
    // The second write replaced the entry and did not add another one.
    EXPECT_EQ(map.entries().size(), 1u);
}

// Counts the calls of initInstance, so that the test can see the factory run it on the object
// create() made.
class CountingAllocator : public ObjectAllocatorBase {
public:
    explicit CountingAllocator(int& initialised) : initialised(initialised) {}
    BaseObject* create() override { return new SimplyTypedMap; }
    void initInstance(BaseObject&) override { ++initialised; }

private:
    int& initialised;
};

TEST(ObjectFactory, CreatesRegisteredClassesOnly)
{
    int initialised = 0;
    ObjectFactory factory;
    factory.registerAllocator("Map", std::make_unique<CountingAllocator>(initialised));
    const auto object = factory.create("Map");
    ASSERT_TRUE(object);
    // The returned pointer holds the only reference, so the object dies with it.
    EXPECT_EQ(object->referenceCount(), 1);
    EXPECT_EQ(initialised, 1);
    // An unknown class name gives an empty pointer, not an exception.
    EXPECT_FALSE(factory.create("Other"));
}

TEST(PrintUtilSplitStringX, Table)
{
    // Empty pieces are kept, also at the end, so three commas in "a,,b," give four pieces. The
    // empty text gives no piece at all, and an empty separator leaves the text whole.
    const struct {
        std::string text;
        std::string separator;
        std::vector<std::string> pieces;
    } cases[] = {
        {"a,b", ",", {"a", "b"}},
        {"a,,b,", ",", {"a", "", "b", ""}},
        {"", ",", {}},
        {"abc", "", {"abc"}},
        {"a::b", "::", {"a", "b"}},
    };
    for (const auto& c : cases) {
        // The old element must be gone afterwards: the function replaces the content of the vector
        // and does not append.
        std::vector<std::string> pieces = {"stale"};
        PrintUtil_splitStringX(c.text, c.separator, pieces);
        EXPECT_EQ(pieces, c.pieces) << c.text;
    }
}

} // namespace
} // namespace tovi::print2
