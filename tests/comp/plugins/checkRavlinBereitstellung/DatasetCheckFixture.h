// Loads the built plug-in with the stand-in host and checks data sets through its data-processing services.
#pragma once

#include "host/iface/IRavlinDataProcessingService.h"
#include "host/lib/Datensatz.h"
#include "host/lib/PluginSession.h"
#include "host/lib/RecordingLogger.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace tovi::testing {

// What one check gave: the result and the texts logged, each as "<level> <text>".
struct Outcome {
    int result;
    std::vector<std::string> lines;
};

class DatasetCheckFixture : public ::testing::Test {
protected:
    DatasetCheckFixture();
    ~DatasetCheckFixture() override;

    // The data-processing service registered under `key`; built once per test.
    plugin2::iface::IRavlinDataProcessingService& service(const std::string& key);
    // Checks `xml` as a data set of `datenart` with the service of `key`.
    Outcome check(const std::string& key, const std::string& datenart, const std::string& xml);
    Outcome check(const std::string& key, host::Datensatz& datensatz);
    // The lines logged since the last call, and forgets them.
    static std::vector<std::string> takeLines();

    host::PluginSession session;

private:
    std::vector<std::pair<std::string, std::unique_ptr<plugin2::iface::IRavlinDataProcessingService>>> services;
};

} // namespace tovi::testing
