/*
 * Checks the table that maps ids to the factory functions offered to plugins. An id can have its
 * default factory, a replacement, a factory that returns null, or none. The table is shared by all
 * tests here, so the fixture puts the defaults back after each one.
 */
#include "host/lib/FactoryTable.h"

#include "host/iface/IEinstellungen.h"
#include "host/iface/IFileSystemObject.h"
#include "host/iface/IPublicKeyChecker.h"
#include "host/lib/DefaultFactories.h"
#include "host/lib/PluginContext.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

using namespace tovi::host;
using namespace tovi::plugin2::iface;

namespace {

class FactoryTableTest : public ::testing::Test {
protected:
    // Without this, a factory removed or replaced in one test would still be so in the next test
    // of the same process.
    void TearDown() override { restoreDefaultFactories(); }
    PluginContext context;
};

TEST_F(FactoryTableTest, OffersTheFourDefaultFactories) {
    ASSERT_NE(getFactory<kFactoryEinstellungen>(), nullptr);
    // Settings and logger are the host's shared objects and must not be deleted by the caller,
    // while the file object and the key checker below belong to the caller.
    EXPECT_EQ(getFactory<kFactoryEinstellungen>()(&context), &hostEinstellungen());
    std::unique_ptr<IFileSystemObject> file(getFactory<kFactoryFileSystemObject>()(&context));
    EXPECT_NE(file, nullptr);
    std::unique_ptr<IPublicKeyChecker> checker(getFactory<kFactoryPublicKeyChecker>()(&context));
    EXPECT_NE(checker, nullptr);
    EXPECT_EQ(getFactory<kFactoryPluginLogger>()(), &hostLogger());
    // An id without a factory gives a null function pointer, not an exception.
    EXPECT_EQ(getFactoryFuncById(2), nullptr);
}

TEST_F(FactoryTableTest, RemovedFactoryIsAbsentUntilRestored) {
    removeFactory(kFactoryPublicKeyChecker);
    EXPECT_EQ(getFactoryFuncById(kFactoryPublicKeyChecker), nullptr);
    EXPECT_NE(getFactoryFuncById(kFactoryEinstellungen), nullptr);
    restoreDefaultFactories();
    EXPECT_NE(getFactoryFuncById(kFactoryPublicKeyChecker), nullptr);
}

// Differs from a removed factory: the function pointer is there and can be called, but the object
// it returns is null.
TEST_F(FactoryTableTest, NullFactoryIsPresentAndReturnsNull) {
    for (unsigned int id : {kFactoryEinstellungen, kFactoryFileSystemObject, kFactoryPublicKeyChecker}) {
        setNullFactory(id);
        ASSERT_NE(getFactoryFuncById(id), nullptr) << id;
    }
    setNullFactory(kFactoryPluginLogger);
    EXPECT_EQ(getFactory<kFactoryEinstellungen>()(&context), nullptr);
    EXPECT_EQ(getFactory<kFactoryFileSystemObject>()(&context), nullptr);
    EXPECT_EQ(getFactory<kFactoryPublicKeyChecker>()(&context), nullptr);
    EXPECT_EQ(getFactory<kFactoryPluginLogger>()(), nullptr);
    // getPluginLogger() follows the table, so it gives null too once the logger's factory does.
    EXPECT_EQ(getPluginLogger(), nullptr);
}

TEST_F(FactoryTableTest, NullFactoryNeedsAKnownId) { EXPECT_THROW(setNullFactory(5), std::invalid_argument); }

// The static object has the same address on each call, so the test can compare pointers. The
// context is not used, which is why null may be passed.
IEinstellungen* otherSettings(IPluginContext*) {
    static Einstellungen settings;
    return &settings;
}

TEST_F(FactoryTableTest, SetFactoryReplacesOneId) {
    setFactory<kFactoryEinstellungen>(otherSettings);
    EXPECT_EQ(getFactory<kFactoryEinstellungen>()(&context), otherSettings(nullptr));
    // The other ids keep their defaults.
    EXPECT_EQ(getPluginLogger(), &hostLogger());
}

} // namespace
