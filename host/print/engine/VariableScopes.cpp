/*
 * Asks the two scopes in a fixed order and stops at the first hit, so a block variable hides a
 * global one of the same name.
 */
#include "host/print/engine/VariableScopes.h"

namespace tovi::print2::engine {

bool lookupVariable(const FormatState& state, const std::string& name, std::string& value)
{
    for (int scope : {kScopeBlock, kScopeGlobal}) {
        BaseIntrusivePtr<FormatStateVariables> variables;
        if (state.getVariables(variables, scope) && variables->getStringVariable(name, value)) {
            return true;
        }
    }
    return false;
}

} // namespace tovi::print2::engine
