/*
 * Runs a data set through a service of the loaded plug-in and returns the result with the log
 * lines it caused. For this, check drops the lines left over, fetches the service, has it check
 * the data set and takes the new lines. Services are built at first use and kept for the test. The
 * logger and the factories live outside the fixture, so they are reset before and after each test.
 */
#include "DatasetCheckFixture.h"

#include "tests/comp/HostLogLines.h"

#include "host/iface/IPluginRegistry.h"
#include "host/lib/DefaultFactories.h"
#include "host/lib/FactoryTable.h"


namespace tovi::testing {

DatasetCheckFixture::DatasetCheckFixture() : session(TOVI_PLUGIN_PATH)
{
    session.initialize();
    host::restoreDefaultFactories();
    host::hostLogger().clear();
}

DatasetCheckFixture::~DatasetCheckFixture()
{
    // The services go before the log is cleared, so a line logged by their destruction does not
    // reach the next test.
    services.clear();
    host::restoreDefaultFactories();
    host::hostLogger().clear();
}

plugin2::iface::IRavlinDataProcessingService& DatasetCheckFixture::service(const std::string& key)
{
    for (auto& entry : services) {
        if (entry.first == key) {
            return *entry.second;
        }
    }
    const host::Registration* registration =
        session.getRegistry().find(plugin2::iface::kDataProcessingService, key);
    if (registration == nullptr) {
        throw std::runtime_error("no data-processing service under " + key);
    }
    services.emplace_back(key, session.createService<plugin2::iface::IRavlinDataProcessingService>(*registration));
    return *services.back().second;
}

std::vector<std::string> DatasetCheckFixture::takeLines()
{
    return takeHostLogLines();
}

Outcome DatasetCheckFixture::check(const std::string& key, host::Datensatz& datensatz)
{
    // A service not used before is built after this step, so lines logged by its creation count
    // towards the outcome.
    takeLines();
    const int result = service(key).checkDatensatz(&datensatz, 0);
    return Outcome{result, takeLines()};
}

Outcome DatasetCheckFixture::check(const std::string& key, const std::string& datenart, const std::string& xml)
{
    host::Datensatz datensatz(xml, datenart);
    return check(key, datensatz);
}

} // namespace tovi::testing
