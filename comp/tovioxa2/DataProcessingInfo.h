// The read-only view of a configuration list that a data-processing service keeps: the values its checks
// read ("allowMultipleData", "validReceiver") and unsigned numbers by key.
#pragma once

#include "comp/tovioxa2/ConfigurationList.h"

#include <cstdint>
#include <string>

namespace tovi::oxa2 {

class DataProcessingInfo {
public:
    explicit DataProcessingInfo(ConfigurationList configuration);
    DataProcessingInfo(const DataProcessingInfo&) = default;
    DataProcessingInfo& operator=(const DataProcessingInfo&) = default;

    virtual const ConfigurationList& getConfiguration() const { return configuration; }
    virtual ConfigurationList& getConfiguration() { return configuration; }

    // 1 when "allowMultipleData" is absent, else its value; raises boost::bad_lexical_cast when that is no
    // unsigned decimal number ("-1" included).
    std::uint32_t getAllowMultipleData() const;
    // The first byte of "validReceiver"; 'F' when it is absent or empty.
    char getValidReceiver() const;
    // The value of `key` as unsigned number; 0 with `found` false when it is absent or no such number.
    std::uint32_t getUnsigned(const std::string& key, bool& found) const;

private:
    ConfigurationList configuration;
};

// getAllowMultipleData over a bare configuration list.
std::uint32_t readAllowMultipleData(const ConfigurationList& configuration);

} // namespace tovi::oxa2
