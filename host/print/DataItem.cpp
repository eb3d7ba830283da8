/*
 * Stores a data item's named properties in a map, where a later write replaces the earlier value.
 */
#include "host/print/DataItem.h"

#include <utility>

namespace tovi::print2 {

DataItem::DataItem(std::string identification) : identification(std::move(identification)) {}

bool DataItem::getProperty(const std::string& name, std::string& value) const
{
    const auto found = properties.find(name);
    if (found == properties.end()) {
        // `value` stays untouched here, so a default the caller put there survives.
        return false;
    }
    value = found->second;
    return true;
}

void DataItem::setProperty(const std::string& name, const std::string& value)
{
    properties[name] = value;
}

} // namespace tovi::print2
