/*
 * Keeps text variables in an ordered map, so entries() runs through them in name order, whatever
 * the order of writing.
 */
#include "host/print/SimplyTypedMap.h"

namespace tovi::print2 {

bool SimplyTypedMap::getStringVariable(const std::string& name, std::string& value) const
{
    const auto found = variables.find(name);
    // An unset name leaves the caller's value as it was.
    if (found == variables.end()) {
        return false;
    }
    value = found->second;
    return true;
}

void SimplyTypedMap::setStringVariable(const std::string& name, const std::string& value)
{
    variables[name] = value;
}

bool SimplyTypedMap::hasVariable(const std::string& name) const
{
    return variables.count(name) != 0;
}

void SimplyTypedMap::dump(std::ostream& out) const
{
    out << "SimplyTypedMap (" << variables.size() << " variables)";
}

} // namespace tovi::print2
