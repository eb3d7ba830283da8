// The data-processing getters of the loaded module hand each service the built-in print template.
#include "comp/plugins/checkRavlinBereitstellung/BuiltInPrintTemplate.h"
#include "comp/plugins/checkRavlinBereitstellung/RavlinBereitstellungProcessingService.h"
#include "host/lib/PluginSession.h"

#include <gtest/gtest.h>

#include <cstring>

namespace tovi::ravlinbereitstellung {
namespace {

// A failed ASSERT leaves the whole test and not just this turn of the loop, so the keys after it
// go unchecked; the trace names the key concerned.
TEST(DataProcessingExports, EveryServiceCarriesTheBuiltInPrintTemplate)
{
    host::PluginSession session(TOVI_PLUGIN_PATH);
    session.initialize();
    for (const char* key : {"RavlinBereitstellung", "UZAntwort", "UZKurzmitteilung"}) {
        SCOPED_TRACE(key);
        const host::Registration* registration =
            session.getRegistry().find(plugin2::iface::kDataProcessingService, key);
        ASSERT_NE(registration, nullptr);
        // The service is destroyed at the end of its turn, before the session that created it; own
        // merely points at it and must not be kept longer.
        const auto service = session.createService<plugin2::iface::IRavlinDataProcessingService>(*registration);
        const auto* own = dynamic_cast<const RavlinBereitstellungProcessingService*>(service.get());
        ASSERT_NE(own, nullptr);
        EXPECT_EQ(own->getDatenartversion(), key);
        ASSERT_NE(own->getPrintTemplate(), nullptr);
        // The sizes must be equal before memcmp reads that many bytes from the service's template,
        // since it would read past the end of a shorter one. Nothing later depends on the inflated
        // size, so EXPECT is enough there.
        ASSERT_EQ(static_cast<std::size_t>(own->getPrintTemplateCompressedSize()),
                  printtemplate::uebertragungsprotokollCompressedSize);
        EXPECT_EQ(static_cast<std::size_t>(own->getPrintTemplateInflatedSize()),
                  printtemplate::uebertragungsprotokollInflatedSize);
        EXPECT_EQ(std::memcmp(own->getPrintTemplate(), printtemplate::uebertragungsprotokoll,
                              printtemplate::uebertragungsprotokollCompressedSize),
                  0);
    }
}

} // namespace
} // namespace tovi::ravlinbereitstellung
