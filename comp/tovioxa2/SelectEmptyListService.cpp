/*
 * Answers a select-list request with one fixed error number, so the caller's entries stay as they
 * were passed in.
 */
#include "comp/tovioxa2/SelectEmptyListService.h"

#include "comp/tovioxa2/HostErrorNumbers.h"

namespace tovi::oxa2 {

SelectEmptyListService::SelectEmptyListService(plugin2::iface::IPluginContext* context)
    : BasePluginService(context) {}

int SelectEmptyListService::getSelectList(const std::string&, plugin2::iface::SelectListEntries&) const {
    return kKeineAuswahllisten;
}

} // namespace tovi::oxa2
