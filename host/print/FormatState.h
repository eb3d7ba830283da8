// What a fixation or condition sees of the print in progress: the variable stores by scope and the
// services by name (the data-set service among them). The print engine fills it for each block.
#pragma once

#include "host/print/BaseIntrusivePtr.h"
#include "host/print/FormatStateVariables.h"
#include "host/print/Print2Api.h"

#include <map>
#include <string>

namespace tovi::print2 {

// Scope numbers of the variable stores.
constexpr int kScopeGlobal = 1; // the whole print
constexpr int kScopeBlock = 2;  // the block being rendered: the fixations' export variables

class TOVI_PRINT2_API FormatState {
public:
    FormatState() = default;
    FormatState(const FormatState&) = delete;
    FormatState& operator=(const FormatState&) = delete;
    virtual ~FormatState();

    // True, with the store, when the scope has one.
    bool getVariables(BaseIntrusivePtr<FormatStateVariables>& variables, int scope) const;
    // True, with the service, when one is registered under the name.
    bool getService(const std::string& name, BaseIntrusivePtr<BaseObject>& service) const;

    void setVariables(int scope, BaseIntrusivePtr<FormatStateVariables> variables);
    void setService(const std::string& name, BaseIntrusivePtr<BaseObject> service);

private:
    std::map<int, BaseIntrusivePtr<FormatStateVariables>> scopes;
    std::map<std::string, BaseIntrusivePtr<BaseObject>> services;
};

} // namespace tovi::print2
