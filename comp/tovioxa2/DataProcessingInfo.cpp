/*
 * Keeps a configuration list and converts single values when they are asked for, so a malformed
 * number shows up at the getter and not in the constructor. getUnsigned turns a conversion error
 * into a flag, while getAllowMultipleData lets the exception through to its caller.
 */
#include "comp/tovioxa2/DataProcessingInfo.h"

#include "util/FromString.h"

#include <exception>
#include <utility>

namespace tovi::oxa2 {

std::uint32_t readAllowMultipleData(const ConfigurationList& list) {
    const std::string* value = findConfigurationValue(list, "allowMultipleData");
    return value ? util::toUnsigned(*value) : 1;
}

DataProcessingInfo::DataProcessingInfo(ConfigurationList list) : list(std::move(list)) {}

const ConfigurationList& DataProcessingInfo::getConfiguration() const { return list; }

const ConfigurationList& DataProcessingInfo::getConfiguration() { return list; }

std::uint32_t DataProcessingInfo::getAllowMultipleData() const { return readAllowMultipleData(list); }

char DataProcessingInfo::getValidReceiver() const {
    const std::string* value = findConfigurationValue(list, "validReceiver");
    // The test for an empty text matters: element 0 of an empty std::string is '\0', which would
    // replace the default 'F'.
    return value && !value->empty() ? (*value)[0] : 'F';
}

std::uint32_t DataProcessingInfo::getUnsigned(const std::string& key, bool& found) const {
    found = false;
    const std::string* value = findConfigurationValue(list, key);
    if (!value) {
        return 0;
    }
    try {
        const std::uint32_t number = util::toUnsigned(*value);
        // Set only after the conversion has succeeded, so an exception leaves it false. This lets
        // a caller tell a configured "0" from a missing or malformed value.
        found = true;
        return number;
    } catch (const std::exception&) {
        return 0;
    }
}

} // namespace tovi::oxa2
