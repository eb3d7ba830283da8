// A data set handed to the plug-in: its XML text, its information object and the payload stored by the plug-in.
#pragma once

#include <string>

namespace tovi::plugin2::iface {

class IDatensatzInfo;
class INutzdaten;

class IDatensatz {
public:
    virtual ~IDatensatz() = default;

    // The XML text; the plug-in reads its bytes and length.
    virtual const std::string& getXml() const = 0;
    // Not owned by the caller.
    virtual IDatensatzInfo* getDatensatzInfo() = 0;
    // The payload stored earlier, or null. Still owned by the data set.
    virtual INutzdaten* getNutzdaten() = 0;
    // Stores `nutzdaten` and takes ownership; a payload stored before is deleted.
    virtual void setNutzdaten(INutzdaten* nutzdaten) = 0;
};

} // namespace tovi::plugin2::iface
