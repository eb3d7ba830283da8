/*
 * Keeps texts and integers in one map of variants, so a name has a single value whose kind is that
 * of the last write. Reading as text converts an integer, but reading as an integer does not parse
 * a text.
 */
#include "host/print/FormatStateVariables.h"

namespace tovi::print2 {

bool FormatStateVariables::getStringVariable(const std::string& name, std::string& value) const
{
    const auto found = variables.find(name);
    if (found == variables.end()) {
        return false;
    }
    if (const auto* text = std::get_if<std::string>(&found->second)) {
        value = *text;
    } else {
        // The variant has two kinds, so what is not a text is an int: 42 reads as "42".
        value = std::to_string(std::get<int>(found->second));
    }
    return true;
}

bool FormatStateVariables::getIntVariable(const std::string& name, int& value) const
{
    const auto found = variables.find(name);
    if (found == variables.end()) {
        return false;
    }
    const auto* number = std::get_if<int>(&found->second);
    // The text "42" also ends here, and `value` stays unchanged.
    if (!number) {
        return false;
    }
    value = *number;
    return true;
}

void FormatStateVariables::setStringVariable(const std::string& name, const std::string& value)
{
    variables[name] = value;
}

void FormatStateVariables::setIntVariable(const std::string& name, int value)
{
    variables[name] = value;
}

bool FormatStateVariables::hasVariable(const std::string& name) const
{
    return variables.count(name) != 0;
}

void FormatStateVariables::dump(std::ostream& out) const
{
    out << "FormatStateVariables (" << variables.size() << " variables)";
}

} // namespace tovi::print2
