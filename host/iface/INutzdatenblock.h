// One payload block as the host's print side sees it.
#pragma once

#include <string>

namespace tovi::plugin2::iface {

class INutzdatenblock {
public:
    virtual ~INutzdatenblock() = default;

    // The block's first header text: the name used for its print file (empty for the default block).
    virtual const std::string& getText1() const = 0;
};

} // namespace tovi::plugin2::iface
