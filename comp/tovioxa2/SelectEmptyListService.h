// The select-list service of a procedure that offers no select lists: every request gets 610001008.
#pragma once

#include "comp/tovioxa2/BasePluginService.h"
#include "host/iface/ISelectListService.h"

#include <string>

namespace tovi::oxa2 {

class SelectEmptyListService : public BasePluginService<plugin2::iface::ISelectListService> {
public:
    explicit SelectEmptyListService(plugin2::iface::IPluginContext* context);

    // Always 610001008; neither argument is read.
    int getSelectList(const std::string& listName, plugin2::iface::SelectListEntries& entries) const override;
};

} // namespace tovi::oxa2
