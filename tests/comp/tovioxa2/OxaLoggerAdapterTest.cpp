/*
 * Checks that the adapter passes rule log calls on to the host logger with the right level and
 * prefix, and that its level queries follow a host setting. The tests change the host's factories
 * and settings, which are shared by the whole process, and then compare the log lines the host
 * collected. The fixture therefore restores that state around each test. Cases where the settings
 * factory is missing or returns null run in a child process, because its lookup happens once per
 * process.
 */
#include "comp/tovioxa2/OxaLoggerAdapter.h"

#include "host/lib/DefaultFactories.h"
#include "host/lib/FactoryTable.h"
#include "host/lib/PluginContext.h"
#include "tests/comp/HostLogLines.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace tovi::oxa2 {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Resets before and after the test, so neither leftovers from earlier tests nor changes made here
// reach another one.
class OxaLoggerAdapterTest : public ::testing::Test {
protected:
    void SetUp() override { reset(); }
    void TearDown() override { reset(); }

    // Taking the log lines also removes them, so the discarded result is what empties the log for
    // the next check.
    static void reset()
    {
        host::restoreDefaultFactories();
        host::hostEinstellungen().clear();
        tovi::testing::takeHostLogLines();
    }

    host::PluginContext context;
};

// The number at the start of a line is the host level. Info and debug share level 1, and error and
// fatal share level 4, so the host output alone cannot tell them apart.
TEST_F(OxaLoggerAdapterTest, WritesEachOperationAtItsHostLevelWithThePrefix)
{
    OxaLoggerAdapter adapter(&context);
    ravlinrules_52_0::ILogger& logger = adapter;
    logger.info("i");
    logger.debug("d");
    logger.trace("t");
    logger.warn("w");
    logger.error("e");
    logger.fatal("f");
    EXPECT_THAT(tovi::testing::takeHostLogLines(),
                ElementsAre("1 OXA  i", "1 OXA  d", "0 OXA  t", "3 OXA  w", "4 OXA  e", "4 OXA  f"));
}

TEST_F(OxaLoggerAdapterTest, SkipsTheLineWhenTheHostHasNoLogger)
{
    OxaLoggerAdapter adapter(&context);
    // Covers two different failures: first the factory is not registered at all, then it is
    // registered but yields no logger. Neither may crash or write a line.
    host::removeFactory(plugin2::iface::kFactoryPluginLogger);
    adapter.warn("ohne Fabrik");
    host::setNullFactory(plugin2::iface::kFactoryPluginLogger);
    adapter.error("ohne Logger");
    EXPECT_THAT(tovi::testing::takeHostLogLines(), IsEmpty());
}

struct SettingCase {
    const char* value; // null: the setting is missing
    bool tracing;
};

TEST_F(OxaLoggerAdapterTest, TracingFollowsTheYesNoSetting)
{
    const std::vector<SettingCase> cases = {
        {nullptr, false}, {"true", true}, {"1", true}, {"false", false}, {"0", false}, {"vielleicht", false},
    };
    // One adapter serves all cases, so the answers must follow the setting as it changes and may
    // not be kept from the first query.
    OxaLoggerAdapter adapter(&context);
    for (const SettingCase& c : cases) {
        // The null case needs a replacement text, as a null pointer is no valid string for the
        // trace message.
        SCOPED_TRACE(c.value ? c.value : "(missing)");
        if (c.value) {
            host::hostEinstellungen().set(OxaLoggerAdapter::kRegelverfolgungSetting, c.value);
        } else {
            host::hostEinstellungen().remove(OxaLoggerAdapter::kRegelverfolgungSetting);
        }
        // Info and trace depend on the setting; the other four queries stay true in all cases. A
        // missing value and the unknown word "vielleicht" both count as no.
        EXPECT_EQ(c.tracing, adapter.isInfoEnabled());
        EXPECT_EQ(c.tracing, adapter.isTraceEnabled());
        EXPECT_TRUE(adapter.isDebugEnabled());
        EXPECT_TRUE(adapter.isWarnEnabled());
        EXPECT_TRUE(adapter.isErrorEnabled());
        EXPECT_TRUE(adapter.isFatalEnabled());
    }
    // trace writes whatever the setting says.
    adapter.trace("x");
    EXPECT_THAT(tovi::testing::takeHostLogLines(), ElementsAre("0 OXA  x"));
}

// The fixture leaves the setting unset, so a true answer can come only from the overridden info
// query. A subclass that changes the info query thus changes the trace query too.
TEST_F(OxaLoggerAdapterTest, TraceQueryAsksTheInfoQuery)
{
    struct InfoAlwaysOn : OxaLoggerAdapter {
        using OxaLoggerAdapter::OxaLoggerAdapter;
        bool isInfoEnabled() override { return true; }
    };
    InfoAlwaysOn adapter(&context);
    EXPECT_TRUE(adapter.isTraceEnabled());
}

// The settings factory is looked up once per process, so a host without one is checked in a fresh process.
void expectNoTracingInFreshProcess(const std::function<void()>& prepareHost)
{
    // The threadsafe style starts the test program again for the child, so the child does not
    // inherit a factory lookup already done by an earlier test.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The host is prepared before the adapter is first asked, as a later change would miss the
    // single lookup. The setting is "true", so a negative answer must come from the unusable
    // factory. The child reports through its exit code, 0 if all six queries answered as expected.
    EXPECT_EXIT(
        {
            prepareHost();
            host::hostEinstellungen().set(OxaLoggerAdapter::kRegelverfolgungSetting, "true");
            host::PluginContext context;
            OxaLoggerAdapter adapter(&context);
            const bool queriesAsExpected = !adapter.isInfoEnabled() && !adapter.isTraceEnabled() &&
                                           adapter.isDebugEnabled() && adapter.isWarnEnabled() &&
                                           adapter.isErrorEnabled() && adapter.isFatalEnabled();
            std::exit(queriesAsExpected ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST_F(OxaLoggerAdapterTest, HostWithoutSettingsFactoryGivesNoTracing)
{
    expectNoTracingInFreshProcess([] { host::removeFactory(plugin2::iface::kFactoryEinstellungen); });
}

TEST_F(OxaLoggerAdapterTest, SettingsFactoryWithoutSettingsGivesNoTracing)
{
    expectNoTracingInFreshProcess([] { host::setNullFactory(plugin2::iface::kFactoryEinstellungen); });
}

} // namespace
} // namespace tovi::oxa2
