/*
 * Exercises two ways of feeding the schema resolver: parallel arrays registered after
 * construction, and a table of producer functions passed to the constructor. Both answer through
 * the same getSchema call, which hands back the data pointer and both sizes through its reference
 * arguments. The last test covers a select-list service that has no lists and reports an error
 * code for every list asked for here.
 */
#include "comp/tovioxa2/BaseResolverService.h"

#include "comp/tovioxa2/SelectEmptyListService.h"

#include <gtest/gtest.h>

#include <array>

using namespace tovi::oxa2;

namespace {

const unsigned char kFirst[] = {1, 2, 3};
const unsigned char kSecond[] = {4, 5};
const unsigned char kDuplicate[] = {6};

// Four parallel arrays ended by a null data pointer; "a.xsd" appears twice.
const std::array<const unsigned char*, 4> kData = {kFirst, kSecond, kDuplicate, nullptr};
const std::array<const char*, 4> kNames = {"a.xsd", "b.xsd", "a.xsd", nullptr};
// The sizes carry no end mark of their own; the 0 only keeps them aligned with the null entry that
// ends the data and names.
const std::array<std::int32_t, 4> kCompressed = {3, 2, 1, 0};
const std::array<std::int32_t, 4> kUncompressed = {30, 20, 10, 0};

class BaseResolverServiceTest : public ::testing::Test {
protected:
    // Registration happens in the constructor body, so each test starts with a fresh service
    // already holding the three entries.
    BaseResolverServiceTest() : service(nullptr, "root.xsd", nullptr, "Schemas_1.0") {
        service.registerSchemas(kData.data(), kNames.data(), kCompressed.data(), kUncompressed.data());
    }
    BaseResolverService service;
};

// The second "a.xsd" with sizes 10 and 1 must not replace the first, so the lookup still yields
// kFirst with 30 and 3.
TEST_F(BaseResolverServiceTest, ServesRegisteredSchemasAndKeepsTheFirstEntryOfAName) {
    const unsigned char* data = nullptr;
    int uncompressed = -1;
    int compressed = -1;
    ASSERT_TRUE(service.getSchema("a.xsd", data, uncompressed, compressed));
    EXPECT_EQ(data, kFirst);
    EXPECT_EQ(uncompressed, 30);
    EXPECT_EQ(compressed, 3);
    ASSERT_TRUE(service.getSchema("b.xsd", data, uncompressed, compressed));
    EXPECT_EQ(data, kSecond);
    EXPECT_EQ(uncompressed, 20);
}

// Names match exactly: a different case or a trailing blank is a miss. On a miss the uncompressed
// size becomes 0, while the data pointer and compressed size keep the caller's values, so callers
// must look at the return value before using them.
TEST_F(BaseResolverServiceTest, UnknownNamesClearOnlyTheUncompressedSize) {
    for (const char* name : {"c.xsd", "A.xsd", "a.xsd ", ""}) {
        const unsigned char* data = kDuplicate;
        int uncompressed = -1;
        int compressed = -1;
        EXPECT_FALSE(service.getSchema(name, data, uncompressed, compressed)) << name;
        EXPECT_EQ(uncompressed, 0) << name;
        EXPECT_EQ(data, kDuplicate) << name;
        EXPECT_EQ(compressed, -1) << name;
    }
}

TEST_F(BaseResolverServiceTest, NamesRootAndVersionButNoSecondSchema) {
    std::string name = "unchanged";
    EXPECT_TRUE(service.getRootSchemaName(name));
    EXPECT_EQ(name, "root.xsd");
    name = "unchanged";
    // A missing name returns false and leaves the output string as it was, which the preset text
    // makes visible.
    EXPECT_FALSE(service.getSecondSchemaName(name));
    EXPECT_EQ(name, "unchanged");
    EXPECT_EQ(service.getSchemaVersion(), "Schemas_1.0");
    EXPECT_EQ(service.getSchemaLocation(), "");
}

// Returns the data and writes both sizes through the references; the values 77 and 7 appear
// nowhere in the arrays, so a match proves that the producer was called.
const unsigned char* produceSchema(int& uncompressedSize, int& compressedSize) {
    uncompressedSize = 77;
    compressedSize = 7;
    return kSecond;
}

TEST(BaseResolverServiceProducerTest, AsksProducersByNameAndHasNoNames) {
    const SchemaProducer producers[] = {{"made.xsd", produceSchema}};
    // This constructor takes no root name or version, hence the false result for the root schema
    // and the "NN" version below. The 1 is the length of the producer table, which has no end
    // mark.
    BaseResolverService service(nullptr, producers, 1);
    const unsigned char* data = nullptr;
    int uncompressed = 0;
    int compressed = 0;
    ASSERT_TRUE(service.getSchema("made.xsd", data, uncompressed, compressed));
    EXPECT_EQ(data, kSecond);
    EXPECT_EQ(uncompressed, 77);
    EXPECT_EQ(compressed, 7);
    EXPECT_FALSE(service.getSchema("other.xsd", data, uncompressed, compressed));
    std::string name = "unchanged";
    EXPECT_FALSE(service.getRootSchemaName(name));
    EXPECT_EQ(name, "unchanged");
    EXPECT_EQ(service.getSchemaVersion(), "NN");
}

TEST(SelectEmptyListServiceTest, HasNoListsWhateverIsAsked) {
    SelectEmptyListService service(nullptr);
    tovi::plugin2::iface::SelectListEntries entries = {{"k", "v"}};
    for (const char* list : {"", "Bundeslaender", "UZAntwort"}) {
        // The error code is the only sign of failure; the entry already in the list survives, as
        // the size check after the loop shows.
        EXPECT_EQ(service.getSelectList(list, entries), 610001008) << list;
    }
    EXPECT_EQ(entries.size(), 1u);
}

} // namespace
