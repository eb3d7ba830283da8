// The read-only view of a configuration list that a data-processing service keeps: its own copy of the
// list and the values the checks read from it.
#pragma once

#include "comp/tovioxa2/ConfigurationList.h"

#include <cstdint>
#include <string>

namespace tovi::oxa2 {

// "allowMultipleData" of `list`: 1 when absent, else its value read as an unsigned decimal number;
// boost::bad_lexical_cast for anything else ("-1", "abc").
std::uint32_t readAllowMultipleData(const ConfigurationList& list);

class DataProcessingInfo final {
public:
    explicit DataProcessingInfo(ConfigurationList list);

    virtual const ConfigurationList& getConfiguration() const;
    virtual const ConfigurationList& getConfiguration();

    // See readAllowMultipleData; the conversion error is not caught.
    std::uint32_t getAllowMultipleData() const;
    // The first byte of "validReceiver"; 'F' when it is absent or empty.
    char getValidReceiver() const;
    // The value of `key` read as an unsigned decimal number; 0 with `found` false when the key is absent or
    // its value is no such number.
    std::uint32_t getUnsigned(const std::string& key, bool& found) const;

private:
    ConfigurationList list;
};

} // namespace tovi::oxa2
