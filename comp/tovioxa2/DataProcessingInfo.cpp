#include "comp/tovioxa2/DataProcessingInfo.h"

#include "util/FromString.h"

#include <exception>
#include <utility>

namespace tovi::oxa2 {

DataProcessingInfo::DataProcessingInfo(ConfigurationList configuration) : configuration(std::move(configuration)) {}

std::uint32_t readAllowMultipleData(const ConfigurationList& configuration)
{
    const std::string* value = findConfigurationValue(configuration, "allowMultipleData");
    return value != nullptr ? tovi::util::toUnsigned(*value) : 1;
}

std::uint32_t DataProcessingInfo::getAllowMultipleData() const
{
    return readAllowMultipleData(configuration);
}

char DataProcessingInfo::getValidReceiver() const
{
    const std::string* value = findConfigurationValue(configuration, "validReceiver");
    return value != nullptr && !value->empty() ? value->front() : 'F';
}

std::uint32_t DataProcessingInfo::getUnsigned(const std::string& key, bool& found) const
{
    found = false;
    const std::string* value = findConfigurationValue(configuration, key);
    if (value == nullptr) {
        return 0;
    }
    try {
        const std::uint32_t number = tovi::util::toUnsigned(*value);
        found = true;
        return number;
    } catch (const std::exception&) {
        return 0;
    }
}

} // namespace tovi::oxa2
