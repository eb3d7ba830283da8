/*
 * Looks up variable stores by scope number and services by name, and hands out shared references,
 * so a result stays alive after its entry is replaced.
 */
#include "host/print/FormatState.h"

#include <utility>

namespace tovi::print2 {

FormatState::~FormatState() = default;

bool FormatState::getVariables(BaseIntrusivePtr<FormatStateVariables>& variables, int scope) const
{
    const auto found = scopes.find(scope);
    // An entry set to an empty pointer counts as absent. On false the caller's pointer keeps what
    // it held before.
    if (found == scopes.end() || !found->second) {
        return false;
    }
    variables = found->second;
    return true;
}

bool FormatState::getService(const std::string& name, BaseIntrusivePtr<BaseObject>& service) const
{
    const auto found = services.find(name);
    if (found == services.end() || !found->second) {
        return false;
    }
    service = found->second;
    return true;
}

void FormatState::setVariables(int scope, BaseIntrusivePtr<FormatStateVariables> variables)
{
    scopes[scope] = std::move(variables);
}

void FormatState::setService(const std::string& name, BaseIntrusivePtr<BaseObject> service)
{
    // Registering a name again drops the reference to the earlier service.
    services[name] = std::move(service);
}

} // namespace tovi::print2
