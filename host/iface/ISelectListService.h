// The select-list service (service kind 1): the value lists a procedure offers to the host's input forms.
// The host owns the service and destroys it through the virtual destructor.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace tovi::plugin2::iface {

class IPluginContext;

// One entry of a select list: key and display text.
using SelectListEntries = std::vector<std::pair<std::string, std::string>>;

class ISelectListService {
public:
    virtual ~ISelectListService() = default;

    // Fills `entries` with the list `listName`; 0 on success, else a host error number.
    virtual int getSelectList(const std::string& listName, SelectListEntries& entries) const = 0;

    // The context the service was built with; still owned by the service.
    virtual IPluginContext* getContext() = 0;
    virtual const IPluginContext* getContext() const = 0;
};

} // namespace tovi::plugin2::iface
