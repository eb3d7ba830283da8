// Payload object that a plug-in stores in a data set (IDatensatz::setNutzdaten); the data set owns it.
#pragma once

namespace tovi::plugin2::iface {

class INutzdaten {
public:
    virtual ~INutzdaten() = default;

    // Writes a description of the payload to the host logger.
    virtual void dump() const = 0;
};

} // namespace tovi::plugin2::iface
