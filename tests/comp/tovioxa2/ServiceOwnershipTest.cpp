// Every service owns the context it was built with: destroying the service deletes that context, once.
#include "comp/tovioxa2/BaseResolverService.h"
#include "comp/tovioxa2/ProcessingInfoService.h"
#include "comp/tovioxa2/SelectEmptyListService.h"
#include "host/lib/PluginContext.h"

#include <gtest/gtest.h>

#include <memory>

using namespace tovi;

namespace {

// Declared without a body: a service type added to the list below also needs its own
// specialization, or the test does not link. The type appears only in the return value, so callers
// have to name it explicitly.
template <class Service>
std::unique_ptr<Service> makeService(plugin2::iface::IPluginContext* context);

template <>
std::unique_ptr<oxa2::ProcessingInfoService> makeService(plugin2::iface::IPluginContext* context) {
    return std::make_unique<oxa2::ProcessingInfoService>(context);
}
template <>
std::unique_ptr<oxa2::BaseResolverService> makeService(plugin2::iface::IPluginContext* context) {
    // The further arguments just satisfy the constructor; the ownership tests look at the context
    // alone.
    return std::make_unique<oxa2::BaseResolverService>(context, "root.xsd", nullptr, "V1");
}
template <>
std::unique_ptr<oxa2::SelectEmptyListService> makeService(plugin2::iface::IPluginContext* context) {
    return std::make_unique<oxa2::SelectEmptyListService>(context);
}

template <class Service>
class ServiceOwnershipTest : public ::testing::Test {};

using Services = ::testing::Types<oxa2::ProcessingInfoService, oxa2::BaseResolverService, oxa2::SelectEmptyListService>;
TYPED_TEST_SUITE(ServiceOwnershipTest, Services);

// Two services with separate counters show that destroying one deletes its own context and leaves
// the other's alone. The first count is checked again at the end to catch a second deletion.
TYPED_TEST(ServiceOwnershipTest, HandsOutItsContextAndDeletesItOnce) {
    int firstDeleted = 0;
    int secondDeleted = 0;
    // Kept as a raw pointer for comparison only. The service owns the context, so the pointer is
    // dangling once first has been reset.
    auto* firstContext = new host::PluginContext([&] { ++firstDeleted; });
    auto first = makeService<TypeParam>(firstContext);
    auto second = makeService<TypeParam>(new host::PluginContext([&] { ++secondDeleted; }));
    EXPECT_EQ(first->getContext(), firstContext);
    EXPECT_EQ(static_cast<const TypeParam&>(*first).getContext(), firstContext);

    first.reset();
    EXPECT_EQ(firstDeleted, 1);
    EXPECT_EQ(secondDeleted, 0);
    second.reset();
    EXPECT_EQ(firstDeleted, 1);
    EXPECT_EQ(secondDeleted, 1);
}

// A null context is handed out again as null, and the service's destructor at the end of the test
// has to cope with it.
TYPED_TEST(ServiceOwnershipTest, AcceptsANullContext) {
    auto service = makeService<TypeParam>(nullptr);
    EXPECT_EQ(service->getContext(), nullptr);
}

} // namespace
